// The project: every dataset, template and plot the user works on, owned by
// value, each with an id the project gives it, and the bookkeeping that keeps
// plots' bindings valid. It tells its listeners of every change; what the
// windows show of it is theirs to keep.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include <wx/string.h>

#include "las/las_data.h"
#include "plot/log_plot.h"
#include "template/plot_template.h"

// The kind of a project item; the main window shows the page of a kind,
// the welcome page for None.
enum class ItemKind { None = 0, Dataset = 1, Template = 2, Plot = 3 };

// Told of every change of a project, after it was made: the windows that
// mirror the project (the tree, the plot page's choices, the title) listen
// here instead of being kept in step by each command.
class ProjectListener {
public:
    virtual ~ProjectListener() = default;
    // The project was emptied.
    virtual void ProjectReset() {}
    // Item `index` of `kind` joined its list: at its end, or back at its
    // place when its removal is undone.
    virtual void ItemAdded(ItemKind /*kind*/, int /*index*/) {}
    virtual void ItemRenamed(ItemKind /*kind*/, int /*index*/) {}
    // The item of id `id`, which was item `index` of `kind`, left the project.
    virtual void ItemRemoved(ItemKind /*kind*/, int /*index*/, ItemId /*id*/) {}
    // Item `index` of `kind` changed in place (a column deleted, or its
    // deletion undone): what shows it shows it again.
    virtual void ItemChanged(ItemKind /*kind*/, int /*index*/) {}
    // The modified flag, the project's file or the undo history changed.
    virtual void StateChanged() {}
};

class Project;

// One change of the project that can be undone: Apply makes it, Revert
// takes it back, each leaving the project exactly as it was before the
// other (items, ids, values and header alike).
class Change {
public:
    virtual ~Change() = default;
    // What the Edit menu names after "Undo" and "Redo": "Delete Column GR".
    virtual wxString Name() const = 0;
    virtual void Apply(Project& project) = 0;
    virtual void Revert(Project& project) = 0;
    // Memory the change keeps for undoing or redoing (values taken out of
    // the project), for bounding the history.
    virtual std::size_t Bytes() const { return 0; }
};

class Project {
public:
    Project() = default;
    // A copy is a snapshot: the same items and ids, no listeners.
    Project(const Project& other);
    Project& operator=(const Project&) = delete;

    std::vector<LasData> datasets;
    std::vector<PlotTemplate> templates;
    std::vector<LogPlot> plots;

    // The archive the project was last opened from or saved to; empty
    // before the first save.
    const wxString& File() const { return file_; }
    // Whether anything was added, removed, renamed or edited since the
    // project was created, opened or saved.
    bool IsModified() const { return modified_ || savedPosition_ != static_cast<long>(position_); }

    void AddListener(ProjectListener* listener);
    void RemoveListener(ProjectListener* listener);

    // Empties the project: no items, no file, no history, nothing modified.
    void Reset();

    // Appends an item to its list under an id of its own, which it answers
    // (a copy of another item gets a new one), and marks the project
    // modified.
    ItemId Add(LasData dataset);
    ItemId Add(PlotTemplate plotTemplate);
    ItemId Add(LogPlot plot);
    // Gives item `index` of `kind` the name `name` (see RenameItemChange).
    void Rename(ItemKind kind, int index, const wxString& name);
    // Removes item `index` of `kind`. Answers the removed item's id. An index
    // out of range, or a dataset or template a plot still uses, changes
    // nothing and answers None, so no plot is ever left naming a removed item.
    ItemId RemoveItem(ItemKind kind, int index);

    // Makes the change and keeps it for undo; what could be redone is
    // dropped. The history keeps at most kMaxUndoSteps steps holding at most
    // kMaxUndoBytes between them; the oldest go first.
    void Do(std::unique_ptr<Change> change);
    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < history_.size(); }
    // The names of the steps Undo and Redo would take; empty when none.
    wxString UndoName() const;
    wxString RedoName() const;
    void Undo();
    void Redo();
    // Memory the history keeps, in bytes.
    std::size_t HistoryBytes() const;
    static constexpr std::size_t kMaxUndoSteps = 200;
    static constexpr std::size_t kMaxUndoBytes = std::size_t(1) << 30;

    // The item primitives changes are made of: an item of any kind put at
    // `index` of its list with the id it has (a new id when it has none),
    // and taken out again whole. Listeners hear ItemAdded and ItemRemoved.
    using AnyItem = std::variant<LasData, PlotTemplate, LogPlot>;
    ItemId InsertItem(int index, AnyItem item);
    AnyItem TakeItem(ItemKind kind, int index);
    // Tells the listeners that item `index` of `kind` changed in place.
    void TellItemChanged(ItemKind kind, int index);

    // Every change of an item in place that is not yet a Change (a cell
    // typed, a template kept from the editor, a plot bound) is marked here
    // by the command that made it; it stays modified until saved.
    void MarkChanged();
    // The project now matches the archive at `path` (just opened or saved):
    // nothing modified, and `path` is its file. An empty path leaves the
    // project without a file (an archive that could not be read whole).
    void MarkSaved(const wxString& path);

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

    // Kind of the item of that id; None when no item has it.
    ItemKind KindOf(ItemId id) const;
    // Index, in the list of its kind, of the item of that id; -1 if none.
    int IndexOf(ItemKind kind, ItemId id) const;
    // Id of item `index` of `kind`; None when there is no such item.
    ItemId IdOf(ItemKind kind, int index) const;
    int CountOf(ItemKind kind) const;
    wxString NameOf(ItemKind kind, int index) const;
    // The names of every item of a kind, in list order.
    std::vector<wxString> NamesOf(ItemKind kind) const;

    // The dataset and template of that id, or null.
    LasData* DatasetById(ItemId id);
    const LasData* DatasetById(ItemId id) const;
    const PlotTemplate* TemplateById(ItemId id) const;

    // Index of the first plot, in list order, bound to item `index` of
    // `kind` (datasets and templates only); -1 when no plot uses it.
    int FirstPlotUsing(ItemKind kind, int index) const;

private:
    template <typename Item>
    ItemId Append(ItemKind kind, std::vector<Item>& list, Item item);
    template <typename Event>
    void Tell(Event&& event);

    void TellState();

    wxString file_;
    // Modified outside the history (MarkChanged) since the last save.
    bool modified_ = false;
    std::vector<std::unique_ptr<Change>> history_;
    std::size_t position_ = 0; // steps done; history_[position_ - 1] is undone next
    // The position the project was saved at; -1 once that step was dropped.
    long savedPosition_ = 0;
    int lastId_ = 0;
    std::vector<ProjectListener*> listeners_;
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
