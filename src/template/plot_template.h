// The plot template model. (Filled in by the template model work.)
#pragma once

#include <vector>

#include <wx/string.h>

#include "common/reporter.h"

class PlotTemplate {
public:
    bool Loaded = false;
    wxString Name;
    TreeNode TreeItem;

    const wxString& GetName() const { return Name; }
    void SetName(const wxString& name) { Name = name; }
    TreeNode GetTreeItem() const { return TreeItem; }
    void SetTreeItem(TreeNode node) { TreeItem = node; }
};
