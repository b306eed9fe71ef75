// The dataset page: the value grid and column tree showing a dataset, and the
// Edit Column Name and Delete Column commands with their dialogs.
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "support/plot_builder.h"
#include "support/gui_test.h"
#include "calc/calculator_dialog.h"
#include "las/column_dialogs.h"
#include "las/dataset_page.h"
#include "las/las_commands.h"
#include "las/las_reader.h"
#include "las/las_writer.h"
#include "plot/log_plot.h"
#include "project/project_archive.h"
#include "support/dataset_builder.h"
#include "support/files.h"


namespace {

// Drives the dataset page through the controls of the main frame and compares what the grid,
// column tree and header view show with what the dataset holds. Show puts a dataset into the
// project and activates its tree node; Shown, Labels, Column and TreeColumns then read the state
// as it stands. RenameColumn, DeleteColumn and Type act as a user would, and must be told
// beforehand of a message box that is to follow. Later tests carry header edits through a LAS file
// or a project archive and back, and a few plain tests need no frame.
class DatasetPage : public FrameTest {
protected:
    wxGrid* Grid() { return FindIn<wxGrid>(frame, "valueGrid"); }
    wxTreeCtrl* ColumnTree() { return FindIn<wxTreeCtrl>(frame, "columnTree"); }
    // Dereferences the workspace's answer unchecked, so a dataset must be shown before the call.
    // The reference leads to the project's own data: what a test sets through it is what the page
    // works with.
    LasData& Shown() { return *frame->GetWorkspace().ShownDataset(); }
    // Adds the dataset and activates it, as a double click does.
    void Show(const LasData& dataset)
    {
        frame->GetProject().Add(dataset);
        // The new dataset is taken to be the last of its kind: when two are there already, the
        // count becomes 3 and the node activated is number 2.
        ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Dataset, frame->GetProject().CountOf(ItemKind::Dataset) - 1));
    }
    std::vector<wxString> Labels()
    {
        std::vector<wxString> labels;
        for (int c = 0; c < Grid()->GetNumberCols(); ++c)
            labels.push_back(Grid()->GetColLabelValue(c));
        return labels;
    }
    // Reads down to the grid's row count, not the column's own length, so a column shorter than
    // the longest ends in empty strings.
    std::vector<wxString> Column(int col)
    {
        std::vector<wxString> cells;
        for (int r = 0; r < Grid()->GetNumberRows(); ++r)
            cells.push_back(Grid()->GetCellValue(r, col));
        return cells;
    }
    std::vector<wxString> TreeColumns() { return ChildLabels(ColumnTree(), ColumnTree()->GetRootItem()); }
    // Runs Edit Column Name, choosing column `chosen` (-1: none) and typing `typed`.
    void RenameColumn(int chosen, const wxString& typed, const ExpectMessage* message = nullptr)
    {
        // The lambda runs later, while the click holds the modal dialog open, and works on copies
        // of the arguments.
        auto answer = ExpectDialog<ColumnRenameDialog>([=](ColumnRenameDialog* dialog) {
            auto* choice = FindIn<wxChoice>(dialog, "columnChoice");
            auto* name = FindIn<wxTextCtrl>(dialog, "newNameText");
            // The dialog has to open with nothing chosen and no name. With `chosen` at -1 it stays
            // without a column, which is how the missing column is tested.
            EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
            EXPECT_EQ(name->GetValue(), "");
            if (chosen >= 0) {
                choice->SetSelection(chosen);
                // wxChoice::SetSelection sends no event, so the one a user's choice would cause is
                // built by hand. Without it the dialog would not learn of the choice and would
                // propose no name.
                wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
                event.SetInt(chosen);
                event.SetEventObject(choice);
                choice->ProcessWindowEvent(event);
                EXPECT_EQ(name->GetValue(), choice->GetString(chosen)); // the old name is proposed
            }
            // Typing comes after the choice, since choosing a column fills this field with the old
            // name and would overwrite the text.
            name->SetValue(typed);
            return wxID_OK;
        });
        // wxTEST_DIALOG meets its expectations in order: first the rename dialog, then the message
        // box that its OK brings up. A box that was not announced, or an announced one that does
        // not come, fails the test.
        if (message != nullptr) {
            wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "editColumnNameButton")), answer, *message);
        } else {
            wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "editColumnNameButton")), answer);
        }
    }
    // Runs Delete Column, choosing column `chosen` (-1: none); `message` is
    // the question asked (or the refusal) and its answer.
    void DeleteColumn(int chosen, const ExpectMessage* message = nullptr)
    {
        auto answer = ExpectDialog<ColumnDeleteDialog>([=](ColumnDeleteDialog* dialog) {
            auto* choice = FindIn<wxChoice>(dialog, "columnChoice");
            // No choice event is sent here, unlike in RenameColumn: the selection alone decides
            // which column the command takes.
            if (chosen >= 0)
                choice->SetSelection(chosen);
            return wxID_OK;
        });
        wxButton* button = FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "deleteColumnButton");
        if (message != nullptr) {
            wxTEST_DIALOG(Click(button), answer, *message);
        } else {
            wxTEST_DIALOG(Click(button), answer);
        }
    }
    // Types `text` into a cell of `grid` through its editor, as a user does;
    // `message` is the refusal expected.
    void Type(wxGrid* grid, int row, int col, const wxString& text, const ExpectMessage* message = nullptr)
    {
        // The grid opens its editor on the cursor's cell, so the cursor has to move first.
        grid->SetGridCursor(row, col);
        // Stops at a read-only cell. The assertion leaves only this helper; the calling test goes
        // on and is marked as failed.
        ASSERT_TRUE(grid->CanEnableCellControl());
        grid->EnableCellEditControl();
        // GetCellEditor hands out a counted reference that the caller gives back with DecRef. The
        // grid keeps its own, so the editor is still there when the edit is ended below.
        wxGridCellEditor* editor = grid->GetCellEditor(row, col);
        static_cast<wxTextCtrl*>(editor->GetControl())->SetValue(text);
        editor->DecRef();
        if (message != nullptr) {
            // Ending the edit is what stores the text and so what raises a refusal, which is why
            // the expected message wraps this call and not the typing.
            wxTEST_DIALOG(grid->DisableCellEditControl(), *message);
        } else {
            grid->DisableCellEditControl();
        }
        wxYield(); // the header view shows what was stored once the edit is done
    }
};

} // namespace

