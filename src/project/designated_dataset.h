// Designates one dataset of a project and keeps designating the same one
// while the project's list changes: datasets move when others are added or
// removed, so a pointer or an index alone would soon name another one.
#pragma once

#include "common/item_id.h"

class LasData;
class Project;

class DesignatedDataset {
public:
    // Nothing designated.
    DesignatedDataset() = default;
    // Dataset `index` of `project` (which must outlive this object); nothing
    // when there is no such dataset.
    DesignatedDataset(const Project& project, int index);

    // The designated dataset where it is now, or null once it has left the
    // project. Valid until the project's list next changes.
    const LasData* Get() const;

private:
    const Project* project_ = nullptr;
    ItemId id_ = ItemId::None;
    mutable int index_ = -1; // where it was last found
};
