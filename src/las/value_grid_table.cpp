/*
 * Serves grid cells straight from a dataset that may shrink or vanish between calls. The
 * constructor freezes the shape (names, units, row counts), while values are fetched through the
 * source callback at every read. ValueAt is the gate: reading, storing and the two cell tests go
 * through it, so a cell outside the frozen shape or outside what the dataset holds now is turned
 * away in one place. Typed text must pass CellTextToValue before it is stored, and the changed
 * callback runs only after the store.
 */
#include "las/value_grid_table.h"

#include <algorithm>
#include <cmath>

#include "common/function.h"

// `value` is left untouched when the answer is false. ToCDouble expects a decimal point whatever
// the user's locale, so "1.5" is read and "1,5" is refused.
bool CellTextToValue(const wxString& text, double nullValue, double& value)
{
    // Trim changes the string it is called on, so a copy is trimmed.
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    if (trimmed.empty()) {
        value = nullValue;
        return true;
    }
    double number = 0;
    if (!trimmed.ToCDouble(&number) || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

ValueGridTable::ValueGridTable(const LasData& shape, Source source, std::function<void()> changed)
    : source_(std::move(source)), changed_(std::move(changed))
{
    columns_.reserve(shape.GetColumns().size());
    for (const LogColumn& column : shape.GetColumns()) {
        GridColumn gridColumn;
        // Taken before the push, the size is the index of the column about to be added, which is
        // also its index in the dataset.
        gridColumn.source = static_cast<int>(columns_.size());
        gridColumn.name = column.name;
        gridColumn.unit = shape.CurveLine(gridColumn.source).unit;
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
    // Calling an empty std::function throws, hence the test before the call.
    LasData* dataset = source_ ? source_() : nullptr;
    // The dataset may have lost rows or columns since the table was made;
    // never read past what it holds now.
    if (dataset == nullptr || row >= dataset->GetRowCount(column->source))
        return nullptr;
    return &dataset->GetColumns()[column->source].values[row];
}

wxString ValueGridTable::GetValue(int row, int col)
{
    const double* value = ValueAt(row, col);
    if (value == nullptr || *value == source_()->GetNullValue())
        return wxString();
    return FormatNumber(*value);
}

void ValueGridTable::SetValue(int row, int col, const wxString& text)
{
    if (ValueAt(row, col) == nullptr)
        return;
    LasData& dataset = *source_();
    double value = 0;
    if (!CellTextToValue(text, dataset.GetNullValue(), value))
        return;
    // Column(col) cannot be null here: ValueAt has already accepted this column.
    dataset.SetValue(Column(col)->source, row, value);
    if (changed_)
        changed_();
}

bool ValueGridTable::IsEmptyCell(int row, int col)
{
    return ValueAt(row, col) == nullptr;
}

bool ValueGridTable::IsValueCell(int row, int col) const
{
    return ValueAt(row, col) != nullptr;
}

wxString ValueGridTable::GetColLabelValue(int col)
{
    const GridColumn* column = Column(col);
    if (column == nullptr)
        return wxString();
    return column->unit.empty() ? column->name : column->name + "\n(" + column->unit + ")";
}

// Changes the table's own copy of the name; the dataset keeps its column name.
void ValueGridTable::SetColLabelValue(int col, const wxString& name)
{
    if (col >= 0 && col < static_cast<int>(columns_.size()))
        columns_[col].name = name;
}

std::vector<wxString> ValueGridTable::WidthSamples(int col) const
{
    const GridColumn* column = Column(col);
    if (column == nullptr)
        return {};
    std::vector<wxString> samples = {column->name, "(" + column->unit + ")"};
    const LasData* dataset = source_ ? source_() : nullptr;
    if (dataset == nullptr)
        return samples;
    // The extremes and the first rows: the widest texts of a logged curve,
    // without formatting a million values.
    const LogColumn& values = dataset->GetColumns()[column->source];
    // An extreme still equal to a sentinel is no logged value and must not count towards the
    // width.
    for (double v : {values.minValue, values.maxValue}) {
        if (v != kColumnMinSentinel && v != kColumnMaxSentinel)
            samples.push_back(FormatNumber(v));
    }
    // With the name, the unit and two extremes, a column of 5,000 rows gives at most 204 texts.
    // The loop also checks the dataset's present row count, since column->rows dates from the
    // table's construction.
    const int rows = std::min(column->rows, 200);
    for (int r = 0; r < rows && r < dataset->GetRowCount(column->source); ++r) {
        if (values.values[r] != dataset->GetNullValue())
            samples.push_back(FormatNumber(values.values[r]));
    }
    return samples;
}
