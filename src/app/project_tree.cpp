/*
 * Turns the project's notifications into edits of a tree control. A reset rebuilds the root and
 * folders, while an added, renamed or removed item touches one node. nodes_ links item ids to tree
 * nodes, so an item is still found after the indices around it have shifted.
 */
#include "app/project_tree.h"

#include <wx/treectrl.h>

ProjectTree::ProjectTree(wxTreeCtrl* tree, Project& project) : tree_(tree), project_(project)
{
    project_.AddListener(this);
    ProjectReset();
}

ProjectTree::~ProjectTree()
{
    project_.RemoveListener(this);
}

void ProjectTree::ProjectReset()
{
    nodes_.clear();
    tree_->DeleteAllItems();
    const wxTreeItemId root = tree_->AddRoot("Tovrel++ Project Files");
    datasetFolder_ = tree_->AppendItem(root, "ASCI File");
    templateFolder_ = tree_->AppendItem(root, "Template");
    plotFolder_ = tree_->AppendItem(root, "Log Plot");
    tree_->ExpandAll();
}

void ProjectTree::ItemAdded(ItemKind kind, int index)
{
    // The item's index in the project is also its position in the folder, so index 0 becomes the
    // first child and both orders agree.
    nodes_[project_.IdOf(kind, index)] =
        tree_->InsertItem(FolderOf(kind), static_cast<std::size_t>(index), project_.NameOf(kind, index));
    tree_->ExpandAll();
}

void ProjectTree::ItemRenamed(ItemKind kind, int index)
{
    const wxTreeItemId node = NodeOf(project_.IdOf(kind, index));
    if (node.IsOk())
        tree_->SetItemText(node, project_.NameOf(kind, index));
}

void ProjectTree::ItemRemoved(ItemKind, int, ItemId id)
{
    const wxTreeItemId node = NodeOf(id);
    // The map forgets the node before the control deletes it, so no lookup can return a deleted
    // node.
    nodes_.erase(id);
    if (node.IsOk())
        tree_->Delete(node);
}

wxTreeItemId ProjectTree::NodeOf(ItemId id) const
{
    const auto found = nodes_.find(id);
    return found != nodes_.end() ? found->second : wxTreeItemId();
}

ItemId ProjectTree::ItemAt(const wxTreeItemId& node) const
{
    // The map is keyed by id, so finding an item by its node takes a linear search.
    for (const auto& [id, itemNode] : nodes_) {
        if (itemNode == node)
            return id;
    }
    return ItemId::None;
}

wxTreeItemId ProjectTree::FolderOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return datasetFolder_;
    case ItemKind::Template: return templateFolder_;
    case ItemKind::Plot: return plotFolder_;
    case ItemKind::None: break;
    }
    return wxTreeItemId();
}
