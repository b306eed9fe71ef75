#include "project/project_workspace.h"

#include <wx/choice.h>
#include <wx/treectrl.h>

namespace {

wxTreeItemId ToTree(TreeNode node)
{
    return wxTreeItemId(node.GetID());
}

template <typename Item>
Item* ItemAt(std::vector<Item>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

} // namespace

void SelectIfValid(wxChoice* choice, int index)
{
    const bool valid = index >= 0 && index < static_cast<int>(choice->GetCount());
    choice->SetSelection(valid ? index : wxNOT_FOUND);
}

ProjectWorkspace::ProjectWorkspace(wxTreeCtrl* tree, wxChoice* datasetChoice, wxChoice* templateChoice)
    : tree_(tree), datasetChoice_(datasetChoice), templateChoice_(templateChoice)
{
}

void ProjectWorkspace::Reset()
{
    project_ = Project();
    datasetChoice_->Clear();
    templateChoice_->Clear();
    tree_->DeleteAllItems();
    const wxTreeItemId root = tree_->AddRoot("Tovrel++ Project Files");
    project_.datasetFolder = tree_->AppendItem(root, "ASCI File");
    project_.templateFolder = tree_->AppendItem(root, "Template");
    project_.plotFolder = tree_->AppendItem(root, "Log Plot");
    tree_->ExpandAll();
    NotifyState();
}

void ProjectWorkspace::MarkChanged()
{
    const bool was = project_.changed;
    project_.changed = true;
    if (!was)
        NotifyState();
}

void ProjectWorkspace::MarkSaved(const wxString& path)
{
    project_.changed = false;
    project_.projectFile = path;
    NotifyState();
}

void ProjectWorkspace::NotifyState()
{
    if (stateListener_)
        stateListener_();
}

wxChoice* ProjectWorkspace::ChoiceOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return datasetChoice_;
    case ItemKind::Template: return templateChoice_;
    default: return nullptr; // plots have no choice
    }
}

template <typename Item>
void ProjectWorkspace::Add(ItemKind kind, Item item)
{
    const wxTreeItemId node = tree_->AppendItem(ToTree(project_.FolderOf(kind)), item.GetName());
    tree_->ExpandAll();
    item.SetTreeItem(node);
    if (wxChoice* choice = ChoiceOf(kind))
        choice->Append(item.GetName());
    project_.VisitList(kind, [&](auto& list) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(list)>::value_type, Item>)
            list.push_back(std::move(item));
    });
    project_.items.push_back({node, kind});
    MarkChanged();
}

void ProjectWorkspace::Duplicate(ItemKind kind, int index)
{
    if (index < 0 || index >= project_.CountOf(kind))
        return;
    project_.VisitList(kind, [&](auto& list) {
        auto copy = list[index];
        copy.SetName(DuplicateName(copy.GetName()));
        Add(kind, std::move(copy));
    });
}

void ProjectWorkspace::Rename(ItemKind kind, int index, const wxString& name)
{
    if (index < 0 || index >= project_.CountOf(kind))
        return;
    project_.SetNameOf(kind, index, name);
    const wxTreeItemId node = ToTree(project_.NodeOf(kind, index));
    if (node.IsOk())
        tree_->SetItemText(node, name);
    wxChoice* choice = ChoiceOf(kind);
    if (choice != nullptr && index < static_cast<int>(choice->GetCount())) {
        const int selected = choice->GetSelection();
        choice->SetString(index, name);
        SelectIfValid(choice, selected);
    }
    MarkChanged();
}

bool ProjectWorkspace::Remove(ItemKind kind, int index)
{
    const wxTreeItemId node = ToTree(project_.RemoveItem(kind, index));
    if (!node.IsOk())
        return false;
    wxChoice* choice = ChoiceOf(kind);
    if (choice != nullptr && index < static_cast<int>(choice->GetCount())) {
        const int selected = choice->GetSelection();
        choice->Delete(index);
        SelectIfValid(choice, SelectionAfterRemoval(selected, index, choice->GetCount()));
    }
    tree_->Delete(node);
    MarkChanged();
    return true;
}

LasData* ProjectWorkspace::ShownDataset()
{
    return ItemAt(project_.datasets, project_.currentDataset);
}

PlotTemplate* ProjectWorkspace::ShownTemplate()
{
    return ItemAt(project_.templates, project_.currentTemplate);
}

LogPlot* ProjectWorkspace::ShownPlot()
{
    return ItemAt(project_.plots, project_.currentPlot);
}
