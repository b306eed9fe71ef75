// The Template menu's commands and the template page's Save and Save As,
// driven through the main window as a user gives them.
#include <deque>

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>

#include "support/gui_test.h"
#include "template/template_picker_dialog.h"
#include "template/template_editor.h"
#include "template_test_util.h"

namespace {

// Runs the template commands through the main window and checks the project, its tree, the
// template choice and the written files. A dialog hook answers modal boxes from a queue, and
// scripted paths answer the file selections, so a test lays down its answers before it sends the
// menu command or presses the button. After the command the test compares what the dialogs showed
// with what was expected and looks at what the project now holds. The hook checks at its
// destruction that its queue is used up, which is why many tests hold it in a narrow block around
// one command.
std::vector<wxString> Strings(const wxArrayString& array)
{
    return std::vector<wxString>(array.begin(), array.end());
}

// Answers every modal dialog from a script and records what each showed. A
// dialog the script does not expect fails the test and is cancelled, so a
// wrong path never blocks the test on a modal box.
class ScriptedDialogs : public wxModalDialogHook {
public:
    // Registering puts this hook ahead of those registered before it, so the newest script is the
    // first asked. The base class's destructor takes it out again.
    ScriptedDialogs() { Register(); }
    // Steps left over mean the program asked less than the test expected. Without this check a
    // question that was dropped would pass unnoticed.
    ~ScriptedDialogs() override { EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog(s) never shown"; }

    // The next message box is answered with `answer` (wxID_OK, wxID_YES, wxID_NO).
    void Message(int answer) { steps_.push_back({false, answer, -1}); }
    // The next template picker gets entry `index` chosen (-1: none) and is
    // closed with `button`.
    void Picker(int index, int button = wxID_OK) { steps_.push_back({true, button, index}); }

    struct ShownBox {
        wxString text;
        wxString caption;
    };
    std::vector<ShownBox> messages;
    std::vector<wxString> pickerEntries;

protected:
    // Runs before a modal dialog opens. Returning something other than wxID_NONE makes that value
    // the result of ShowModal and the window does not appear, so the calling code goes on as if
    // the user had answered. One step is taken from the queue per dialog, and a step of the wrong
    // kind is used up too.
    int Enter(wxDialog* dialog) override
    {
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog->GetTitle();
            return wxID_CANCEL;
        }
        const Step step = steps_.front();
        steps_.pop_front();
        // A message box that meets a picker step falls through to the mismatch below, where the
        // cast to the picker gives null.
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog); box && !step.picker) {
            messages.push_back({box->GetMessage(), box->GetCaption()});
            return step.answer;
        }
        auto* picker = dynamic_cast<TemplatePickerDialog*>(dialog);
        if (picker == nullptr || !step.picker) {
            ADD_FAILURE() << "another dialog than scripted: " << dialog->GetTitle();
            return wxID_CANCEL;
        }
        auto* choice = FindIn<wxChoice>(picker, "nameChoice");
        pickerEntries = Strings(choice->GetStrings());
        // An index of -1 or one beyond the entries leaves the picker's selection as the program
        // set it. SetSelection sends no event, so the program has to read the choice after the
        // dialog closes.
        if (step.index >= 0 && step.index < static_cast<int>(choice->GetCount()))
            choice->SetSelection(step.index);
        return step.answer;
    }
    void Exit(wxDialog*) override {}

private:
    // The fields are filled in this order by the brace lists in Message and Picker, so a change of
    // order must be made there as well. A message step carries index -1, which is not read.
    struct Step {
        bool picker;
        int answer;
        int index;
    };
    // First in, first answered: steps must be added in the order the dialogs will appear.
    std::deque<Step> steps_;
};

class TemplateCommands : public FrameTest {
protected:
    // Reads the second child of the project tree's root, the node that holds the templates; at()
    // throws if the tree has fewer nodes.
    std::vector<wxString> TemplateLabels()
    {
        wxTreeCtrl* tree = ProjectTree();
        return ChildLabels(tree, Children(tree, tree->GetRootItem()).at(1));
    }
    std::vector<wxString> TemplateChoice() { return Strings(FindIn<wxChoice>(frame, "templateChoice")->GetStrings()); }
    // The scripted path lives for this one command, so tests with their own ScriptedPaths call
    // Import before creating it.
    void Import(const wxString& path)
    {
        ScriptedPaths paths;
        paths.Add(path);
        SendMenu(frame, frame->CommandId("template/import"));
    }
    TemplateEditor* Editor()
    {
        for (wxWindow* child : FindIn<wxPanel>(frame, "templatePage")->GetChildren())
            if (auto* editor = dynamic_cast<TemplateEditor*>(child))
                return editor;
        ADD_FAILURE() << "no template editor";
        return nullptr;
    }
    const std::vector<PlotTemplate>& Templates() { return frame->GetProject().templates; }
};

} // namespace

