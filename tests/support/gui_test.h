// Support for window tests: a fresh main window per test, controls found by
// their window names within their page or dialog, commands sent the way a
// user gives them, and scripted answers to message boxes, our dialogs, file
// paths and pop-up menus.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/treectrl.h>

#include "app/main_frame.h"
#include "ui/file_prompt.h"

// Every window named `name` below `parent` (not `parent` itself), in its
// own window only: dialogs and other top-level windows owned by it are
// windows of their own and are searched by passing them. With `childrenOnly`
// only the direct children are looked at.
std::vector<wxWindow*> WindowsNamed(wxWindow* parent, const wxString& name, bool childrenOnly);

// The one window named `name` below `parent`, failing the test when there is
// none, more than one, or it is of another type.
template <typename T>
T* FindIn(wxWindow* parent, const wxString& name, bool childrenOnly = false)
{
    const std::vector<wxWindow*> found = WindowsNamed(parent, name, childrenOnly);
    EXPECT_EQ(found.size(), 1u) << found.size() << " windows named " << name << " below "
                                << (parent ? parent->GetName() : wxString("nothing"));
    T* window = found.size() == 1 ? dynamic_cast<T*>(found.front()) : nullptr;
    EXPECT_TRUE(found.size() != 1 || window != nullptr) << name << " is of another type";
    return window;
}

// The one direct child of `parent` named `name` (for names that may repeat
// deeper down).
template <typename T>
T* FindChildIn(wxWindow* parent, const wxString& name)
{
    return FindIn<T>(parent, name, /*childrenOnly*/ true);
}

class wxChoice;

void SendMenu(wxFrame* frame, int id);
void Click(wxButton* button);
// Selects item `index` of the choice and sends the event a user's pick sends.
void Choose(wxChoice* choice, int index);
void ActivateTreeItem(wxTreeCtrl* tree, const wxTreeItemId& item);
void RightClickTreeItem(wxTreeCtrl* tree, const wxTreeItemId& item);
// The children of a tree node, in order.
std::vector<wxTreeItemId> Children(wxTreeCtrl* tree, const wxTreeItemId& parent);
std::vector<wxString> ChildLabels(wxTreeCtrl* tree, const wxTreeItemId& parent);
// Path of a fixture file below tests/.
wxString Fixture(const wxString& relative);

// A message box that must show exactly this text and caption, centred, with
// Yes and No for a question (answered wxID_YES or wxID_NO), else OK alone;
// answers `answer`.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    ExpectMessage(const wxString& message, const wxString& caption, int answer = wxID_OK)
        : message_(message), caption_(caption), answer_(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;

private:
    wxString message_;
    wxString caption_;
    int answer_;
};

// Answers one of our dialogs: `act` sets its controls the way a user would
// and returns the button that closes it.
template <typename Dialog>
class ExpectDialog : public wxExpectModalBase<Dialog, ExpectDialog<Dialog>> {
public:
    explicit ExpectDialog(std::function<int(Dialog*)> act) : act_(std::move(act)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return act_(dialog); }

private:
    std::function<int(Dialog*)> act_;
};

// Answers the program's file-path questions from a queue; records each request.
class ScriptedPaths {
public:
    ScriptedPaths();
    ~ScriptedPaths();
    // The next answer: `path` chosen under filter `filterIndex`.
    void Add(const wxString& path, int filterIndex = 0) { answers_.push_back({{path}, filterIndex}); }
    // The next answer: several files chosen at once.
    void AddMany(std::vector<wxString> paths) { answers_.push_back({std::move(paths), 0}); }
    // The requests as the prompt saw them, their wildcards widened.
    const std::vector<FileRequest>& Requests() const { return requests_; }

private:
    std::deque<FileAnswer> answers_;
    std::vector<FileRequest> requests_;
};

// Records the pop-up menus instead of running their blocking loop.
class RecordedPopups {
public:
    RecordedPopups();
    ~RecordedPopups();
    const std::vector<wxMenu*>& Menus() const { return menus_; }

private:
    std::vector<wxMenu*> menus_;
};

class CurveFamilies;
// The program's shipped curve families, read once, as the program has them
// at start when the user has no file of their own.
const CurveFamilies& ShippedCurveFamilies();

// A fresh main window for each test, with the shipped curve families,
// destroyed afterwards.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    wxTreeCtrl* ProjectTree() { return FindChildIn<wxTreeCtrl>(frame, "projectTree"); }
    // The project tree's node of item `index` of `kind`.
    wxTreeItemId NodeOf(ItemKind kind, int index);

    MainFrame* frame = nullptr;
};
