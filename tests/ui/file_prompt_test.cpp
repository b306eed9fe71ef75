// Daily use of dialogs: wildcards that show a user's files in either letter
// case, the extension a save name without one is given, several files at
// once, a typed name that names no file, and the keyboard in the rename
// dialog, the calculator and the help.
#include <typeinfo>

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "support/files.h"
#include "support/gui_test.h"
#include "calc/calculator_dialog.h"
#include "template/template_picker_dialog.h"
#include "project/rename_dialog.h"
#include "ui/help_dialog.h"

namespace {

// The patterns of filter `filter` of a dialog's wildcard.
wxArrayString Patterns(const wxString& wildcard, std::size_t filter)
{
    // A wildcard is a flat list of label|patterns pairs, so the patterns of filter n are part
    // 2n+1. "JPEG|*.JPG;*.JPEG|All files|*" gives four parts: filter 0 reads part 1, filter 1
    // reads part 3, and filter 2 would need part 5 and gets an empty array. The '\0' turns off the
    // escape character of wxSplit, so a backslash stays an ordinary character.
    const wxArrayString parts = wxSplit(wildcard, '|', '\0');
    return 2 * filter + 1 < parts.size() ? wxSplit(parts[2 * filter + 1], ';', '\0') : wxArrayString();
}

bool AnyMatches(const wxArrayString& patterns, const wxString& name)
{
    // wxMatchWild tells upper from lower case, so a filter must carry a pattern for each case to
    // pass. An empty list matches nothing.
    for (const wxString& pattern : patterns)
        if (wxMatchWild(pattern, name))
            return true;
    return false;
}

} // namespace

TEST(FileWildcard, EachFilterMatchesBothLetterCasesAndOpenDialogsEndWithAllFiles)
{
    // The program's wildcards as its commands write them, and the extension
    // each is for.
    const struct {
        const char* wildcard;
        const char* extension;
    } cases[] = {
        {"Las File|*.LAS", "las"},
        {"LAS File|*.LAS", "las"},
        {"Tovrel++ Template|*.TEMPLATE", "template"},
        {"Tovrel++ Template|*.template", "template"},
        {"Tovrel++ Formula File|*.FORMULA", "formula"},
        {"Tovrel++ Project|*.pro++", "pro++"},
        {"JPEG|*.JPG;*.JPEG", "jpg"},
    };
    for (const auto& c : cases) {
        // Each wildcard is tried for opening and for saving, because only the open form may gain
        // the filter for all files.
        for (const bool save : {false, true}) {
            SCOPED_TRACE(wxString(c.wildcard) + (save ? " save" : " open"));
            const wxString shown = FileWildcard(c.wildcard, save);
            EXPECT_TRUE(shown.StartsWith(wxString(c.wildcard).BeforeFirst('|') + "|")) << "the label is kept";
            const wxArrayString patterns = Patterns(shown, 0);
            // The same name in both cases: "las" gives x.las and x.LAS, and filter 0 alone must
            // show both.
            for (const wxString& name : {"x." + wxString(c.extension).Lower(), "x." + wxString(c.extension).Upper()})
                EXPECT_TRUE(AnyMatches(patterns, name)) << shown << " hides " << name;
            EXPECT_FALSE(AnyMatches(patterns, "x.txt")) << shown;
            // One comparison covers both directions: an open wildcard must end with the extra
            // filter and a save wildcard must not.
            EXPECT_EQ(shown.EndsWith("|All files|*"), !save) << shown;
            if (!save) {
                EXPECT_TRUE(AnyMatches(Patterns(shown, 1), "notes.txt"));
            }
        }
    }
}

