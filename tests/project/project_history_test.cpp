// The project's undo history without a window: each kind of change done,
// undone and redone leaves the project exactly as before and after; a run
// of mixed changes undone to the start gives the starting project; the
// modified flag follows the saved position; the history has a bound.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "project/project_changes.h"
#include "support/dataset_builder.h"
#include "support/plot_builder.h"

namespace {

PlotTemplate Template(const wxString& name)
{
    PlotTemplate plotTemplate;
    plotTemplate.SetName(name);
    return plotTemplate;
}

// Datasets A B, templates T0 T1, plot P bound to B and T1.
void Fill(Project& project)
{
    project.Add(MakeDataset("A", {{"DEPT", {1, 2}}, {"GR", {10, 20}}}));
    project.Add(MakeDataset("B", {{"DEPT", {5, 6, 7}}}));
    project.Add(Template("T0"));
    project.Add(Template("T1"));
    project.Add(PlotBoundTo(project, 1, 1, "P"));
    project.MarkSaved("/wells/field.pro++");
}

// Everything a change may touch, as text: each item's kind, id and name in
// list order, each dataset's columns and values, each plot's bindings, and
// the modified flag.
std::vector<std::string> Snapshot(const Project& project)
{
    std::vector<std::string> lines;
    for (const LasData& dataset : project.datasets) {
        std::string line = "D" + std::to_string(int(dataset.GetId())) + " " + dataset.GetName().ToStdString();
        for (int c = 0; c < dataset.GetColumnCount(); ++c) {
            line += " " + dataset.GetColumnName(c).ToStdString() + "=";
            for (double value : dataset.GetColumnValues(c))
                line += std::to_string(value) + ",";
        }
        lines.push_back(line);
    }
    for (const PlotTemplate& plotTemplate : project.templates)
        lines.push_back("T" + std::to_string(int(plotTemplate.GetId())) + " " + plotTemplate.GetName().ToStdString());
    for (const LogPlot& plot : project.plots)
        lines.push_back("P" + std::to_string(int(plot.GetId())) + " " + plot.name.ToStdString() + " -> " +
                        std::to_string(int(plot.dataset)) + " " + std::to_string(int(plot.plotTemplate)));
    lines.push_back(project.IsModified() ? "modified" : "saved");
    return lines;
}

// The first item of `kind` no plot uses (one that can be removed).
int FirstUnused(const Project& project, ItemKind kind)
{
    for (int i = 0; i < project.CountOf(kind); ++i) {
        if (project.FirstPlotUsing(kind, i) < 0)
            return i;
    }
    return -1;
}

struct Case {
    const char* label;
    std::function<std::unique_ptr<Change>(const Project&)> make;
    const char* stepName;
};

const Case kCases[] = {
    {"add", [](const Project&) { return AddItemChange(MakeDataset("C", {{"DEPT", {9}}}), "Import C"); }, "Import C"},
    {"remove a template no plot uses",
     [](const Project& p) { return RemoveItemChange(p, ItemKind::Template, FirstUnused(p, ItemKind::Template)); },
     "Delete T0"},
    {"remove a dataset no plot uses",
     [](const Project& p) { return RemoveItemChange(p, ItemKind::Dataset, FirstUnused(p, ItemKind::Dataset)); },
     "Delete A"},
    {"rename a plot", [](const Project& p) { return RenameItemChange(p, ItemKind::Plot, 0, "Deep"); },
     "Rename P to Deep"},
    {"duplicate a dataset", [](const Project& p) { return DuplicateItemChange(p, ItemKind::Dataset, 1); },
     "Duplicate B"},
};

} // namespace

TEST(ProjectHistory, EachChangeUndoesToTheProjectBeforeAndRedoesToTheProjectAfter)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        Project project;
        Fill(project);
        const std::vector<std::string> before = Snapshot(project);
        project.Do(c.make(project));
        const std::vector<std::string> after = Snapshot(project);
        EXPECT_NE(after, before);
        EXPECT_EQ(project.UndoName(), c.stepName);
        project.Undo();
        EXPECT_EQ(Snapshot(project), before);
        EXPECT_EQ(project.RedoName(), c.stepName);
        project.Redo();
        EXPECT_EQ(Snapshot(project), after);
    }
}

TEST(ProjectHistory, AnUndoneRemovalPutsTheItemBackInPlaceWithItsIdSoPlotsFindIt)
{
    Project project;
    Fill(project);
    const ItemId b = project.datasets[1].GetId();
    project.Do(RemoveItemChange(project, ItemKind::Dataset, 0));
    project.Undo();
    EXPECT_EQ(project.datasets[1].GetId(), b);
    EXPECT_EQ(project.DatasetById(project.plots[0].dataset)->GetName(), "B");
}

TEST(ProjectHistory, MixedChangesUndoneToTheStartGiveTheStartingProject)
{
    Project project;
    Fill(project);
    const std::vector<std::string> start = Snapshot(project);
    std::vector<std::vector<std::string>> states;
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : kCases) {
            project.Do(c.make(project));
            states.push_back(Snapshot(project));
        }
    }
    ASSERT_EQ(states.size(), 10u);
    while (project.CanUndo())
        project.Undo();
    EXPECT_EQ(Snapshot(project), start);
    for (const std::vector<std::string>& state : states) {
        project.Redo();
        EXPECT_EQ(Snapshot(project), state);
    }
    EXPECT_FALSE(project.CanRedo());
}

TEST(ProjectHistory, TheModifiedFlagFollowsTheSavedPosition)
{
    Project project;
    Fill(project);
    project.Do(RenameItemChange(project, ItemKind::Dataset, 0, "A1"));
    EXPECT_TRUE(project.IsModified());
    project.MarkSaved("/wells/field.pro++"); // saving keeps the history
    EXPECT_FALSE(project.IsModified());
    EXPECT_TRUE(project.CanUndo());
    project.Undo();
    EXPECT_TRUE(project.IsModified());
    project.Redo();
    EXPECT_FALSE(project.IsModified());
    // A new step after undoing past the save leaves no way back to it.
    project.Undo();
    project.Do(RenameItemChange(project, ItemKind::Dataset, 0, "A2"));
    project.Undo();
    EXPECT_TRUE(project.IsModified());
    EXPECT_FALSE(project.CanRedo() && project.RedoName() == "Rename A to A1");
}

TEST(ProjectHistory, TheOldestStepsGoBeyondTheBoundAndResetForgetsTheHistory)
{
    Project project;
    Fill(project);
    for (std::size_t n = 0; n < Project::kMaxUndoSteps + 5; ++n)
        project.Do(RenameItemChange(project, ItemKind::Template, 0, wxString::Format("T%zu", n)));
    std::size_t undone = 0;
    while (project.CanUndo()) {
        project.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, Project::kMaxUndoSteps);
    EXPECT_EQ(project.templates[0].GetName(), "T4");
    EXPECT_TRUE(project.IsModified()) << "the saved state was dropped from the history";
    project.Reset();
    EXPECT_FALSE(project.CanUndo());
    EXPECT_FALSE(project.CanRedo());
}
