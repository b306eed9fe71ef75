// The project-file commands in the main window: New, Open, Save and Save As
// Project, and the exit prompt, with the files they leave behind.
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/panel.h>

#include "archive_test_util.h"
#include "common/log_collector.h"
#include "project/project_changes.h"
#include "support/plot_builder.h"
#include "project/project_archive.h"
#include "support/gui_test.h"

namespace {

// Drives the main window through its menu commands and Close, then checks the tree, the choices,
// the title and the files on disk. File dialogs take their answers from the queue in paths and
// record each request; message dialogs are met by the expectation classes, which check the text
// and press a button. The sample comes in by AddSample, which leaves a modified project without a
// file, or from an opened archive, which leaves an unmodified one with a file. That difference
// decides whether a question comes and whether Save needs a name.
const char* const kWildcard = "Tovrel++ Project File|*.pro++";

// The exit question, with Yes, No and Cancel.
class ExpectExitQuestion : public wxExpectModalBase<wxMessageDialog, ExpectExitQuestion> {
public:
    explicit ExpectExitQuestion(int answer) : answer_(answer) {}

protected:
    // Called in place of showing the dialog; the value returned is what the window's code gets
    // from ShowModal.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "Do you want to save existing project and exit Tovrel++?");
        EXPECT_EQ(dialog->GetCaption(), "Tovrel++");
        // The mask leaves out icon and other style bits, so only the presence of the three buttons
        // is checked.
        EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
        return answer_;
    }

private:
    int answer_;
};

// "Save changes to NAME?" with Save, Don't Save and Cancel, answered.
class ExpectSaveQuestion : public wxExpectModalBase<wxMessageDialog, ExpectSaveQuestion> {
public:
    ExpectSaveQuestion(const wxString& name, int answer) : name_(name), answer_(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "Save changes to " + name_ + "?");
        EXPECT_EQ(dialog->GetCaption(), "Tovrel++");
        EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
        // The buttons carry new labels but keep their ids: a test answers wxID_YES for Save and
        // wxID_NO for Don't Save.
        EXPECT_EQ(dialog->GetYesLabel(), "Save");
        EXPECT_EQ(dialog->GetNoLabel(), "Don't Save");
        EXPECT_EQ(dialog->GetCancelLabel(), "Cancel");
        return answer_;
    }

private:
    wxString name_;
    int answer_;
};

// The message of a failed save, which names the member that could not be
// written after `start`.
class ExpectFailedSave : public wxExpectModalBase<wxMessageDialog, ExpectFailedSave> {
public:
    explicit ExpectFailedSave(const wxString& start) : start_(start) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        // Only the start and the end are compared, which leaves open the name of the member that
        // met the size limit.
        EXPECT_TRUE(dialog->GetMessage().StartsWith(start_)) << dialog->GetMessage();
        EXPECT_TRUE(dialog->GetMessage().EndsWith(" could not be written.")) << dialog->GetMessage();
        EXPECT_EQ(dialog->GetCaption(), "Tovrel++");
        return wxID_OK;
    }

private:
    wxString start_;
};

// Runs `act`, failing the test if it shows any modal dialog.
void WithoutDialog(const std::function<void()>& act)
{
    // The hook is given no expectation, so a modal dialog becomes a test failure instead of
    // waiting for a user who is not there.
    wxTestingModalHook hook;
    act();
    hook.CheckUnmetExpectations();
}

