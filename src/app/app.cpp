#include "app/app.h"

#include <clocale>
#include <vector>

#include <wx/image.h>

#include "app/main_frame.h"
#include "common/assert_log.h"
#include "common/program_files.h"

void SetUserLocaleKeepingNumbers()
{
    std::setlocale(LC_ALL, "");
    // LAS, template, formula and project files are read and written with the
    // C library's number conversion: keep its decimal separator a period so a
    // file written under a comma locale reads the same everywhere.
    std::setlocale(LC_NUMERIC, "C");
}

bool App::OnInit()
{
    LogAssertionsToStderr();
    SetUserLocaleKeepingNumbers();
    wxInitAllImageHandlers();
    SetAppDisplayName("Tovrel++");
    RemoveStaleProgramFiles();
    auto* frame = new MainFrame(nullptr);
    frame->Show();
    SetTopWindow(frame);
    // Every argument names a LAS file to import, once the window is up.
    std::vector<wxString> files;
    for (int i = 1; i < argc; ++i)
        files.push_back(argv[i]);
    if (!files.empty())
        CallAfter([frame, files] { frame->ImportLasFiles(files); });
    return true;
}
