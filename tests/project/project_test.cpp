// The workspace's bookkeeping without a window: kinds of tree nodes, which
// plot uses an item, removal with renumbering, names of copies, and the
// selection a list keeps after a removal.
#include <gtest/gtest.h>

#include "project/project.h"

namespace {

TreeNode Node(std::size_t n)
{
    return TreeNode(reinterpret_cast<void*>(n));
}

LasData Dataset(const wxString& name, std::size_t node)
{
    LasData dataset;
    dataset.SetName(name);
    dataset.SetTreeItem(Node(node));
    return dataset;
}

PlotTemplate Template(const wxString& name, std::size_t node)
{
    PlotTemplate plotTemplate;
    plotTemplate.SetName(name);
    plotTemplate.SetTreeItem(Node(node));
    return plotTemplate;
}

// Datasets A B C (nodes 1-3), templates T0 T1 (nodes 11, 12), plots P0 bound
// to C and T1, P1 unbound, P2 bound to A and T1 (nodes 21-23).
Project SampleProject()
{
    Project project;
    project.datasets = {Dataset("A", 1), Dataset("B", 2), Dataset("C", 3)};
    project.templates = {Template("T0", 11), Template("T1", 12)};
    project.plots = {{2, 1, Node(21), "P0"}, {-1, -1, Node(22), "P1"}, {0, 1, Node(23), "P2"}};
    for (std::size_t n : {1, 2, 3})
        project.items.push_back({Node(n), ItemKind::Dataset});
    for (std::size_t n : {11, 12})
        project.items.push_back({Node(n), ItemKind::Template});
    for (std::size_t n : {21, 22, 23})
        project.items.push_back({Node(n), ItemKind::Plot});
    return project;
}

std::vector<wxString> DatasetNames(const Project& project)
{
    std::vector<wxString> names;
    for (const LasData& dataset : project.datasets)
        names.push_back(dataset.GetName());
    return names;
}

} // namespace

TEST(ProjectBookkeeping, TheLastItemsEntryOfANodeGivesItsKind)
{
    Project project = SampleProject();
    EXPECT_EQ(project.KindOf(Node(2)), ItemKind::Dataset);
    EXPECT_EQ(project.KindOf(Node(12)), ItemKind::Template);
    EXPECT_EQ(project.KindOf(Node(99)), ItemKind::None);
    project.items.push_back({Node(2), ItemKind::Plot});
    EXPECT_EQ(project.KindOf(Node(2)), ItemKind::Plot);
    EXPECT_EQ(project.IndexOf(ItemKind::Template, Node(12)), 1);
    EXPECT_EQ(project.IndexOf(ItemKind::Plot, Node(12)), -1);
}

