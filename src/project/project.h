// The project workspace: every dataset, template and plot the user works on,
// owned by value, with the bookkeeping that keeps plots' indices valid. The
// main window mirrors it in the project tree and the plot page's choices.
#pragma once

#include <vector>

#include <wx/string.h>

#include "las/las_data.h"
#include "plot/log_plot.h"
#include "template/plot_template.h"

// Also the page number ShowPage takes: 0 is the welcome page.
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

    // Kind of a tree node: that of the last entry of `items` holding it,
    // None for the root, the folders and unknown nodes.
    ItemKind KindOf(TreeNode node) const;
    // Index, in the list of its kind, of the item whose node this is; -1 if none.
    int IndexOf(ItemKind kind, TreeNode node) const;
    int CountOf(ItemKind kind) const;
    wxString NameOf(ItemKind kind, int index) const;
    TreeNode NodeOf(ItemKind kind, int index) const;
    void SetNameOf(ItemKind kind, int index, const wxString& name);
};
