// The workspace's bookkeeping without a window: the ids the project gives
// its items, which plot uses an item, removal with renumbering, names of
// copies, and the selection a list keeps after a removal.
#include <gtest/gtest.h>

#include "support/plot_builder.h"
#include "project/project.h"

namespace {

LasData Dataset(const wxString& name)
{
    LasData dataset;
    dataset.SetName(name);
    return dataset;
}

PlotTemplate Template(const wxString& name)
{
    PlotTemplate plotTemplate;
    plotTemplate.SetName(name);
    return plotTemplate;
}

// Datasets A B C, templates T0 T1, plots P0 bound to C and T1, P1 unbound,
// P2 bound to A and T1.
Project SampleProject()
{
    Project project;
    for (const char* name : {"A", "B", "C"})
        project.Add(Dataset(name));
    for (const char* name : {"T0", "T1"})
        project.Add(Template(name));
    project.Add(PlotBoundTo(project, 2, 1, "P0"));
    project.Add(PlotBoundTo(project, -1, -1, "P1"));
    project.Add(PlotBoundTo(project, 0, 1, "P2"));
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

TEST(ProjectBookkeeping, EachItemGetsAnIdOfItsOwnThatTellsItsKindAndPlace)
{
    Project project = SampleProject();
    const ItemId b = project.datasets[1].GetId();
    const ItemId t1 = project.templates[1].GetId();
    EXPECT_EQ(project.KindOf(b), ItemKind::Dataset);
    EXPECT_EQ(project.KindOf(t1), ItemKind::Template);
    EXPECT_EQ(project.KindOf(project.plots[2].GetId()), ItemKind::Plot);
    EXPECT_EQ(project.KindOf(ItemId{99}), ItemKind::None);
    EXPECT_EQ(project.KindOf(ItemId::None), ItemKind::None);
    EXPECT_EQ(project.IndexOf(ItemKind::Template, t1), 1);
    EXPECT_EQ(project.IndexOf(ItemKind::Plot, t1), -1);
    EXPECT_EQ(project.IdOf(ItemKind::Dataset, 1), b);
    EXPECT_EQ(project.IdOf(ItemKind::Dataset, 3), ItemId::None);
    // A copy of an item is another item: it gets an id of its own.
    const ItemId copy = project.Add(project.datasets[1]);
    EXPECT_NE(copy, b);
    EXPECT_EQ(project.datasets[3].GetId(), copy);
    EXPECT_EQ(project.IndexOf(ItemKind::Dataset, b), 1);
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
    project.plots[2].dataset = project.IdOf(ItemKind::Dataset, 1); // A is now free; P0 uses C, P2 uses B
    const ItemId a = project.datasets[0].GetId();
    const ItemId c = project.datasets[2].GetId();
    EXPECT_EQ(project.RemoveItem(ItemKind::Dataset, 0), a);
    EXPECT_EQ(DatasetNames(project), (std::vector<wxString>{"B", "C"}));
    EXPECT_EQ(DatasetIndexOf(project, project.plots[0]), 1); // still C
    EXPECT_EQ(DatasetIndexOf(project, project.plots[1]), -1);
    EXPECT_EQ(DatasetIndexOf(project, project.plots[2]), 0); // still B
    EXPECT_EQ(TemplateIndexOf(project, project.plots[0]), 1); // templates untouched
    EXPECT_EQ(project.KindOf(a), ItemKind::None);
    EXPECT_EQ(project.IndexOf(ItemKind::Dataset, c), 1); // the others keep their ids
}

TEST(ProjectBookkeeping, RemovingATemplateLowersTemplateIndicesOnly)
{
    Project project = SampleProject();
    project.plots[0].plotTemplate = project.IdOf(ItemKind::Template, 1);
    project.plots[2].plotTemplate = project.IdOf(ItemKind::Template, 1);
    project.Add(Template("T2"));
    project.plots[1].plotTemplate = project.IdOf(ItemKind::Template, 2);
    const ItemId t0 = project.templates[0].GetId();
    EXPECT_EQ(project.RemoveItem(ItemKind::Template, 0), t0);
    EXPECT_EQ(TemplateIndexOf(project, project.plots[0]), 0);
    EXPECT_EQ(TemplateIndexOf(project, project.plots[1]), 1);
    EXPECT_EQ(DatasetIndexOf(project, project.plots[0]), 2);
    EXPECT_EQ(project.templates[0].GetName(), "T1");
}

TEST(ProjectBookkeeping, AnItemAPlotUsesIsNotRemoved)
{
    Project project = SampleProject();
    EXPECT_EQ(project.RemoveItem(ItemKind::Dataset, 2), ItemId::None);
    EXPECT_EQ(project.RemoveItem(ItemKind::Template, 1), ItemId::None);
    EXPECT_EQ(project.RemoveItem(ItemKind::Dataset, 3), ItemId::None);
    EXPECT_EQ(project.RemoveItem(ItemKind::Plot, -1), ItemId::None);
    EXPECT_EQ(DatasetNames(project), (std::vector<wxString>{"A", "B", "C"}));
    EXPECT_EQ(project.templates.size(), 2u);
    EXPECT_EQ(project.plots.size(), 3u);
}

TEST(ProjectBookkeeping, RemovingAPlotNeedsNoCheckAndTakesOnlyItsId)
{
    Project project = SampleProject();
    const ItemId p1 = project.plots[1].GetId();
    const ItemId p2 = project.plots[2].GetId();
    EXPECT_EQ(project.RemoveItem(ItemKind::Plot, 1), p1);
    EXPECT_EQ(project.KindOf(p1), ItemKind::None);
    EXPECT_EQ(project.IndexOf(ItemKind::Plot, p2), 1);
    ASSERT_EQ(project.plots.size(), 2u);
    EXPECT_EQ(project.plots[1].name, "P2");
    EXPECT_EQ(DatasetIndexOf(project, project.plots[1]), 0);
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
        project.MarkSaved(c.file);
        if (c.changed)
            project.MarkChanged();
        EXPECT_EQ(ProjectTitle(project), c.title) << c.file << " " << c.changed;
    }
}
