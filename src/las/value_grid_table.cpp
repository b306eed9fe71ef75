#include "las/value_grid_table.h"

#include <algorithm>

#include "common/function.h"

ValueGridTable::ValueGridTable(const LasData& shape, Source source) : source_(std::move(source))
{
    columns_.reserve(shape.columns.size());
    for (const LogColumn& column : shape.columns) {
        GridColumn gridColumn;
        gridColumn.label = column.name;
        gridColumn.source = static_cast<int>(columns_.size());
        gridColumn.rows = static_cast<int>(column.values.size());
        rows_ = std::max(rows_, gridColumn.rows);
        columns_.push_back(gridColumn);
    }
}

const ValueGridTable::GridColumn* ValueGridTable::Column(int col) const
{
    if (col < 0 || col >= static_cast<int>(columns_.size()))
        return nullptr;
    return &columns_[col];
}

const double* ValueGridTable::ValueAt(int row, int col) const
{
    const GridColumn* column = Column(col);
    if (column == nullptr || row < 0 || row >= column->rows)
        return nullptr;
    const LasData* dataset = source_ ? source_() : nullptr;
    // The dataset may have lost rows or columns since the table was made;
    // never read past what it holds now.
    if (dataset == nullptr || row >= dataset->GetRowCount(column->source))
        return nullptr;
    return &dataset->columns[column->source].values[row];
}

wxString ValueGridTable::GetValue(int row, int col)
{
    const double* value = ValueAt(row, col);
    return value != nullptr ? FormatNumber(*value) : wxString();
}

bool ValueGridTable::IsEmptyCell(int row, int col)
{
    return ValueAt(row, col) == nullptr;
}

wxString ValueGridTable::GetColLabelValue(int col)
{
    const GridColumn* column = Column(col);
    return column != nullptr ? column->label : wxString();
}

void ValueGridTable::SetColLabelValue(int col, const wxString& label)
{
    if (col >= 0 && col < static_cast<int>(columns_.size()))
        columns_[col].label = label;
}