TEST(FileWildcard, ASaveNameWithoutExtensionGetsTheChosenFiltersFirstPattern)
{
    // The filter number counts label and pattern pairs from 0, so 2 picks PNG here and 7 lies past
    // the end, which leaves the path as it was. The other rows hold the remaining rules: an
    // extension already typed is kept, the dot in the folder "/d.x" does not count as one, the
    // pattern "*" has none to give, and an empty path stays empty.
    const wxString images = "JPEG|*.JPG;*.jpg|BMP|*.BMP;*.bmp|PNG|*.PNG;*.png";
    const struct {
        const char* path;
        const char* wildcard;
        int filter;
        const char* expected;
    } cases[] = {
        {"/d/t1", "Tovrel++ Template|*.template;*.TEMPLATE", 0, "/d/t1.template"},
        {"/d/t1.txt", "Tovrel++ Template|*.template;*.TEMPLATE", 0, "/d/t1.txt"},
        {"/d.x/t1", "LAS File|*.LAS;*.las", 0, "/d.x/t1.LAS"},
        {"/d/plot", images, 2, "/d/plot.PNG"},
        {"/d/plot", images, 7, "/d/plot"},
        {"/d/any", "All files|*", 0, "/d/any"},
        {"", "LAS File|*.LAS", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFilterExtension(c.path, c.wildcard, c.filter), c.expected) << c.path;
}

using FileCommands = FrameTest;

TEST_F(FileCommands, ExportToANameWithoutExtensionWritesItWithTheFiltersExtension)
{
    // The export needs a template to offer; the dialog step below picks it as entry 0.
    frame->GetProject().Add(PlotTemplate());
    ScratchDir dir;
    ScriptedPaths paths;
    // The answer must be queued before the menu command runs, since the command asks for the path
    // while wxTEST_DIALOG is still waiting for it to return.
    paths.Add(dir.File("t1"));
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("template/export")),
                  ExpectDialog<TemplatePickerDialog>([](TemplatePickerDialog* list) {
                      FindIn<wxChoice>(list, "nameChoice")->SetSelection(0);
                      return wxID_OK;
                  }));
    // Comparing the whole folder listing also proves that no file named plain "t1" was left beside
    // it.
    EXPECT_EQ(dir.Names(), std::vector<wxString>{"t1.template"});
}

TEST_F(FileCommands, SeveralLasFilesAreImportedUnderTheBusyCursorWithOneSummary)
{
    ScratchDir dir;
    // The same bytes serve as the first and the last file, with a file that gives no warning
    // between them. The summary must therefore name a.las and c.LAS, skip the middle one and still
    // come as a single message.
    const std::string warned = ReadBytes(Fixture("las/fixtures/missing_well.las"));
    WriteBytes(dir.File("a.las"), warned);
    WriteBytes(dir.File("c.LAS"), warned);
    ScriptedPaths paths;
    paths.AddMany({dir.File("a.las"), Fixture("las/fixtures/markers_any_case.las"), dir.File("c.LAS")});
    std::vector<bool> busy;
    // The busy state can only be seen from inside the import, so it is sampled when a tree folder
    // opens. Skip lets the frame's own handlers for the event run as well.
    ProjectTree()->Bind(wxEVT_TREE_ITEM_EXPANDED, [&busy](wxTreeEvent& event) {
        busy.push_back(wxIsBusy());
        event.Skip();
    });
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/import")),
                  ExpectMessage("a.las:\nWarning! Missing log header section. May causes unexpected results."
                                "\n\nc.LAS:\nWarning! Missing log header section. May causes unexpected results.",
                                "Tovrel++"));
    // One file dialog took all three names; it was not asked once per file.
    ASSERT_EQ(paths.Requests().size(), 1u);
    EXPECT_TRUE(paths.Requests()[0].multiple);
    wxTreeCtrl* tree = ProjectTree();
    // The labels come in the order in which the files were chosen, whether or not a file gave a
    // warning.
    EXPECT_EQ(ChildLabels(tree, Children(tree, tree->GetRootItem())[0]),
              (std::vector<wxString>{"a", "MIXED CASE", "c"}));
    ASSERT_FALSE(busy.empty()) << "the folder opens on the first dataset";
    EXPECT_TRUE(busy.front()) << "the busy cursor is on while the files are imported";
    // The cursor must be back to normal once the command has returned.
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(FileCommands, FilesNamedOnTheCommandLineAreImportedAndAMissingOneIsTold)
{
    ScratchDir dir;
    WriteBytes(dir.File("a.las"), ReadBytes(Fixture("las/fixtures/markers_any_case.las")));
    // Calls the import directly with a list of paths, with no file dialog between. The missing
    // file comes last, and its message must not cost the file before it its place in the project.
    wxTEST_DIALOG(frame->ImportLasFiles({dir.File("a.las"), dir.File("gone.las")}),
                  ExpectMessage("gone.las:\nCannot find the file " + dir.File("gone.las") + ".", "Tovrel++"));
    ASSERT_EQ(frame->GetProject().datasets.size(), 1u);
    EXPECT_EQ(frame->GetProject().datasets[0].GetColumnCount(), 2);
}

