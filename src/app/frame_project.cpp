// The project tree: activation shows an item on its page, a right-click
// opens the item menu on it.
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "app/main_frame.h"
#include "las/dataset_page.h"
#include "plot/plot_page.h"
#include "ui/item_menu.h"
#include "project/project_commands.h"
#include "template/template_page.h"

void MainFrame::OnTreeItemActivated(wxTreeEvent& event)
{
    const Project& project = GetProject();
    const ItemId id = tree_->ItemAt(event.GetItem());
    const ItemKind kind = project.KindOf(id);
    ShowPage(kind);
    const int index = project.IndexOf(kind, id);
    // A template is reloaded every time, so edits not kept with "Save" are
    // dropped; a dataset or plot already shown stays as it is.
    const bool shown = kind != ItemKind::Template && workspace_->Selection().ShownOf(kind) == id;
    if (index >= 0 && !shown)
        ShowItem(kind, index);
}

void MainFrame::ShowItem(ItemKind kind, int index)
{
    Project& project = GetProject();
    workspace_->SetShown(kind, index);
    if (kind == ItemKind::Plot) {
        // Binding takes its own busy cursor and shows its messages after it.
        plotPage_->BindPlot(project.plots[index]);
        return;
    }
    wxBusyCursor busy;
    switch (kind) {
    case ItemKind::Dataset:
        datasetPage_->ShowDataset(project.datasets[index]);
        break;
    case ItemKind::Template:
        templatePage_->ShowTemplate(project.templates[index]);
        break;
    case ItemKind::Plot:
    case ItemKind::None: break;
    }
}

// The tree control selects the node under a right press before it reports
// the right-click; the item menu works on the clicked node without selecting
// it, so that selection change is refused.
void MainFrame::OnTreeRightDown(wxMouseEvent& event)
{
    treeRightDown_ = true;
    CallAfter([this] { treeRightDown_ = false; }); // also when no node was hit
    event.Skip();
}

void MainFrame::OnTreeSelectionChanging(wxTreeEvent& event)
{
    if (treeRightDown_)
        event.Veto();
    else
        event.Skip();
}

void MainFrame::OnTreeItemRightClick(wxTreeEvent& event)
{
    treeRightDown_ = false;
    const ItemId clicked = tree_->ItemAt(event.GetItem());
    if (GetProject().KindOf(clicked) == ItemKind::None)
        return; // the root and the folders have no menu
    workspace_->Selection().menuItem = clicked;
    const wxPoint at = ScreenToClient(projectTree_->ClientToScreen(event.GetPoint()));
    PopupItemMenu(this, itemMenu_, at);
}

// After a removal the first remaining item of that kind becomes the current
// one, or the welcome page shows when none is left; the tree selects the
// node of what is shown (that item, or the folder), never a neighbour the
// deleted node's selection fell to.
void MainFrame::OnItemDelete()
{
    const ItemKind kind = workspace_->MenuKind();
    if (!DeleteItem(this, *workspace_))
        return;
    const Project& project = GetProject();
    if (project.CountOf(kind) > 0) {
        ShowItem(kind, 0);
        projectTree_->SelectItem(tree_->NodeOf(project.IdOf(kind, 0)));
        return;
    }
    // The shown item was the one removed: ItemRemoved has let go of it.
    projectTree_->SelectItem(tree_->FolderOf(kind));
    ShowPage(ItemKind::None);
}