// Each test starts with a new frame and two empty folders, one for archives and one that serves as
// the system's temporary folder.
class ProjectCommands : public FrameTest {
protected:
    Project& project() { return frame->GetProject(); }
    wxString Archive() const { return scratch.File("well.pro++"); }
    // Datasets and templates go in before the plots that refer to them, and the summary expects
    // the bindings to hold afterwards. The project is then modified and has no file, so its title
    // reads "Untitled*".
    void AddSample()
    {
        Project sample = SampleProject();
        for (LasData& dataset : sample.datasets)
            frame->GetProject().Add(dataset);
        for (PlotTemplate& plotTemplate : sample.templates)
            frame->GetProject().Add(plotTemplate);
        for (LogPlot& plot : sample.plots)
            frame->GetProject().Add(plot);
    }
    // What the user sees of the project: the tree's folders, the plot
    // page's choices, and each plot's binding.
    std::vector<wxString> Summary()
    {
        std::vector<wxString> lines;
        wxTreeCtrl* tree = ProjectTree();
        for (const wxTreeItemId& folder : Children(tree, tree->GetRootItem())) {
            wxString line = tree->GetItemText(folder) + ":";
            for (const wxString& label : ChildLabels(tree, folder))
                line << " " << label;
            lines.push_back(line);
        }
        for (const char* name : {"datasetChoice", "templateChoice"}) {
            wxString line = wxString(name) + ":";
            for (const wxString& entry : FindIn<wxChoice>(frame, name)->GetStrings())
                line << " " << entry;
            lines.push_back(line);
        }
        // Bindings are shown as list positions, with -1 for none: P2 on B without a template reads
        // "P2 -> 1 -1".
        for (const LogPlot& plot : project().plots)
            lines.push_back(wxString::Format("%s -> %d %d", plot.name, DatasetIndexOf(project(), plot), TemplateIndexOf(project(), plot)));
        return lines;
    }
    // Labels are joined by spaces, and "C well" is one of them, so "A B C well" stands for three
    // datasets.
    const std::vector<wxString> kSampleSummary = {
        "ASCI File: A B C well", "Template: T1 T2", "Log Plot: P1 P2 P3",
        "datasetChoice: A B C well", "templateChoice: T1 T2",
        "P1 -> 2 1", "P2 -> 1 -1", "P3 -> 0 0"};
    const std::vector<wxString> kEmptySummary = {"ASCI File:", "Template:", "Log Plot:", "datasetChoice:", "templateChoice:"};

    // Opens `path`, answering Yes to the question that comes when the
    // project has unsaved changes.
    void Open(const wxString& path)
    {
        // Queued first, because the command asks for the path while it runs.
        paths.Add(path);
        if (!project().IsModified()) {
            WithoutDialog([&] { SendMenu(frame, frame->CommandId("project/open")); });
            return;
        }
        // Don't Save throws the changes away, so tests that open one archive after another do not
        // write to the earlier one.
        wxTEST_DIALOG(SendMenu(frame, frame->CommandId("project/open")), ExpectSaveQuestion(ProjectName(), wxID_NO));
    }
    // The project's name in the question before closing unsaved work.
    wxString ProjectName()
    {
        // The name is that of the file without folder and extension, "well" for well.pro++.
        return project().File().empty() ? wxString("Untitled") : wxFileName(project().File()).GetName();
    }
    void ExpectAsked(std::size_t request, const wxString& message, bool save)
    {
        // Requests count from 0 in the order the dialogs were asked for. This check ends the
        // helper early if the dialog never came, before the list is indexed.
        ASSERT_LT(request, paths.Requests().size());
        const FileRequest& asked = paths.Requests()[request];
        EXPECT_EQ(asked.message, message);
        EXPECT_EQ(asked.wildcard, FileWildcard(kWildcard, save));
        EXPECT_EQ(asked.save, save);
        EXPECT_EQ(asked.parent, frame);
    }
    // Nothing is left in the system's temporary folder, and nothing was
    // made in the working folder.
    void ExpectNoTemporaryFolder()
    {
        EXPECT_TRUE(tmp.Names().empty());
        // These are relative names, so they are looked up in the working folder of the test
        // program.
        EXPECT_FALSE(wxDirExists("Temp"));
        EXPECT_FALSE(wxDirExists("Data"));
    }

    ScratchDir scratch;
    // Kept apart from scratch, so that a listing of scratch shows just the archives.
    ScratchDir tmp;
    ScopedTmpdir tmpdir{tmp.Path()};
    ScriptedPaths paths;
};

} // namespace

TEST_F(ProjectCommands, NewProjectCancelKeepsEveryItemAndDontSaveEmptiesTheProject)
{
    AddSample();
    // Cancel comes first, on the same project, so the second question also shows that the work was
    // still held to be unsaved.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("project/new")), ExpectSaveQuestion("Untitled", wxID_CANCEL));
    EXPECT_EQ(Summary(), kSampleSummary);

    // Leaves the welcome page, so that finding it shown at the end proves that New Project brought
    // it back.
    frame->ShowPage(ItemKind::Dataset);
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("project/new")),
                  ExpectSaveQuestion("Untitled", wxID_NO));
    EXPECT_EQ(Summary(), kEmptySummary);
    EXPECT_TRUE(project().datasets.empty() && project().templates.empty() && project().plots.empty());
    EXPECT_TRUE(FindIn<wxPanel>(frame, "welcomePage")->IsShown());
}