TEST_F(DatasetPage, GridShowsEveryColumnUpToTheLongestWithEmptyCellsBelow)
{
    Show(MakeDataset("WELL-1", {{"DEPT", {1500, 1500.5, 1501}},
                                {"GR", {1e-5, -999.25}},
                                {"RHOB", {123456789012345.0, 0.1 + 0.2, 2.65}}}));
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
    // The longest column, RHOB with three values, sets the number of rows.
    EXPECT_EQ(Grid()->GetNumberRows(), 3);
    EXPECT_EQ(Grid()->GetRowLabelValue(0), "1");
    EXPECT_EQ(Grid()->GetRowLabelValue(2), "3");
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1500", "1500.5", "1501"}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"1e-05", "", ""})); // a null shows as an empty cell
    // Values are shown with fourteen significant digits: 0.1 + 0.2, which is not exactly 0.3 in
    // binary, reads 0.3, and the fifteen digits of 123456789012345 lose their last one.
    EXPECT_EQ(Column(2), (std::vector<wxString>{"1.2345678901234e+14", "0.3", "2.65"}));
    // Row 2 lies below the two values of GR; the table has to call such a cell empty without
    // reading past the column's end.
    EXPECT_TRUE(Grid()->GetTable()->IsEmptyCell(2, 1));
    EXPECT_EQ(ColumnTree()->GetItemText(ColumnTree()->GetRootItem()), "WELL-1");
    EXPECT_EQ(TreeColumns(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
}

TEST_F(DatasetPage, TwoColumnsOfOneNameEachShowTheirOwnValues)
{
    // A file may hold one mnemonic twice; the grid shows columns by position.
    Show(MakeDataset("W", {{"GR", {1, 2}}, {"gr ", {7, 8, 9}}}));
    EXPECT_EQ(Labels(), (std::vector<wxString>{"GR", "gr "}));
    EXPECT_EQ(Grid()->GetNumberRows(), 3);
    // A lookup by name could give both columns the same values. The empty third cell here and the
    // 9 in the other column show that each keeps its own length too.
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1", "2", ""}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"7", "8", "9"}));
}

TEST_F(DatasetPage, ATypedNumberIsStoredAClearedCellStoresTheNullAndTextIsRefused)
{
    Show(MakeDataset("W", {{"GR", {1, 2, 3}}, {"SHORT", {5}}}));
    // Changed after the grid was filled, so the cleared cell below must store the null the dataset
    // has at the time of the edit, -9999.
    Shown().SetNullValue(-9999);
    // The blanks around the number are dropped before it is read.
    Type(Grid(), 1, 0, " 77.5 ");
    Type(Grid(), 2, 0, "");
    const ExpectMessage notANumber(
        "\"abc\" is not a number: type a number, or clear the cell for a null value.", "Tovrel++");
    // A refused text leaves the old value standing: the first cell is still 1 in the checks that
    // follow.
    Type(Grid(), 0, 0, "abc", &notANumber);
    EXPECT_EQ(Shown().GetColumns()[0].values, (std::vector<double>{1, 77.5, -9999}));
    EXPECT_EQ(Shown().GetColumns()[0].maxValue, 77.5); // the extremes follow, the null left out
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1", "77.5", ""}));
    // A cell that holds the null takes a number again like any other.
    Type(Grid(), 2, 0, "3");
    EXPECT_EQ(Shown().GetColumns()[0].values, (std::vector<double>{1, 77.5, 3}));
    // Below the end of a shorter column there is no value to replace.
    Type(Grid(), 2, 1, "8");
    EXPECT_EQ(Shown().GetColumns()[1].values, (std::vector<double>{5}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"5", "", ""}));
}

TEST_F(DatasetPage, ColumnLabelsShowTheUnitBelowTheNameAndColumnsFitTheirTexts)
{
    LasData well = MakeDataset("W", {{"DEPT", {1670, 1670.5}}, {"GR", {45.5, -999.25}},
                                     {"LONG_MNEMONIC_NAME", {1}}, {"RHOB", {123456.789012, 2.65}}});
    // LONG_MNEMONIC_NAME gets no curve line, so its label stays on one row. It is also wider than
    // its only value, while in RHOB the value 123456.789012 is the wider text, so the two columns
    // test both sources of the width.
    AddHeaderEntries(well, {{"DEPT", "M", "", "DEPTH", LasSection::Curve},
                            {"GR", "GAPI", "45 310 01 00", "GAMMA RAY", LasSection::Curve},
                            {"RHOB", "G/CM3", "", "BULK DENSITY", LasSection::Curve}});
    Show(well);
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT\n(M)", "GR\n(GAPI)", "LONG_MNEMONIC_NAME", "RHOB\n(G/CM3)"}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"45.5", ""}));
    wxClientDC dc(Grid());
    EXPECT_GE(Grid()->GetColLabelSize(), 2 * dc.GetCharHeight()) << "room for the unit below the name";
    // Each text is measured in the font it is drawn with, the label font for names and the cell
    // font for values. The width must exceed the bare text, leaving some margin.
    dc.SetFont(Grid()->GetLabelFont());
    EXPECT_GT(Grid()->GetColSize(2), dc.GetTextExtent("LONG_MNEMONIC_NAME").x);
    dc.SetFont(Grid()->GetDefaultCellFont());
    EXPECT_GT(Grid()->GetColSize(3), dc.GetTextExtent("123456.789012").x);
    // A rename keeps the unit below the new name.
    RenameColumn(1, "GR_RAW");
    EXPECT_EQ(Labels()[1], "GR_RAW\n(GAPI)");
}

TEST_F(DatasetPage, AnotherDatasetOpensAtTheTopLeftCell)
{
    // So many rows cannot fit the window, which makes scrolling certain.
    std::vector<double> many(5000);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<double>(i);
    Show(MakeDataset("LONG", {{"DEPT", many}, {"GR", many}}));
    // The scroll position and the cursor are separate states of the grid, so both are moved away
    // and both are checked after the next dataset opens.
    Grid()->MakeCellVisible(4999, 1);
    Grid()->SetGridCursor(4999, 1);
    int x = 0, y = 0;
    Grid()->GetViewStart(&x, &y);
    // Makes sure the view did scroll; otherwise the zero expected below would hold without
    // anything having been reset. The view start counts scroll units, not rows, so its exact value
    // is not compared.
    ASSERT_GT(y, 0);
    Show(MakeDataset("OTHER", {{"DEPT", many}}));
    Grid()->GetViewStart(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Grid()->GetGridCursorRow(), 0);
    EXPECT_EQ(Grid()->GetGridCursorCol(), 0);
}

TEST_F(DatasetPage, ADatasetWithoutColumnsShowsAnEmptyGridAndOnlyTheRoot)
{
    Show(MakeDataset("EMPTY", {}));
    EXPECT_EQ(Grid()->GetNumberCols(), 0);
    EXPECT_EQ(Grid()->GetNumberRows(), 0);
    EXPECT_EQ(ColumnTree()->GetItemText(ColumnTree()->GetRootItem()), "EMPTY");
    // The count includes the root, so 1 means that there is no column node.
    EXPECT_EQ(ColumnTree()->GetCount(), 1u);
}

TEST_F(DatasetPage, AGridFilledFromACopyKeepsShowingIt)
{
    {
        // This dataset dies with the inner block, before the cells are read. The grid must
        // therefore hold values of its own: a pointer kept to the argument would lead to a
        // destroyed object.
        const LasData temporary = MakeDataset("T", {{"X", {3, 4}}});
        FindIn<DatasetPanel>(frame, "datasetPage")->FillValueGrid(temporary);
    }
    EXPECT_EQ(Column(0), (std::vector<wxString>{"3", "4"}));
}

TEST_F(DatasetPage, RenameColumnTrimsChangesTheLabelAndLeavesTheCells)
{
    Show(MakeDataset("W", {{"DEPT", {1, 2}}, {"GR", {3, 4}}}));
    // The blanks around the name are removed before it is stored, and label and tree node take the
    // stored name, not the typed one.
    RenameColumn(1, "  GR_CORR  ");
    EXPECT_EQ(Shown().GetColumnName(1), "GR_CORR");
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT", "GR_CORR"}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"3", "4"}));
    EXPECT_EQ(TreeColumns(), (std::vector<wxString>{"DEPT", "GR_CORR"}));
    RenameColumn(1, "gr_corr"); // its own name in another case
    EXPECT_EQ(Shown().GetColumnName(1), "gr_corr");
}

TEST_F(DatasetPage, RenameColumnRefusesANameAnotherColumnHas)
{
    Show(MakeDataset("W", {{"DEPT", {1, 2}}, {"GR", {3, 4}}, {"RHOB", {5, 6}}}));
    const ExpectMessage taken("Column name already exists!", "Message");
    // The typed name equals GR once its blanks are dropped and letter case is ignored. Column 0
    // therefore keeps its name, in the dataset as well as in the label.
    RenameColumn(0, " gr ", &taken);
    EXPECT_EQ(Shown().GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
    // Another column's old name, once free, is taken: the grid shows the
    // renamed column's own values, not those of the column it was named after.
    RenameColumn(1, "GR2");
    RenameColumn(2, "GR");
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT", "GR2", "GR"}));
    EXPECT_EQ(Column(2), (std::vector<wxString>{"5", "6"}));
    // A full fill has to agree with the grid that was only relabelled: the values still belong to
    // the positions they had before the two renames.
    FindIn<DatasetPanel>(frame, "datasetPage")->FillValueGrid(Shown());
    EXPECT_EQ(Column(1), (std::vector<wxString>{"3", "4"}));
    EXPECT_EQ(Column(2), (std::vector<wxString>{"5", "6"}));
}

TEST_F(DatasetPage, RenameColumnRefusesAMissingColumnABlankNameOrControlCharacters)
{
    Show(MakeDataset("W", {{"DEPT", {1, 2}}}));
    const ExpectMessage noColumn("Invalid Column!", "Tovrel++");
    RenameColumn(-1, "NEW", &noColumn);
    const ExpectMessage noName("Invalid Column Name!", "Tovrel++");
    // Blanks and a tab trim to nothing, and an empty name gets the same refusal as one with
    // forbidden characters.
    RenameColumn(0, " \t ", &noName);
    // A period, colon or blank would break the name's own LAS line: CA.LI
    // would read back as mnemonic CA with unit LI.
    for (const char* name : {"NEW\r\n~A\r\n7 7 7", "G\tR", "G\x01R", "CA.LI", "A:B", "G R", "~A", "#GR"})
        RenameColumn(0, name, &noName);
    // None of the refused names may leave a trace, neither in the dataset nor in the label.
    EXPECT_EQ(Shown().GetColumnNames(), (std::vector<wxString>{"DEPT"}));
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT"}));
}

// The first column indexes every other value: without it the next column
// would become the depth, and the header's STRT, STOP and STEP would
// describe it.
TEST_F(DatasetPage, TheDepthColumnCannotBeDeletedAndOthersCanAfterAYes)
{
    Show(MakeDataset("W", {{"DEPT", {1, 2, 3}}, {"GR", {4, 5, 6}}}));
    // The dialog is answered with OK but no message is announced, so the command has to end
    // silently; a box appearing here would fail the test.
    DeleteColumn(-1); // nothing chosen: nothing deleted
    EXPECT_EQ(Shown().GetColumnCount(), 2);
    const ExpectMessage refused("DEPT is the depth of this dataset and cannot be deleted", "Tovrel++");
    DeleteColumn(0, &refused);
    EXPECT_EQ(Shown().GetColumnNames(), (std::vector<wxString>{"DEPT", "GR"}));
    const ExpectMessage no("Delete GR from W?", "Tovrel++", wxID_NO);
    // The question comes after the column dialog, and its answer decides: with No the count stays
    // at 2, with Yes GR goes.
    DeleteColumn(1, &no);
    EXPECT_EQ(Shown().GetColumnCount(), 2);
    const ExpectMessage yes("Delete GR from W?", "Tovrel++", wxID_YES);
    DeleteColumn(1, &yes);
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT"}));
    EXPECT_EQ(Grid()->GetNumberRows(), 3);
    EXPECT_EQ(TreeColumns(), (std::vector<wxString>{"DEPT"}));
}

TEST_F(DatasetPage, DeleteColumnMovesTheFollowingColumnsUp)
{
    Show(MakeDataset("W", {{"A", {1}}, {"B", {2, 3}}, {"C", {4}}}));
    const ExpectMessage yes("Delete B from W?", "Tovrel++", wxID_YES);
    DeleteColumn(1, &yes);
    EXPECT_EQ(Labels(), (std::vector<wxString>{"A", "C"}));
    // B was the longest column with two values. Without it the grid has to shrink from two rows to
    // one.
    EXPECT_EQ(Grid()->GetNumberRows(), 1);
    // Position 1 now belongs to C, whose value is 4. A grid still reading the old position would
    // show B's values or run past the last column.
    EXPECT_EQ(Column(1), (std::vector<wxString>{"4"}));
    EXPECT_EQ(TreeColumns(), (std::vector<wxString>{"A", "C"}));
}

TEST_F(DatasetPage, ColumnCommandsDoNothingWithoutAShownDataset)
{
    // The dataset is added but not activated, so the project has one while the page shows none.
    frame->GetProject().Add(MakeDataset("W", {{"GR", {1}}}));
    bool shown = false;
    for (const char* button : {"editColumnNameButton", "deleteColumnButton", "partialLogButton"}) {
        // The expectation is optional, so a click that opens nothing passes. Should a dialog open,
        // it is cancelled and noted in `shown`, and the check after the loop fails, with no test
        // left hanging on a modal window.
        wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), button)),
                      ExpectDialog<wxDialog>([&](wxDialog*) {
                          shown = true;
                          return wxID_CANCEL;
                      }).Optional());
    }
    EXPECT_FALSE(shown);
    EXPECT_EQ(frame->GetProject().datasets.size(), 1u);
}

