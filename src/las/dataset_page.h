// The dataset page: the column tree and its commands beside the
// value grid, which reads the shown dataset in place.
#pragma once

#include <wx/panel.h>

class LasData;
class ProjectWorkspace;
class CalculatorDialog;
class ColumnDeleteDialog;
class ColumnRenameDialog;
class PartialLogDialog;
class wxGrid;
class wxTreeCtrl;

// The dialogs the page's buttons open; the main window makes them once.
struct DatasetDialogs {
    ColumnRenameDialog* columnRename = nullptr;
    ColumnDeleteDialog* columnDelete = nullptr;
    PartialLogDialog* partialLog = nullptr;
    CalculatorDialog* calculator = nullptr;
};

class DatasetPanel : public wxPanel {
public:
    DatasetPanel(wxWindow* parent, ProjectWorkspace& workspace, const DatasetDialogs& dialogs);

    // Both views of `dataset`.
    void ShowDataset(const LasData& dataset);
    // A dataset of the project is read in place, designated so that it stays
    // the same dataset while the list moves; any other one is copied.
    void FillValueGrid(const LasData& dataset);
    void FillColumnTree(const LasData& dataset);
    // Shows no dataset, letting go of the project's.
    void Clear();
    // Gives column `column` of the grid the label `name`, its cells unchanged.
    void RelabelColumn(int column, const wxString& name);

private:
    ProjectWorkspace& workspace_;
    DatasetDialogs dialogs_;
    wxTreeCtrl* columnTree_ = nullptr; // ID_TREECTRL2
    wxGrid* valueGrid_ = nullptr;      // ID_GRID1
};
