// The project together with what mirrors it: the project tree and the plot
// page's dataset and template choices. Items enter, change and leave the
// project only through here, so the three never disagree.
#pragma once

#include <functional>
#include <map>

#include <wx/treebase.h>

#include "project/project.h"

class wxChoice;
class wxTreeCtrl;

// What the windows show of the project: the item each page holds (even while
// the page is hidden) and the item the item menu was last opened on. Window
// state, kept apart from the project; ids stay right while other items come
// and go.
struct ItemSelection {
    ItemId shownDataset = ItemId::None;
    ItemId shownTemplate = ItemId::None;
    ItemId shownPlot = ItemId::None;
    ItemId menuItem = ItemId::None;

    // The item a kind's page shows; None for the welcome page.
    ItemId ShownOf(ItemKind kind) const;
    void Show(ItemKind kind, ItemId id);
};

class ProjectWorkspace {
public:
    ProjectWorkspace(wxTreeCtrl* tree, wxChoice* datasetChoice, wxChoice* templateChoice);

    Project& GetProject() { return project_; }
    const Project& GetProject() const { return project_; }
    wxTreeCtrl* Tree() const { return tree_; }
    ItemSelection& Selection() { return selection_; }

    // The tree node of an item, or an unset one; the item a node stands for,
    // None for the root, the folders and unknown nodes.
    wxTreeItemId NodeOf(ItemId id) const;
    ItemId ItemAt(const wxTreeItemId& node) const;
    wxTreeItemId FolderOf(ItemKind kind) const;

    // An empty project: the tree holds its root and three folders, the
    // choices nothing.
    void Reset();

    // Appends the item to its list, its node to its folder and, for datasets
    // and templates, its name to its choice.
    void AddDataset(LasData dataset) { Add(ItemKind::Dataset, std::move(dataset)); }
    void AddTemplate(PlotTemplate plotTemplate) { Add(ItemKind::Template, std::move(plotTemplate)); }
    void AddPlot(LogPlot plot) { Add(ItemKind::Plot, std::move(plot)); }
    // Adds a copy of item `index` of `kind` named DuplicateName(name); a plot
    // copy keeps its dataset and template.
    void Duplicate(ItemKind kind, int index);
    // Gives item `index` of `kind` the name `name` in the project, the tree
    // and its choice (whose selection stays).
    void Rename(ItemKind kind, int index, const wxString& name);
    // Removes item `index` of `kind` from the project, the tree and its
    // choice (see Project::RemoveItem); answers whether it was removed.
    bool Remove(ItemKind kind, int index);

    // Every change of an item in place (a column computed, renamed or
    // deleted, a template stored from the editor, a plot bound) is marked
    // here by the command that made it; adds, removes, renames and
    // duplicates mark themselves.
    void MarkChanged();
    // The project now matches the archive at `path` (just opened or saved):
    // no unsaved changes, and `path` is its file. An empty path leaves the
    // project without a file (an archive that could not be read whole).
    void MarkSaved(const wxString& path);
    // Called after the changed flag or the project file changed (the
    // window's title follows).
    void SetStateListener(std::function<void()> listener) { stateListener_ = std::move(listener); }

    // The item the page of its kind shows, or null. Valid until the next
    // add, remove or modal dialog: fetch it again afterwards.
    LasData* ShownDataset();
    PlotTemplate* ShownTemplate();
    LogPlot* ShownPlot();
    // Index of the item the page of `kind` shows, -1 for none; `index` -1
    // (or out of range) shows none.
    int ShownIndex(ItemKind kind) const;
    void SetShown(ItemKind kind, int index);
    // Kind and index of the item the item menu was opened on (None, -1 when
    // it has left the project).
    ItemKind MenuKind() const { return project_.KindOf(selection_.menuItem); }
    int MenuIndex() const { return project_.IndexOf(MenuKind(), selection_.menuItem); }

    // The plot page's choice that mirrors a kind's list; none for plots.
    wxChoice* ChoiceOf(ItemKind kind) const;

private:
    template <typename Item>
    void Add(ItemKind kind, Item item);

    void NotifyState();

    Project project_;
    ItemSelection selection_;
    std::map<ItemId, wxTreeItemId> nodes_;
    wxTreeItemId datasetFolder_;
    wxTreeItemId templateFolder_;
    wxTreeItemId plotFolder_;
    std::function<void()> stateListener_;
    wxTreeCtrl* tree_;
    wxChoice* datasetChoice_;
    wxChoice* templateChoice_;
};

// Selects entry `index` of a choice, or nothing when there is no such entry.
void SelectIfValid(wxChoice* choice, int index);
