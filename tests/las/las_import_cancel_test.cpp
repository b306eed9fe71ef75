// Cancelling the import of a large LAS file with the progress dialog's own
// Cancel button.
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/ffile.h>

#include "support/files.h"
#include "support/gui_test.h"
#include "support/progress_dialog.h"

namespace {

// A LAS file of `rows` rows (depth and one curve): long enough that the
// reader tells its progress several times.
void WriteLargeLas(const wxString& path, int rows)
{
    std::string text = "~Version\r\nVERS. 2.0 :\r\nWRAP. NO :\r\n"
                       "~Well\r\nNULL. -999.25 :\r\nWELL. LARGE :\r\n"
                       "~Curve\r\nDEPT.M :\r\nGR.GAPI :\r\n~A\r\n";
    for (int i = 0; i < rows; ++i)
        text += std::to_string(1000 + i) + " " + std::to_string(i % 150) + "\r\n";
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened() && file.Write(text.data(), text.size()) == text.size() && file.Close());
}

using LasImportCancel = FrameTest;

} // namespace

TEST_F(LasImportCancel, CancelInTheProgressDialogAddsNothingFromTheFile)
{
    ScratchDir scratch;
    const wxString path = scratch.File("large.las");
    WriteLargeLas(path, 600000);
    ScriptedPaths paths;
    paths.Add(Fixture("las/fixtures/markers_any_case.las"));
    paths.Add(scratch.File("well.pro++"));
    paths.Add(path);
    {
        wxTestingModalHook noDialog;
        SendMenu(frame, frame->CommandId("dataset/import"));
        SendMenu(frame, frame->CommandId("project/save-as"));
    }
    ASSERT_EQ(frame->GetTitle(), "well - Tovrel ++");
    ProgressShownAtOnce atOnce;

    // The dialog handles the display's events (a timer's among them) while
    // the file is read: the user's click comes in then.
    CancelWhenShown cancel("importProgressDialog", "Importing large.las...");
    {
        wxTestingModalHook noMessage; // a cancelled import tells nothing
        SendMenu(frame, frame->CommandId("dataset/import"));
    }
    ASSERT_TRUE(cancel.Clicked()) << "no progress dialog to cancel while the file was read; it showed \""
                                  << cancel.Shown() << "\"";
    EXPECT_EQ(ShownProgressDialog("importProgressDialog"), nullptr);
    ASSERT_EQ(frame->GetProject().datasets.size(), 1u);
    wxTreeCtrl* tree = ProjectTree();
    EXPECT_EQ(ChildLabels(tree, Children(tree, tree->GetRootItem())[0]), std::vector<wxString>{"MIXED CASE"});
    EXPECT_EQ(FindIn<wxChoice>(frame, "datasetChoice")->GetStrings(), wxArrayString(1, "MIXED CASE"));
    EXPECT_FALSE(frame->GetProject().IsModified());
    EXPECT_EQ(frame->GetTitle(), "well - Tovrel ++");
}
