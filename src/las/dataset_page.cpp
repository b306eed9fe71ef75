#include "las/dataset_page.h"

#include <functional>
#include <memory>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "calc/calc_commands.h"
#include "las/las_commands.h"
#include "las/value_grid_table.h"
#include "project/designated_dataset.h"
#include "project/project_workspace.h"

namespace {

// Where the value grid reads its values. A dataset of the project is read in
// place: copying a log of a million rows would cost more than the whole fill.
// Once it has left the project the table reads nothing. Any other dataset (a
// caller's temporary) is copied, so the table never outlives what it reads.
ValueGridTable::Source SourceFor(const Project& project, const LasData& dataset)
{
    const std::vector<LasData>& list = project.datasets;
    const LasData* address = &dataset;
    if (!list.empty() && std::less_equal<const LasData*>()(list.data(), address) &&
        std::less<const LasData*>()(address, list.data() + list.size())) {
        const DesignatedDataset designated(project, static_cast<int>(address - list.data()));
        return [designated] { return designated.Get(); };
    }
    auto copy = std::make_shared<const LasData>(dataset);
    return [copy]() -> const LasData* { return copy.get(); };
}

} // namespace

DatasetPanel::DatasetPanel(wxWindow* parent, ProjectWorkspace& workspace, const DatasetDialogs& dialogs)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "datasetPage"),
      workspace_(workspace), dialogs_(dialogs)
{
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto* columnBox = new wxBoxSizer(wxVERTICAL);
    columnTree_ = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(200, 0),
                                 wxTR_DEFAULT_STYLE | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT,
                                 wxDefaultValidator, "ID_TREECTRL2");
    columnBox->Add(columnTree_, 1, wxALL | wxEXPAND, 5);
    const std::pair<const char*, const char*> buttons[] = {
        {"Edit Column Name", "ID_BUTTON1"}, {"Delete Column", "ID_BUTTON3"},
        {"Advance Log Calculator", "ID_BUTTON8"}, {"Create Partial Log", "ID_BUTTON4"}};
    const std::function<void()> actions[] = {
        [this] { EditColumnName(wxGetTopLevelParent(this), workspace_, *dialogs_.columnRename, *this); },
        [this] { DeleteColumn(workspace_, *dialogs_.columnDelete, *this); },
        [this] { RunCalculator(wxGetTopLevelParent(this), workspace_, *dialogs_.calculator, *this); },
        [this] { CreatePartialLog(workspace_, *dialogs_.partialLog); }};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto* button = new wxButton(this, wxID_ANY, buttons[i].first, wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, buttons[i].second);
        button->Bind(wxEVT_BUTTON, [action = actions[i]](wxCommandEvent&) { action(); });
        columnBox->Add(button, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 5);
    }
    box->Add(columnBox, 0, wxEXPAND, 0);
    valueGrid_ = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(100, 150), wxWANTS_CHARS,
                            "ID_GRID1");
    valueGrid_->CreateGrid(10, 5, wxGrid::wxGridSelectCells);
    // Read-only: a typed value would show in the cell yet never reach the
    // dataset, so typing is not offered at all.
    valueGrid_->EnableEditing(false);
    valueGrid_->EnableGridLines(true);
    valueGrid_->SetDefaultCellFont(valueGrid_->GetFont());
    valueGrid_->SetDefaultCellTextColour(valueGrid_->GetForegroundColour());
    box->Add(valueGrid_, 1, wxTOP | wxBOTTOM | wxRIGHT | wxEXPAND, 5);
    SetSizer(box);
    box->Fit(this);
    box->SetSizeHints(this);
}

void DatasetPanel::ShowDataset(const LasData& dataset)
{
    FillValueGrid(dataset);
    FillColumnTree(dataset);
}

void DatasetPanel::FillValueGrid(const LasData& dataset)
{
    wxBusyCursor busy;
    wxWindowUpdateLocker frozen(wxGetTopLevelParent(this));
    if (valueGrid_->IsCellEditControlEnabled())
        valueGrid_->DisableCellEditControl();
    // Each fill starts at the top-left cell, not where the last dataset was
    // scrolled to; the cursor moves while the old table still has its cell.
    if (valueGrid_->GetNumberRows() > 0 && valueGrid_->GetNumberCols() > 0)
        valueGrid_->SetGridCursor(0, 0);
    // The grid owns the table and deletes the previous one.
    valueGrid_->SetTable(new ValueGridTable(dataset, SourceFor(workspace_.GetProject(), dataset)),
                         true, wxGrid::wxGridSelectCells);
    valueGrid_->Scroll(0, 0);
    valueGrid_->ForceRefresh();
}

void DatasetPanel::FillColumnTree(const LasData& dataset)
{
    wxBusyCursor busy;
    wxWindowUpdateLocker frozen(wxGetTopLevelParent(this));
    columnTree_->DeleteAllItems();
    const wxTreeItemId root = columnTree_->AddRoot(dataset.GetName());
    for (const LogColumn& column : dataset.columns)
        columnTree_->AppendItem(root, column.name);
    columnTree_->ExpandAll();
}

void DatasetPanel::Clear()
{
    FillValueGrid(LasData());
    columnTree_->DeleteAllItems();
}

void DatasetPanel::RelabelColumn(int column, const wxString& name)
{
    if (column >= 0 && column < valueGrid_->GetNumberCols())
        valueGrid_->SetColLabelValue(column, name);
}
