// Entry point of the window tests: starts the toolkit (under Xvfb), gives
// each process a fresh working folder with the program's run-time files, and
// turns toolkit assertions into test failures.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/app.h"
#include "support/fail_on_assert.h"
#include "support/gui_test.h"

void* HoldDisplay(); // display_wait.cpp
void ReleaseDisplay(void* display);

namespace {

// A fresh folder holding links to the run-time files, so tests that write
// the formula history or temporary files never touch the build tree. Its
// path is answered, for removing it at the end.
std::string EnterScratchFolder()
{
    wxString scratch = wxFileName::CreateTempFileName("tovrel-test");
    wxRemoveFile(scratch);
    wxFileName::Mkdir(scratch, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxDir resources(TOVREL_RESOURCES_DIR);
    wxString entry;
    for (bool more = resources.GetFirst(&entry); more; more = resources.GetNext(&entry)) {
        const std::string from = (wxString(TOVREL_RESOURCES_DIR) + "/" + entry).ToStdString();
        const std::string to = (scratch + "/" + entry).ToStdString();
        if (symlink(from.c_str(), to.c_str()) != 0)
            std::perror("symlink");
    }
    wxSetWorkingDirectory(scratch);
    // The user's data folder (the formula history) is the scratch folder's
    // too, so tests running side by side never share one.
    setenv("HOME", scratch.fn_str(), 1);
    // The user's configuration (recent projects) lives in the scratch folder
    // too: each test starts with none and never touches the user's own.
    delete wxConfigBase::Set(new wxFileConfig("tovrel", "", scratch + "/tovrel.conf", "",
                                              wxCONFIG_USE_LOCAL_FILE));
    return scratch.ToStdString();
}

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new TestApp);
    void* held = HoldDisplay();
    const bool started = held != nullptr && wxEntryStart(argc, argv);
    ReleaseDisplay(held);
    if (!started) {
        std::fprintf(stderr, "cannot start the toolkit: is a display (xvfb-run) available?\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    SetUserLocaleKeepingNumbers();
    wxInitAllImageHandlers();
    wxSetAssertHandler(FailOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const std::string scratch = EnterScratchFolder();

    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    // remove_all removes the links to the run-time files, never what they
    // point at.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return result;
}
