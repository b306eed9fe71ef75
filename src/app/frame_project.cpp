// The project workspace's handlers: the tree, the add operations, activation
// and the item menu (Rename, Duplicate, Delete). The index bookkeeping lives
// in Project; this file keeps the tree and the plot page's choices in step.
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/main_frame.h"
#include "plot/plot_view.h"
#include "project/item_menu.h"
#include "project/rename_dialog.h"
#include "template/template_editor.h"

namespace {

wxTreeItemId ToTree(TreeNode node)
{
    return wxTreeItemId(node.GetID());
}

// Selects entry `index` of a choice, or nothing when there is no such entry.
void SelectIfValid(wxChoice* choice, int index)
{
    const bool valid = index >= 0 && index < static_cast<int>(choice->GetCount());
    choice->SetSelection(valid ? index : wxNOT_FOUND);
}

} // namespace

wxChoice* OrvaneFrame::ChoiceOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return datasetChoice_;
    case ItemKind::Template: return templateChoice_;
    default: return nullptr; // plots have no choice
    }
}

void OrvaneFrame::ResetTree()
{
    projectTree_->DeleteAllItems();
    const wxTreeItemId root = projectTree_->AddRoot("Tovrel++ Project Files");
    project_.datasetFolder = projectTree_->AppendItem(root, "ASCI File");
    project_.templateFolder = projectTree_->AppendItem(root, "Template");
    project_.plotFolder = projectTree_->AppendItem(root, "Log Plot");
    projectTree_->ExpandAll();
}

void OrvaneFrame::ResetProject()
{
    ShowPage(ItemKind::None);
    project_ = Project();
    datasetChoice_->Clear();
    templateChoice_->Clear();
    plotView_->ResetView();
    // The value grid reads the project's datasets in place: let go of them.
    FillValueGrid(LasData());
    columnTree_->DeleteAllItems();
    ResetTree();
}

void OrvaneFrame::AddDataset(LasData dataset)
{
    const wxTreeItemId node = projectTree_->AppendItem(ToTree(project_.datasetFolder), dataset.GetName());
    projectTree_->ExpandAll();
    dataset.SetTreeItem(node);
    const wxString name = dataset.GetName();
    project_.datasets.push_back(std::move(dataset));
    datasetChoice_->Append(name);
    project_.items.push_back({node, ItemKind::Dataset});
}

void OrvaneFrame::AddTemplate(PlotTemplate plotTemplate)
{
    const wxTreeItemId node = projectTree_->AppendItem(ToTree(project_.templateFolder), plotTemplate.GetName());
    projectTree_->ExpandAll();
    plotTemplate.SetTreeItem(node);
    const wxString name = plotTemplate.GetName();
    project_.templates.push_back(std::move(plotTemplate));
    templateChoice_->Append(name);
    project_.items.push_back({node, ItemKind::Template});
}

void OrvaneFrame::AddPlot(LogPlot plot)
{
    const wxTreeItemId node = projectTree_->AppendItem(ToTree(project_.plotFolder), plot.name);
    projectTree_->ExpandAll();
    plot.treeItem = node;
    project_.plots.push_back(std::move(plot));
    project_.items.push_back({node, ItemKind::Plot});
}

void OrvaneFrame::BindPlot(const LogPlot& plot)
{
    SelectIfValid(datasetChoice_, plot.datasetIndex);
    SelectIfValid(templateChoice_, plot.templateIndex);
}

void OrvaneFrame::OnTreeItemActivated(wxTreeEvent& event)
{
    const TreeNode node = event.GetItem().GetID();
    const ItemKind kind = project_.KindOf(node);
    ShowPage(kind);
    const int index = project_.IndexOf(kind, node);
    if (index < 0)
        return; // the root or a folder: only the welcome page
    switch (kind) {
    case ItemKind::Dataset:
        if (index != project_.currentDataset) {
            wxBusyCursor busy;
            FillValueGrid(project_.datasets[index]);
            FillColumnTree(project_.datasets[index]);
            project_.currentDataset = index;
        }
        break;
    case ItemKind::Template: {
        // Reloaded every time, so edits not kept with "Save" are dropped.
        wxBusyCursor busy;
        templateEditor_->SetEditedTemplate(project_.templates[index]);
        project_.currentTemplate = index;
        break;
    }
    case ItemKind::Plot:
        if (index != project_.currentPlot) {
            wxBusyCursor busy;
            BindPlot(project_.plots[index]);
            project_.currentPlot = index;
        }
        break;
    case ItemKind::None: break;
    }
}

// The tree control selects the node under a right press before it reports
// the right-click; the item menu works on the clicked node without selecting
// it, so that selection change is refused.
void OrvaneFrame::OnTreeRightDown(wxMouseEvent& event)
{
    treeRightDown_ = true;
    CallAfter([this] { treeRightDown_ = false; }); // also when no node was hit
    event.Skip();
}

