// The panel beside the plot that shows what the depth cursor reads: the
// depth (or a pinned interval) above a list of every curve's value (or its
// statistics), each curve in its colour, and "Copy", which puts the shown
// tables on the clipboard as tab-separated text.
#pragma once

#include <functional>

#include <wx/panel.h>

#include "plot/plot_readout.h"

class wxButton;
class wxCheckBox;
class wxListCtrl;
class wxStaticText;

class ReadoutPanel : public wxPanel {
public:
    explicit ReadoutPanel(wxWindow* parent);

    // Shows `table`; cells that did not change are left alone, so the list
    // does not flicker while the cursor moves.
    void ShowTable(const ReadoutTable& table);
    // Nothing to read: an empty list, and Copy disabled.
    void Clear();
    const ReadoutTable& Table() const { return table_; }
    // The width that shows every column of the table shown.
    int WantedWidth() const { return wantedWidth_; }

    // "Show all curves": the dataset's curves the template does not draw too.
    bool ShowsAllCurves() const;
    // Told when the choice of curves changes.
    void SetCurvesListener(std::function<void()> listener) { curvesListener_ = std::move(listener); }

    // What "Copy" does.
    void CopyTable();

private:
    void ShowColumns(const std::vector<wxString>& header);
    // True when the rows were made anew (other curves).
    bool ShowRows(const ReadoutTable& table);
    void FitColumns();
    int ColumnPadding() const;

    ReadoutTable table_;
    wxStaticText* placeText_ = nullptr;
    wxListCtrl* list_ = nullptr;
    wxCheckBox* showAllCurves_ = nullptr;
    wxButton* copyButton_ = nullptr;
    std::function<void()> curvesListener_;
    int wantedWidth_ = 0;
};
