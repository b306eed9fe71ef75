// A designated dataset stays the same dataset while the project's list
// changes around it, and lets go of it once it has left the project.
#include <gtest/gtest.h>

#include "project/designated_dataset.h"
#include "project/project.h"

namespace {

Project ThreeDatasets()
{
    Project project;
    for (const char* name : {"A", "B", "C"}) {
        LasData dataset;
        dataset.SetName(name);
        project.Add(dataset);
    }
    return project;
}

} // namespace

TEST(DesignatedDataset, KeepsItsDatasetWhileOthersLeaveAndNoneOnceItLeft)
{
    const struct {
        const char* name;
        int removed;          // index removed after B (index 1) was designated
        const char* expected; // null: nothing designated any more
    } cases[] = {
        {"an earlier one", 0, "B"},
        {"a later one", 2, "B"},
        {"the designated one", 1, nullptr},
    };
    for (const auto& c : cases) {
        Project project = ThreeDatasets();
        const DesignatedDataset designated(project, 1);
        ASSERT_NE(designated.Get(), nullptr);
        ASSERT_EQ(designated.Get()->GetName(), "B");
        ASSERT_NE(project.RemoveItem(ItemKind::Dataset, c.removed), ItemId::None);
        const LasData* found = designated.Get();
        if (c.expected == nullptr)
            EXPECT_EQ(found, nullptr) << c.name;
        else
            EXPECT_EQ(found != nullptr ? found->GetName() : "(none)", c.expected) << c.name;
    }
}

TEST(DesignatedDataset, FollowsItsDatasetPastAddsAndDesignatesNothingOutOfRange)
{
    Project project = ThreeDatasets();
    const DesignatedDataset designated(project, 2);
    LasData another;
    another.SetName("D");
    project.Add(another);
    ASSERT_NE(project.RemoveItem(ItemKind::Dataset, 0), ItemId::None);
    ASSERT_NE(designated.Get(), nullptr);
    EXPECT_EQ(designated.Get()->GetName(), "C");
    EXPECT_EQ(DesignatedDataset(project, 3).Get(), nullptr);
    EXPECT_EQ(DesignatedDataset(project, -1).Get(), nullptr);
    EXPECT_EQ(DesignatedDataset().Get(), nullptr);
}
