// The registered commands: which can run in an empty project, with a dataset
// shown and with a plot shown; the menus and the dataset page's buttons are
// greyed alike; every key a command names is one the toolkit reads.
#include <array>
#include <map>
#include <string>

#include <wx/accel.h>
#include <wx/menu.h>

#include "plot/plot_core_test_util.h"
#include "support/dataset_builder.h"
#include "support/gui_test.h"
#include "support/plot_builder.h"

namespace {

// The values index the arrays in kCanRun and kStateNames, so all three must keep the same order.
enum State { kEmpty, kDataset, kPlot };

// Whether each command can run in each state: {empty, dataset shown, plot shown}.
const std::map<std::string, std::array<bool, 3>> kCanRun = {
    {"project/new", {true, true, true}},
    {"project/open", {true, true, true}},
    {"project/save", {true, true, true}},
    {"project/save-as", {true, true, true}},
    {"app/quit", {true, true, true}},
    // Nothing was done through the history here: the items were put in place.
    {"edit/undo", {false, false, false}},
    {"edit/redo", {false, false, false}},
    {"dataset/import", {true, true, true}},
    {"dataset/export", {false, true, true}},
    {"dataset/edit-column-name", {false, true, false}},
    {"dataset/delete-column", {false, true, false}},
    {"dataset/partial-log", {false, true, false}},
    {"dataset/calculator", {false, true, false}},
    {"template/new", {true, true, true}},
    {"template/import", {true, true, true}},
    {"template/export", {false, false, true}},
    {"plot/new", {true, true, true}},
    {"plot/export", {false, false, true}},
    {"plot/print", {false, false, true}},
    {"plot/print-preview", {false, false, true}},
    {"plot/zoom-in", {false, false, true}},
    {"plot/zoom-out", {false, false, true}},
    {"plot/refresh", {false, false, true}},
    {"plot/readout", {true, true, true}},
    {"help/how-to", {true, true, true}},
    {"help/about", {true, true, true}},
    // The item menu's commands work on the item it was opened on.
    {"item/rename", {false, false, false}},
    {"item/duplicate", {false, false, false}},
    {"item/delete", {false, false, false}},
};

class Commands : public FrameTest {
protected:
    // Expects an empty project, as it refers to the added items by index 0. The plot is bound to
    // dataset 0 and template 0, so both go in before it; activating the tree node then brings up
    // the item's page.
    void Enter(State state)
    {
        if (state == kEmpty)
            return;
        frame->GetProject().Add(MakeDataset("W", {{"DEPT", {1, 2, 3}}, {"GR", {4, 5, 6}}}));
        if (state == kDataset) {
            ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Dataset, 0));
            return;
        }
        frame->GetProject().Add(MakeTemplate({"GR"}));
        frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "LogPlot1"));
        ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Plot, 0));
    }
};

// Indexed by State, for failure messages.
const char* const kStateNames[] = {"empty project", "dataset shown", "plot shown"};

} // namespace

// Checks the table from both sides: each registered command needs a row, and each row must name a
// registered command. Then, state by state, it compares the command, its menu item and one button
// of the dataset page with what is expected.
TEST_F(Commands, EachCommandCanRunOnlyWhereItHasSomethingToWorkOn)
{
    for (const Command* command : frame->Commands().All())
        EXPECT_TRUE(kCanRun.count(command->name)) << command->name << " is missing from the table";
    for (State state : {kEmpty, kDataset, kPlot}) {
        // The framework has already run SetUp once, so each round first takes that window down and
        // starts afresh; items left from the previous state would shift the indexes Enter relies
        // on. The last SetUp is matched by the framework's own TearDown. Windows are looked up
        // inside the loop because each round has new ones.
        TearDown();
        SetUp();
        Enter(state);
        // Update events normally wait for idle time; sending them now, to child windows too, makes
        // the IsEnabled checks below see the current state.
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        for (const auto& [name, expected] : kCanRun) {
            const Command* command = frame->Commands().Find(name);
            // Stops the test here, since the next check dereferences the command.
            ASSERT_NE(command, nullptr) << name;
            EXPECT_EQ(command->CanRun(frame->Context()), expected[state]) << name << ", " << kStateNames[state];
            // The menu item, where the command has one, is greyed alike.
            if (wxMenuItem* item = frame->GetMenuBar()->FindItem(frame->CommandId(name))) {
                EXPECT_EQ(item->IsEnabled(), expected[state]) << name << " in the menu, " << kStateNames[state];
            }
        }
        wxWindow* datasetPage = FindIn<wxWindow>(frame, "datasetPage");
        // Follows the row of "dataset/delete-column": the project holds a dataset in the plot
        // state too, but the button is enabled only while the dataset is the item shown.
        EXPECT_EQ(FindIn<wxButton>(datasetPage, "deleteColumnButton")->IsEnabled(), state == kDataset)
            << kStateNames[state];
    }
}

// RunCommand answers whether the command ran: false for one that is greyed (no item menu was
// opened, so "item/delete" has no item), false for an unknown name, and true for "plot/new", which
// works even in an empty project.
TEST_F(Commands, AGreyedCommandDoesNothingWhenSentAnyway)
{
    EXPECT_FALSE(frame->RunCommand("item/delete"));
    EXPECT_FALSE(frame->RunCommand("no/such-command"));
    EXPECT_TRUE(frame->RunCommand("plot/new"));
    EXPECT_EQ(frame->GetProject().plots.size(), 1u);
}

// The counterpart of the table's item rows, which are false in each state because no node was
// right-clicked there.
TEST_F(Commands, TheItemMenuCommandsRunOnTheNodeRightClicked)
{
    frame->GetProject().Add(MakeDataset("W", {{"DEPT", {1}}}));
    // In place before the right click, so that the menu is recorded rather than run in a blocking
    // loop of its own.
    RecordedPopups popups;
    RightClickTreeItem(ProjectTree(), NodeOf(ItemKind::Dataset, 0));
    for (const char* name : {"item/rename", "item/duplicate", "item/delete"})
        EXPECT_TRUE(frame->Commands().Find(name)->CanRun(frame->Context())) << name;
}

TEST_F(Commands, ReadoutIsACheckItemThatFollowsThePanel)
{
    const int readout = frame->CommandId("plot/readout");
    wxMenuItem* item = frame->GetMenuBar()->FindItem(readout);
    ASSERT_TRUE(item->IsCheckable());
    wxWindow* panel = FindIn<wxWindow>(FindIn<wxWindow>(frame, "plotPage"), "readoutPanel");
    EXPECT_EQ(item->IsChecked(), panel->IsShown());
    // Two rounds check both showing and hiding, whichever state the panel starts in, and leave it
    // as it was.
    for (int times = 0; times < 2; ++times) {
        const bool before = item->IsChecked();
        SendMenu(frame, readout);
        EXPECT_NE(item->IsChecked(), before);
        EXPECT_EQ(item->IsChecked(), panel->IsShown());
    }
}

TEST_F(Commands, EveryKeyACommandNamesIsOneTheToolkitReads)
{
    for (const Command* command : frame->Commands().All()) {
        // A copy, since the main key is added to it below.
        std::vector<wxString> keys = command->otherKeys;
        // A command without a main key has an empty text here, which is no key to parse.
        if (!command->key.empty())
            keys.push_back(command->key);
        for (const wxString& key : keys) {
            wxAcceleratorEntry entry;
            EXPECT_TRUE(entry.FromString(key)) << command->name << ": " << key;
        }
    }
}
