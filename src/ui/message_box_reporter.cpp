#include "ui/message_box_reporter.h"

#include <wx/msgdlg.h>

Reporter MessageBoxReporter::Get()
{
    return [this](const wxString& message, const wxString& caption) {
        reports_.emplace_back(message, caption);
    };
}

void MessageBoxReporter::Show()
{
    // Taken out first: a box runs a modal loop, which may report again.
    const auto reports = std::exchange(reports_, {});
    for (const auto& [message, caption] : reports)
        wxMessageBox(message, caption, wxOK | wxCENTRE, parent_);
}