TEST_F(ProjectCommands, SaveAsRemembersTheFileSoSaveWritesWithoutADialog)
{
    AddSample();
    EXPECT_EQ(frame->GetTitle(), "Untitled* - Tovrel ++");
    paths.Add(Archive());
    WithoutDialog([&] { SendMenu(frame, frame->CommandId("project/save-as")); });
    ExpectAsked(0, "Save Project As", true);
    // The path is now the project's file, which lets the later Save go without a dialog.
    EXPECT_EQ(project().File(), Archive());
    EXPECT_EQ(frame->GetTitle(), "well - Tovrel ++");
    EXPECT_EQ(MemberNames(ReadZip(Archive())),
              (std::vector<wxString>{"ASCI/", "ASCI/1.las", "ASCI/2.las", "ASCI/3.las", "asci.ini", "TEMPLATE/",
                                     "TEMPLATE/1.template", "TEMPLATE/2.template", "template.ini", "PLOT/",
                                     "PLOT/1.plot", "PLOT/2.plot", "PLOT/3.plot", "plot.ini"}));

    // A change made through Do marks the project as modified, which the star in the title shows.
    frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Dataset, 0, "Renamed"));
    EXPECT_EQ(frame->GetTitle(), "well* - Tovrel ++");
    WithoutDialog([&] { SendMenu(frame, frame->CommandId("project/save")); });
    // Still the one request from Save As: Save asked for no path.
    EXPECT_EQ(paths.Requests().size(), 1u);
    EXPECT_EQ(frame->GetTitle(), "well - Tovrel ++");
    EXPECT_EQ(ReadProject(Archive()).datasets[0].GetName(), "Renamed");
    // The second save replaced the archive and left no other file beside it.
    EXPECT_EQ(scratch.Names(), (std::vector<wxString>{"well.pro++"}));
    ExpectNoTemporaryFolder();
}

TEST_F(ProjectCommands, AFailedSaveAsKeepsTheProjectsFile)
{
    AddSample();
    paths.Add(scratch.File("no/such/folder/x.pro++"));
    {
        LogCollector log;
        wxTEST_DIALOG(SendMenu(frame, frame->CommandId("project/save-as")),
                      ExpectMessage("The project could not be saved to \"" + scratch.File("no/such/folder/x.pro++") +
                                        "\". Cannot write \"" + scratch.File("no/such/folder/x.pro++") +
                                        "\": No such file or directory.",
                                    "Tovrel++"));
    }
    // The path is taken over only when the save worked. Otherwise the next Save would go to a file
    // that cannot be written, without asking.
    EXPECT_TRUE(project().File().empty());
    EXPECT_EQ(frame->GetTitle(), "Untitled* - Tovrel ++");
}

TEST_F(ProjectCommands, AnOpenedProjectIsSavedToItsFileWithoutAQuestion)
{
    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    Open(Archive());
    ExpectAsked(0, "Open Project", false);
    EXPECT_EQ(Summary(), kSampleSummary);
    EXPECT_EQ(project().File(), Archive());
    EXPECT_TRUE(FindIn<wxPanel>(frame, "welcomePage")->IsShown());

    frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Dataset, 0, "Renamed"));
    WithoutDialog([&] { SendMenu(frame, frame->CommandId("project/save")); });
    // The one request is that of Open; the file it named is the target of Save.
    EXPECT_EQ(paths.Requests().size(), 1u);
    EXPECT_EQ(ReadProject(Archive()).datasets[0].GetName(), "Renamed");
    ExpectNoTemporaryFolder();
}

// The file dialog tells a name that names no file before any question, so
// the project in the window is kept.
TEST_F(ProjectCommands, OpeningAMissingArchiveIsToldAndKeepsTheProject)
{
    AddSample();
    const wxString missing = scratch.File("missing.pro++");
    paths.Add(missing);
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("project/open")), ExpectMessage("Cannot find " + missing, "Tovrel++"));
    EXPECT_EQ(Summary(), kSampleSummary);
    EXPECT_TRUE(project().File().empty());

    WithoutDialog([&] { SendMenu(frame, frame->CommandId("project/save")); }); // the scripted dialog is cancelled
    // Request 0 was the Open dialog. The failed open gave the project no file, so Save has to ask
    // for a name as Save As does.
    ExpectAsked(1, "Save Project As", true);
    EXPECT_TRUE(scratch.Names().empty());
    ExpectNoTemporaryFolder();
}