TEST_F(TemplateCommands, NewTemplateReadsTheDefaultFileWithoutAMessage)
{
    {
        ScriptedDialogs dialogs; // none expected
        SendMenu(frame, frame->CommandId("template/new"));
    }
    EXPECT_EQ(TemplateLabels(), std::vector<wxString>{"New Template"});
    EXPECT_EQ(TemplateChoice(), std::vector<wxString>{"New Template"});
    ASSERT_EQ(Templates().size(), 1u);
    const PlotTemplate& t = Templates()[0];
    EXPECT_EQ(t.GetName(), "New Template");
    EXPECT_TRUE(t.Loaded);
    EXPECT_EQ(t.AxisY, "DEPT");
    EXPECT_EQ(t.Tracks.size(), 4u);
    EXPECT_NE(t.GetId(), ItemId::None);
    EXPECT_TRUE(NodeOf(ItemKind::Template, 0).IsOk());
}

TEST_F(TemplateCommands, NewTemplateFromAnotherFolderReadsTheDefaultFileBesideTheProgram)
{
    // The working folder's "data" is a link to the resources; step aside.
    const wxString here = wxGetCwd();
    ScratchDir elsewhere;
    wxSetWorkingDirectory(elsewhere.File(""));
    {
        // A testing hook given no expectations reports a failure for a dialog that opens.
        wxTestingModalHook noDialog;
        SendMenu(frame, frame->CommandId("template/new"));
    }
    // The working folder belongs to the whole process. It is put back before the first ASSERT,
    // whose early return would otherwise leave later tests in the scratch folder.
    wxSetWorkingDirectory(here);
    ASSERT_EQ(Templates().size(), 1u);
    EXPECT_EQ(Templates()[0].GetName(), "New Template");
    EXPECT_TRUE(Templates()[0].Loaded);
    EXPECT_EQ(Templates()[0].Tracks.size(), 4u);
}

TEST_F(TemplateCommands, NewTemplatePrefersTheWorkingFoldersDefaultFile)
{
    const wxString here = wxGetCwd();
    ScratchDir elsewhere;
    wxFileName::Mkdir(elsewhere.File("data"));
    std::string bytes = ReadBytes(wxString(TOVREL_RESOURCES_DIR) + "/data/template.tovrel++");
    // The searched text is 14 characters long and its replacement 12, so the file gets two bytes
    // shorter and the depth column becomes MD. If the shipped file lost this line, find would
    // return npos and replace would throw out_of_range.
    bytes.replace(bytes.find("All.AxisY=DEPT"), 14, "All.AxisY=MD");
    WriteBytes(elsewhere.File("data/template.tovrel++"), bytes);
    wxSetWorkingDirectory(elsewhere.File(""));
    {
        wxTestingModalHook noDialog;
        SendMenu(frame, frame->CommandId("template/new"));
    }
    wxSetWorkingDirectory(here);
    ASSERT_EQ(Templates().size(), 1u);
    EXPECT_EQ(Templates()[0].AxisY, "MD");
}

TEST_F(TemplateCommands, ImportAsksForATemplateFileAndAddsItUnderItsFileName)
{
    ScriptedPaths paths;
    paths.Add(Fixture("template/fixtures/gamma_ray.TEMPLATE"));
    {
        ScriptedDialogs dialogs;
        SendMenu(frame, frame->CommandId("template/import"));
    }
    ASSERT_EQ(paths.Requests().size(), 1u);
    EXPECT_EQ(paths.Requests()[0].message, "Import Template");
    // Exported templates are .template files, the one shipped is a .tovrel++.
    EXPECT_EQ(paths.Requests()[0].wildcard,
              "Tovrel++ Template|*.template;*.TEMPLATE;*.tovrel++;*.TOVREL++|All files|*");
    EXPECT_FALSE(paths.Requests()[0].save);
    EXPECT_EQ(paths.Requests()[0].parent, frame);
    // The folder and the extension are dropped: gamma_ray.TEMPLATE becomes gamma_ray.
    EXPECT_EQ(TemplateLabels(), std::vector<wxString>{"gamma_ray"});
    EXPECT_EQ(TemplateChoice(), std::vector<wxString>{"gamma_ray"});
    ASSERT_EQ(Templates().size(), 1u);
    EXPECT_TRUE(Templates()[0].Loaded);
    ASSERT_EQ(Templates()[0].Tracks.size(), 1u);
    EXPECT_EQ(Templates()[0].Tracks[0].Curves.at(0).NameX, "GR");
}

