// Create Partial Log on the dataset page: the proposals of its dialog and
// the dataset it adds to the project.
#include <wx/checklst.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "support/gui_test.h"
#include "las/partial_log_dialog.h"
#include "support/dataset_builder.h"


namespace {

struct Answer {
    int firstRow = 0; // 0: leave the control as it is
    int lastRow = 0;
    std::vector<int> ticks;
    int button = wxID_OK;
};

struct Proposal {
    wxString name;
    int firstRow = 0;
    int lastRow = 0;
    std::vector<wxString> columns;
};

class PartialLogCommand : public FrameTest {
protected:
    const Project& project() { return frame->GetProject(); }
    void Show(const LasData& dataset)
    {
        frame->GetWorkspace().AddDataset(dataset);
        ActivateTreeItem(ProjectTree(), wxTreeItemId(project().datasets.back().GetTreeItem().GetID()));
    }
    // Runs the command with `answer`; returns what the dialog proposed.
    Proposal Run(const Answer& answer)
    {
        Proposal proposal;
        wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "ID_BUTTON4")),
                      ExpectDialog<PartialLogDialog>([&](PartialLogDialog* dialog) {
                          auto* first = FindIn<wxSpinCtrl>(dialog, "ID_SPINCTRL1");
                          auto* last = FindIn<wxSpinCtrl>(dialog, "ID_SPINCTRL2");
                          auto* columns = FindIn<wxCheckListBox>(dialog, "ID_CHECKLISTBOX1");
                          proposal.name = FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL1")->GetValue();
                          proposal.firstRow = first->GetValue();
                          proposal.lastRow = last->GetValue();
                          for (unsigned i = 0; i < columns->GetCount(); ++i) {
                              proposal.columns.push_back(columns->GetString(i));
                              EXPECT_FALSE(columns->IsChecked(i));
                          }
                          EXPECT_EQ(first->GetMax(), 1000000000);
                          EXPECT_EQ(last->GetMin(), 1);
                          if (answer.firstRow > 0)
                              first->SetValue(answer.firstRow);
                          if (answer.lastRow > 0)
                              last->SetValue(answer.lastRow);
                          for (int tick : answer.ticks)
                              columns->Check(tick);
                          return answer.button;
                      }));
        return proposal;
    }
};

LasData Well500(double nullValue = -999.25)
{
    LasData well = MakeDataset("WELL-1", {{"DEPT", RowNumbers(500)}, {"GR", RowNumbers(500, 10.0)}});
    well.nullValue = nullValue;
    return well;
}

} // namespace

TEST_F(PartialLogCommand, Rows101To200GiveExactlyThoseRows)
{
    Show(Well500());
    const Proposal proposal = Run({101, 200, {0, 1}});
    EXPECT_EQ(proposal.name, "WELL-1_PART");
    EXPECT_EQ(proposal.firstRow, 1);
    EXPECT_EQ(proposal.lastRow, 500);
    EXPECT_EQ(proposal.columns, (std::vector<wxString>{"DEPT", "GR"}));

    ASSERT_EQ(project().datasets.size(), 2u);
    const LasData& part = project().datasets[1];
    EXPECT_EQ(part.GetName(), "WELL-1_PART");
    const std::vector<double> rows = RowNumbers(500);
    EXPECT_EQ(part.columns[0].values, std::vector<double>(rows.begin() + 100, rows.begin() + 200));
    EXPECT_EQ(part.columns[1].values.size(), 100u);
    EXPECT_EQ(part.columns[1].values.front(), 1010);
    EXPECT_EQ(part.columns[1].values.back(), 2000);
    EXPECT_TRUE(part.loaded);
    EXPECT_EQ(ChildLabels(ProjectTree(), Children(ProjectTree(), ProjectTree()->GetRootItem())[0]),
              (std::vector<wxString>{"WELL-1", "WELL-1_PART"}));
    EXPECT_EQ(project().currentDataset, 0); // the page keeps showing the source
    EXPECT_EQ(FindIn<wxTreeCtrl>(frame, "ID_TREECTRL2")->GetItemText(
                  FindIn<wxTreeCtrl>(frame, "ID_TREECTRL2")->GetRootItem()),
              "WELL-1");
}

TEST_F(PartialLogCommand, FirstRowIsRememberedAndLastRowResetToTheRowCount)
{
    Show(Well500());
    Run({450, 1000, {1}}); // past the end: up to the last row
    EXPECT_EQ(project().datasets[1].columns[0].values.size(), 51u);
    EXPECT_EQ(project().datasets[1].columns[0].values.back(), 5000);
    const Proposal again = Run({0, 0, {}, wxID_CANCEL});
    EXPECT_EQ(again.firstRow, 450);
    EXPECT_EQ(again.lastRow, 500);
    EXPECT_EQ(project().datasets.size(), 2u); // Cancel adds nothing
}

TEST_F(PartialLogCommand, NoTickedColumnGivesADatasetWithoutColumns)
{
    Show(MakeDataset("EMPTY", {}));
    const Proposal proposal = Run({0, 0, {}});
    EXPECT_EQ(proposal.lastRow, 1);
    ASSERT_EQ(project().datasets.size(), 2u);
    EXPECT_EQ(project().datasets[1].GetColumnCount(), 0);
    EXPECT_EQ(project().datasets[1].GetName(), "EMPTY_PART");
}

TEST_F(PartialLogCommand, APartOfALogWithNullMinus9999KeepsItsNull)
{
    LasData well = Well500(-9999);
    well.columns[1].values[0] = -9999;
    well.UpdateAllMinMax();
    Show(well);
    Run({1, 3, {1}});
    const LasData& part = project().datasets[1];
    EXPECT_EQ(part.nullValue, -9999);
    EXPECT_EQ(part.columns[0].values, (std::vector<double>{-9999, 20, 30}));
    EXPECT_EQ(part.columns[0].minValue, 20);  // the gap takes no part
}
