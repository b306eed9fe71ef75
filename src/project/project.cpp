#include "project/project.h"

#include <algorithm>
#include <iterator>

#include <wx/filename.h>

template <typename Item>
ItemId Project::Append(std::vector<Item>& list, Item item)
{
    const ItemId id = static_cast<ItemId>(++lastId_);
    item.SetId(id);
    // An item's move may throw (wxString has none, so its names are copied),
    // and a vector that grows copies such items whole, every log's values
    // included: grow it by moving them instead.
    if (list.size() == list.capacity()) {
        std::vector<Item> grown;
        grown.reserve(std::max<std::size_t>(4, 2 * list.size()));
        std::move(list.begin(), list.end(), std::back_inserter(grown));
        list.swap(grown);
    }
    list.push_back(std::move(item));
    return id;
}

ItemId Project::Add(LasData dataset)
{
    return Append(datasets, std::move(dataset));
}

ItemId Project::Add(PlotTemplate plotTemplate)
{
    return Append(templates, std::move(plotTemplate));
}

ItemId Project::Add(LogPlot plot)
{
    return Append(plots, std::move(plot));
}

ItemKind Project::KindOf(ItemId id) const
{
    for (ItemKind kind : {ItemKind::Dataset, ItemKind::Template, ItemKind::Plot}) {
        if (IndexOf(kind, id) >= 0)
            return kind;
    }
    return ItemKind::None;
}

int Project::IndexOf(ItemKind kind, ItemId id) const
{
    int index = -1;
    if (id == ItemId::None)
        return index;
    VisitList(kind, [&](const auto& list) {
        for (std::size_t i = 0; i < list.size() && index < 0; ++i) {
            if (list[i].GetId() == id)
                index = static_cast<int>(i);
        }
    });
    return index;
}

ItemId Project::IdOf(ItemKind kind, int index) const
{
    ItemId id = ItemId::None;
    if (index >= 0 && index < CountOf(kind))
        VisitList(kind, [&](const auto& list) { id = list[index].GetId(); });
    return id;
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

ItemId Project::RemoveItem(ItemKind kind, int index)
{
    if (index < 0 || index >= CountOf(kind) || FirstPlotUsing(kind, index) >= 0)
        return ItemId::None;
    const ItemId id = IdOf(kind, index);

    for (LogPlot& plot : plots) {
        if (kind == ItemKind::Dataset && plot.datasetIndex > index)
            --plot.datasetIndex;
        if (kind == ItemKind::Template && plot.templateIndex > index)
            --plot.templateIndex;
    }
    VisitList(kind, [index](auto& list) { list.erase(list.begin() + index); });
    return id;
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
