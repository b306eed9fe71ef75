// What the program does at start besides opening its window: the curve
// families are read once with the window's reporter and handed to the pages.
#include <wx/filefn.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "app/app.h"
#include "common/program_files.h"
#include "plot/log_plot.h"
#include "plot/plot_core_test_util.h"
#include "support/plot_builder.h"
#include "support/files.h"
#include "support/gui_test.h"

namespace {

class StartUp : public FrameTest {
protected:
    void TearDown() override
    {
        RemoveUserFile();
        FrameTest::TearDown();
    }
    static void RemoveUserFile()
    {
        if (wxFileExists(UserFamilyFile()))
            wxRemoveFile(UserFamilyFile());
    }

    CurveFamilies families; // the program's, outliving the window as App's do
};

} // namespace

// A malformed line of the user's family file is told in a message box over
// the window, naming the file and the line; the file's good lines are used.
TEST_F(StartUp, AMalformedUserFamilyFileIsToldAndItsGoodFamiliesAreUsed)
{
    const wxString path = UserFamilyFile();
    ASSERT_TRUE(MakeFolderFor(path));
    WriteBytes(path, "# my company's resistivity\n"
                     "my resistivity | OHMM | 0.2 | 2000 | log | rgb(255,0,0) | RMINE MYRES\n"
                     "sonic | US/F\n");
    wxTEST_DIALOG(LoadCurveFamiliesFor(*frame, families),
                  ExpectMessage(path + ", line 3: it has 2 fields, not 7; the line is skipped.", "Tovrel++"));

    Project& project = frame->GetProject();
    project.Add(MakeDataset("W", {{"DEPTH", {1000, 1500}}, {"MYRES", {1, 2}}}));
    project.Add(MakeTemplate({"RMINE"}));
    project.Add(PlotBoundTo(project, 0, 0, "P"));
    ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Plot, 0));
    auto* plotPage = FindIn<wxPanel>(frame, "plotPage");
    EXPECT_EQ(FindIn<wxStaticText>(plotPage, "familyMatchText")->GetLabel(),
              "DEPT drawn from DEPTH, RMINE drawn from MYRES")
        << "the shipped families and the user's";
}

TEST_F(StartUp, WithoutAUserFamilyFileNothingIsTold)
{
    RemoveUserFile();
    {
        wxTestingModalHook noBox(__FILE__, __LINE__); // a message box fails the test
        LoadCurveFamiliesFor(*frame, families);
    }
    EXPECT_EQ(families.FamilyOf("GAMN")->name, "gamma ray");
}
