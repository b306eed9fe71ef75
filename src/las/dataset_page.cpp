#include "las/dataset_page.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "las/header_view.h"
#include "las/las_commands.h"
#include "las/value_grid_table.h"
#include "project/designated_dataset.h"
#include "ui/command.h"
#include "ui/workspace.h"
#include "ui/message_box_reporter.h"

namespace {

// Where the value grid reads its values. A dataset of the project is read in
// place: copying a log of a million rows would cost more than the whole fill.
// Once it has left the project the table reads nothing. Any other dataset (a
// caller's temporary) is copied, so the table never outlives what it reads.
// A typed value goes into what the table reads.
ValueGridTable::Source SourceFor(Project& project, const LasData& dataset)
{
    const std::vector<LasData>& list = project.datasets;
    const LasData* address = &dataset;
    if (!list.empty() && std::less_equal<const LasData*>()(list.data(), address) &&
        std::less<const LasData*>()(address, list.data() + list.size())) {
        const DesignatedDataset designated(project, static_cast<int>(address - list.data()));
        return [designated, &project]() -> LasData* {
            const LasData* found = designated.Get();
            return found == nullptr ? nullptr : &project.datasets[found - project.datasets.data()];
        };
    }
    auto copy = std::make_shared<LasData>(dataset);
    return [copy]() -> LasData* { return copy.get(); };
}

} // namespace

DatasetPanel::DatasetPanel(wxWindow* parent, Workspace& workspace, const CommandRegistry& commands)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "datasetPage"),
      workspace_(workspace)
{
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto* columnBox = new wxBoxSizer(wxVERTICAL);
    columnTree_ = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(200, 0),
                                 wxTR_DEFAULT_STYLE | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT,
                                 wxDefaultValidator, "columnTree");
    columnBox->Add(columnTree_, 1, wxALL | wxEXPAND, 5);
    // Each button carries its command's id: its click reaches the main
    // window, which runs the command, and the button is greyed as the
    // command's menu item would be.
    const std::pair<const char*, const char*> buttons[] = {
        {"dataset/edit-column-name", "editColumnNameButton"}, {"dataset/delete-column", "deleteColumnButton"},
        {"dataset/calculator", "calculatorButton"}, {"dataset/partial-log", "partialLogButton"}};
    for (const auto& [name, windowName] : buttons) {
        const Command* command = commands.Find(name);
        auto* button = new wxButton(this, commands.IdOf(name), command != nullptr ? command->menuText : wxString(),
                                    wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, windowName);
        columnBox->Add(button, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 5);
    }
    box->Add(columnBox, 0, wxEXPAND, 0);
    auto* notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "datasetNotebook");
    valueGrid_ = new wxGrid(notebook, wxID_ANY, wxDefaultPosition, wxSize(100, 150), wxWANTS_CHARS,
                            "valueGrid");
    valueGrid_->CreateGrid(10, 5, wxGrid::wxGridSelectCells);
    // A typed number goes into the dataset, a cleared cell stores the null value.
    valueGrid_->EnableEditing(true);
    valueGrid_->EnableGridLines(true);
    valueGrid_->SetDefaultCellFont(valueGrid_->GetFont());
    valueGrid_->SetDefaultCellTextColour(valueGrid_->GetForegroundColour());
    valueGrid_->Bind(wxEVT_GRID_CELL_CHANGING, &DatasetPanel::OnCellChanging, this);
    notebook->AddPage(valueGrid_, "Values");
    headerView_ = new HeaderView(notebook, workspace_);
    notebook->AddPage(headerView_, "Header");
    box->Add(notebook, 1, wxTOP | wxBOTTOM | wxRIGHT | wxEXPAND, 5);
    SetSizer(box);
    box->Fit(this);
    box->SetSizeHints(this);
}

void DatasetPanel::ShowDataset(const LasData& dataset)
{
    FillValueGrid(dataset);
    FillColumnTree(dataset);
    ShowHeader(dataset);
}

void DatasetPanel::ShowHeader(const LasData& dataset)
{
    headerView_->ShowHeader(dataset);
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
    valueGrid_->SetTable(new ValueGridTable(dataset, SourceFor(workspace_.GetProject(), dataset),
                                            [this] { workspace_.MarkChanged(); }),
                         true, wxGrid::wxGridSelectCells);
    SizeColumns();
    valueGrid_->Scroll(0, 0);
    valueGrid_->ForceRefresh();
}

void DatasetPanel::SizeColumns()
{
    auto* table = dynamic_cast<ValueGridTable*>(valueGrid_->GetTable());
    if (table == nullptr)
        return;
    wxClientDC dc(valueGrid_->GetGridColLabelWindow());
    dc.SetFont(valueGrid_->GetLabelFont());
    const int lineHeight = dc.GetCharHeight();
    bool units = false;
    constexpr int kPadding = 16;
    for (int c = 0; c < valueGrid_->GetNumberCols(); ++c) {
        const std::vector<wxString> samples = table->WidthSamples(c);
        units = units || valueGrid_->GetColLabelValue(c).Contains("\n");
        int width = valueGrid_->GetDefaultColSize();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The name and unit in the label font, the values in the cells'.
            dc.SetFont(i < 2 ? valueGrid_->GetLabelFont() : valueGrid_->GetDefaultCellFont());
            width = std::max(width, dc.GetTextExtent(samples[i]).x + kPadding);
        }
        valueGrid_->SetColSize(c, width);
    }
    // Two lines, the name and below it the unit, when any column has a unit.
    valueGrid_->SetColLabelSize(units ? std::max(WXGRID_DEFAULT_COL_LABEL_HEIGHT, 2 * lineHeight + 10)
                                      : WXGRID_DEFAULT_COL_LABEL_HEIGHT);
}

void DatasetPanel::OnCellChanging(wxGridEvent& event)
{
    auto* table = dynamic_cast<ValueGridTable*>(valueGrid_->GetTable());
    double value = 0;
    if (table == nullptr || !table->IsValueCell(event.GetRow(), event.GetCol())) {
        event.Veto(); // below the end of a shorter column: no value to replace
        return;
    }
    if (!CellTextToValue(event.GetString(), /*nullValue*/ 0, value)) {
        event.Veto();
        ShowReport(wxGetTopLevelParent(this), Severity::error,
                   "\"" + event.GetString() + "\" is not a number: type a number, or clear the cell for a null value.");
    }
}

void DatasetPanel::FillColumnTree(const LasData& dataset)
{
    wxBusyCursor busy;
    wxWindowUpdateLocker frozen(wxGetTopLevelParent(this));
    columnTree_->DeleteAllItems();
    const wxTreeItemId root = columnTree_->AddRoot(dataset.GetName());
    for (const LogColumn& column : dataset.GetColumns())
        columnTree_->AppendItem(root, column.name);
    columnTree_->ExpandAll();
}

void DatasetPanel::Clear()
{
    FillValueGrid(LasData());
    columnTree_->DeleteAllItems();
    headerView_->ShowHeader(LasData());
}

void DatasetPanel::RelabelColumn(int column, const wxString& name)
{
    if (column >= 0 && column < valueGrid_->GetNumberCols())
        valueGrid_->SetColLabelValue(column, name);
}
