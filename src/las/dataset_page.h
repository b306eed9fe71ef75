// The dataset page: the column tree and its commands beside a notebook of
// the value grid, which reads the shown dataset in place, and the header view.
#pragma once

#include <wx/panel.h>

class CommandRegistry;
class CurveFamilies;
class LasData;
class Workspace;
class CalculatorDialog;
class ColumnDeleteDialog;
class ColumnRenameDialog;
class HeaderView;
class PartialLogDialog;
class wxGrid;
class wxGridEvent;
class wxTreeCtrl;

class DatasetPanel : public wxPanel {
public:
    // The page's buttons run the dataset commands of `commands`.
    DatasetPanel(wxWindow* parent, Workspace& workspace, const CommandRegistry& commands);

    // The three views of `dataset`.
    void ShowDataset(const LasData& dataset);
    // A dataset of the project is read in place, designated so that it stays
    // the same dataset while the list moves; any other one is copied.
    void FillValueGrid(const LasData& dataset);
    void FillColumnTree(const LasData& dataset);
    void ShowHeader(const LasData& dataset);
    // Shows no dataset, letting go of the project's.
    void Clear();
    // Gives column `column` of the grid the name `name`, its unit and cells unchanged.
    void RelabelColumn(int column, const wxString& name);
    // The program's curve families, through which plots find their depth
    // columns (DeleteColumn asks); null until set. They must outlive the page.
    void SetCurveFamilies(const CurveFamilies& families) { families_ = &families; }
    const CurveFamilies* GetCurveFamilies() const { return families_; }

private:
    // Refuses a typed text that is not a number (an empty cell stores the
    // null value) before it reaches the dataset.
    void OnCellChanging(wxGridEvent& event);
    // Each column as wide as its name, its unit and its values.
    void SizeColumns();

    Workspace& workspace_;
    wxTreeCtrl* columnTree_ = nullptr;
    wxGrid* valueGrid_ = nullptr;
    HeaderView* headerView_ = nullptr;
    const CurveFamilies* families_ = nullptr;
};