TEST_F(DatasetPage, TheGridFollowsItsDatasetWhileOthersAreAdded)
{
    Show(MakeDataset("W", {{"GR", {1.5, 2.5}}}));
    for (int i = 0; i < 40; ++i) // the project's list moves in memory
        frame->GetProject().Add(MakeDataset(wxString::Format("X%d", i), {{"GR", {9, 9, 9}}}));
    // The added datasets have three values of 9 each, so a grid that had slipped to one of them
    // would show in the row count as well as in the cells.
    EXPECT_EQ(Grid()->GetNumberRows(), 2);
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1.5", "2.5"}));
}

TEST_F(DatasetPage, DeleteRefusesTheDepthAxisOfABoundPlotNamingThePlot)
{
    // DEPT is the second column here, so the rule that protects the first column does not apply
    // and the refusal can come only from the plot.
    Show(MakeDataset("W", {{"TIME", {1, 2}}, {"DEPT", {1, 2}}, {"GR", {3, 4}}}));
    PlotTemplate plotTemplate;
    // Written in lower case to show that the axis finds the column DEPT whatever the letter case.
    plotTemplate.AxisY = "dept";
    frame->GetProject().Add(plotTemplate);
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "LogPlot1"));
    const ExpectMessage refused("Cannot delete DEPT: the plot LogPlot1 uses it as its depth axis.", "Tovrel++");
    DeleteColumn(1, &refused);
    EXPECT_EQ(Shown().GetColumnNames(), (std::vector<wxString>{"TIME", "DEPT", "GR"}));
    const ExpectMessage yes("Delete GR from W?", "Tovrel++", wxID_YES);
    DeleteColumn(2, &yes); // another column of the plot's dataset can go
    EXPECT_EQ(Shown().GetColumnNames(), (std::vector<wxString>{"TIME", "DEPT"}));
}

