// How core code tells the user something without knowing about windows: the
// caller passes a Reporter, which gets each report's severity and text. The
// window side shows a message box whose title and icon follow the severity
// (ui/message_box_reporter.h, the one place that does); tests record the
// reports; the command-line companion prints them to stderr.
#pragma once

#include <functional>

#include <wx/string.h>

enum class Severity {
    information, // a note; nothing was lost ("Please select las data!")
    warning,     // the work went on with less than was asked (curves missing)
    error,       // the work was refused or failed
};

using Reporter = std::function<void(Severity severity, const wxString& text)>;


// Reports through `report` when there is one: a caller that passes none
// (a probe, a test of something else) is not told.
inline void Tell(const Reporter& report, Severity severity, const wxString& text)
{
    if (report)
        report(severity, text);
}
