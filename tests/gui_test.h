// Support for window tests: a fresh main window per test, controls found by
// their window names, commands sent the way a user gives them, and scripted
// answers to the program's file-path questions.
#pragma once

#include <deque>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/testing.h>
#include <wx/treectrl.h>

#include "app/main_frame.h"
#include "common/file_prompt.h"

// Finds a window by its name below `parent`, failing the test when it is
// missing or of another type.
template <typename T>
T* Find(wxWindow* parent, const char* name)
{
    T* window = dynamic_cast<T*>(wxWindow::FindWindowByName(name, parent));
    EXPECT_NE(window, nullptr) << "no window named " << name;
    return window;
}

// Finds a window by its name among the direct children of `parent` only,
// for names that repeat deeper down (the template page's Save is
// ID_BUTTON5, and so is the editor's Remove Track inside it).
template <typename T>
T* FindChild(wxWindow* parent, const char* name)
{
    for (wxWindow* child : parent->GetChildren())
        if (child->GetName() == name)
            if (T* window = dynamic_cast<T*>(child))
                return window;
    ADD_FAILURE() << "no child window named " << name;
    return nullptr;
}

void SendMenu(wxFrame* frame, int id);
void Click(wxButton* button);
void ActivateTreeItem(wxTreeCtrl* tree, const wxTreeItemId& item);
void RightClickTreeItem(wxTreeCtrl* tree, const wxTreeItemId& item);
// The children of a tree node, in order.
std::vector<wxTreeItemId> Children(wxTreeCtrl* tree, const wxTreeItemId& parent);
std::vector<wxString> ChildLabels(wxTreeCtrl* tree, const wxTreeItemId& parent);
// Path of a fixture file below tests/.
wxString Fixture(const wxString& relative);

// Answers the program's file-path questions from a queue; records each request.
class ScriptedPaths {
public:
    ScriptedPaths();
    ~ScriptedPaths();
    void Add(const wxString& path) { answers_.push_back(path); }
    const std::vector<FileRequest>& Requests() const { return requests_; }

private:
    std::deque<wxString> answers_;
    std::vector<FileRequest> requests_;
};

// A fresh main window for each test, destroyed afterwards.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    wxTreeCtrl* ProjectTree() { return Find<wxTreeCtrl>(frame, "ID_TREECTRL1"); }

    OrvaneFrame* frame = nullptr;
};