TEST(PlotUsingAsDepth, FindsTheDepthColumnAPlotTakesThroughItsCurveFamily)
{
    Project project;
    project.Add(MakeDataset("W", {{"DEPTH", {1, 2}}, {"GR", {3, 4}}}));
    PlotTemplate plotTemplate;
    // The template asks for DEPT while the dataset has only DEPTH. The curve families join the two
    // names, which is why the same question without families finds no plot.
    plotTemplate.AxisY = "DEPT";
    project.Add(plotTemplate);
    project.Add(PlotBoundTo(project, 0, 0, "LogPlot1"));
    const CurveFamilies& families = ShippedCurveFamilies();
    EXPECT_EQ(PlotUsingAsDepth(project, 0, "DEPTH", &families), "LogPlot1");
    // An empty string is the answer when no plot takes the column as its depth.
    EXPECT_EQ(PlotUsingAsDepth(project, 0, "GR", &families), "");
    EXPECT_EQ(PlotUsingAsDepth(project, 0, "DEPTH", nullptr), "") << "without families only DEPT is the depth";
}

TEST(DeleteColumnsQuestion, NamesEveryColumnAndTheDataset)
{
    // The names are joined by a comma and a blank in the order given; a single name gives the text
    // the Delete Column tests above expect.
    EXPECT_EQ(DeleteColumnsQuestion({"GR", "NPHI"}, "Scorpio E1"), "Delete GR, NPHI from Scorpio E1?");
    EXPECT_EQ(DeleteColumnsQuestion({"GR"}, "W"), "Delete GR from W?");
}

