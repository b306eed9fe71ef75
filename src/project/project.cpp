/*
 * Keeps the project's items in three lists, tells listeners of changes once they are made, and
 * runs the undo history. Plots bind by id, so items can move within their lists. Add and
 * RemoveItem edit the lists and set modified_, while Do, Undo and Redo run Change objects and move
 * position_; IsModified joins the two by comparing position_ with savedPosition_. The free
 * functions work out names, selections and the title.
 */
#include "project/project.h"

#include <algorithm>
#include <iterator>

#include <wx/filename.h>

// The history holds unique_ptrs, which cannot be copied, so a copy starts without one. lastId_
// comes along to keep new ids distinct from the copied ones.
Project::Project(const Project& other)
    : datasets(other.datasets), templates(other.templates), plots(other.plots), file_(other.file_),
      modified_(other.modified_), lastId_(other.lastId_)
{
}

// Listeners are not owned, so each has to be removed before it is destroyed.
void Project::AddListener(ProjectListener* listener)
{
    listeners_.push_back(listener);
}

void Project::RemoveListener(ProjectListener* listener)
{
    std::erase(listeners_, listener);
}

template <typename Event>
void Project::Tell(Event&& event)
{
    // Goes through a copy, so a listener may add or remove listeners while it is told.
    for (ProjectListener* listener : std::vector<ProjectListener*>(listeners_))
        event(*listener);
}

void Project::TellState()
{
    Tell([](ProjectListener& listener) { listener.StateChanged(); });
}

// lastId_ keeps running, so ids of the emptied project are not handed out again.
void Project::Reset()
{
    datasets.clear();
    templates.clear();
    plots.clear();
    file_.clear();
    modified_ = false;
    history_.clear();
    position_ = 0;
    savedPosition_ = 0;
    Tell([](ProjectListener& listener) { listener.ProjectReset(); });
    TellState();
}

void Project::MarkChanged()
{
    if (modified_)
        return;
    modified_ = true;
    TellState();
}

void Project::MarkSaved(const wxString& path)
{
    modified_ = false;
    file_ = path;
    // The history stays: saved at 3, one Undo makes the project modified, and a Redo back to 3
    // unmodified.
    savedPosition_ = static_cast<long>(position_);
    TellState();
}

void Project::Do(std::unique_ptr<Change> change)
{
    change->Apply(*this);
    history_.resize(position_); // what could be redone is gone
    // The saved state was among the dropped steps: saved at 5, undone to 3, a new change gives -1,
    // which no position equals.
    if (savedPosition_ > static_cast<long>(position_))
        savedPosition_ = -1;
    history_.push_back(std::move(change));
    ++position_;
    // Memory first: a step that holds a log's values counts for more than
    // many renames. The newest step always stays.
    while (history_.size() > 1 && (history_.size() > kMaxUndoSteps || HistoryBytes() > kMaxUndoBytes)) {
        history_.erase(history_.begin());
        --position_;
        // Shifts with the erased step: 4 becomes 3, but 0 becomes -1, as the state before the
        // oldest step is out of reach.
        savedPosition_ = savedPosition_ > 0 ? savedPosition_ - 1 : -1;
    }
    TellState();
}

void Project::Undo()
{
    if (!CanUndo())
        return;
    // position_ moves before Revert runs, so listeners told from within it see the new value; the
    // step stays for Redo.
    history_[--position_]->Revert(*this);
    TellState();
}

void Project::Redo()
{
    if (!CanRedo())
        return;
    history_[position_++]->Apply(*this);
    TellState();
}

wxString Project::UndoName() const
{
    return CanUndo() ? history_[position_ - 1]->Name() : wxString();
}

wxString Project::RedoName() const
{
    return CanRedo() ? history_[position_]->Name() : wxString();
}

std::size_t Project::HistoryBytes() const
{
    std::size_t bytes = 0;
    for (const auto& change : history_)
        bytes += change->Bytes();
    return bytes;
}

namespace {

ItemKind KindOfItem(const Project::AnyItem& item)
{
    // The cases follow the order of the types in AnyItem and have to change with it.
    switch (item.index()) {
    case 0: return ItemKind::Dataset;
    case 1: return ItemKind::Template;
    default: return ItemKind::Plot;
    }
}

} // namespace

// Keeps an id the item already has, so plots bound to it find it again when a removal is undone.
// Sets no modified flag, since Do, Undo and Redo show the change through position_.
ItemId Project::InsertItem(int index, AnyItem item)
{
    const ItemKind kind = KindOfItem(item);
    ItemId id = ItemId::None;
    std::visit(
        [&](auto& value) {
            if (value.GetId() == ItemId::None)
                value.SetId(static_cast<ItemId>(++lastId_));
            id = value.GetId();
            VisitList(kind, [&](auto& list) {
                using List = std::decay_t<decltype(list)>;
                if constexpr (std::is_same_v<typename List::value_type, std::decay_t<decltype(value)>>) {
                    // Places out of range are clamped: with three items, 9 becomes 3 and -2
                    // becomes 0; listeners hear the clamped one.
                    const std::size_t at = std::min<std::size_t>(std::max(index, 0), list.size());
                    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
                    index = static_cast<int>(at);
                }
            });
        },
        item);
    Tell([&](ProjectListener& listener) { listener.ItemAdded(kind, index); });
    return id;
}

