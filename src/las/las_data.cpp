#include "las/las_data.h"

#include <algorithm>

#include "common/item_name.h"

namespace {

wxString Normalised(const wxString& text)
{
    wxString s = text;
    s.Trim(true).Trim(false);
    return s.Lower();
}

template <typename Accept>
int FindEntry(const std::vector<LasHeaderEntry>& header, const wxString& mnemonic, Accept accept)
{
    const wxString wanted = mnemonic.Lower();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (accept(header[i]) && header[i].mnemonic.Lower() == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

bool IsValidColumnName(const wxString& name)
{
    if (name.empty() || name[0] == '~' || name[0] == '#' || HasControlCharacters(name))
        return false;
    return name.find_first_of(".: \t") == wxString::npos;
}

int LasData::GetRowCount(int column) const
{
    return ValidColumn(column) ? static_cast<int>(columns[column].values.size()) : 0;
}

double LasData::GetValue(int column, int row) const
{
    if (!ValidColumn(column) || row < 0 || row >= GetRowCount(column))
        return nullValue;
    return columns[column].values[row];
}

int LasData::FindColumn(const wxString& columnName) const
{
    const wxString wanted = Normalised(columnName);
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (Normalised(columns[i].name) == wanted)
            return i;
    }
    return -1;
}

wxString LasData::GetColumnName(int column) const
{
    return ValidColumn(column) ? columns[column].name : wxString();
}

std::vector<wxString> LasData::GetColumnNames() const
{
    std::vector<wxString> names;
    names.reserve(columns.size());
    for (const LogColumn& column : columns)
        names.push_back(column.name);
    return names;
}

std::vector<double> LasData::GetColumnValues(const wxString& columnName) const
{
    return GetColumnValues(FindColumn(columnName));
}

std::vector<double> LasData::GetColumnValues(int column) const
{
    return ValidColumn(column) ? columns[column].values : std::vector<double>();
}

std::vector<double> LasData::GetColumnValues(int column, int firstRow, int endRow) const
{
    if (!ValidColumn(column))
        return {};
    const std::vector<double>& values = columns[column].values;
    const long first = std::max(firstRow, 0);
    const long end = std::min<long>(endRow, static_cast<long>(values.size()));
    if (first >= end)
        return {};
    return std::vector<double>(values.begin() + first, values.begin() + end);
}

double LasData::GetColumnMax(const wxString& columnName) const
{
    const int column = FindColumn(columnName);
    return column < 0 ? 0.0 : columns[column].maxValue;
}

double LasData::GetColumnMin(const wxString& columnName) const
{
    const int column = FindColumn(columnName);
    return column < 0 ? 0.0 : columns[column].minValue;
}

void LasData::AddColumn(const wxString& columnName)
{
    LogColumn column;
    column.name = columnName;
    columns.push_back(std::move(column));
}

void LasData::SetColumnValues(int column, const std::vector<double>& values)
{
    SetColumnValues(column, std::vector<double>(values));
}

void LasData::SetColumnValues(int column, std::vector<double>&& values)
{
    if (!ValidColumn(column))
        return;
    columns[column].values = std::move(values);
    UpdateMinMax(column);
}

void LasData::RenameColumn(int column, const wxString& newName)
{
    if (!ValidColumn(column))
        return;
    const int entry = CurveEntryOf(column);
    if (entry >= 0)
        header[entry].mnemonic = newName;
    columns[column].name = newName;
}

void LasData::DeleteColumn(int column)
{
    if (!ValidColumn(column))
        return;
    const int entry = CurveEntryOf(column);
    if (entry >= 0)
        header.erase(header.begin() + entry);
    columns.erase(columns.begin() + column);
}

void LasData::UpdateMinMax(int column)
{
    if (!ValidColumn(column))
        return;
    LogColumn& c = columns[column];
    double maxValue = kColumnMaxSentinel;
    double minValue = kColumnMinSentinel;
    for (double v : c.values) {
        if (v == nullValue)
            continue;
        if (v < minValue)
            minValue = v;
        if (v > maxValue)
            maxValue = v;
    }
    c.maxValue = maxValue;
    c.minValue = minValue;
}

void LasData::UpdateAllMinMax()
{
    for (int i = 0; i < GetColumnCount(); ++i)
        UpdateMinMax(i);
}

int LasData::FindHeaderEntry(const wxString& mnemonic) const
{
    return FindEntry(header, mnemonic, [](const LasHeaderEntry&) { return true; });
}

int LasData::FindHeaderEntry(const wxString& mnemonic, LasSection section) const
{
    return FindEntry(header, mnemonic, [section](const LasHeaderEntry& entry) { return entry.section == section; });
}

int LasData::CurveEntryOf(int column) const
{
    if (!ValidColumn(column))
        return -1;
    const wxString name = columns[column].name.Lower();
    int sameName = 0; // earlier columns of this name
    for (int c = 0; c < column; ++c) {
        if (columns[c].name.Lower() == name)
            ++sameName;
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i].section == LasSection::Curve && header[i].mnemonic.Lower() == name && sameName-- == 0)
            return static_cast<int>(i);
    }
    return -1;
}

LasHeaderEntry LasData::CurveLine(int column) const
{
    const int entry = CurveEntryOf(column);
    if (entry >= 0)
        return header[entry];
    return {GetColumnName(column), {}, {}, {}, LasSection::Curve};
}

void LasData::SetCurveLine(int column, const LasHeaderEntry& line)
{
    if (!ValidColumn(column))
        return;
    LasHeaderEntry entry = line;
    entry.mnemonic = columns[column].name;
    entry.section = LasSection::Curve;
    const int existing = CurveEntryOf(column);
    if (existing >= 0)
        header[existing] = entry;
    else
        InsertHeaderEntry(entry);
}

void LasData::InsertHeaderEntry(const LasHeaderEntry& entry)
{
    auto after = std::find_if(header.begin(), header.end(), [&entry](const LasHeaderEntry& e) {
        return static_cast<int>(e.section) > static_cast<int>(entry.section);
    });
    header.insert(after, entry);
}
