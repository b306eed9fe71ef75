// The dataset page's value grid reads the dataset through this table instead
// of holding a string per cell: a log of a million rows would otherwise cost
// ten million strings. Each cell is formatted only when the grid paints it.
#pragma once

#include <functional>
#include <vector>

#include <wx/grid.h>

#include "las/las_data.h"

class ValueGridTable : public wxGridTableBase {
public:
    // Answers the dataset the table shows, or nullptr once that dataset is
    // gone; called for every cell read, so it must be cheap.
    using Source = std::function<const LasData*()>;

    // The grid's shape is taken from `shape` now: one grid column per dataset
    // column, in order, labelled with its name and showing that column's own
    // values (never another column's of the same name), and as many rows as
    // the longest column. Values are read through `source` at paint time; cells past a
    // column's end, or of a dataset that is gone, are empty.
    ValueGridTable(const LasData& shape, Source source);

    int GetNumberRows() override { return rows_; }
    int GetNumberCols() override { return static_cast<int>(columns_.size()); }
    wxString GetValue(int row, int col) override;
    // The grid is read-only: the dataset changes only through its commands.
    void SetValue(int, int, const wxString&) override {}
    bool CanSetValueAs(int, int, const wxString&) override { return false; }
    bool IsEmptyCell(int row, int col) override;
    wxString GetColLabelValue(int col) override;
    void SetColLabelValue(int col, const wxString& label) override;

private:
    struct GridColumn {
        wxString label;
        int source = -1; // column index in the dataset
        int rows = 0;    // its value count when the table was made
    };

    const GridColumn* Column(int col) const;
    // The dataset's value behind a cell; nullptr for an empty cell.
    const double* ValueAt(int row, int col) const;

    std::vector<GridColumn> columns_;
    int rows_ = 0;
    Source source_;
};
