// "Import Las File" and "Export Las file" driven as a user drives them.
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include "support/gui_test.h"
#include "las/dataset_picker_dialog.h"
#include "las_test_util.h"

namespace {

// Confirms the dataset picker with the entry at `index` chosen (-1: none),
// recording the names it offered.
class PickDataset : public wxExpectModalBase<DatasetPickerDialog, PickDataset> {
public:
    // The vector is borrowed, not owned, and must outlive the dialog expectation.
    PickDataset(int index, std::vector<wxString>* offered) : index_(index), offered_(offered) {}

protected:
    // Called by the wx test hook in place of showing the dialog; the returned id is what the
    // command gets from ShowModal. The method is const, so the names go out through the pointer
    // and not into a member.
    int OnInvoked(DatasetPickerDialog* dialog) const override
    {
        wxChoice* choice = FindIn<wxChoice>(dialog, "nameChoice");
        // Cancelling lets the command end normally; the caller's check of the offered names then
        // fails instead of the test crashing.
        if (!choice)
            return wxID_CANCEL;
        const wxArrayString names = choice->GetStrings();
        *offered_ = std::vector<wxString>(names.begin(), names.end());
        // Has to come before SetSelection below, which would hide a preselected entry.
        EXPECT_EQ(dialog->GetSelectedIndex(), -1) << "nothing is chosen before the user chooses";
        // With an index outside the list the dialog is still confirmed with OK, but with nothing
        // chosen. That is how the export test gets the "Please select" message.
        if (index_ >= 0 && index_ < static_cast<int>(choice->GetCount()))
            choice->SetSelection(index_);
        return wxID_OK;
    }

private:
    int index_;
    std::vector<wxString>* offered_;
};

using LasCommands = FrameTest;

} // namespace

TEST_F(LasCommands, ImportAddsTheDatasetToTheTreeAndThePlotPageChoice)
{
    // Stands in for the file chooser: it hands out the queued paths in turn and records what was
    // asked for, so no native file dialog opens.
    ScriptedPaths paths;
    paths.Add(Fixture("las/fixtures/markers_any_case.las"));
    {
        // A hook with no expectations makes any modal dialog a failure, which proves that a clean
        // import is silent. The block ends the hook before the checks.
        wxTestingModalHook noDialog;
        SendMenu(frame, frame->CommandId("dataset/import"));
    }
    ASSERT_EQ(paths.Requests().size(), 1u);
    EXPECT_EQ(paths.Requests()[0].message, "Import Las File");
    EXPECT_EQ(paths.Requests()[0].wildcard, "Las File|*.LAS;*.las|All files|*");
    EXPECT_FALSE(paths.Requests()[0].save);

    wxTreeCtrl* tree = ProjectTree();
    const wxTreeItemId folder = Children(tree, tree->GetRootItem())[0];
    EXPECT_EQ(tree->GetItemText(folder), "ASCI File");
    EXPECT_EQ(ChildLabels(tree, folder), std::vector<wxString>{"MIXED CASE"});
    wxChoice* choice = FindIn<wxChoice>(frame, "datasetChoice");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetStrings(), wxArrayString(1, "MIXED CASE"));
    ASSERT_EQ(frame->GetProject().datasets.size(), 1u);
    // The dataset in the project is checked besides the tree and the choice: the three must agree
    // after an import.
    EXPECT_EQ(frame->GetProject().datasets[0].GetColumnCount(), 2);
    EXPECT_TRUE(frame->GetProject().datasets[0].IsLoaded());
}

TEST_F(LasCommands, ImportWithoutWellSectionWarnsOnceAndKeepsTheFileName)
{
    ScriptedPaths paths;
    paths.Add(Fixture("las/fixtures/missing_well.las"));
    // wxTEST_DIALOG fails both when the expected message does not come and when a second dialog
    // does, so this also checks "once".
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/import")),
                  ExpectMessage("Warning! Missing log header section. May causes unexpected results.",
                                "Tovrel++"));
    wxTreeCtrl* tree = ProjectTree();
    // With no ~Well section there is no well name to use, so the dataset is called after the file,
    // without its extension.
    EXPECT_EQ(ChildLabels(tree, Children(tree, tree->GetRootItem())[0]), std::vector<wxString>{"missing_well"});
}

