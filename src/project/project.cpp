#include "project/project.h"

ItemKind Project::KindOf(TreeNode node) const
{
    ItemKind kind = ItemKind::None;
    for (const ProjectItem& entry : items) {
        if (entry.item == node)
            kind = entry.kind;
    }
    return kind;
}

namespace {
template <typename List>
int IndexByNode(const List& list, TreeNode node)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].GetTreeItem() == node)
            return static_cast<int>(i);
    }
    return -1;
}
} // namespace

int Project::IndexOf(ItemKind kind, TreeNode node) const
{
    switch (kind) {
    case ItemKind::Dataset: return IndexByNode(datasets, node);
    case ItemKind::Template: return IndexByNode(templates, node);
    case ItemKind::Plot:
        for (std::size_t i = 0; i < plots.size(); ++i) {
            if (plots[i].treeItem == node)
                return static_cast<int>(i);
        }
        return -1;
    case ItemKind::None: break;
    }
    return -1;
}

int Project::CountOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return static_cast<int>(datasets.size());
    case ItemKind::Template: return static_cast<int>(templates.size());
    case ItemKind::Plot: return static_cast<int>(plots.size());
    case ItemKind::None: break;
    }
    return 0;
}

wxString Project::NameOf(ItemKind kind, int index) const
{
    if (index < 0 || index >= CountOf(kind))
        return wxString();
    switch (kind) {
    case ItemKind::Dataset: return datasets[index].GetName();
    case ItemKind::Template: return templates[index].GetName();
    case ItemKind::Plot: return plots[index].name;
    case ItemKind::None: break;
    }
    return wxString();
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
    if (index < 0 || index >= CountOf(kind))
        return TreeNode();
    switch (kind) {
    case ItemKind::Dataset: return datasets[index].GetTreeItem();
    case ItemKind::Template: return templates[index].GetTreeItem();
    case ItemKind::Plot: return plots[index].treeItem;
    case ItemKind::None: break;
    }
    return TreeNode();
}

void Project::SetNameOf(ItemKind kind, int index, const wxString& name)
{
    if (index < 0 || index >= CountOf(kind))
        return;
    switch (kind) {
    case ItemKind::Dataset: datasets[index].SetName(name); break;
    case ItemKind::Template: templates[index].SetName(name); break;
    case ItemKind::Plot: plots[index].name = name; break;
    case ItemKind::None: break;
    }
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
    switch (kind) {
    case ItemKind::Dataset: datasets.erase(datasets.begin() + index); break;
    case ItemKind::Template: templates.erase(templates.begin() + index); break;
    case ItemKind::Plot: plots.erase(plots.begin() + index); break;
    case ItemKind::None: break;
    }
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
