/*
 * Translates between the ids of the shown items and the project's current indexes and items. A
 * lookup goes from kind to stored id, from id to index through the project, and from index to
 * pointer; SetShown goes the other way, from index to id.
 */
#include "ui/workspace.h"

namespace {

// Null for -1 or an index past the end, so callers pass ShownIndex on unchecked.
template <typename Item>
Item* At(std::vector<Item>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

} // namespace

ItemId ItemSelection::ShownOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return shownDataset;
    case ItemKind::Template: return shownTemplate;
    case ItemKind::Plot: return shownPlot;
    case ItemKind::None: break;
    }
    return ItemId::None;
}

void ItemSelection::Show(ItemKind kind, ItemId id)
{
    switch (kind) {
    case ItemKind::Dataset: shownDataset = id; break;
    case ItemKind::Template: shownTemplate = id; break;
    case ItemKind::Plot: shownPlot = id; break;
    case ItemKind::None: break;
    }
}

LasData* Workspace::ShownDataset()
{
    return At(project_.datasets, ShownIndex(ItemKind::Dataset));
}

PlotTemplate* Workspace::ShownTemplate()
{
    return At(project_.templates, ShownIndex(ItemKind::Template));
}

LogPlot* Workspace::ShownPlot()
{
    return At(project_.plots, ShownIndex(ItemKind::Plot));
}

int Workspace::ShownIndex(ItemKind kind) const
{
    return project_.IndexOf(kind, selection_.ShownOf(kind));
}

void Workspace::SetShown(ItemKind kind, int index)
{
    selection_.Show(kind, project_.IdOf(kind, index));
}
