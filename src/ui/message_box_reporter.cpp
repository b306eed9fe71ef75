/*
 * Shows message boxes and questions at once, and queues reports for later. The callback from Get
 * only appends to reports_; Show empties that queue through ShowReport, the same function that
 * other code calls directly for an immediate box.
 */
#include "ui/message_box_reporter.h"

#include <new>

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace {

const char* const kProgramTitle = "Tovrel++";

struct BoxLook {
    const char* title;
    long icon;
};

BoxLook LookOf(Severity severity)
{
    switch (severity) {
    case Severity::information: return {"Message", wxICON_INFORMATION};
    case Severity::warning: return {kProgramTitle, wxICON_WARNING};
    // Leaves the switch for the final return, which also serves a value outside the enumeration.
    case Severity::error: break;
    }
    return {kProgramTitle, wxICON_ERROR};
}

} // namespace

void ShowReport(wxWindow* parent, Severity severity, const wxString& text)
{
    const BoxLook look = LookOf(severity);
    wxMessageBox(text, look.title, wxOK | wxCENTRE | look.icon, parent);
}

bool AskYesNo(wxWindow* parent, const wxString& question)
{
    return wxMessageBox(question, kProgramTitle, wxYES_NO | wxCENTRE, parent) == wxYES;
}

int AskYesNoCancel(wxWindow* parent, const wxString& question)
{
    return wxMessageBox(question, kProgramTitle, wxYES_NO | wxCANCEL | wxCENTRE, parent);
}

int AskSaveChanges(wxWindow* parent, const wxString& name)
{
    wxMessageDialog question(parent, "Save changes to " + name + "?", kProgramTitle,
                             wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    // Own button labels need the dialog object; its ShowModal answers wxID_ values, unlike
    // wxMessageBox.
    question.SetYesNoCancelLabels("Save", "Don't Save", "Cancel");
    return question.ShowModal();
}

bool ReportCommandException()
{
    try {
        // Rethrows the exception being handled so that its type can be matched. Outside a handler
        // a bare throw ends in std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        ShowReport(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, Severity::error,
                   "Not enough memory to finish this command: it stopped. Close other programs or work on a "
                   "smaller log, then try again.");
        return true;
    }
}

Reporter MessageBoxReporter::Get()
{
    return [this](Severity severity, const wxString& text) { reports_.emplace_back(severity, text); };
}

void MessageBoxReporter::Show()
{
    // Taken out first: a box runs a modal loop, which may report again.
    const auto reports = std::exchange(reports_, {});
    // A report made while a box is open lands in the emptied reports_ and waits for the next Show.
    for (const auto& [severity, text] : reports)
        ShowReport(parent_, severity, text);
}
