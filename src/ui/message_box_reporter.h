// The one place where the windows tell the user something in a message box:
// the title and icon follow the report's severity (information: "Message";
// warning and error: "Tovrel++"), and questions carry the program's title.
// Core reports are collected while the work runs and shown, in order, once
// it has ended, so none appears under a busy cursor or halfway through a fill.
#pragma once

#include <utility>
#include <vector>

#include <wx/string.h>

#include "common/reporter.h"

class wxWindow;

// Shows `text` in a box with OK, centred over `parent`.
void ShowReport(wxWindow* parent, Severity severity, const wxString& text);

// Asks a question with Yes and No; true for Yes.
bool AskYesNo(wxWindow* parent, const wxString& question);
// Asks a question with Yes, No and Cancel: wxYES, wxNO or wxCANCEL.
int AskYesNoCancel(wxWindow* parent, const wxString& question);
// "Save changes to NAME?" with Save, Don't Save and Cancel: wxID_YES,
// wxID_NO or wxID_CANCEL.
int AskSaveChanges(wxWindow* parent, const wxString& name);

// For wxApp::OnExceptionInMainLoop, inside the handler of what a command
// let through: a command that ran out of memory (std::bad_alloc) is told in
// an error box ("Not enough memory ...") and the program carries on (true);
// any other exception goes on to the caller.
bool ReportCommandException();

class MessageBoxReporter {
public:
    explicit MessageBoxReporter(wxWindow* parent) : parent_(parent) {}
    // Shows what is still pending.
    ~MessageBoxReporter() { Show(); }
    MessageBoxReporter(const MessageBoxReporter&) = delete;
    MessageBoxReporter& operator=(const MessageBoxReporter&) = delete;

    // The callback to pass to core code; it only records. Valid while this
    // object lives.
    Reporter Get();
    // Shows each recorded report in its own box, in the order reported, and
    // forgets them.
    void Show();

private:
    wxWindow* parent_;
    std::vector<std::pair<Severity, wxString>> reports_;
};
