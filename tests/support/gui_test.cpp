// Window-test helpers declared in gui_test.h.
#include "support/gui_test.h"

#include <wx/choice.h>

#include "las/curve_families.h"
#include "ui/item_menu.h"

namespace {
// Walks depth first, so a window comes before those inside it, and a match is itself searched for
// more matches. Skipping a top-level child skips everything below it too.
void CollectNamed(wxWindow* parent, const wxString& name, bool childrenOnly,
                  std::vector<wxWindow*>& found)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (child->GetName() == name)
            found.push_back(child);
        if (!childrenOnly)
            CollectNamed(child, name, childrenOnly, found);
    }
}
} // namespace

std::vector<wxWindow*> WindowsNamed(wxWindow* parent, const wxString& name, bool childrenOnly)
{
    std::vector<wxWindow*> found;
    if (parent != nullptr)
        CollectNamed(parent, name, childrenOnly, found);
    return found;
}

void SendMenu(wxFrame* frame, int id)
{
    // ProcessWindowEvent runs the handlers before it returns, so a test can check the effect right
    // after the call.
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void Choose(wxChoice* choice, int index)
{
    // SetSelection sends no event of its own, so one is built by hand. It carries the index as
    // well, for handlers that ask the event and not the control.
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->ProcessWindowEvent(event);
}

void ActivateTreeItem(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
    tree->ProcessWindowEvent(event);
}

void RightClickTreeItem(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    wxTreeEvent event(wxEVT_TREE_ITEM_RIGHT_CLICK, tree, item);
    event.SetPoint(wxPoint(10, 10));
    tree->ProcessWindowEvent(event);
}

std::vector<wxTreeItemId> Children(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    std::vector<wxTreeItemId> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
         child = tree->GetNextChild(parent, cookie))
        children.push_back(child);
    return children;
}

std::vector<wxString> ChildLabels(wxTreeCtrl* tree, const wxTreeItemId& parent)
{
    std::vector<wxString> labels;
    for (const wxTreeItemId& child : Children(tree, parent))
        labels.push_back(tree->GetItemText(child));
    return labels;
}

wxString Fixture(const wxString& relative)
{
    return wxString(TOVREL_TEST_DIR) + "/" + relative;
}

ScriptedPaths::ScriptedPaths()
{
    // The prompt captures this object, so the destructor has to take it out again. Answers are
    // used oldest first: after two calls of Add, the third request gets a default FileAnswer. The
    // request is recorded even then.
    SetFilePrompt([this](const FileRequest& request) {
        requests_.push_back(request);
        if (answers_.empty())
            return FileAnswer();
        FileAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedPaths::~ScriptedPaths()
{
    SetFilePrompt({});
}

const CurveFamilies& ShippedCurveFamilies()
{
    // Read on the first call and shared by later ones, so a message from the reader fails the test
    // that happened to call first.
    static const CurveFamilies families = [] {
        CurveFamilies read;
        read.Read(ShippedFamilyFile(), [](Severity, const wxString& text) { ADD_FAILURE() << text; });
        return read;
    }();
    return families;
}

void FrameTest::SetUp()
{
    frame = new MainFrame(nullptr);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    frame->SetCurveFamilies(ShippedCurveFamilies());
}

void FrameTest::TearDown()
{
    frame->Destroy();
    // Destroy only schedules a top-level window for deletion; handling the pending events here
    // lets it go before the next test makes its own.
    wxTheApp->ProcessPendingEvents();
    frame = nullptr;
}

wxTreeItemId FrameTest::NodeOf(ItemKind kind, int index)
{
    return frame->GetTree().NodeOf(frame->GetProject().IdOf(kind, index));
}

int ExpectMessage::OnInvoked(wxMessageDialog* dialog) const
{
    EXPECT_EQ(dialog->GetMessage().utf8_string(), message_.utf8_string());
    EXPECT_EQ(dialog->GetCaption(), caption_);
    const long style = dialog->GetMessageDialogStyle();
    const bool question = answer_ == wxID_YES || answer_ == wxID_NO;
    // wxYES_NO is two bits, so both must be set: a box with Yes alone does not pass as a question.
    EXPECT_EQ((style & wxYES_NO) == wxYES_NO, question) << message_;
    EXPECT_EQ((style & wxCANCEL) != 0, false) << message_;
    EXPECT_TRUE(style & wxCENTRE) << message_;
    return answer_;
}

RecordedPopups::RecordedPopups()
{
    // Keeps bare pointers and owns no menu: a recorded menu can be looked into only while its
    // creator keeps it alive.
    SetMenuPopup([this](wxWindow*, wxMenu* menu, const wxPoint&) { menus_.push_back(menu); });
}

RecordedPopups::~RecordedPopups()
{
    SetMenuPopup({});
}
