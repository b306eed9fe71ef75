// The project workspace: every dataset, template and plot the user works on,
// owned by value, with the bookkeeping that keeps plots' indices valid. The
// main window mirrors it in the project tree and the plot page's choices.
#pragma once

#include <utility>
#include <vector>

#include <wx/string.h>

#include "las/las_data.h"
#include "plot/log_plot.h"
#include "template/plot_template.h"

// The kind of a project item; the main window shows the page of a kind,
// the welcome page for None.
enum class ItemKind { None = 0, Dataset = 1, Template = 2, Plot = 3 };

struct ProjectItem {
    TreeNode item;
    ItemKind kind = ItemKind::None;
};

class Project {
public:
    std::vector<LasData> datasets;
    std::vector<PlotTemplate> templates;
    std::vector<LogPlot> plots;
    std::vector<ProjectItem> items;
    int currentPlot = -1;
    int currentDataset = -1;
    int currentTemplate = -1;
    int menuIndex = -1;
    ItemKind menuKind = ItemKind::None;
    TreeNode datasetFolder;
    TreeNode templateFolder;
    TreeNode plotFolder;
    wxString projectFile;
    // Whether anything was added, removed, renamed or edited since the
    // project was created, opened or saved.
    bool changed = false;

    // Calls `visit` with the list of `kind` (nothing for None): the one place
    // where the kinds part ways, so the bookkeeping is written once.
    template <typename Visitor>
    void VisitList(ItemKind kind, Visitor&& visit)
    {
        switch (kind) {
        case ItemKind::Dataset: visit(datasets); break;
        case ItemKind::Template: visit(templates); break;
        case ItemKind::Plot: visit(plots); break;
        case ItemKind::None: break;
        }
    }
    template <typename Visitor>
    void VisitList(ItemKind kind, Visitor&& visit) const
    {
        const_cast<Project*>(this)->VisitList(kind, [&](auto& list) { visit(std::as_const(list)); });
    }
    // The tree folder holding the items of `kind`.
    TreeNode FolderOf(ItemKind kind) const;

    // Kind of a tree node: that of the last entry of `items` holding it,
    // None for the root, the folders and unknown nodes.
    ItemKind KindOf(TreeNode node) const;
    // Index, in the list of its kind, of the item whose node this is; -1 if none.
    int IndexOf(ItemKind kind, TreeNode node) const;
    int CountOf(ItemKind kind) const;
    wxString NameOf(ItemKind kind, int index) const;
    // The names of every item of a kind, in list order.
    std::vector<wxString> NamesOf(ItemKind kind) const;
    TreeNode NodeOf(ItemKind kind, int index) const;
    void SetNameOf(ItemKind kind, int index, const wxString& name);

    // Index of the first plot, in list order, bound to item `index` of
    // `kind` (datasets and templates only); -1 when no plot uses it.
    int FirstPlotUsing(ItemKind kind, int index) const;
    // Removes item `index` of `kind`: plots bound to a later dataset or
    // template have their index lowered by one, the item's entry leaves
    // `items` (the last entry holding its node) and the item leaves its list.
    // Answers the removed item's node, for the caller to delete from the tree.
    // An index out of range, or a dataset or template a plot still uses,
    // changes nothing and answers an unset node, so no plot is ever left
    // pointing at a removed item.
    TreeNode RemoveItem(ItemKind kind, int index);
};

// The main window's title: "Tovrel ++" for a new project nothing was done
// to, else the project file's name (without folder and extension, "Untitled"
// before the first save) followed by "*" while there are unsaved changes.
wxString ProjectTitle(const Project& project);

// Name given to a duplicated item: its own name with "_copy" appended, so
// copies of copies read LogPlot1_copy_copy.
wxString DuplicateName(const wxString& name);

// Position to select in a list (the plot page's choices) after entry
// `removed` was taken out of it: the entry that was selected keeps its
// selection when it moved up; when the selected entry itself was removed its
// successor is selected. -1 (nothing selected) stays -1, and a position past
// the new end (`countAfter` entries) selects nothing.
int SelectionAfterRemoval(int selected, int removed, int countAfter);
