// The project tree: a root, a folder per item kind and a node per item,
// kept in step with the project by listening to it.
#pragma once

#include <map>

#include <wx/treebase.h>

#include "project/project.h"

class wxTreeCtrl;

class ProjectTree : private ProjectListener {
public:
    // Listens to `project` from now on and shows it (empty: the root and
    // three folders). The project must outlive this object.
    ProjectTree(wxTreeCtrl* tree, Project& project);
    ~ProjectTree() override;
    ProjectTree(const ProjectTree&) = delete;
    ProjectTree& operator=(const ProjectTree&) = delete;

    wxTreeCtrl* Tree() const { return tree_; }
    // The tree node of an item, or an unset one; the item a node stands for,
    // None for the root, the folders and unknown nodes.
    wxTreeItemId NodeOf(ItemId id) const;
    ItemId ItemAt(const wxTreeItemId& node) const;
    wxTreeItemId FolderOf(ItemKind kind) const;

private:
    void ProjectReset() override;
    void ItemAdded(ItemKind kind, int index) override;
    void ItemRenamed(ItemKind kind, int index) override;
    void ItemRemoved(ItemKind kind, int index, ItemId id) override;

    wxTreeCtrl* tree_;
    Project& project_;
    std::map<ItemId, wxTreeItemId> nodes_;
    wxTreeItemId datasetFolder_;
    wxTreeItemId templateFolder_;
    wxTreeItemId plotFolder_;
};