TEST_F(TemplateCommands, ImportCancelledAddsNothingAndAMissingFileIsTold)
{
    {
        ScriptedDialogs dialogs;
        Import(wxString());
    }
    {
        ScriptedDialogs dialogs;
        dialogs.Message(wxID_OK);
        Import("/nonexistent/x.TEMPLATE");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Cannot find /nonexistent/x.TEMPLATE");
        EXPECT_EQ(dialogs.messages[0].caption, "Tovrel++");
    }
    EXPECT_TRUE(TemplateLabels().empty());
    EXPECT_TRUE(Templates().empty());
}

TEST_F(TemplateCommands, ImportReadsTheShippedDefaultTemplate)
{
    {
        ScriptedDialogs dialogs;
        Import(wxGetCwd() + "/data/template.tovrel++");
    }
    EXPECT_EQ(TemplateLabels(), std::vector<wxString>{"template"});
    ASSERT_EQ(Templates().size(), 1u);
    EXPECT_TRUE(Templates()[0].Loaded);
    EXPECT_EQ(Templates()[0].Tracks.size(), 4u);
}

TEST_F(TemplateCommands, ImportShowsEachProblemOfTheFileInAMessageBox)
{
    // A missing nArea key still counts as loaded and leaves the track without areas. A track count
    // of 2000000000, which the file cannot hold, gives a template with Loaded false and 0 tracks,
    // yet it stays in the project under its file name.
    const struct {
        const char* fixture;
        const char* message;
        bool loaded;
        std::size_t tracks;
    } cases[] = {
        {"missing_narea", "The following keys are missing in the template file:\nTrack1.nArea", true, 1},
        {"huge_track_count",
         "Variable - All.nTrack - asks for 2000000000, more than the file holds. The template was not read "
         "completely.",
         false, 0},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.Message(wxID_OK);
        Import(Fixture(wxString("template/fixtures/") + c.fixture + ".TEMPLATE"));
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.fixture;
        EXPECT_EQ(dialogs.messages[0].text, c.message);
        EXPECT_EQ(dialogs.messages[0].caption, "Message");
        const PlotTemplate& t = Templates().back();
        EXPECT_EQ(t.GetName(), c.fixture);
        EXPECT_EQ(t.Loaded, c.loaded) << c.fixture;
        EXPECT_EQ(t.Tracks.size(), c.tracks) << c.fixture;
    }
    EXPECT_EQ(TemplateLabels(), (std::vector<wxString>{"missing_narea", "huge_track_count"}));
    EXPECT_TRUE(Templates()[0].Tracks[0].Areas.empty());
}

TEST_F(TemplateCommands, ExportWithoutAChoiceAsksToSelectAndWritesNothing)
{
    Import(Fixture("template/fixtures/gamma_ray.TEMPLATE"));
    SendMenu(frame, frame->CommandId("template/new"));
    ScriptedPaths paths;
    {
        ScriptedDialogs dialogs;
        // OK without a choice leads to a second dialog, so two steps are scripted in the order
        // picker, message.
        dialogs.Picker(-1);
        dialogs.Message(wxID_OK);
        SendMenu(frame, frame->CommandId("template/export"));
        EXPECT_EQ(dialogs.pickerEntries, (std::vector<wxString>{"gamma_ray", "New Template"}));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Please select template data!");
        EXPECT_EQ(dialogs.messages[0].caption, "Message");
    }
    {
        ScriptedDialogs dialogs;
        dialogs.Picker(1, wxID_CANCEL); // cancelled: silently nothing
        SendMenu(frame, frame->CommandId("template/export"));
        EXPECT_TRUE(dialogs.messages.empty());
    }
    // No path was queued, and paths spans both runs: neither may get as far as asking for a file.
    EXPECT_TRUE(paths.Requests().empty());
}

