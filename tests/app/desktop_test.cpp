// The main window as people expect a desktop program to behave: the usual
// keys reach their commands, File lists the recent projects and reopens
// them, and a recent project that is gone leaves the list with a message.
#include <memory>

#include <wx/accel.h>
#include <wx/config.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "plot/plot_core_test_util.h"
#include "project/project_changes.h"
#include "support/dataset_builder.h"
#include "support/plot_builder.h"
#include "support/files.h"
#include "support/gui_test.h"

namespace {

using DesktopKeys = FrameTest;

// One expected menu shortcut; the name doubles as the key text that ends the item's label.
struct Shortcut {
    const char* name;
    int flags;           // wxACCEL_CTRL, ...
    int key;             // as the menu item's accelerator holds it
    const char* command; // the command it must reach
};

// Holds the key each menu item displays. Further keys for the same command, such as Ctrl+= for
// "plot/zoom-in" or Alt+F4 for "app/quit", are tested by pressing them in
// KeysPressedReachTheirCommands.
const Shortcut kShortcuts[] = {
    {"Ctrl+N", wxACCEL_CTRL, 'N', "project/new"},
    {"Ctrl+O", wxACCEL_CTRL, 'O', "project/open"},
    {"Ctrl+S", wxACCEL_CTRL, 'S', "project/save"},
    {"Ctrl+Shift+S", wxACCEL_CTRL | wxACCEL_SHIFT, 'S', "project/save-as"},
    {"Ctrl+Q", wxACCEL_CTRL, 'Q', "app/quit"},
    {"Ctrl+I", wxACCEL_CTRL, 'I', "dataset/import"},
    {"Ctrl++", wxACCEL_CTRL, '+', "plot/zoom-in"},
    {"Ctrl+-", wxACCEL_CTRL, '-', "plot/zoom-out"},
    {"F5", wxACCEL_NORMAL, WXK_F5, "plot/refresh"},
    {"F1", wxACCEL_NORMAL, WXK_F1, "help/how-to"},
};

// The labels of File's items, separators as "".
std::vector<wxString> FileMenuLabels(MainFrame* frame)
{
    std::vector<wxString> labels;
    // Relies on File being the first menu of the bar.
    for (wxMenuItem* item : frame->GetMenuBar()->GetMenu(0)->GetMenuItems())
        labels.push_back(item->IsSeparator() ? wxString() : item->GetItemLabel());
    return labels;
}

// The fixed head of File, up to its first separator; FileMenuWith adds the recent projects and
// Quit.
const std::vector<wxString> kFileCommands = {"New Project\tCtrl+N", "Open Project\tCtrl+O",
                                             "Save Project\tCtrl+S", "Save As Project\tCtrl+Shift+S", ""};

// File as it looks with `recent` listed (newest first).
std::vector<wxString> FileMenuWith(const std::vector<wxString>& recent)
{
    // For {b, a} the head is followed by "&1 b", "&2 a", a separator and Quit. With no recent
    // projects Quit comes straight after the head, without a second separator.
    std::vector<wxString> labels = kFileCommands;
    for (std::size_t n = 0; n < recent.size(); ++n)
        labels.push_back(wxString::Format("&%d %s", static_cast<int>(n + 1), recent[n]));
    if (!recent.empty())
        labels.push_back("");
    labels.push_back("Quit\tCtrl+Q");
    return labels;
}

} // namespace

TEST_F(DesktopKeys, EachMenuItemShowsItsShortcut)
{
    for (const Shortcut& shortcut : kShortcuts) {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(frame->CommandId(shortcut.command));
        ASSERT_NE(item, nullptr) << shortcut.name;
        // GetAccel hands over a new object, or null when the item has no shortcut; the unique_ptr
        // deletes it.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_TRUE(accel) << shortcut.name;
        EXPECT_EQ(accel->GetFlags(), shortcut.flags) << shortcut.name;
        EXPECT_EQ(accel->GetKeyCode(), shortcut.key) << shortcut.name;
        // The tab makes this a comparison of the whole key text: "\tF1" would not match a label
        // that ends in "Ctrl+F1".
        EXPECT_TRUE(item->GetItemLabel().EndsWith(wxString("\t") + shortcut.name)) << item->GetItemLabel();
    }
    std::unique_ptr<wxAcceleratorEntry> aboutKey(frame->GetMenuBar()->FindItem(frame->CommandId("help/about"))->GetAccel());
    EXPECT_FALSE(aboutKey) << "F1 is Help's, not About's";
}

// The mnemonic has to be the first letter, as "&" must open the label.
TEST_F(DesktopKeys, EveryMenuHasAnAltMnemonic)
{
    wxMenuBar* bar = frame->GetMenuBar();
    for (std::size_t m = 0; m < bar->GetMenuCount(); ++m)
        EXPECT_TRUE(bar->GetMenuLabel(m).StartsWith("&")) << bar->GetMenuLabel(m);
}

