// Failed toolkit assertions in the program and tovrel-cli: Debian's
// wxWidgets keeps its assertions on, and its default handler opens a modal
// dialog (or a console prompt) that a user must never meet. The program
// logs the assertion instead and carries on; tests install their own
// handler that fails.
#pragma once

#include <wx/string.h>

// The line written to stderr for one failed assertion:
// "tovrel: toolkit assertion failed at FILE:LINE in FUNC: COND (MESSAGE)".
wxString AssertionLine(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg);

// Installs the handler that writes AssertionLine to stderr and returns.
void LogAssertionsToStderr();
