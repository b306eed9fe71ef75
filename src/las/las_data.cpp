/*
 * Keeps a log in memory as columns of values beside one flat list of header entries. No link is
 * stored between a column and its ~Curve entry: CurveEntryOf finds it by name, and by order among
 * columns of the same name, and renaming, deleting and line edits go through it to keep the two in
 * step. Changing values or the null value recomputes the kept minimum and maximum. Setters ignore
 * a column or row out of range, and getters answer it with a null, an empty result or zero.
 */
#include "las/las_data.h"

#include <algorithm>

#include "common/item_name.h"

namespace {

// Makes " gr " and "GR" compare equal in FindColumn.
wxString Normalised(const wxString& text)
{
    wxString s = text;
    s.Trim(true).Trim(false);
    return s.Lower();
}

template <typename Accept>
int FindEntry(const std::vector<LasHeaderEntry>& header, const wxString& mnemonic, Accept accept)
{
    // Case is ignored, but spaces around the mnemonic are not, unlike in FindColumn. The first
    // accepted entry wins when a mnemonic repeats.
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
    // A LAS line starting with ~ opens a section and one starting with # is a comment, so neither
    // may begin a name. The test for empty comes first because name[0] needs a character.
    if (name.empty() || name[0] == '~' || name[0] == '#' || HasControlCharacters(name))
        return false;
    // In a header line the first dot ends the mnemonic and a colon precedes the description; a
    // name holding these or blanks would not read back as one mnemonic.
    return name.find_first_of(".: \t") == wxString::npos;
}

int LasData::GetRowCount(int column) const
{
    return ValidColumn(column) ? static_cast<int>(columns_[column].values.size()) : 0;
}

double LasData::GetValue(int column, int row) const
{
    // Out of range reads as a null sample, so callers need one test for both cases.
    if (!ValidColumn(column) || row < 0 || row >= GetRowCount(column))
        return nullValue_;
    return columns_[column].values[row];
}

int LasData::FindColumn(const wxString& columnName) const
{
    const wxString wanted = Normalised(columnName);
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (Normalised(columns_[i].name) == wanted)
            return i;
    }
    return -1;
}

wxString LasData::GetColumnName(int column) const
{
    return ValidColumn(column) ? columns_[column].name : wxString();
}

std::vector<wxString> LasData::GetColumnNames() const
{
    std::vector<wxString> names;
    names.reserve(columns_.size());
    for (const LogColumn& column : columns_)
        names.push_back(column.name);
    return names;
}

std::vector<double> LasData::GetColumnValues(const wxString& columnName) const
{
    // An unknown name becomes column -1, which gives an empty vector.
    return GetColumnValues(FindColumn(columnName));
}

std::vector<double> LasData::GetColumnValues(int column) const
{
    return ValidColumn(column) ? columns_[column].values : std::vector<double>();
}

std::vector<double> LasData::GetColumnValues(int column, int firstRow, int endRow) const
{
    if (!ValidColumn(column))
        return {};
    const std::vector<double>& values = columns_[column].values;
    // The range is half open and clipped to the column: of 5 values, rows -2 to 3 give rows 0, 1
    // and 2, and rows 4 to 9 give row 4 alone.
    const long first = std::max(firstRow, 0);
    const long end = std::min<long>(endRow, static_cast<long>(values.size()));
    if (first >= end)
        return {};
    return std::vector<double>(values.begin() + first, values.begin() + end);
}

double LasData::GetColumnMax(const wxString& columnName) const
{
    const int column = FindColumn(columnName);
    return column < 0 ? 0.0 : columns_[column].maxValue;
}

double LasData::GetColumnMin(const wxString& columnName) const
{
    const int column = FindColumn(columnName);
    return column < 0 ? 0.0 : columns_[column].minValue;
}

// Adds no ~Curve entry. Until one is inserted, CurveLine answers with a line holding just the
// name.
void LasData::AddColumn(const wxString& columnName)
{
    LogColumn column;
    column.name = columnName;
    columns_.push_back(std::move(column));
}

void LasData::SetColumnValues(int column, const std::vector<double>& values)
{
    SetColumnValues(column, std::vector<double>(values));
}

void LasData::SetColumnValues(int column, std::vector<double>&& values)
{
    if (!ValidColumn(column))
        return;
    columns_[column].values = std::move(values);
    UpdateMinMax(column);
}