// Real key presses through the display, as a user types them: each one
// reaches the menu command of its shortcut (recorded here instead of run).
TEST_F(DesktopKeys, KeysPressedReachTheirCommands)
{
    // A plot shown, so that the plot's commands are not greyed.
    frame->GetProject().Add(MakeDataset("W", {{"DEPT", {1, 2, 3}}, {"GR", {4, 5, 6}}}));
    frame->GetProject().Add(MakeTemplate({"GR"}));
    // Refers to dataset 0 and template 0, so both have to be in the project already.
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "LogPlot1"));
    ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Plot, 0));
    // A step to undo and one to redo, so that Undo and Redo are not greyed.
    frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Plot, 0, "Deep"));
    // Two renames and one Undo leave "Deep" to undo and "Deeper" to redo. With a single rename,
    // the Undo would use up the only step.
    frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Plot, 0, "Deeper"));
    frame->GetProject().Undo();
    // Brings the greying up to date before any key is sent, as a greyed item's shortcut does not
    // run its command.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    std::vector<int> reached;
    // Handlers bound later are called first, and this one does not Skip the event, so the real
    // command never runs. Otherwise Ctrl+Q would close the window in the middle of the test and
    // Ctrl+O would open a dialog.
    frame->Bind(wxEVT_MENU, [&reached](wxCommandEvent& event) { reached.push_back(event.GetId()); });
    frame->Raise();
    // Simulated keys go to whatever window has the focus, so the frame is raised and focused
    // first.
    frame->SetFocus();
    wxUIActionSimulator keyboard;
    keyboard.MouseMove(frame->GetScreenPosition() + wxPoint(100, 100)); // the pointer's window gets the keys
    const int ctrl = wxMOD_CONTROL;
    // Modifiers are wxMOD_ flags here, as the simulator takes them, where kShortcuts holds
    // wxACCEL_ flags. Several rows may name one command.
    const struct {
        const char* name;
        int key;
        int modifiers;
        const char* command;
    } presses[] = {
        {"Ctrl+N", 'n', ctrl, "project/new"},
        {"Ctrl+O", 'o', ctrl, "project/open"},
        {"Ctrl+S", 's', ctrl, "project/save"},
        {"Ctrl+Shift+S", 's', ctrl | wxMOD_SHIFT, "project/save-as"},
        {"Ctrl+Q", 'q', ctrl, "app/quit"},
        {"Ctrl+I", 'i', ctrl, "dataset/import"},
        {"Ctrl++", '+', ctrl, "plot/zoom-in"},
        {"Ctrl+=", '=', ctrl, "plot/zoom-in"},
        {"Ctrl+-", '-', ctrl, "plot/zoom-out"},
        {"F5", WXK_F5, 0, "plot/refresh"},
        {"F1", WXK_F1, 0, "help/how-to"},
        {"Alt+F4", WXK_F4, wxMOD_ALT, "app/quit"},
        {"Ctrl+Z", 'z', ctrl, "edit/undo"},
        {"Ctrl+Y", 'y', ctrl, "edit/redo"},
        {"Ctrl+Shift+Z", 'z', ctrl | wxMOD_SHIFT, "edit/redo"},
    };
    for (const auto& press : presses) {
        // Forgets the previous press, so that its command cannot pass for this one's.
        reached.clear();
        keyboard.Char(press.key, press.modifiers);
        // The press comes back through the display some time later, so events are processed until
        // a command is recorded, for at most 100 rounds of 10 ms, about a second. A key that
        // reaches nothing leaves the list empty and fails the comparison below.
        for (int tries = 0; tries < 100 && reached.empty(); ++tries) {
            wxYield();
            wxMilliSleep(10);
        }
        // Compares the whole list, so a press that triggers two commands in one round fails as
        // well.
        EXPECT_EQ(reached, std::vector<int>{frame->CommandId(press.command)}) << press.name;
    }
}

using RecentProjects = FrameTest;

// Follows the order of the list through two saves and one open: saving a and then b gives {b, a},
// and opening a again gives {a, b}.
TEST_F(RecentProjects, SavedAndOpenedProjectsAreListedNewestFirstAndKept)
{
    ScratchDir dir;
    const wxString a = dir.File("a.pro++");
    const wxString b = dir.File("b.pro++");
    EXPECT_EQ(FileMenuLabels(frame), FileMenuWith({}));
    {
        // The paths are queued in the order of the two commands: the first save goes to a, the
        // second to b.
        ScriptedPaths paths;
        paths.Add(a);
        paths.Add(b);
        SendMenu(frame, frame->CommandId("project/save-as"));
        SendMenu(frame, frame->CommandId("project/save-as"));
    }
    EXPECT_EQ(frame->RecentProjects(), (std::vector<wxString>{b, a}));
    {
        ScriptedPaths paths;
        paths.Add(a);
        SendMenu(frame, frame->CommandId("project/open")); // a saved project goes without a question
    }
    // Opening a moves its entry to the top instead of listing it twice.
    EXPECT_EQ(frame->RecentProjects(), (std::vector<wxString>{a, b}));
    EXPECT_EQ(FileMenuLabels(frame), FileMenuWith({a, b}));
    // Kept in the user's configuration for the next start.
    wxConfigBase* config = wxConfigBase::Get();
    // Entries are numbered from file1, newest first, in the same order as the menu.
    EXPECT_EQ(config->Read("/RecentProjects/file1"), a);
    EXPECT_EQ(config->Read("/RecentProjects/file2"), b);
    EXPECT_EQ(config->Read("/RecentProjects/file3"), "");
}