TEST_F(FileCommands, TheRenameDialogStartsInNewNameAndEnterConfirms)
{
    RenameDialog* dialog = nullptr;
    // The dialog already exists as a child of the frame, so it is looked up among the top-level
    // windows. The parent check leaves out a rename dialog that belongs to another window.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* rename = dynamic_cast<RenameDialog*>(window); rename && window->GetParent() == frame)
            dialog = rename;
    ASSERT_NE(dialog, nullptr);
    dialog->SetItemName("WELL-1");
    wxWindow* focused = nullptr;
    // A real Return key through the display, as a user presses it.
    dialog->CallAfter([&] {
        // CallAfter queues this until events are handled again, which happens inside ShowModal.
        // The focus is read before the key is sent, because Return closes the dialog and the focus
        // moves away.
        focused = wxWindow::FindFocus();
        wxUIActionSimulator().Char(WXK_RETURN);
    });
    // If the key never arrives, the timer ends the dialog after five seconds with wxID_ABORT. The
    // check of the answer then fails instead of the test hanging in ShowModal.
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
        if (dialog->IsModal())
            dialog->EndModal(wxID_ABORT);
    });
    giveUp.StartOnce(5000);
    const int answer = dialog->ShowModal();
    EXPECT_EQ(focused, FindIn<wxTextCtrl>(dialog, "newNameText"));
    EXPECT_EQ(answer, wxID_OK);
}

TEST_F(FileCommands, EscapeClosesTheCalculatorAndTheHelpWindow)
{
    std::vector<wxDialog*> dialogs;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->GetParent() == frame &&
            (dynamic_cast<CalculatorDialog*>(window) != nullptr || dynamic_cast<HelpDialog*>(window) != nullptr))
            dialogs.push_back(static_cast<wxDialog*>(window));
    // Without this count, a dialog that was not found would be left out of the loop and the test
    // would still pass.
    ASSERT_EQ(dialogs.size(), 2u);
    for (wxDialog* dialog : dialogs) {
        SCOPED_TRACE(typeid(*dialog).name());
        // Queued before ShowModal, so the key is sent once the dialog runs its own event loop.
        dialog->CallAfter([] { wxUIActionSimulator().Char(WXK_ESCAPE); });
        // Declared inside the loop: its destructor stops it, so a timer left from the first dialog
        // can't fire while the second one is open.
        wxTimer giveUp;
        giveUp.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
            if (dialog->IsModal())
                dialog->EndModal(wxID_ABORT);
        });
        giveUp.StartOnce(5000);
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    }
}

// A name typed into an open dialog that names no file is told, and the
// command goes no further (no question, nothing added).
TEST_F(FileCommands, ATypedPathThatDoesNotExistIsTold)
{
    // The folder stays empty, so none of the typed names below can exist.
    ScratchDir dir;
    const struct {
        const char* command;
        int id;
        wxString typed;
    } cases[] = {
        {"Import Las File", frame->CommandId("dataset/import"), dir.File("nowhere.las")},
        {"Open Project", frame->CommandId("project/open"), dir.File("nowhere.pro++")},
        {"Import Template", frame->CommandId("template/import"), dir.File("nowhere.template")},
    };
    for (const auto& c : cases) {
        // A fresh script for each command, so that the count of requests below starts from zero.
        ScriptedPaths paths;
        paths.Add(c.typed);
        wxTEST_DIALOG(SendMenu(frame, c.id), ExpectMessage("Cannot find " + c.typed, "Tovrel++"));
        ASSERT_EQ(paths.Requests().size(), 1u) << c.command;
        // The request is checked by its title, which shows that the menu id opened the dialog
        // meant for it.
        EXPECT_EQ(paths.Requests()[0].message, c.command);
    }
    const Project& project = frame->GetProject();
    EXPECT_TRUE(project.datasets.empty());
    EXPECT_TRUE(project.templates.empty());
    // A project that could not be opened must not enter the list of recent ones either.
    EXPECT_TRUE(frame->RecentProjects().empty());
}

TEST_F(FileCommands, SeveralFilesOfWhichOneIsMissingImportTheOthersAndTellTheMissingOne)
{
    ScratchDir dir;
    WriteBytes(dir.File("a.las"), ReadBytes(Fixture("las/fixtures/markers_any_case.las")));
    ScriptedPaths paths;
    paths.AddMany({dir.File("a.las"), dir.File("gone.las")});
    // The expected message names the missing file alone, and the single dataset afterwards shows
    // that a.las was still imported.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/import")),
                  ExpectMessage("Cannot find " + dir.File("gone.las"), "Tovrel++"));
    ASSERT_EQ(frame->GetProject().datasets.size(), 1u);
}
