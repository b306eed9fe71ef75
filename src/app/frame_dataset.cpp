// The dataset page: its two views (value grid, column tree) and the column
// commands: Edit Column Name, Delete Column, Create Partial Log.
#include <algorithm>
#include <functional>
#include <memory>

#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "app/main_frame.h"
#include "common/unicode_text.h"
#include "las/column_dialogs.h"
#include "las/partial_log.h"
#include "las/partial_log_dialog.h"
#include "las/value_grid_table.h"

namespace {

// Where the value grid reads its values. A dataset of the project is read in
// place: copying a log of a million rows would cost more than the whole fill.
// It is designated by its tree node, not by a pointer, since the list moves
// when items are added or removed; once it has left the project the table
// reads nothing. Any other dataset (a caller's temporary) is copied, so the
// table never outlives what it reads.
ValueGridTable::Source SourceFor(const Project& project, const LasData& dataset)
{
    const std::vector<LasData>& list = project.datasets;
    const LasData* address = &dataset;
    if (!list.empty() && std::less_equal<const LasData*>()(list.data(), address) &&
        std::less<const LasData*>()(address, list.data() + list.size())) {
        int index = static_cast<int>(address - list.data());
        const TreeNode node = dataset.GetTreeItem();
        return [&project, node, index]() mutable -> const LasData* {
            const int count = static_cast<int>(project.datasets.size());
            if (index < 0 || index >= count || project.datasets[index].GetTreeItem() != node)
                index = project.IndexOf(ItemKind::Dataset, node);
            return index >= 0 ? &project.datasets[index] : nullptr;
        };
    }
    auto copy = std::make_shared<const LasData>(dataset);
    return [copy]() -> const LasData* { return copy.get(); };
}

} // namespace

void OrvaneFrame::FillValueGrid(const LasData& dataset)
{
    wxBusyCursor busy;
    wxWindowUpdateLocker frozen(this);
    if (valueGrid_->IsCellEditControlEnabled())
        valueGrid_->DisableCellEditControl();
    // The grid owns the table and deletes the previous one, with any texts
    // typed into its cells: the new fill shows the dataset's values again.
    valueGrid_->SetTable(new ValueGridTable(dataset, SourceFor(project_, dataset)), true,
                         wxGrid::wxGridSelectCells);
    valueGrid_->ForceRefresh();
}

void OrvaneFrame::FillColumnTree(const LasData& dataset)
{
    wxBusyCursor busy;
    wxWindowUpdateLocker frozen(this);
    columnTree_->DeleteAllItems();
    const wxTreeItemId root = columnTree_->AddRoot(dataset.GetName());
    for (const LogColumn& column : dataset.columns)
        columnTree_->AppendItem(root, column.name);
    columnTree_->ExpandAll();
}

void OrvaneFrame::OnEditColumnName(wxCommandEvent&)
{
    const int shown = project_.currentDataset;
    if (shown < 0 || shown >= static_cast<int>(project_.datasets.size()))
        return;
    columnRenameDialog_->Fill(project_.datasets[shown].GetColumnNames());
    if (columnRenameDialog_->ShowModal() != wxID_OK)
        return;
    LasData& dataset = project_.datasets[shown];
    const int column = columnRenameDialog_->GetSelectedColumn();
    if (column < 0 || column >= dataset.GetColumnCount()) {
        wxMessageBox("Invalid Column!", "Tovrel++", wxOK | wxCENTRE, this);
        return;
    }
    wxString name = columnRenameDialog_->GetNewName();
    name.Trim(true).Trim(false);
    if (name.empty() || !IsWritableColumnName(name)) {
        wxMessageBox("Invalid Column Name!", "Tovrel++", wxOK | wxCENTRE, this);
        return;
    }
    dataset.RenameColumn(column, name);
    FillColumnTree(dataset);
    // Only the label changes; the cells keep what they show.
    if (column < valueGrid_->GetNumberCols())
        valueGrid_->SetColLabelValue(column, name);
}

void OrvaneFrame::OnDeleteColumn(wxCommandEvent&)
{
    const int shown = project_.currentDataset;
    if (shown < 0 || shown >= static_cast<int>(project_.datasets.size()))
        return;
    columnDeleteDialog_->Fill(project_.datasets[shown].GetColumnNames());
    if (columnDeleteDialog_->ShowModal() != wxID_OK)
        return;
    LasData& dataset = project_.datasets[shown];
    const int column = columnDeleteDialog_->GetSelectedColumn();
    if (column >= 0)
        dataset.DeleteColumn(column);
    FillValueGrid(dataset);
    FillColumnTree(dataset);
}

void OrvaneFrame::OnCreatePartialLog(wxCommandEvent&)
{
    const int shown = project_.currentDataset;
    if (shown < 0 || shown >= static_cast<int>(project_.datasets.size()))
        return;
    const LasData& source = project_.datasets[shown];
    partialLogDialog_->SetLogName(source.GetName() + "_PART");
    partialLogDialog_->SetColumns(source.GetColumnNames());
    // The row count is that of the first column; at least 1, the control's minimum.
    partialLogDialog_->SetLastRow(std::max(1, source.GetRowCount(0)));
    if (partialLogDialog_->ShowModal() != wxID_OK)
        return;
    AddDataset(BuildPartialLog(project_.datasets[shown], partialLogDialog_->GetLogName(),
                               partialLogDialog_->GetFirstRow(), partialLogDialog_->GetLastRow(),
                               partialLogDialog_->GetTickedColumns()));
}
