/*
 * Builds the undoable steps that add, remove, rename or duplicate a project item. Adding and
 * removing share one class run in opposite directions: the item itself moves between the project
 * and the change, so undoing a removal puts back what was taken out. The project stays as it is
 * until Apply is called, and Apply and Revert must alternate, as each starts from the state the
 * other leaves.
 */
#include "project/project_changes.h"

#include <optional>

namespace {

// Counts the samples alone: with 8-byte doubles, 3 columns of 1000 rows give 24000. A template or
// plot counts as 0.
std::size_t BytesOf(const Project::AnyItem& item)
{
    if (const LasData* dataset = std::get_if<LasData>(&item)) {
        std::size_t bytes = 0;
        for (int c = 0; c < dataset->GetColumnCount(); ++c)
            bytes += static_cast<std::size_t>(dataset->GetRowCount(c)) * sizeof(double);
        return bytes;
    }
    return 0;
}

// Depends on the order of the alternatives in Project::AnyItem: dataset, template, plot.
ItemKind KindOf(const Project::AnyItem& item)
{
    return item.index() == 0 ? ItemKind::Dataset : item.index() == 1 ? ItemKind::Template : ItemKind::Plot;
}

// An item that is in the project while the change is done and kept here
// while it is undone (or the other way round for a removal).
class ItemPresence : public Change {
public:
    ItemPresence(std::optional<Project::AnyItem> item, ItemKind kind, int index, wxString name, bool adds)
        : item_(std::move(item)), kind_(kind), index_(index), name_(std::move(name)), adds_(adds)
    {
    }
    wxString Name() const override { return name_; }
    void Apply(Project& project) override { adds_ ? PutIn(project) : TakeOut(project); }
    void Revert(Project& project) override { adds_ ? TakeOut(project) : PutIn(project); }
    std::size_t Bytes() const override { return item_ ? BytesOf(*item_) : 0; }

private:
    void PutIn(Project& project)
    {
        if (!item_)
            return;
        // Index -1 becomes the list's length: in a list of 4 the item goes to position 4, the end.
        const ItemId id = project.InsertItem(index_ < 0 ? project.CountOf(kind_) : index_, std::move(*item_));
        // Read back so that TakeOut finds the item and a redo returns it to this place.
        index_ = project.IndexOf(kind_, id);
        // A moved-from optional still holds a value; without the reset, Bytes would go on counting
        // it.
        item_.reset();
    }
    void TakeOut(Project& project)
    {
        if (index_ >= 0 && index_ < project.CountOf(kind_))
            item_ = project.TakeItem(kind_, index_);
    }

    std::optional<Project::AnyItem> item_; // held while it is out of the project
    ItemKind kind_;
    int index_; // -1 until first added: the end of its list
    wxString name_;
    bool adds_;
};

// Keeps the id, not the position, because other items coming and going shift positions.
class Rename : public Change {
public:
    Rename(ItemKind kind, ItemId id, wxString oldName, wxString newName)
        : kind_(kind), id_(id), oldName_(std::move(oldName)), newName_(std::move(newName))
    {
    }
    wxString Name() const override { return "Rename " + oldName_ + " to " + newName_; }
    void Apply(Project& project) override { project.Rename(kind_, project.IndexOf(kind_, id_), newName_); }
    void Revert(Project& project) override { project.Rename(kind_, project.IndexOf(kind_, id_), oldName_); }

private:
    ItemKind kind_;
    ItemId id_;
    wxString oldName_;
    wxString newName_;
};

} // namespace

std::unique_ptr<Change> AddItemChange(Project::AnyItem item, const wxString& name)
{
    std::visit([](auto& value) { value.SetId(ItemId::None); }, item);
    const ItemKind kind = KindOf(item);
    return std::make_unique<ItemPresence>(std::move(item), kind, -1, name, /*adds*/ true);
}

std::unique_ptr<Change> RemoveItemChange(const Project& project, ItemKind kind, int index)
{
    return std::make_unique<ItemPresence>(std::nullopt, kind, index, "Delete " + project.NameOf(kind, index),
                                          /*adds*/ false);
}

std::unique_ptr<Change> RenameItemChange(const Project& project, ItemKind kind, int index, const wxString& name)
{
    return std::make_unique<Rename>(kind, project.IdOf(kind, index), project.NameOf(kind, index), name);
}

std::unique_ptr<Change> DuplicateItemChange(const Project& project, ItemKind kind, int index)
{
    // The lists differ in type, so the copy leaves the visitor as an AnyItem. The index is not
    // checked here; the caller must pass a valid one.
    std::optional<Project::AnyItem> copy;
    project.VisitList(kind, [&](const auto& list) {
        auto item = list[index];
        item.SetName(DuplicateName(item.GetName()));
        copy = Project::AnyItem(std::move(item));
    });
    return AddItemChange(std::move(*copy), "Duplicate " + project.NameOf(kind, index));
}