void OrvaneFrame::OnTreeSelectionChanging(wxTreeEvent& event)
{
    if (treeRightDown_)
        event.Veto();
    else
        event.Skip();
}

void OrvaneFrame::OnTreeItemRightClick(wxTreeEvent& event)
{
    treeRightDown_ = false;
    const TreeNode node = event.GetItem().GetID();
    project_.menuKind = project_.KindOf(node);
    if (project_.menuKind == ItemKind::None)
        return; // the root and the folders have no menu
    project_.menuIndex = project_.IndexOf(project_.menuKind, node);
    const wxPoint at = ScreenToClient(projectTree_->ClientToScreen(event.GetPoint()));
    PopupItemMenu(this, itemMenu_, at);
}

void OrvaneFrame::OnItemRename(wxCommandEvent&)
{
    const ItemKind kind = project_.menuKind;
    const int index = project_.menuIndex;
    if (index < 0 || index >= project_.CountOf(kind))
        return;
    renameDialog_->SetItemName(project_.NameOf(kind, index));
    if (renameDialog_->ShowModal() != wxID_OK)
        return;
    wxString name = renameDialog_->GetNewName();
    name.Trim(true).Trim(false);
    if (name.empty()) {
        wxMessageBox("Unspecified new name.", "Message", wxOK | wxCENTRE, this);
        return;
    }
    project_.SetNameOf(kind, index, name);
    const wxTreeItemId node = ToTree(project_.NodeOf(kind, index));
    if (node.IsOk())
        projectTree_->SetItemText(node, name);

    wxChoice* choice = ChoiceOf(kind);
    if (choice != nullptr && index < static_cast<int>(choice->GetCount())) {
        const int selected = choice->GetSelection();
        choice->SetString(index, name);
        SelectIfValid(choice, selected);
    }
}

void OrvaneFrame::OnItemDuplicate(wxCommandEvent&)
{
    const int index = project_.menuIndex;
    if (index < 0 || index >= project_.CountOf(project_.menuKind))
        return;
    switch (project_.menuKind) {
    case ItemKind::Dataset: {
        LasData copy = project_.datasets[index];
        copy.SetName(DuplicateName(copy.GetName()));
        AddDataset(std::move(copy));
        break;
    }
    case ItemKind::Template: {
        PlotTemplate copy = project_.templates[index];
        copy.SetName(DuplicateName(copy.GetName()));
        AddTemplate(std::move(copy));
        break;
    }
    case ItemKind::Plot: {
        LogPlot copy = project_.plots[index]; // keeps its dataset and template
        copy.name = DuplicateName(copy.name);
        AddPlot(std::move(copy));
        break;
    }
    case ItemKind::None: break;
    }
}

void OrvaneFrame::OnItemDelete(wxCommandEvent&)
{
    const ItemKind kind = project_.menuKind;
    const int index = project_.menuIndex;
    if (index < 0 || index >= project_.CountOf(kind))
        return;
    const wxString question = "Are you sure to remove " + project_.NameOf(kind, index) + " from project?";
    if (wxMessageBox(question, "Tovrel++", wxYES_NO | wxCENTRE, this) != wxYES)
        return;
    const int user = project_.FirstPlotUsing(kind, index);
    if (user >= 0) {
        wxMessageBox("This data is still used in " + project_.plots[user].name +
                         ". Unloading data is not allowed.",
                     "Tovrel++", wxOK | wxCENTRE, this);
        return;
    }

    wxChoice* choice = ChoiceOf(kind);
    if (choice != nullptr && index < static_cast<int>(choice->GetCount())) {
        const int selected = choice->GetSelection();
        choice->Delete(index);
        SelectIfValid(choice, SelectionAfterRemoval(selected, index, choice->GetCount()));
    }
    const wxTreeItemId node = ToTree(project_.RemoveItem(kind, index));
    if (node.IsOk())
        projectTree_->Delete(node);
    ShowFirstItemAfterRemoval(kind);
}

void OrvaneFrame::ShowFirstItemAfterRemoval(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Dataset:
        if (project_.datasets.empty()) {
            project_.currentDataset = -1;
            // The value grid reads the project's datasets in place: let go of them.
            FillValueGrid(LasData());
            columnTree_->DeleteAllItems();
            ShowPage(ItemKind::None);
        } else {
            project_.currentDataset = 0;
            FillValueGrid(project_.datasets[0]);
            FillColumnTree(project_.datasets[0]);
        }
        break;
    case ItemKind::Template:
        if (project_.templates.empty()) {
            project_.currentTemplate = -1;
            ShowPage(ItemKind::None);
        } else {
            project_.currentTemplate = 0;
            templateEditor_->SetEditedTemplate(project_.templates[0]);
        }
        break;
    case ItemKind::Plot:
        if (project_.plots.empty()) {
            project_.currentPlot = -1;
            ShowPage(ItemKind::None);
        } else {
            project_.currentPlot = 0;
            BindPlot(project_.plots[0]);
        }
        break;
    case ItemKind::None: break;
    }
}