TEST_F(ProjectCommands, CancelAtTheExitPromptKeepsTheWindowAndTheProject)
{
    AddSample();
    // Starts as the opposite of what is expected, so the check below cannot pass unless Close ran
    // and gave its answer.
    bool closed = true;
    wxTEST_DIALOG(closed = frame->Close(), ExpectExitQuestion(wxID_CANCEL));
    EXPECT_FALSE(closed);
    // The menu command hands back no result, so what follows looks at whether the frame is due to
    // be destroyed.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("app/quit")), ExpectExitQuestion(wxID_CANCEL));
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(Summary(), kSampleSummary);
}

TEST_F(ProjectCommands, YesOnANeverSavedProjectAsksForANameAndCancellingKeepsTheWindowOpen)
{
    AddSample();
    bool closed = true;
    // No path was queued, so the file dialog after Yes counts as cancelled. Nothing was saved, and
    // closing now would lose the work.
    wxTEST_DIALOG(closed = frame->Close(), ExpectExitQuestion(wxID_YES));
    ExpectAsked(0, "Save Project As", true);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_EQ(Summary(), kSampleSummary);
    EXPECT_TRUE(scratch.Names().empty());
}

TEST_F(ProjectCommands, YesAtTheExitPromptSavesAnOpenedProjectToItsFileAndCloses)
{
    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    Open(Archive());
    // Without a change the window would close without asking, and there would be no prompt to
    // answer.
    frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Plot, 2, "Deep"));
    bool closed = false;
    wxTEST_DIALOG(closed = frame->Close(), ExpectExitQuestion(wxID_YES));
    EXPECT_TRUE(closed);
    // A closed top-level window is destroyed later, from the event loop, so the frame can still be
    // named here.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_EQ(ReadProject(Archive()).plots[2].name, "Deep");
}

TEST_F(ProjectCommands, NoAtTheExitPromptClosesWithoutSaving)
{
    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    const std::string old = ReadBytes(Archive());
    Open(Archive());
    frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Plot, 2, "Deep"));
    bool closed = false;
    wxTEST_DIALOG(closed = frame->Close(), ExpectExitQuestion(wxID_NO));
    EXPECT_TRUE(closed);
    // The bytes are compared, not just the items, so even a save with the same content but new
    // member times could show.
    EXPECT_EQ(ReadBytes(Archive()), old);
}

TEST_F(ProjectCommands, ASaveThatFailsHalfWayKeepsTheOldArchiveSaysWhyAndKeepsTheWindowOpen)
{
    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    const std::string old = ReadBytes(Archive());
    Open(Archive());
    frame->GetWorkspace().MarkChanged(); // something to lose: the exit asks
    bool closed = true;
    {
        // The datasets fit, the templates not.
        FileSizeLimit limit(old.size() / 2);
        // The dialogs are expected in this order: first the exit question, then the message about
        // the failed save.
        wxTEST_DIALOG(closed = frame->Close(), ExpectExitQuestion(wxID_YES),
                      ExpectFailedSave("The project could not be saved to \"" + Archive() + "\". The member "));
    }
    EXPECT_FALSE(closed);
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    // The limit has ended with the block, and the archive must still hold what it held before the
    // attempt.
    EXPECT_EQ(ReadBytes(Archive()), old);
    EXPECT_EQ(scratch.Names(), (std::vector<wxString>{"well.pro++"}));
    EXPECT_EQ(Summary(), kSampleSummary);
    ExpectNoTemporaryFolder();
}

TEST_F(ProjectCommands, AnUnchangedProjectStartsAnewOpensAndClosesWithoutAQuestion)
{
    EXPECT_EQ(frame->GetTitle(), "Tovrel ++");
    // A project that was never touched has nothing to lose, so New Project asks nothing.
    WithoutDialog([&] { SendMenu(frame, frame->CommandId("project/new")); });

    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    Open(Archive()); // unchanged: no question
    EXPECT_EQ(Summary(), kSampleSummary);
    EXPECT_EQ(frame->GetTitle(), "well - Tovrel ++");
    // The open project is replaced by a second reading of the same file, and the summary shows
    // that its items are not doubled.
    Open(Archive());
    EXPECT_EQ(Summary(), kSampleSummary);
    WithoutDialog([&] { SendMenu(frame, frame->CommandId("project/new")); });
    EXPECT_EQ(Summary(), kEmptySummary);
    EXPECT_EQ(frame->GetTitle(), "Tovrel ++");

    bool closed = false;
    // Close asks nothing either, since New Project left an unmodified project behind.
    WithoutDialog([&] { closed = frame->Close(); });
    EXPECT_TRUE(closed);
    ExpectNoTemporaryFolder();
}

