// The project: every dataset, template and plot the user works on, owned by
// value, each with an id the project gives it, and the bookkeeping that keeps
// plots' indices valid. The workspace mirrors it in the project tree and the
// plot page's choices; what the windows show is theirs to keep.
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

class Project {
public:
    std::vector<LasData> datasets;
    std::vector<PlotTemplate> templates;
    std::vector<LogPlot> plots;
    wxString projectFile;
    // Whether anything was added, removed, renamed or edited since the
    // project was created, opened or saved.
    bool changed = false;

    // Appends an item to its list under an id of its own, which it answers
    // (a copy of another item gets a new one).
    ItemId Add(LasData dataset);
    ItemId Add(PlotTemplate plotTemplate);
    ItemId Add(LogPlot plot);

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
    void SetNameOf(ItemKind kind, int index, const wxString& name);

    // Index of the first plot, in list order, bound to item `index` of
    // `kind` (datasets and templates only); -1 when no plot uses it.
    int FirstPlotUsing(ItemKind kind, int index) const;
    // Removes item `index` of `kind`: plots bound to a later dataset or
    // template have their index lowered by one and the item leaves its list.
    // Answers the removed item's id, for the caller to drop what shows it.
    // An index out of range, or a dataset or template a plot still uses,
    // changes nothing and answers None, so no plot is ever left pointing at a
    // removed item.
    ItemId RemoveItem(ItemKind kind, int index);

private:
    template <typename Item>
    ItemId Append(std::vector<Item>& list, Item item);

    int lastId_ = 0;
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
