// The project workspace's handlers: the tree, the add operations, activation
// and the item menu.
#include <wx/choice.h>

#include "app/main_frame.h"
#include "plot/plot_view.h"

namespace {
wxTreeItemId ToTree(TreeNode node)
{
    return wxTreeItemId(node.GetID());
}
} // namespace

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

void OrvaneFrame::OnTreeItemActivated(wxTreeEvent& event)
{
    const ItemKind kind = project_.KindOf(event.GetItem().GetID());
    ShowPage(kind);
}

void OrvaneFrame::OnTreeItemRightClick(wxTreeEvent&) {}
void OrvaneFrame::OnItemRename(wxCommandEvent&) {}
void OrvaneFrame::OnItemDuplicate(wxCommandEvent&) {}
void OrvaneFrame::OnItemDelete(wxCommandEvent&) {}