TEST_F(LasCommands, ImportOfAFileWithoutCurvesSaysSoAndAddsNothing)
{
    for (const char* name : {"binary.las", "empty.las"}) {
        const wxString path = Fixture(wxString("las/fixtures/") + name);
        // A new script for each file, so that a path left over from one round cannot answer the
        // next.
        ScriptedPaths paths;
        paths.Add(path);
        const wxString why = wxString(name) == "binary.las"
                                 ? "\"" + path + "\" is not a text file (it holds NUL bytes): it is not a LAS file. Nothing was loaded."
                                 : "\"" + path + "\" holds no curves: it is not a LAS file that can be imported.";
        wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/import")), ExpectMessage(why, "Tovrel++"));
    }
    // Looked at after both files: neither refusal may leave a dataset or a choice entry behind.
    EXPECT_TRUE(frame->GetProject().datasets.empty());
    EXPECT_EQ(FindIn<wxChoice>(frame, "datasetChoice")->GetCount(), 0u);
}

TEST_F(LasCommands, ImportWarnsOnceAboutValuesThatWereNotNumbers)
{
    ScriptedPaths paths;
    paths.Add(Fixture("las/fixtures/token_err_in_row.las"));
    // Ten bad values give a single message with their count and the first line, not ten dialogs.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/import")),
                  ExpectMessage("10 values of the data were not numbers and were read as null values (the first on line 11).",
                                "Tovrel++"));
    ASSERT_EQ(frame->GetProject().datasets.size(), 1u);
    // The import goes on despite the warning, and the bad value at column 1, row 1 has become the
    // null value.
    EXPECT_EQ(frame->GetProject().datasets[0].GetValue(1, 1), -999.25);
}

TEST_F(LasCommands, ImportCancelledOrOfAMissingFileAddsNothing)
{
    ScriptedPaths paths;
    // An empty path is the answer of a user who cancels the chooser. The first import therefore
    // has to stay silent, while the second, with a path that does not exist, has to show a
    // message.
    paths.Add("");
    paths.Add(Fixture("las/fixtures/not_there.las"));
    {
        wxTestingModalHook noDialog;
        SendMenu(frame, frame->CommandId("dataset/import"));
    }
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/import")),
                  ExpectMessage("Cannot find " + Fixture("las/fixtures/not_there.las"), "Tovrel++"));
    // Both queued answers were used, so the second message does not come from a retry of the first
    // import.
    EXPECT_EQ(paths.Requests().size(), 2u);
    EXPECT_TRUE(frame->GetProject().datasets.empty());
    EXPECT_EQ(FindIn<wxChoice>(frame, "datasetChoice")->GetCount(), 0u);
}

TEST_F(LasCommands, ExportWithoutAChoiceAsksToSelect)
{
    LasData dataset;
    dataset.SetName("ONE");
    // Added straight to the project, without an import; the picker has to offer it even though it
    // has no columns.
    frame->GetProject().Add(dataset);
    ScriptedPaths paths;
    std::vector<wxString> offered;
    // The expectations are met in the order they are listed: first the picker, then the message.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/export")), PickDataset(-1, &offered),
                  ExpectMessage("Please select las data!", "Message"));
    EXPECT_EQ(offered, std::vector<wxString>{"ONE"});
    // Without a dataset there is nothing to write, so the command must stop before it asks for a
    // path.
    EXPECT_TRUE(paths.Requests().empty());
}