TEST_F(TemplateCommands, ExportWritesTheChosenTemplateAndAsksBeforeReplacingAFile)
{
    Import(Fixture("template/fixtures/gamma_ray.TEMPLATE"));
    SendMenu(frame, frame->CommandId("template/new"));
    ScratchDir dir;
    const wxString path = dir.File("out.template");
    ScriptedPaths paths;

    // A new file: no question.
    paths.Add(path);
    {
        ScriptedDialogs dialogs;
        dialogs.Picker(0);
        SendMenu(frame, frame->CommandId("template/export"));
    }
    ASSERT_EQ(paths.Requests().size(), 1u);
    EXPECT_EQ(paths.Requests()[0].message, "Save Template As");
    EXPECT_EQ(paths.Requests()[0].wildcard, "Tovrel++ Template|*.template;*.TEMPLATE");
    EXPECT_TRUE(paths.Requests()[0].save);
    // Compared byte for byte, so reading and writing must keep the order and the text form of what
    // the fixture holds.
    EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture("template/fixtures/gamma_ray.TEMPLATE")));

    // An existing file: No leaves it untouched, Yes replaces it.
    for (const int answer : {wxID_NO, wxID_YES}) {
        paths.Add(path);
        ScriptedDialogs dialogs;
        dialogs.Picker(1);
        dialogs.Message(answer);
        SendMenu(frame, frame->CommandId("template/export"));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "File already exists. Overwrite file?");
        EXPECT_EQ(dialogs.messages[0].caption, "Tovrel++");
        // The file from the first export is still there. No must leave gamma_ray's bytes in it;
        // the Yes turn then exports entry 1, New Template, whose bytes equal the shipped default
        // file it was read from.
        const std::string expected = ReadBytes(answer == wxID_NO ? Fixture("template/fixtures/gamma_ray.TEMPLATE")
                                                                 : wxString(TOVREL_RESOURCES_DIR) +
                                                                       "/data/template.tovrel++");
        EXPECT_EQ(ReadBytes(path), expected) << (answer == wxID_NO ? "No" : "Yes");
    }
    EXPECT_EQ(dir.Names(), std::vector<wxString>{"out.template"});
}

TEST_F(TemplateCommands, SaveCopiesTheEditedTemplateIntoTheProjectKeepingItsTreeName)
{
    Import(Fixture("template/fixtures/gamma_ray.TEMPLATE"));
    // Without a current template, Save does nothing.
    Click(FindChildIn<wxButton>(FindIn<wxPanel>(frame, "templatePage"), "saveTemplateButton"));

    const ItemId id = Templates()[0].GetId();
    frame->GetWorkspace().SetShown(ItemKind::Template, 0);
    PlotTemplate edited = DistinctTemplate();
    // A name other than the tree's, to show that Save does not take the name from the edited copy.
    edited.SetName("old name");
    edited.Loaded = true;
    Editor()->SetEditedTemplate(edited);
    Click(FindChildIn<wxButton>(FindIn<wxPanel>(frame, "templatePage"), "saveTemplateButton"));

    ASSERT_EQ(Templates().size(), 1u);
    ExpectSameStoredFields(Templates()[0], DistinctTemplate());
    EXPECT_EQ(Templates()[0].GetName(), "gamma_ray");
    EXPECT_EQ(TemplateLabels(), std::vector<wxString>{"gamma_ray"});
    EXPECT_EQ(Templates()[0].GetId(), id);
    EXPECT_EQ(NodeOf(ItemKind::Template, 0),
              Children(ProjectTree(), Children(ProjectTree(), ProjectTree()->GetRootItem())[1])[0]);
}

TEST_F(TemplateCommands, SaveAsWritesTheTemplateAsStoredInTheProject)
{
    Import(Fixture("template/fixtures/gamma_ray.TEMPLATE"));
    ScratchDir dir;
    const wxString path = dir.File("saved.template");
    ScriptedPaths paths;
    // Used by the later click. The first one, with no template shown, must not take it.
    paths.Add(path);
    Click(FindChildIn<wxButton>(FindIn<wxPanel>(frame, "templatePage"), "saveTemplateAsButton")); // no current template: no question
    EXPECT_TRUE(paths.Requests().empty());

    frame->GetWorkspace().SetShown(ItemKind::Template, 0);
    Editor()->SetEditedTemplate(DistinctTemplate()); // unsaved edits stay out of the file
    {
        ScriptedDialogs dialogs;
        Click(FindChildIn<wxButton>(FindIn<wxPanel>(frame, "templatePage"), "saveTemplateAsButton"));
    }
    ASSERT_EQ(paths.Requests().size(), 1u);
    EXPECT_EQ(paths.Requests()[0].message, "Save Template As");
    EXPECT_EQ(paths.Requests()[0].wildcard, "Tovrel++ Template|*.template;*.TEMPLATE");
    EXPECT_TRUE(paths.Requests()[0].save);
    EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture("template/fixtures/gamma_ray.TEMPLATE")));

    // The path now exists from the first save, so this time the overwrite question comes and is
    // answered No.
    paths.Add(path);
    ScriptedDialogs dialogs;
    dialogs.Message(wxID_NO);
    Click(FindChildIn<wxButton>(FindIn<wxPanel>(frame, "templatePage"), "saveTemplateAsButton"));
    EXPECT_EQ(dialogs.messages.at(0).text, "File already exists. Overwrite file?");
}
