// The project as the windows work on it: the project itself and which of its
// items the pages show. Pages, dialogs and commands talk to this; the windows
// that mirror the project (tree, choices, title) listen to the project.
#pragma once

#include "project/project.h"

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

class Workspace {
public:
    explicit Workspace(Project& project) : project_(project) {}

    Project& GetProject() { return project_; }
    const Project& GetProject() const { return project_; }
    ItemSelection& Selection() { return selection_; }
    const ItemSelection& Selection() const { return selection_; }

    // Forgets what the pages showed (the project was emptied).
    void ClearSelection() { selection_ = ItemSelection(); }
    // A change in place of an item the pages show (see Project::MarkChanged).
    void MarkChanged() { project_.MarkChanged(); }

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

private:
    Project& project_;
    ItemSelection selection_;
};
