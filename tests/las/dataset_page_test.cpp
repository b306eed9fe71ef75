// The dataset page: the value grid and column tree showing a dataset, and the
// Edit Column Name and Delete Column commands with their dialogs.
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include "support/gui_test.h"
#include "las/column_dialogs.h"
#include "las/dataset_page.h"
#include "support/dataset_builder.h"


namespace {

class DatasetPage : public FrameTest {
protected:
    wxGrid* Grid() { return FindIn<wxGrid>(frame, "ID_GRID1"); }
    wxTreeCtrl* ColumnTree() { return FindIn<wxTreeCtrl>(frame, "ID_TREECTRL2"); }
    LasData& Shown() { return frame->GetProject().datasets[frame->GetProject().currentDataset]; }
    // Adds the dataset and activates it, as a double click does.
    void Show(const LasData& dataset)
    {
        frame->GetWorkspace().AddDataset(dataset);
        const Project& project = frame->GetProject();
        ActivateTreeItem(ProjectTree(), wxTreeItemId(project.datasets.back().GetTreeItem().GetID()));
    }
    std::vector<wxString> Labels()
    {
        std::vector<wxString> labels;
        for (int c = 0; c < Grid()->GetNumberCols(); ++c)
            labels.push_back(Grid()->GetColLabelValue(c));
        return labels;
    }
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
        auto answer = ExpectDialog<ColumnRenameDialog>([=](ColumnRenameDialog* dialog) {
            auto* choice = FindIn<wxChoice>(dialog, "ID_CHOICE1");
            auto* name = FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL1");
            EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
            EXPECT_EQ(name->GetValue(), "");
            if (chosen >= 0) {
                choice->SetSelection(chosen);
                wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
                event.SetInt(chosen);
                event.SetEventObject(choice);
                choice->ProcessWindowEvent(event);
                EXPECT_EQ(name->GetValue(), choice->GetString(chosen)); // the old name is proposed
            }
            name->SetValue(typed);
            return wxID_OK;
        });
        if (message != nullptr) {
            wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "ID_BUTTON1")), answer, *message);
        } else {
            wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "ID_BUTTON1")), answer);
        }
    }
    void DeleteColumn(int chosen)
    {
        wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "ID_BUTTON3")),
                      ExpectDialog<ColumnDeleteDialog>([=](ColumnDeleteDialog* dialog) {
                          auto* choice = FindIn<wxChoice>(dialog, "ID_CHOICE1");
                          if (chosen >= 0)
                              choice->SetSelection(chosen);
                          return wxID_OK;
                      }));
    }
};

} // namespace

TEST_F(DatasetPage, GridShowsEveryColumnUpToTheLongestWithEmptyCellsBelow)
{
    Show(MakeDataset("WELL-1", {{"DEPT", {1500, 1500.5, 1501}},
                                {"GR", {1e-5, -999.25}},
                                {"RHOB", {123456789012345.0, 0.1 + 0.2, 2.65}}}));
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
    EXPECT_EQ(Grid()->GetNumberRows(), 3);
    EXPECT_EQ(Grid()->GetRowLabelValue(0), "1");
    EXPECT_EQ(Grid()->GetRowLabelValue(2), "3");
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1500", "1500.5", "1501"}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"1e-05", "-999.25", ""}));
    EXPECT_EQ(Column(2), (std::vector<wxString>{"1.2345678901234e+14", "0.3", "2.65"}));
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
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1", "2", ""}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"7", "8", "9"}));
}

TEST_F(DatasetPage, TheGridIsReadOnly)
{
    Show(MakeDataset("W", {{"GR", {1, 2}}}));
    EXPECT_FALSE(Grid()->IsEditable());
    Grid()->SetGridCursor(1, 0);
    EXPECT_FALSE(Grid()->CanEnableCellControl()) << "no editor opens on a typed key";
    Grid()->SetCellValue(1, 0, "777");
    Grid()->SetCellValue(0, 0, "abc");
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1", "2"}));
    EXPECT_EQ(Shown().columns[0].values, (std::vector<double>{1, 2}));
}