TEST(ProjectBookkeeping, FirstPlotUsingAnItemIsTheFirstInListOrder)
{
    const Project project = SampleProject();
    const struct {
        ItemKind kind;
        int index;
        int plot;
    } cases[] = {
        {ItemKind::Dataset, 2, 0},  {ItemKind::Dataset, 0, 2}, {ItemKind::Dataset, 1, -1},
        {ItemKind::Template, 1, 0}, {ItemKind::Template, 0, -1}, {ItemKind::Plot, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(project.FirstPlotUsing(c.kind, c.index), c.plot)
            << static_cast<int>(c.kind) << " " << c.index;
}

TEST(ProjectBookkeeping, RemovingADatasetLowersTheIndicesOfPlotsBoundToLaterOnes)
{
    Project project = SampleProject();
    project.plots[2].datasetIndex = 1; // A is now free; P0 uses C, P2 uses B
    EXPECT_EQ(project.RemoveItem(ItemKind::Dataset, 0), Node(1));
    EXPECT_EQ(DatasetNames(project), (std::vector<wxString>{"B", "C"}));
    EXPECT_EQ(project.plots[0].datasetIndex, 1); // still C
    EXPECT_EQ(project.plots[1].datasetIndex, -1);
    EXPECT_EQ(project.plots[2].datasetIndex, 0); // still B
    EXPECT_EQ(project.plots[0].templateIndex, 1); // templates untouched
    EXPECT_EQ(project.items.size(), 7u);
    EXPECT_EQ(project.KindOf(Node(1)), ItemKind::None);
}

TEST(ProjectBookkeeping, RemovingATemplateLowersTemplateIndicesOnly)
{
    Project project = SampleProject();
    project.plots[0].templateIndex = 1;
    project.plots[2].templateIndex = 1;
    project.templates.push_back(Template("T2", 13));
    project.items.push_back({Node(13), ItemKind::Template});
    project.plots[1].templateIndex = 2;
    EXPECT_EQ(project.RemoveItem(ItemKind::Template, 0), Node(11));
    EXPECT_EQ(project.plots[0].templateIndex, 0);
    EXPECT_EQ(project.plots[1].templateIndex, 1);
    EXPECT_EQ(project.plots[0].datasetIndex, 2);
    EXPECT_EQ(project.templates[0].GetName(), "T1");
}

TEST(ProjectBookkeeping, AnItemAPlotUsesIsNotRemoved)
{
    Project project = SampleProject();
    EXPECT_FALSE(project.RemoveItem(ItemKind::Dataset, 2).IsOk());
    EXPECT_FALSE(project.RemoveItem(ItemKind::Template, 1).IsOk());
    EXPECT_FALSE(project.RemoveItem(ItemKind::Dataset, 3).IsOk());
    EXPECT_FALSE(project.RemoveItem(ItemKind::Plot, -1).IsOk());
    EXPECT_EQ(DatasetNames(project), (std::vector<wxString>{"A", "B", "C"}));
    EXPECT_EQ(project.templates.size(), 2u);
    EXPECT_EQ(project.items.size(), 8u);
}

TEST(ProjectBookkeeping, RemovingAPlotNeedsNoCheckAndDropsTheLastEntryOfItsNode)
{
    Project project = SampleProject();
    // A second entry of P1's node before the dataset entries' end: the later
    // one is the one that goes, the earlier one stays where it was.
    project.items.insert(project.items.begin(), {Node(22), ItemKind::Plot});
    EXPECT_EQ(project.RemoveItem(ItemKind::Plot, 1), Node(22));
    ASSERT_EQ(project.items.size(), 8u);
    EXPECT_EQ(project.items.front().item, Node(22));
    EXPECT_EQ(project.items.back().item, Node(23));
    ASSERT_EQ(project.plots.size(), 2u);
    EXPECT_EQ(project.plots[1].name, "P2");
    EXPECT_EQ(project.plots[1].datasetIndex, 0);
}

TEST(ProjectBookkeeping, CopiesAreNamedWithCopyAppended)
{
    EXPECT_EQ(DuplicateName("well-7"), "well-7_copy");
    EXPECT_EQ(DuplicateName(DuplicateName("LogPlot1")), "LogPlot1_copy_copy");
    EXPECT_EQ(DuplicateName(""), "_copy");
}

TEST(ProjectBookkeeping, SelectionAfterRemovalFollowsTheSelectedEntry)
{
    const struct {
        int selected, removed, countAfter, expected;
    } cases[] = {
        {2, 0, 2, 1},   // an earlier entry went: the selected one moved up
        {1, 1, 2, 1},   // the selected entry went: its successor is selected
        {2, 2, 2, -1},  // the selected last entry went: nothing is selected
        {0, 2, 2, 0},   // a later entry went: no change
        {-1, 0, 2, -1}, // no selection stays no selection
        {0, 0, 0, -1},  // the only entry went
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectionAfterRemoval(c.selected, c.removed, c.countAfter), c.expected)
            << c.selected << " " << c.removed << " " << c.countAfter;
}

TEST(ProjectTitle, NamesTheFileAndMarksUnsavedChanges)
{
    struct Case {
        const char* file;
        bool changed;
        const char* title;
    };
    const Case cases[] = {
        {"", false, "Tovrel ++"},
        {"", true, "Untitled* - Tovrel ++"},
        {"/data/wells/north.pro++", false, "north - Tovrel ++"},
        {"/data/wells/north.pro++", true, "north* - Tovrel ++"},
    };
    for (const Case& c : cases) {
        Project project;
        project.projectFile = c.file;
        project.changed = c.changed;
        EXPECT_EQ(ProjectTitle(project), c.title) << c.file << " " << c.changed;
    }
}