// Unlike RemoveItem, this checks neither the range nor plots' bindings, so the caller has to pass
// an existing index.
Project::AnyItem Project::TakeItem(ItemKind kind, int index)
{
    AnyItem taken;
    const ItemId id = IdOf(kind, index);
    VisitList(kind, [&](auto& list) {
        taken = std::move(list[index]);
        list.erase(list.begin() + index);
    });
    Tell([&](ProjectListener& listener) { listener.ItemRemoved(kind, index, id); });
    return taken;
}

void Project::TellItemChanged(ItemKind kind, int index)
{
    Tell([&](ProjectListener& listener) { listener.ItemChanged(kind, index); });
}

template <typename Item>
ItemId Project::Append(ItemKind kind, std::vector<Item>& list, Item item)
{
    const ItemId id = static_cast<ItemId>(++lastId_);
    item.SetId(id);
    // An item's move may throw (wxString has none, so its names are copied),
    // and a vector that grows copies such items whole, every log's values
    // included: grow it by moving them instead.
    if (list.size() == list.capacity()) {
        // Capacity goes 0, 4, 8, 16, so the push_back below has room and does not reallocate.
        std::vector<Item> grown;
        grown.reserve(std::max<std::size_t>(4, 2 * list.size()));
        std::move(list.begin(), list.end(), std::back_inserter(grown));
        list.swap(grown);
    }
    list.push_back(std::move(item));
    const int index = static_cast<int>(list.size()) - 1;
    Tell([&](ProjectListener& listener) { listener.ItemAdded(kind, index); });
    MarkChanged();
    return id;
}

ItemId Project::Add(LasData dataset)
{
    return Append(ItemKind::Dataset, datasets, std::move(dataset));
}

ItemId Project::Add(PlotTemplate plotTemplate)
{
    return Append(ItemKind::Template, templates, std::move(plotTemplate));
}

ItemId Project::Add(LogPlot plot)
{
    return Append(ItemKind::Plot, plots, std::move(plot));
}

void Project::Rename(ItemKind kind, int index, const wxString& name)
{
    if (index < 0 || index >= CountOf(kind))
        return;
    VisitList(kind, [&](auto& list) { list[index].SetName(name); });
    Tell([&](ProjectListener& listener) { listener.ItemRenamed(kind, index); });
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
    // None marks an item without an id and designates nothing, so it must not match one.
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

// The pointer goes into the vector and holds until datasets are next added or removed.
LasData* Project::DatasetById(ItemId id)
{
    const int index = IndexOf(ItemKind::Dataset, id);
    return index >= 0 ? &datasets[index] : nullptr;
}

const LasData* Project::DatasetById(ItemId id) const
{
    return const_cast<Project*>(this)->DatasetById(id);
}

const PlotTemplate* Project::TemplateById(ItemId id) const
{
    const int index = IndexOf(ItemKind::Template, id);
    return index >= 0 ? &templates[index] : nullptr;
}

int Project::FirstPlotUsing(ItemKind kind, int index) const
{
    const ItemId id = IdOf(kind, index);
    // Without the None test, a missing item would match a plot that has a None binding.
    if (id == ItemId::None || (kind != ItemKind::Dataset && kind != ItemKind::Template))
        return -1;
    for (std::size_t i = 0; i < plots.size(); ++i) {
        // Ids come from one counter for all kinds, so testing both bindings does not confuse a
        // dataset with a template.
        if (plots[i].dataset == id || plots[i].plotTemplate == id)
            return static_cast<int>(i);
    }
    return -1;
}

ItemId Project::RemoveItem(ItemKind kind, int index)
{
    if (index < 0 || index >= CountOf(kind) || FirstPlotUsing(kind, index) >= 0)
        return ItemId::None;
    // Read before the erase, after which `index` names the next item.
    const ItemId id = IdOf(kind, index);
    VisitList(kind, [index](auto& list) { list.erase(list.begin() + index); });
    Tell([&](ProjectListener& listener) { listener.ItemRemoved(kind, index, id); });
    MarkChanged();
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
    // With five entries, selected 3 and removed 1 give 2; selected 4 and removed 4 give 4, past
    // the four left, so -1.
    const int position = removed < selected ? selected - 1 : selected;
    return position < countAfter ? position : -1;
}

wxString ProjectTitle(const Project& project)
{
    const wxString program = "Tovrel ++";
    if (project.File().empty() && !project.IsModified())
        return program;
    const wxString name = project.File().empty() ? wxString("Untitled") : wxFileName(project.File()).GetName();
    return name + (project.IsModified() ? "*" : "") + " - " + program;
}
