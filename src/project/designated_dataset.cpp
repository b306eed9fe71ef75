#include "project/designated_dataset.h"

#include "project/project.h"

DesignatedDataset::DesignatedDataset(const Project& project, int index)
{
    if (index < 0 || index >= static_cast<int>(project.datasets.size()))
        return;
    project_ = &project;
    id_ = project.datasets[index].GetId();
    index_ = index;
}

const LasData* DesignatedDataset::Get() const
{
    if (project_ == nullptr)
        return nullptr;
    const std::vector<LasData>& list = project_->datasets;
    // Its id is what tells it apart; look it up only once it moved.
    if (index_ < 0 || index_ >= static_cast<int>(list.size()) || list[index_].GetId() != id_)
        index_ = project_->IndexOf(ItemKind::Dataset, id_);
    return index_ >= 0 ? &list[index_] : nullptr;
}
