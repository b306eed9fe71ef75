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
    using Source = std::function<LasData*()>;

    // The grid's shape is taken from `shape` now: one grid column per dataset
    // column, in order, labelled with its name and, below it, its unit in
    // brackets, showing that column's own values (never another column's of
    // the same name), and as many rows as the longest column. Values are read
    // through `source` at paint time; null values, cells past a column's end
    // and cells of a dataset that is gone are empty. `changed` is called
    // after a typed value was stored.
    ValueGridTable(const LasData& shape, Source source, std::function<void()> changed = {});

    int GetNumberRows() override { return rows_; }
    int GetNumberCols() override { return static_cast<int>(columns_.size()); }
    wxString GetValue(int row, int col) override;
    // Stores a number typed into a cell, or the null value for a cleared
    // cell; anything else (and a cell past its column's end) changes nothing.
    void SetValue(int row, int col, const wxString& text) override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetColLabelValue(int col) override;
    // Renames the column's label; its unit stays below the new name.
    void SetColLabelValue(int col, const wxString& name) override;

    // Whether the cell holds a value of the dataset that can be replaced.
    bool IsValueCell(int row, int col) const;
    // The column's name, unit and a few of its values as shown: what its
    // width must fit.
    std::vector<wxString> WidthSamples(int col) const;

private:
    struct GridColumn {
        wxString name;
        wxString unit;
        int source = -1; // column index in the dataset
        int rows = 0;    // its value count when the table was made
    };

    const GridColumn* Column(int col) const;
    // The dataset's value behind a cell; nullptr for an empty cell.
    const double* ValueAt(int row, int col) const;

    std::vector<GridColumn> columns_;
    int rows_ = 0;
    Source source_;
    std::function<void()> changed_;
};

// What a cell's text stores: the number it reads as, or the dataset's null
// value for an empty text; false for text that is not a finite number.
bool CellTextToValue(const wxString& text, double nullValue, double& value);