namespace {

// A well as read from a file, with a line in every section.
LasData WellWithHeader()
{
    LasData well = MakeDataset("SCORPIO E1", {{"DEPT", {1670.0, 1670.5}}, {"GR", {45.5, 50}}});
    // Each entry gives mnemonic, unit, value and description, the order of the header tables'
    // columns, and then its section. The line of the Other section is free text: it sits in the
    // description and leaves the other fields empty.
    AddHeaderEntries(well, {{"VERS", "", "2.0", "CWLS LOG ASCII STANDARD", LasSection::Version},
                            {"STRT", "M", "1670.0", "START DEPTH", LasSection::Well},
                            {"COMP", "", "ANY OIL COMPANY", "COMPANY", LasSection::Well},
                            {"DEPT", "M", "", "DEPTH", LasSection::Curve},
                            {"GR", "GAPI", "45 310 01 00", "GAMMA RAY", LasSection::Curve},
                            {"BHT", "DEGC", "35.5", "BOTTOM HOLE TEMPERATURE", LasSection::Parameter},
                            {"", "", "", "CASING AT 1500 M", LasSection::Other}});
    return well;
}

// Collects the cells as shown, row by row, so that one comparison checks a table's size together
// with its texts.
std::vector<std::vector<wxString>> TableRows(wxGrid* table)
{
    std::vector<std::vector<wxString>> rows;
    for (int r = 0; r < table->GetNumberRows(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < table->GetNumberCols(); ++c)
            rows.back().push_back(table->GetCellValue(r, c));
    }
    return rows;
}

} // namespace