TEST_F(LasCommands, ExportOverAnExistingFileAsksAndNoLeavesItUntouched)
{
    LasData first, second;
    first.SetName("FIRST");
    second.SetName("SECOND");
    second.AddColumn("DEPT");
    // These two depths give the STRT, STOP and STEP lines expected below; the step is 1000.5 -
    // 1000 = 0.5.
    second.SetColumnValues(0, {1000, 1000.5});
    frame->GetProject().Add(first);
    frame->GetProject().Add(second);

    ScratchFile target("export.las");
    // A text that is plainly not LAS, so that any write to the file shows.
    target.Write("keep me");
    ScriptedPaths paths;
    paths.Add(target.Path());
    // One path for each of the two exports; the first is declined, the second confirmed.
    paths.Add(target.Path());
    std::vector<wxString> offered;
    // Index 1 is SECOND, so the file written later also proves that the chosen dataset is exported
    // and not simply the first.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/export")), PickDataset(1, &offered),
                  ExpectMessage("File already exists. Overwrite file?", "Tovrel++", wxID_NO));
    EXPECT_EQ(offered, (std::vector<wxString>{"FIRST", "SECOND"}));
    ASSERT_EQ(paths.Requests().size(), 1u);
    EXPECT_EQ(paths.Requests()[0].message, "Export Las");
    EXPECT_EQ(paths.Requests()[0].wildcard, "LAS File|*.LAS;*.las");
    EXPECT_TRUE(paths.Requests()[0].save);
    EXPECT_EQ(target.Read(), "keep me");

    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("dataset/export")), PickDataset(1, &offered),
                  ExpectMessage("File already exists. Overwrite file?", "Tovrel++", wxID_YES));
    // Compared byte for byte, line endings and trailing spaces included. The dataset has no header
    // entries of its own, so the version, well and curve lines here are made by the writer from
    // the name, the null value and the column.
    EXPECT_EQ(target.Read(), "~version information\r\nVERS. 2.0: \r\nWRAP. NO: \r\n~well information\r\n"
                             "STRT . 1000 : START DEPTH\r\nSTOP . 1000.5 : STOP DEPTH\r\nSTEP . 0.5 : STEP\r\n"
                             "NULL . -999.25 : NULL VALUE\r\nWELL . SECOND : WELL\r\n"
                             "~curve information\r\nDEPT . : \r\n~parameter information\r\n~other information\r\n"
                             "~A\r\n1000  \r\n1000.5  \r\n");
}

TEST_F(LasCommands, LasTwelveFilesAreNamedAfterTheirWellAndTwoOfTheSameWellApart)
{
    wxTreeCtrl* tree = ProjectTree();
    // The first file is imported twice. The first dataset keeps the plain well name; each later
    // one of the same well gets its file name in brackets, which keeps the three apart.
    for (const char* name : {"las12_well_swapped.las", "las12_same_well_run2.las", "las12_well_swapped.las"}) {
        ScriptedPaths paths;
        paths.Add(Fixture(wxString("las/fixtures/") + name));
        wxTestingModalHook noDialog;
        SendMenu(frame, frame->CommandId("dataset/import"));
    }
    const std::vector<wxString> names = {"ANY ET AL 12-34", "ANY ET AL 12-34 (las12_same_well_run2)",
                                         "ANY ET AL 12-34 (las12_well_swapped)"};
    EXPECT_EQ(ChildLabels(tree, Children(tree, tree->GetRootItem())[0]), names);
    const wxArrayString choices = FindIn<wxChoice>(frame, "datasetChoice")->GetStrings();
    EXPECT_EQ(std::vector<wxString>(choices.begin(), choices.end()), names);
    const LasData& first = frame->GetProject().datasets[0];
    // In a LAS 1.2 well section the data of a line stands after the colon, where later versions
    // have the description. The entry's value must hold the company all the same.
    EXPECT_EQ(first.GetHeader()[first.FindHeaderEntry("COMP")].value, "ANY OIL COMPANY LTD.");
}
