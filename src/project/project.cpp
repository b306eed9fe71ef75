#include "project/project.h"

#include <wx/filename.h>

ItemKind Project::KindOf(TreeNode node) const
{
    ItemKind kind = ItemKind::None;
    for (const ProjectItem& entry : items) {
        if (entry.item == node)
            kind = entry.kind;
    }
    return kind;
}

TreeNode Project::FolderOf(ItemKind kind) const
{
    return kind == ItemKind::Dataset    ? datasetFolder
           : kind == ItemKind::Template ? templateFolder
           : kind == ItemKind::Plot     ? plotFolder
                                        : TreeNode();
}

int Project::IndexOf(ItemKind kind, TreeNode node) const
{
    int index = -1;
    VisitList(kind, [&](const auto& list) {
        for (std::size_t i = 0; i < list.size() && index < 0; ++i) {
            if (list[i].GetTreeItem() == node)
                index = static_cast<int>(i);
        }
    });
    return index;
}

int Project::CountOf(ItemKind kind) const
{
    int count = 0;
    VisitList(kind, [&](const auto& list) { count = static_cast<int>(list.size()); });
    return count;
}

wxString Project::NameOf(ItemKind kind, int index) const
{
    wxString name;
    if (index >= 0 && index < CountOf(kind))
        VisitList(kind, [&](const auto& list) { name = list[index].GetName(); });
    return name;
}

std::vector<wxString> Project::NamesOf(ItemKind kind) const
{
    std::vector<wxString> names;
    for (int i = 0; i < CountOf(kind); ++i)
        names.push_back(NameOf(kind, i));
    return names;
}

TreeNode Project::NodeOf(ItemKind kind, int index) const
{
    TreeNode node;
    if (index >= 0 && index < CountOf(kind))
        VisitList(kind, [&](const auto& list) { node = list[index].GetTreeItem(); });
    return node;
}

void Project::SetNameOf(ItemKind kind, int index, const wxString& name)
{
    if (index >= 0 && index < CountOf(kind))
        VisitList(kind, [&](auto& list) { list[index].SetName(name); });
}

int Project::FirstPlotUsing(ItemKind kind, int index) const
{
    if (kind != ItemKind::Dataset && kind != ItemKind::Template)
        return -1;
    for (std::size_t i = 0; i < plots.size(); ++i) {
        const int bound = kind == ItemKind::Dataset ? plots[i].datasetIndex : plots[i].templateIndex;
        if (bound == index)
            return static_cast<int>(i);
    }
    return -1;
}

TreeNode Project::RemoveItem(ItemKind kind, int index)
{
    if (index < 0 || index >= CountOf(kind) || FirstPlotUsing(kind, index) >= 0)
        return TreeNode();
    const TreeNode node = NodeOf(kind, index);

    for (LogPlot& plot : plots) {
        if (kind == ItemKind::Dataset && plot.datasetIndex > index)
            --plot.datasetIndex;
        if (kind == ItemKind::Template && plot.templateIndex > index)
            --plot.templateIndex;
    }
    // The last entry decides a node's kind, so it is the one that goes.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].item == node) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    VisitList(kind, [index](auto& list) { list.erase(list.begin() + index); });
    return node;
}

wxString DuplicateName(const wxString& name)
{
    return name + "_copy";
}

int SelectionAfterRemoval(int selected, int removed, int countAfter)
{
    if (selected < 0)
        return -1;
    const int position = removed < selected ? selected - 1 : selected;
    return position < countAfter ? position : -1;
}

wxString ProjectTitle(const Project& project)
{
    const wxString program = "Tovrel ++";
    if (project.projectFile.empty() && !project.changed)
        return program;
    const wxString name = project.projectFile.empty() ? wxString("Untitled") : wxFileName(project.projectFile).GetName();
    return name + (project.changed ? "*" : "") + " - " + program;
}