TEST_F(DatasetPage, TheHeaderViewShowsEverySectionBesideTheGrid)
{
    Show(WellWithHeader());
    wxWindow* header = FindIn<wxWindow>(frame, "headerView");
    using Rows = std::vector<std::vector<wxString>>;
    auto* version = FindIn<wxGrid>(header, "versionTable");
    EXPECT_EQ(version->GetColLabelValue(0), "Mnemonic");
    EXPECT_EQ(version->GetColLabelValue(3), "Description");
    EXPECT_EQ(TableRows(version), (Rows{{"VERS", "", "2.0", "CWLS LOG ASCII STANDARD"}}));
    EXPECT_EQ(TableRows(FindIn<wxGrid>(header, "wellTable")),
              (Rows{{"STRT", "M", "1670.0", "START DEPTH"}, {"COMP", "", "ANY OIL COMPANY", "COMPANY"}}));
    EXPECT_EQ(TableRows(FindIn<wxGrid>(header, "curveTable")),
              (Rows{{"DEPT", "M", "", "DEPTH"}, {"GR", "GAPI", "45 310 01 00", "GAMMA RAY"}}));
    EXPECT_EQ(TableRows(FindIn<wxGrid>(header, "parameterTable")),
              (Rows{{"BHT", "DEGC", "35.5", "BOTTOM HOLE TEMPERATURE"}}));
    // The Other section has no fields to split into columns, so its text stands in a text control
    // instead of a grid.
    EXPECT_EQ(FindIn<wxTextCtrl>(header, "otherText")->GetValue(), "CASING AT 1500 M");
    // The first depth comes from the data, the mnemonic names the line: neither is typed over.
    EXPECT_TRUE(FindIn<wxGrid>(header, "wellTable")->IsReadOnly(0, 2));
    EXPECT_TRUE(version->IsReadOnly(0, 0));
    // The value of COMP describes the well and is not derived from the data, so it stays open to
    // typing, unlike the STRT value in the same column.
    EXPECT_FALSE(FindIn<wxGrid>(header, "wellTable")->IsReadOnly(1, 2));
}

