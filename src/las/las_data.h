// One well-log dataset in memory: name, LAS header entries, numeric columns
// (curves) with one value per depth sample, and the null value that marks a
// missing sample. A plain value type: copies are deep. Files are read and
// written beside it (las_reader.h, las_writer.h, dataset_formats.h).
#pragma once

#include <vector>

#include <wx/string.h>

#include "common/item_id.h"
#include "common/reporter.h"

enum class LasSection { Version = 0, Well = 1, Curve = 2, Parameter = 3, Other = 4 };

// One header line MNEM.UNIT VALUE : DESCRIPTION, every field trimmed.
struct LasHeaderEntry {
    wxString mnemonic;
    wxString unit;
    wxString value;
    wxString description;
    LasSection section = LasSection::Version;
};

// The extremes ignore values equal to the dataset's null value and start at
// the sentinels, so an all-null column keeps max -1e10 and min 1e10.
constexpr double kColumnMaxSentinel = -1e10;
constexpr double kColumnMinSentinel = 1e10;
constexpr double kDefaultNullValue = -999.25;

struct LogColumn {
    wxString name;
    std::vector<double> values;
    double maxValue = kColumnMaxSentinel;
    double minValue = kColumnMinSentinel;
};

// Whether `name` can be a column name as it stands: not empty, and nothing
// that would break its own LAS line MNEM.UNIT VALUE : DESCRIPTION (a period
// or colon, a space or tab, a control character or line break) or make the
// line read as a section marker or comment (a leading ~ or #).
bool IsValidColumnName(const wxString& name);

// Its columns' extremes follow their values and the null value, each column
// keeps its ~Curve line (CurveEntryOf) and the header keeps its sections in
// file order: the methods that change a dataset keep these so.
class LasData {
public:
    const wxString& GetName() const { return name_; }
    void SetName(const wxString& newName) { name_ = newName; }

    // Whether the dataset came whole from a file (or was made whole).
    bool IsLoaded() const { return loaded_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    // Whether the file it came from wrapped its rows (WRAP YES).
    bool IsWrapped() const { return wrapped_; }
    void SetWrapped(bool wrapped) { wrapped_ = wrapped; }
    double GetNullValue() const { return nullValue_; }
    // The columns' extremes are taken again without the new null value.
    void SetNullValue(double nullValue);

    const std::vector<LogColumn>& GetColumns() const { return columns_; }
    const std::vector<LasHeaderEntry>& GetHeader() const { return header_; }

    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    int GetRowCount(int column) const;
    double GetValue(int column, int row) const;
    int FindColumn(const wxString& columnName) const;
    wxString GetColumnName(int column) const;
    std::vector<wxString> GetColumnNames() const;
    std::vector<double> GetColumnValues(const wxString& columnName) const;
    std::vector<double> GetColumnValues(int column) const;
    std::vector<double> GetColumnValues(int column, int firstRow, int endRow) const;
    double GetColumnMax(const wxString& columnName) const;
    double GetColumnMin(const wxString& columnName) const;

    void AddColumn(const wxString& columnName);
    void SetColumnValues(int column, const std::vector<double>& values);
    void SetColumnValues(int column, std::vector<double>&& values);
    // One value; the column's extremes follow. Nothing outside the column.
    void SetValue(int column, int row, double value);
    // Renames the column and its ~Curve line, so its unit, API code and
    // description stay with it.
    void RenameColumn(int column, const wxString& newName);
    // Removes the column and its ~Curve line.
    void DeleteColumn(int column);
    void UpdateMinMax(int column);
    void UpdateAllMinMax();

    int FindHeaderEntry(const wxString& mnemonic) const;
    // The first entry of that mnemonic in one section; -1 when there is none.
    int FindHeaderEntry(const wxString& mnemonic, LasSection section) const;

    // The ~Curve line of a column: the k-th ~Curve entry of the column's
    // name for the k-th column of that name (the reader makes one per
    // column, in order); -1 when the column has none (a computed column).
    int CurveEntryOf(int column) const;
    // The column's ~Curve line, or a plain one (its name, no unit, value or
    // description) when it has none: what the file and the header view show.
    LasHeaderEntry CurveLine(int column) const;
    // Sets unit, value and description of the column's ~Curve line, adding
    // the line when the column had none; the mnemonic stays the column's name.
    void SetCurveLine(int column, const LasHeaderEntry& line);
    // Adds an entry after the last one of its section or of an earlier
    // section, keeping the sections in file order.
    void InsertHeaderEntry(const LasHeaderEntry& entry);
    // Sets unit, value and description of entry `entry`; its mnemonic and
    // section stay (a ~Curve line's mnemonic is its column's name).
    void SetHeaderEntry(int entry, const LasHeaderEntry& fields);

    ItemId GetId() const { return id_; }
    void SetId(ItemId newId) { id_ = newId; }

private:
    bool ValidColumn(int column) const { return column >= 0 && column < GetColumnCount(); }

    bool loaded_ = false;
    wxString name_;
    std::vector<LogColumn> columns_;
    std::vector<LasHeaderEntry> header_;
    double nullValue_ = kDefaultNullValue;
    bool wrapped_ = false;
    ItemId id_ = ItemId::None;
};