TEST_F(DatasetPage, AnotherDatasetOpensAtTheTopLeftCell)
{
    std::vector<double> many(5000);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<double>(i);
    Show(MakeDataset("LONG", {{"DEPT", many}, {"GR", many}}));
    Grid()->MakeCellVisible(4999, 1);
    Grid()->SetGridCursor(4999, 1);
    int x = 0, y = 0;
    Grid()->GetViewStart(&x, &y);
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
    EXPECT_EQ(ColumnTree()->GetCount(), 1u);
}

TEST_F(DatasetPage, AGridFilledFromACopyKeepsShowingIt)
{
    {
        const LasData temporary = MakeDataset("T", {{"X", {3, 4}}});
        FindIn<DatasetPanel>(frame, "datasetPage")->FillValueGrid(temporary);
    }
    EXPECT_EQ(Column(0), (std::vector<wxString>{"3", "4"}));
}

TEST_F(DatasetPage, RenameColumnTrimsChangesTheLabelAndLeavesTheCells)
{
    Show(MakeDataset("W", {{"DEPT", {1, 2}}, {"GR", {3, 4}}}));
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
    RenameColumn(0, " gr ", &taken);
    EXPECT_EQ(Shown().GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
    // Another column's old name, once free, is taken: the grid shows the
    // renamed column's own values, not those of the column it was named after.
    RenameColumn(1, "GR2");
    RenameColumn(2, "GR");
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT", "GR2", "GR"}));
    EXPECT_EQ(Column(2), (std::vector<wxString>{"5", "6"}));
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
    RenameColumn(0, " \t ", &noName);
    for (const char* name : {"NEW\r\n~A\r\n7 7 7", "G\tR", "G\x01R"})
        RenameColumn(0, name, &noName);
    EXPECT_EQ(Shown().GetColumnNames(), (std::vector<wxString>{"DEPT"}));
    EXPECT_EQ(Labels(), (std::vector<wxString>{"DEPT"}));
}

TEST_F(DatasetPage, DeletingTheOnlyColumnLeavesAnEmptyGridAndOnlyTheRoot)
{
    Show(MakeDataset("W", {{"GR", {1, 2, 3}}}));
    DeleteColumn(-1); // nothing chosen: nothing deleted
    EXPECT_EQ(Shown().GetColumnCount(), 1);
    EXPECT_EQ(Grid()->GetNumberRows(), 3);
    DeleteColumn(0);
    EXPECT_EQ(Shown().GetColumnCount(), 0);
    EXPECT_EQ(Grid()->GetNumberCols(), 0);
    EXPECT_EQ(Grid()->GetNumberRows(), 0);
    EXPECT_EQ(ColumnTree()->GetCount(), 1u);
}

TEST_F(DatasetPage, DeleteColumnMovesTheFollowingColumnsUp)
{
    Show(MakeDataset("W", {{"A", {1}}, {"B", {2, 3}}, {"C", {4}}}));
    DeleteColumn(1);
    EXPECT_EQ(Labels(), (std::vector<wxString>{"A", "C"}));
    EXPECT_EQ(Grid()->GetNumberRows(), 1);
    EXPECT_EQ(Column(1), (std::vector<wxString>{"4"}));
    EXPECT_EQ(TreeColumns(), (std::vector<wxString>{"A", "C"}));
}

TEST_F(DatasetPage, ColumnCommandsDoNothingWithoutAShownDataset)
{
    frame->GetWorkspace().AddDataset(MakeDataset("W", {{"GR", {1}}}));
    bool shown = false;
    for (const char* button : {"ID_BUTTON1", "ID_BUTTON3", "ID_BUTTON4"}) {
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
        frame->GetWorkspace().AddDataset(MakeDataset(wxString::Format("X%d", i), {{"GR", {9, 9, 9}}}));
    EXPECT_EQ(Grid()->GetNumberRows(), 2);
    EXPECT_EQ(Column(0), (std::vector<wxString>{"1.5", "2.5"}));
}