TEST_F(DatasetPage, HeaderEditsGoIntoTheDatasetAndThoseThatBreakTheLineAreRefused)
{
    Show(WellWithHeader());
    wxWindow* header = FindIn<wxWindow>(frame, "headerView");
    // The header view's page is brought to the front before anything is typed into its tables, as
    // a user would have to do.
    FindIn<wxNotebook>(frame, "datasetNotebook")->SetSelection(1);
    auto* curves = FindIn<wxGrid>(header, "curveTable");
    // Column 1 of a header table is the unit and column 3 the description. The blanks around the
    // unit are dropped, so API is stored.
    Type(curves, 1, 1, " API ");
    Type(curves, 1, 3, "GAMMA RAY, CORRECTED");
    Type(FindIn<wxGrid>(header, "wellTable"), 1, 2, "OTHER OIL COMPANY");
    // A LAS header line reads mnemonic, period, unit, blank, value, colon, description. A unit
    // therefore ends at a blank or colon, while a value may hold blanks and periods, as OTHER OIL
    // COMPANY and 35.5 do, but no colon.
    const struct {
        const char* table;
        int row, col;
        const char* typed;
        const char* message;
    } refused[] = {
        {"curveTable", 1, 1, "G.API", "The unit of GR cannot hold a period, a colon, a space or a line break."},
        {"curveTable", 1, 1, "A:PI", "The unit of GR cannot hold a period, a colon, a space or a line break."},
        {"parameterTable", 0, 2, "35:5", "The value of BHT cannot hold a colon or a line break."},
    };
    for (const auto& r : refused) {
        const ExpectMessage message(r.message, "Tovrel++");
        // The refused text is thrown away: the unit stays API from the edit above and the value of
        // BHT stays 35.5.
        Type(FindIn<wxGrid>(header, r.table), r.row, r.col, r.typed, &message);
    }
    const LasHeaderEntry gr = Shown().CurveLine(1);
    EXPECT_EQ((std::vector<wxString>{gr.unit, gr.value, gr.description}),
              (std::vector<wxString>{"API", "45 310 01 00", "GAMMA RAY, CORRECTED"}));
    // FindHeaderEntry gives an index into the header, used here without a check because the well
    // was built with this entry.
    EXPECT_EQ(Shown().GetHeader()[Shown().FindHeaderEntry("COMP")].value, "OTHER OIL COMPANY");
    EXPECT_EQ(Shown().GetHeader()[Shown().FindHeaderEntry("BHT")].value, "35.5");
    EXPECT_EQ(Shown().GetHeader()[Shown().FindHeaderEntry("COMP")].description, "COMPANY");
    EXPECT_EQ(curves->GetCellValue(1, 1), "API"); // as stored
    EXPECT_EQ(Labels()[1], "GR\n(GAPI)") << "the grid takes the new unit at its next fill";
    // The export carries the edits.
    ScratchDir dir;
    ASSERT_TRUE(WriteLasFile(Shown(), dir.File("w.las")));
    // Reading the file back shows that the edited texts fit the line format: each field returns
    // whole, and none has run into its neighbour.
    const DatasetRead backRead = ReadLasFile(dir.File("w.las"));
    ASSERT_TRUE(backRead.Completed());
    const LasData& back = backRead.dataset;
    EXPECT_EQ(back.CurveLine(1).unit, "API");
    EXPECT_EQ(back.CurveLine(1).description, "GAMMA RAY, CORRECTED");
    EXPECT_EQ(back.GetHeader()[back.FindHeaderEntry("COMP")].value, "OTHER OIL COMPANY");
}