// Every kind of change marks the project and brings the questions back.
TEST_F(ProjectCommands, EachKindOfChangeSetsTheStarAndBringsTheQuestionBack)
{
    // Each entry makes one change to the freshly opened sample, by a menu command, a call on the
    // project or the controls on the plot page. The indices fit that sample: three datasets, two
    // templates and three plots.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"import", [&] { frame->ImportLasFiles({Fixture("project/fixtures/road.las")}); }},
        {"rename", [&] { frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Dataset, 0, "Renamed")); }},
        {"duplicate", [&] { frame->GetProject().Do(DuplicateItemChange(frame->GetProject(), ItemKind::Template, 1)); }},
        {"delete", [&] { frame->GetProject().Do(RemoveItemChange(frame->GetProject(), ItemKind::Plot, 0)); }},
        {"new template", [&] { SendMenu(frame, frame->CommandId("template/new")); }},
        {"new log plot", [&] { SendMenu(frame, frame->CommandId("plot/new")); }},
        {"plot binding",
         [&] {
             // Shows P3, which is bound to A at position 0. Choosing position 2, C well, is
             // therefore a real change and not the same binding again.
             ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Plot, 2));
             Choose(FindIn<wxChoice>(frame, "datasetChoice"), 2);
         }},
    };
    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    for (const auto& [kind, change] : changes) {
        SCOPED_TRACE(kind);
        // From the second round on, the project is still modified by the round before. Open
        // answers Don't Save and reads the archive again, so the changes do not build up.
        Open(Archive());
        ASSERT_FALSE(project().IsModified());
        change();
        EXPECT_TRUE(project().IsModified());
        EXPECT_EQ(frame->GetTitle(), "well* - Tovrel ++");
        // Cancel leaves the changed project in the window, ready to be dropped by the next round.
        wxTEST_DIALOG(SendMenu(frame, frame->CommandId("project/new")),
                      ExpectSaveQuestion("well", wxID_CANCEL));
    }
}

TEST_F(ProjectCommands, YesThenCancellingTheFileDialogKeepsTheWindowAndTheStar)
{
    AddSample();
    bool closed = true;
    wxTEST_DIALOG(closed = frame->Close(), ExpectExitQuestion(wxID_YES));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(frame->IsShown());
    // The star must outlast the cancelled save, or the next attempt to close would not ask.
    EXPECT_EQ(frame->GetTitle(), "Untitled* - Tovrel ++");
    EXPECT_TRUE(project().IsModified());
}

// Save at the question writes the project to its file before it goes, for
// New Project as for Open Recent.
TEST_F(ProjectCommands, SaveAtTheQuestionKeepsTheWorkBeforeTheProjectGoes)
{
    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    Open(Archive());
    frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Dataset, 0, "Renamed"));
    // Only the question is expected: the project has a file, so Save writes there without a file
    // dialog, and the project is emptied afterwards.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("project/new")),
                  ExpectSaveQuestion("well", wxID_YES));
    EXPECT_EQ(Summary(), kEmptySummary);
    EXPECT_EQ(ReadProject(Archive()).datasets[0].GetName(), "Renamed");

    Open(Archive());
    frame->GetProject().Do(RenameItemChange(frame->GetProject(), ItemKind::Dataset, 0, "Again"));
    // Puts the archive on the recent list, so that entry 0 used below leads to it.
    frame->NoteRecentProject(Archive());
    wxTEST_DIALOG(SendMenu(frame, MainFrame::RecentProjectId(0)),
                  ExpectSaveQuestion("well", wxID_YES));
    // Saving and reopening use the same file, so the order shows: had the archive been read before
    // the save, the name would still be "Renamed".
    EXPECT_EQ(project().datasets[0].GetName(), "Again") << "reopened after the save";
    EXPECT_FALSE(project().IsModified());
}