// Noting p1 to p11 leaves p11 down to p3, as p1 and p2 fall off the end. Noting p5 again moves it
// to the top, the other eight keep their order, and the count stays at nine.
TEST_F(RecentProjects, TheListHoldsTheLastNine)
{
    std::vector<wxString> noted;
    for (int n = 1; n <= 11; ++n) {
        noted.insert(noted.begin(), wxString::Format("/projects/p%d.pro++", n));
        // No files are written for these paths: noting a project lists its path without opening
        // it.
        frame->NoteRecentProject(noted.front());
    }
    frame->NoteRecentProject("/projects/p5.pro++"); // again: moves to the top, not twice
    const std::vector<wxString> expected = {"/projects/p5.pro++", "/projects/p11.pro++", "/projects/p10.pro++",
                                            "/projects/p9.pro++", "/projects/p8.pro++",  "/projects/p7.pro++",
                                            "/projects/p6.pro++", "/projects/p4.pro++",  "/projects/p3.pro++"};
    EXPECT_EQ(frame->RecentProjects(), expected);
    EXPECT_EQ(FileMenuLabels(frame), FileMenuWith(expected));
}

// Saves a project, empties the window with New, and picks the list's first entry; the dataset and
// the project's file name must both come back.
TEST_F(RecentProjects, AProjectReopensFromTheList)
{
    ScratchDir dir;
    const wxString path = dir.File("well.pro++");
    frame->GetProject().Add(MakeDataset("Scorpio E1", {{"DEPT", RowNumbers(3)}, {"GR", RowNumbers(3, 10)}}));
    {
        ScriptedPaths paths;
        paths.Add(path);
        SendMenu(frame, frame->CommandId("project/save-as"));
    }
    SendMenu(frame, frame->CommandId("project/new")); // a saved project goes without a question
    // Without this check, a dataset left over from before New could pass for the reopened one.
    ASSERT_TRUE(frame->GetProject().datasets.empty());

    // Entry 0 is the newest, here the project just saved.
    SendMenu(frame, MainFrame::RecentProjectId(0)); // a saved project goes without a question
    ASSERT_EQ(frame->GetProject().datasets.size(), 1u);
    EXPECT_EQ(frame->GetProject().datasets[0].GetName(), "Scorpio E1");
    EXPECT_EQ(frame->GetProject().File(), path);
    // Saving and reopening the same path makes one entry, not two.
    EXPECT_EQ(frame->RecentProjects(), std::vector<wxString>{path});
}

TEST_F(RecentProjects, AProjectNamedOnTheCommandLineOpensWithoutAQuestion)
{
    ScratchDir dir;
    const wxString path = dir.File("well.pro++");
    frame->GetProject().Add(MakeDataset("Scorpio E1", {{"DEPT", RowNumbers(3)}}));
    {
        ScriptedPaths paths;
        paths.Add(path);
        SendMenu(frame, frame->CommandId("project/save-as"));
    }
    // Empties the project, so that the dataset found below can only come from the file.
    frame->ResetProject();
    // Expects no dialogs at all: one that opens while the hook lives fails the test instead of
    // waiting for a user.
    wxTestingModalHook noDialog;
    frame->OpenProjectFile(path);
    noDialog.CheckUnmetExpectations();
    ASSERT_EQ(frame->GetProject().datasets.size(), 1u);
    EXPECT_EQ(frame->RecentProjects(), std::vector<wxString>{path});
}

TEST_F(RecentProjects, AMissingProjectIsTakenOffTheListWithAMessage)
{
    ScratchDir dir;
    // The test writes neither file. Only the entry that is picked gets looked for, so this one
    // stays listed although it does not exist either.
    const wxString kept = dir.File("kept.pro++");
    const wxString gone = dir.File("gone.pro++");
    frame->NoteRecentProject(kept);
    // Noted last, which makes it entry 0, the one picked below.
    frame->NoteRecentProject(gone);
    // Answers the expected box and fails if none appears or if its text differs.
    wxTEST_DIALOG(SendMenu(frame, MainFrame::RecentProjectId(0)),
                  ExpectMessage("Cannot find " + gone + "\nIt is removed from the recent projects.", "Tovrel++"));
    EXPECT_EQ(frame->RecentProjects(), std::vector<wxString>{kept});
    EXPECT_EQ(FileMenuLabels(frame), FileMenuWith({kept}));
    // The removal reaches the stored list too, where the remaining project now comes first.
    EXPECT_EQ(wxConfigBase::Get()->Read("/RecentProjects/file1"), kept);
    EXPECT_EQ(wxConfigBase::Get()->Read("/RecentProjects/file2"), "");
    // The failed open must not have loaded anything.
    EXPECT_TRUE(frame->GetProject().datasets.empty());
}