TEST_F(DatasetPage, ARenamedColumnKeepsItsHeaderLineThroughExportAndTheArchive)
{
    Show(WellWithHeader());
    RenameColumn(1, "GR_RAW");
    // The curve line belongs to the column and takes over its new mnemonic. Were it left under GR,
    // the renamed column would lose its unit, value and description.
    EXPECT_EQ(TableRows(FindIn<wxGrid>(FindIn<wxWindow>(frame, "headerView"), "curveTable"))[1],
              (std::vector<wxString>{"GR_RAW", "GAPI", "45 310 01 00", "GAMMA RAY"}));
    ScratchDir dir;
    ASSERT_TRUE(WriteProject(dir.File("p.pro++"), frame->GetProject()));
    const ProjectContent reopened = ReadProject(dir.File("p.pro++"));
    ASSERT_EQ(reopened.datasets.size(), 1u);
    // Taken from the project read back, not from the one on the page, so the line must have been
    // written to the archive under the new name.
    const LasHeaderEntry line = reopened.datasets[0].CurveLine(1);
    EXPECT_EQ((std::vector<wxString>{line.mnemonic, line.unit, line.value, line.description}),
              (std::vector<wxString>{"GR_RAW", "GAPI", "45 310 01 00", "GAMMA RAY"}));
}

TEST_F(DatasetPage, TheCalculatorsColumnHasAPlainCurveLineInTheHeaderViewAndTheExport)
{
    Show(WellWithHeader());
    // The calculator writes its formula history beside the program: leave no trace.
    const bool hadHistoryFolder = wxDirExists("Data");
    // The clean-up sits in a destructor because a failed ASSERT returns from the test at once and
    // would skip a plain call at the end.
    struct RemoveHistory {
        bool keepFolder;
        ~RemoveHistory()
        {
            if (!keepFolder) {
                wxRemoveFile("Data/formula.Tovrel++");
                // The file has to go first, as a folder can be removed only when it is empty.
                wxRmdir("Data");
            }
        }
    } removeHistory{hadHistoryFolder};
    // The calculator is a child window of the frame before its button is clicked. It is sought by
    // its type, and the test stops here if there is none.
    CalculatorDialog* calculator = nullptr;
    for (wxWindow* child : frame->GetChildren())
        if (auto* found = dynamic_cast<CalculatorDialog*>(child))
            calculator = found;
    ASSERT_NE(calculator, nullptr);
    wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "calculatorButton")),
                  ExpectDialog<CalculatorDialog>([](CalculatorDialog* dialog) {
                      FindIn<wxTextCtrl>(dialog, "formulaText")->SetValue("X1/100");
                      FindIn<wxTextCtrl>(dialog, "resultNameText")->SetValue("VSH");
                      Click(FindIn<wxButton>(dialog, "executeButton"));
                      // The Execute button sets the dialog's return code; handing it on gives the
                      // caller the result it would get from a real run.
                      return dialog->GetReturnCode();
                  }));
    ASSERT_EQ(Shown().GetColumnCount(), 3);
    // A computed column has no line from a file, so its line holds the mnemonic alone. Having no
    // unit, its grid label has no second row either.
    EXPECT_EQ(TableRows(FindIn<wxGrid>(FindIn<wxWindow>(frame, "headerView"), "curveTable"))[2],
              (std::vector<wxString>{"VSH", "", "", ""}));
    EXPECT_EQ(Labels()[2], "VSH");
    ScratchDir dir;
    ASSERT_TRUE(WriteLasFile(Shown(), dir.File("w.las")));
    const DatasetRead backRead = ReadLasFile(dir.File("w.las"));
    ASSERT_TRUE(backRead.Completed());
    const LasData& back = backRead.dataset;
    EXPECT_EQ(back.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "VSH"}));
    EXPECT_EQ(back.CurveEntryOf(2), back.FindHeaderEntry("VSH", LasSection::Curve));
    // Two lookups that both found nothing could agree in the check above, so the index must also
    // be a valid one.
    EXPECT_GE(back.CurveEntryOf(2), 0);
    // The added column must not disturb the line of the column before it.
    EXPECT_EQ(back.CurveLine(1).unit, "GAPI");
}
