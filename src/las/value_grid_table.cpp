#include "las/value_grid_table.h"

#include <algorithm>

#include "common/function.h"

ValueGridTable::ValueGridTable(const LasData& shape, Source source) : source_(std::move(source))
{
    columns_.reserve(shape.columns.size());
    for (const LogColumn& column : shape.columns) {
        GridColumn gridColumn;
        gridColumn.label = column.name;
        // Two columns of one name both show the first of them, as a lookup
        // by name gives.
        gridColumn.source = shape.FindColumn(column.name);
        gridColumn.rows = shape.GetRowCount(gridColumn.source);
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

const wxString* ValueGridTable::EditedText(int row, int col) const
{
    if (edited_.empty())
        return nullptr;
    const auto edit = edited_.find(Key(row, col));
    return edit != edited_.end() ? &edit->second : nullptr;
}

wxString ValueGridTable::GetValue(int row, int col)
{
    if (const wxString* text = EditedText(row, col))
        return *text;
    const double* value = ValueAt(row, col);
    return value != nullptr ? FormatNumber(*value) : wxString();
}

void ValueGridTable::SetValue(int row, int col, const wxString& value)
{
    if (Column(col) != nullptr && row >= 0 && row < rows_)
        edited_[Key(row, col)] = value;
}

bool ValueGridTable::IsEmptyCell(int row, int col)
{
    if (const wxString* text = EditedText(row, col))
        return text->empty();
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
