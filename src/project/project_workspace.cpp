/*
 * Keeps the project's lists, their tree nodes and the two plot-page choices in step by changing
 * them together in one call. Items are tracked by id: nodes_ maps ids to tree nodes, and the
 * selection stores ids that are turned into list indices on demand, while a choice entry is
 * matched to its item by position. Reset has to run before items are added, since it creates the
 * folders their nodes go into. Adding, renaming and removing end in MarkChanged, which tells the
 * state listener when the project first becomes unsaved.
 */
#include "project/project_workspace.h"

#include <wx/choice.h>
#include <wx/treectrl.h>

namespace {

template <typename Item>
Item* At(std::vector<Item>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

} // namespace

void SelectIfValid(wxChoice* choice, int index)
{
    const bool valid = index >= 0 && index < static_cast<int>(choice->GetCount());
    choice->SetSelection(valid ? index : wxNOT_FOUND);
}

ItemId ItemSelection::ShownOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return shownDataset;
    case ItemKind::Template: return shownTemplate;
    case ItemKind::Plot: return shownPlot;
    case ItemKind::None: break;
    }
    return ItemId::None;
}

void ItemSelection::Show(ItemKind kind, ItemId id)
{
    switch (kind) {
    case ItemKind::Dataset: shownDataset = id; break;
    case ItemKind::Template: shownTemplate = id; break;
    case ItemKind::Plot: shownPlot = id; break;
    case ItemKind::None: break;
    }
}

ProjectWorkspace::ProjectWorkspace(wxTreeCtrl* tree, wxChoice* datasetChoice, wxChoice* templateChoice)
    : tree_(tree), datasetChoice_(datasetChoice), templateChoice_(templateChoice)
{
}

void ProjectWorkspace::Reset()
{
    // Project, selection and node map are emptied before the controls, so an event raised while
    // those are cleared finds no old item.
    project_ = Project();
    selection_ = ItemSelection();
    nodes_.clear();
    datasetChoice_->Clear();
    templateChoice_->Clear();
    tree_->DeleteAllItems();
    const wxTreeItemId root = tree_->AddRoot("Tovrel++ Project Files");
    datasetFolder_ = tree_->AppendItem(root, "ASCI File");
    templateFolder_ = tree_->AppendItem(root, "Template");
    plotFolder_ = tree_->AppendItem(root, "Log Plot");
    tree_->ExpandAll();
    NotifyState();
}

void ProjectWorkspace::MarkChanged()
{
    const bool was = project_.changed;
    project_.changed = true;
    // Only the step from saved to unsaved is told: ten edits after a save give one notice.
    if (!was)
        NotifyState();
}

void ProjectWorkspace::MarkSaved(const wxString& path)
{
    project_.changed = false;
    project_.projectFile = path;
    // Told even when nothing was unsaved, since the path may have changed.
    NotifyState();
}

void ProjectWorkspace::NotifyState()
{
    if (stateListener_)
        stateListener_();
}

wxTreeItemId ProjectWorkspace::NodeOf(ItemId id) const
{
    const auto found = nodes_.find(id);
    return found != nodes_.end() ? found->second : wxTreeItemId();
}

ItemId ProjectWorkspace::ItemAt(const wxTreeItemId& node) const
{
    for (const auto& [id, itemNode] : nodes_) {
        if (itemNode == node)
            return id;
    }
    return ItemId::None;
}

wxTreeItemId ProjectWorkspace::FolderOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return datasetFolder_;
    case ItemKind::Template: return templateFolder_;
    case ItemKind::Plot: return plotFolder_;
    case ItemKind::None: break;
    }
    return wxTreeItemId();
}

wxChoice* ProjectWorkspace::ChoiceOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return datasetChoice_;
    case ItemKind::Template: return templateChoice_;
    default: return nullptr; // plots have no choice
    }
}

template <typename Item>
void ProjectWorkspace::Add(ItemKind kind, Item item)
{
    // The name is read for the node and the choice before the item is moved into the project;
    // afterwards it may be empty.
    const wxTreeItemId node = tree_->AppendItem(FolderOf(kind), item.GetName());
    tree_->ExpandAll();
    if (wxChoice* choice = ChoiceOf(kind))
        choice->Append(item.GetName());
    nodes_[project_.Add(std::move(item))] = node;
    MarkChanged();
}

void ProjectWorkspace::Duplicate(ItemKind kind, int index)
{
    if (index < 0 || index >= project_.CountOf(kind))
        return;
    project_.VisitList(kind, [&](auto& list) {
        // Copied out before Add, which may reallocate the very vector that `list` refers to.
        auto copy = list[index];
        copy.SetName(DuplicateName(copy.GetName()));
        Add(kind, std::move(copy));
    });
}

void ProjectWorkspace::Rename(ItemKind kind, int index, const wxString& name)
{
    if (index < 0 || index >= project_.CountOf(kind))
        return;
    project_.SetNameOf(kind, index, name);
    const wxTreeItemId node = NodeOf(project_.IdOf(kind, index));
    if (node.IsOk())
        tree_->SetItemText(node, name);
    wxChoice* choice = ChoiceOf(kind);
    if (choice != nullptr && index < static_cast<int>(choice->GetCount())) {
        // Noted and set again so that replacing the text leaves the same entry selected.
        const int selected = choice->GetSelection();
        choice->SetString(index, name);
        SelectIfValid(choice, selected);
    }
    MarkChanged();
}

bool ProjectWorkspace::Remove(ItemKind kind, int index)
{
    // The project decides first: when it answers None, the tree, the choice and the changed flag
    // stay untouched.
    const ItemId removed = project_.RemoveItem(kind, index);
    if (removed == ItemId::None)
        return false;
    const wxTreeItemId node = NodeOf(removed);
    // The node is looked up before its entry goes, and the entry goes before the tree deletes the
    // node, so a handler run by that deletion gets None from ItemAt.
    nodes_.erase(removed);
    wxChoice* choice = ChoiceOf(kind);
    if (choice != nullptr && index < static_cast<int>(choice->GetCount())) {
        const int selected = choice->GetSelection();
        choice->Delete(index);
        // GetCount here is the count after the deletion, while `selected` and `index` are
        // positions from before it.
        SelectIfValid(choice, SelectionAfterRemoval(selected, index, choice->GetCount()));
    }
    if (node.IsOk())
        tree_->Delete(node);
    MarkChanged();
    return true;
}

LasData* ProjectWorkspace::ShownDataset()
{
    return At(project_.datasets, ShownIndex(ItemKind::Dataset));
}

PlotTemplate* ProjectWorkspace::ShownTemplate()
{
    return At(project_.templates, ShownIndex(ItemKind::Template));
}

LogPlot* ProjectWorkspace::ShownPlot()
{
    return At(project_.plots, ShownIndex(ItemKind::Plot));
}

int ProjectWorkspace::ShownIndex(ItemKind kind) const
{
    // Looked up afresh at each call: a shown item at index 2 is found at 1 once item 0 is removed.
    return project_.IndexOf(kind, selection_.ShownOf(kind));
}

void ProjectWorkspace::SetShown(ItemKind kind, int index)
{
    selection_.Show(kind, project_.IdOf(kind, index));
}
