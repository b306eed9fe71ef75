// The toolkit started for a window benchmark: an application object, the
// display (xvfb-run under a script) and the log on stderr.
#pragma once

#include <cstdio>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

// False, after saying why on stderr, when no display can be opened.
inline bool StartGuiToolkit(char** argv)
{
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit: is a display (xvfb-run) available?\n");
        return false;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return true;
}
