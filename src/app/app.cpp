#include "app/app.h"

#include <clocale>
#include <vector>

#include <wx/image.h>

#include "app/main_frame.h"
#include "common/assert_log.h"
#include "ui/message_box_reporter.h"
#include "common/program_files.h"

void SetUserLocaleKeepingNumbers()
{
    std::setlocale(LC_ALL, "");
    // LAS, template, formula and project files are read and written with the
    // C library's number conversion: keep its decimal separator a period so a
    // file written under a comma locale reads the same everywhere.
    std::setlocale(LC_NUMERIC, "C");
}

void LoadCurveFamiliesFor(MainFrame& frame, CurveFamilies& families)
{
    MessageBoxReporter reports(&frame);
    families = LoadProgramCurveFamilies(reports.Get());
    frame.SetCurveFamilies(families);
}

bool App::OnExceptionInMainLoop()
{
    return ReportCommandException();
}

bool App::OnInit()
{
    LogAssertionsToStderr();
    SetUserLocaleKeepingNumbers();
    wxInitAllImageHandlers();
    SetAppDisplayName("Tovrel++");
    UseProgramFileLayout();
    RemoveStaleProgramFiles();
    auto* frame = new MainFrame(nullptr);
    frame->Show();
    SetTopWindow(frame);
    LoadCurveFamiliesFor(*frame, families_);
    // Once the window is up, a project archive named on the command line (as
    // the file manager passes one) is opened, and every other argument names
    // a LAS file to import.
    std::vector<wxString> files;
    wxString projectFile;
    for (int i = 1; i < argc; ++i) {
        const wxString argument = argv[i];
        if (projectFile.empty() && argument.Lower().EndsWith(".pro++"))
            projectFile = argument;
        else
            files.push_back(argument);
    }
    if (!projectFile.empty())
        CallAfter([frame, projectFile] { frame->OpenProjectFile(projectFile); });
    if (!files.empty())
        CallAfter([frame, files] { frame->ImportLasFiles(files); });
    return true;
}