void LasData::SetValue(int column, int row, double value)
{
    // GetRowCount is 0 for an invalid column, so this test covers the column too.
    if (row < 0 || row >= GetRowCount(column))
        return;
    columns_[column].values[row] = value;
    // Rescans the whole column, as the old value may have been its extreme. To change many values,
    // SetColumnValues costs one scan in all.
    UpdateMinMax(column);
}

void LasData::SetNullValue(double nullValue)
{
    nullValue_ = nullValue;
    // Which samples count as null has changed, and with it the extremes of every column.
    UpdateAllMinMax();
}

void LasData::RenameColumn(int column, const wxString& newName)
{
    if (!ValidColumn(column))
        return;
    // Looked up before the column takes its new name, because the lookup goes by the old one.
    const int entry = CurveEntryOf(column);
    if (entry >= 0)
        header_[entry].mnemonic = newName;
    columns_[column].name = newName;
}

void LasData::DeleteColumn(int column)
{
    if (!ValidColumn(column))
        return;
    // Found while the column is still there; after the erase this index would mean the next
    // column.
    const int entry = CurveEntryOf(column);
    if (entry >= 0)
        header_.erase(header_.begin() + entry);
    columns_.erase(columns_.begin() + column);
}

void LasData::UpdateMinMax(int column)
{
    if (!ValidColumn(column))
        return;
    LogColumn& c = columns_[column];
    // A column that is empty or all null keeps these starting values as its extremes.
    double maxValue = kColumnMaxSentinel;
    double minValue = kColumnMinSentinel;
    for (double v : c.values) {
        // The match with the null value is exact. A sample that is not a number fails both
        // comparisons below and so leaves the extremes alone.
        if (v == nullValue_)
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
    return FindEntry(header_, mnemonic, [](const LasHeaderEntry&) { return true; });
}

int LasData::FindHeaderEntry(const wxString& mnemonic, LasSection section) const
{
    return FindEntry(header_, mnemonic, [section](const LasHeaderEntry& entry) { return entry.section == section; });
}

int LasData::CurveEntryOf(int column) const
{
    if (!ValidColumn(column))
        return -1;
    const wxString name = columns_[column].name.Lower();
    // For columns GR, NPHI, GR, column 2 has one earlier namesake, so it skips the first GR entry
    // and takes the second.
    int sameName = 0; // earlier columns of this name
    for (int c = 0; c < column; ++c) {
        if (columns_[c].name.Lower() == name)
            ++sameName;
    }
    for (std::size_t i = 0; i < header_.size(); ++i) {
        // The countdown comes last in the condition, so it runs only for ~Curve entries of this
        // name.
        if (header_[i].section == LasSection::Curve && header_[i].mnemonic.Lower() == name && sameName-- == 0)
            return static_cast<int>(i);
    }
    return -1;
}

LasHeaderEntry LasData::CurveLine(int column) const
{
    const int entry = CurveEntryOf(column);
    if (entry >= 0)
        return header_[entry];
    return {GetColumnName(column), {}, {}, {}, LasSection::Curve};
}

void LasData::SetCurveLine(int column, const LasHeaderEntry& line)
{
    if (!ValidColumn(column))
        return;
    LasHeaderEntry entry = line;
    // Name and section come from the column, not from the caller's line, so an edit cannot cut the
    // entry off from its column.
    entry.mnemonic = columns_[column].name;
    entry.section = LasSection::Curve;
    const int existing = CurveEntryOf(column);
    if (existing >= 0)
        header_[existing] = entry;
    else
        InsertHeaderEntry(entry);
}

void LasData::InsertHeaderEntry(const LasHeaderEntry& entry)
{
    // The sections are in order: an entry of the last section or a later
    // one (as a reader adds them, line after line) goes at the end.
    if (header_.empty() || static_cast<int>(header_.back().section) <= static_cast<int>(entry.section)) {
        header_.push_back(entry);
        return;
    }
    // Stops at the first entry of a later section, which puts the new one after those of its own
    // section. Entries from there on move up one index, so indexes kept by callers must be
    // refreshed.
    auto after = std::find_if(header_.begin(), header_.end(), [&entry](const LasHeaderEntry& e) {
        return static_cast<int>(e.section) > static_cast<int>(entry.section);
    });
    header_.insert(after, entry);
}

void LasData::SetHeaderEntry(int entry, const LasHeaderEntry& fields)
{
    if (entry < 0 || entry >= static_cast<int>(header_.size()))
        return;
    // The mnemonic and section stay as they are, so lookups by name still find the entry.
    LasHeaderEntry& kept = header_[entry];
    kept.unit = fields.unit;
    kept.value = fields.value;
    kept.description = fields.description;
}
