#include "app/app.h"

#include <clocale>

#include <wx/image.h>

#include "app/main_frame.h"
#include "common/assert_log.h"

void SetUserLocaleKeepingNumbers()
{
    std::setlocale(LC_ALL, "");
    // LAS, template, formula and project files are read and written with the
    // C library's number conversion: keep its decimal separator a period so a
    // file written under a comma locale reads the same everywhere.
    std::setlocale(LC_NUMERIC, "C");
}

bool OrvaneApp::OnInit()
{
    LogAssertionsToStderr();
    SetUserLocaleKeepingNumbers();
    wxInitAllImageHandlers();
    auto* frame = new OrvaneFrame(nullptr);
    frame->Show();
    SetTopWindow(frame);
    return true;
}
