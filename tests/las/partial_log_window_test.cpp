// Create Partial Log on the dataset page: the proposals of its dialog and
// the dataset it adds to the project.
#include <wx/checklst.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <wx/stattext.h>

#include "support/gui_test.h"
#include "las/partial_log_dialog.h"
#include "project/project_archive.h"
#include "support/dataset_builder.h"
#include "support/files.h"


namespace {

// What a test does in the dialog. Run reads the proposals first, then sets rows, then depths, then
// ticks, so depths given together with rows have the last word on the rows.
struct Answer {
    int firstRow = 0; // 0: leave the control as it is
    int lastRow = 0;
    // 0-based positions in the dialog's column list, which follows the dataset's columns: {1}
    // ticks GR on Well500.
    std::vector<int> ticks;
    int button = wxID_OK;
    wxString fromDepth = {}; // typed into the depth boxes when not empty
    wxString toDepth = {};
};

// fromDepthAfterRows is read once the rows are set, the two AfterDepth rows once the depths are
// typed, and the rest as the dialog opened.
struct Proposal {
    wxString name;
    int firstRow = 0;
    int lastRow = 0;
    std::vector<wxString> columns;
    wxString fromDepth; // what the depth boxes offer, before any answer
    wxString toDepth;
    wxString fromLabel;
    int firstRowAfterDepth = 0; // the rows once the depths were typed
    int lastRowAfterDepth = 0;
    wxString fromDepthAfterRows; // the depth offered once the rows were set
};

class PartialLogCommand : public FrameTest {
protected:
    const Project& project() { return frame->GetProject(); }
    void Show(const LasData& dataset)
    {
        // The page works on the dataset activated in the tree, so the dataset just added, last
        // among its kind, is activated. Show has to come before Run, which presses the button on
        // that page.
        frame->GetProject().Add(dataset);
        ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Dataset, project().CountOf(ItemKind::Dataset) - 1));
    }
    // Runs the command with `answer`; returns what the dialog proposed.
    Proposal Run(const Answer& answer, const ExpectMessage* refusal = nullptr)
    {
        Proposal proposal;
        // The lambda runs while the dialog is up, inside the wxTEST_DIALOG call below, and fills
        // `proposal` by reference; the proposal is complete when the click returns.
        auto expectation = ExpectDialog<PartialLogDialog>([&](PartialLogDialog* dialog) {
                          auto* first = FindIn<wxSpinCtrl>(dialog, "firstRowSpin");
                          auto* last = FindIn<wxSpinCtrl>(dialog, "lastRowSpin");
                          auto* columns = FindIn<wxCheckListBox>(dialog, "columnsCheckList");
                          proposal.name = FindIn<wxTextCtrl>(dialog, "nameText")->GetValue();
                          proposal.firstRow = first->GetValue();
                          proposal.lastRow = last->GetValue();
                          for (unsigned i = 0; i < columns->GetCount(); ++i) {
                              proposal.columns.push_back(columns->GetString(i));
                              EXPECT_FALSE(columns->IsChecked(i));
                          }
                          // The largest row does not depend on the dataset, so a last row past the
                          // end, such as 1000 of 500, can be entered; the cut then stops at the
                          // last row.
                          EXPECT_EQ(first->GetMax(), 1000000000);
                          EXPECT_EQ(last->GetMin(), 1);
                          auto* from = FindIn<wxTextCtrl>(dialog, "fromDepthText");
                          auto* to = FindIn<wxTextCtrl>(dialog, "toDepthText");
                          proposal.fromDepth = from->GetValue();
                          proposal.toDepth = to->GetValue();
                          proposal.fromLabel = FindIn<wxStaticText>(dialog, "fromDepthLabel")->GetLabel();
                          if (answer.firstRow > 0)
                              SpinTo(first, answer.firstRow);
                          if (answer.lastRow > 0)
                              SpinTo(last, answer.lastRow);
                          // Read between the two steps, since typing a depth below would overwrite
                          // what the rows put here.
                          proposal.fromDepthAfterRows = from->GetValue();
                          if (!answer.fromDepth.empty())
                              from->SetValue(answer.fromDepth); // as typed: one text event
                          if (!answer.toDepth.empty())
                              to->SetValue(answer.toDepth);
                          proposal.firstRowAfterDepth = first->GetValue();
                          proposal.lastRowAfterDepth = last->GetValue();
                          for (int tick : answer.ticks)
                              columns->Check(tick);
                          return answer.button;
                      });
        wxWindow* button = FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "partialLogButton");
        // Expectations are met in the order given: first the dialog, then the message that refuses
        // the answer. Without `refusal` a message counts as an unexpected dialog and fails the
        // test.
        if (refusal != nullptr) {
            wxTEST_DIALOG(Click(static_cast<wxButton*>(button)), expectation, *refusal);
        } else {
            wxTEST_DIALOG(Click(static_cast<wxButton*>(button)), expectation);
        }
        return proposal;
    }
    // Sets a row as the user's click on the arrows does, with its event.
    static void SpinTo(wxSpinCtrl* spin, int row)
    {
        // SetValue moves a wxSpinCtrl without sending an event, so the dialog would not update its
        // depth boxes; the event is built by hand and sent after the value is in place.
        spin->SetValue(row);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetPosition(row);
        event.SetEventObject(spin);
        spin->ProcessWindowEvent(event);
    }
};

LasData Well500(double nullValue = -999.25)
{
    LasData well = MakeDataset("WELL-1", {{"DEPT", RowNumbers(500)}, {"GR", RowNumbers(500, 10.0)}});
    // Neither null in use occurs among the values, so setting it afterwards leaves the bounds
    // right.
    well.SetNullValue(nullValue);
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
    // Row 101 is index 100, and the end iterator stands one past row 200, at index 200.
    EXPECT_EQ(part.GetColumns()[0].values, std::vector<double>(rows.begin() + 100, rows.begin() + 200));
    EXPECT_EQ(part.GetColumns()[1].values.size(), 100u);
    EXPECT_EQ(part.GetColumns()[1].values.front(), 1010);
    EXPECT_EQ(part.GetColumns()[1].values.back(), 2000);
    EXPECT_TRUE(part.IsLoaded());
    EXPECT_EQ(ChildLabels(ProjectTree(), Children(ProjectTree(), ProjectTree()->GetRootItem())[0]),
              (std::vector<wxString>{"WELL-1", "WELL-1_PART"}));
    EXPECT_EQ(frame->GetWorkspace().ShownIndex(ItemKind::Dataset), 0); // the page keeps showing the source
    EXPECT_EQ(FindIn<wxTreeCtrl>(frame, "columnTree")->GetItemText(
                  FindIn<wxTreeCtrl>(frame, "columnTree")->GetRootItem()),
              "WELL-1");
}

TEST_F(PartialLogCommand, FirstRowIsRememberedAndLastRowResetToTheRowCount)
{
    Show(Well500());
    Run({450, 1000, {1}}); // past the end: up to the last row
    EXPECT_EQ(project().datasets[1].GetColumns()[0].values.size(), 51u);
    EXPECT_EQ(project().datasets[1].GetColumns()[0].values.back(), 5000);
    // Zeros leave the controls alone, so this shows what a second dialog offers: 450 from the last
    // run, but 500 rather than the 1000 entered there.
    const Proposal again = Run({0, 0, {}, wxID_CANCEL});
    EXPECT_EQ(again.firstRow, 450);
    EXPECT_EQ(again.lastRow, 500);
    EXPECT_EQ(project().datasets.size(), 2u); // Cancel adds nothing
}

TEST_F(PartialLogCommand, NoTickedColumnOrAFirstRowAfterTheLastIsRefusedWithAMessage)
{
    Show(MakeDataset("EMPTY", {}));
    const ExpectMessage noColumn("No column is ticked: tick the columns the partial log takes.", "Tovrel++");
    const Proposal proposal = Run({0, 0, {}}, &noColumn);
    // Without columns there are no rows either, but the control's minimum is 1, so 1 is offered.
    EXPECT_EQ(proposal.lastRow, 1);
    EXPECT_EQ(project().datasets.size(), 1u);

    Show(Well500());
    const ExpectMessage backwards("The first row is after the last row.", "Tovrel++");
    // A column is ticked so that the row order is the one reason left to refuse.
    Run({300, 200, {0}}, &backwards);
    EXPECT_EQ(project().datasets.size(), 2u); // the two shown, no partial log
}

TEST_F(PartialLogCommand, OffersTheDepthsOfTheRowsAndTakesDepthsToTheNearestRows)
{
    // Depths 1000, 1000.5, ... 1249.5 m.
    std::vector<double> depths = RowNumbers(500, 0.5);
    // RowNumbers gives 0.5 to 250 here; 999.5 more makes row r hold 1000 + 0.5 * (r - 1), so 1100
    // is row 201 and 1101 is row 203.
    for (double& depth : depths)
        depth += 999.5;
    LasData well = MakeDataset("WELL-1", {{"DEPT", depths}, {"GR", RowNumbers(500, 10.0)}});
    // The unit of the depth column's curve line is what the label shows in brackets.
    AddHeaderEntries(well, {{"DEPT", "M", "", "DEPTH", LasSection::Curve}});
    Show(well);
    // Row 11 is entered and then replaced: 1100.2 is 0.2 from row 201 and 0.3 from row 202, and
    // 1100.8 is 0.3 from row 202 and 0.2 from row 203.
    const Proposal proposal = Run({11, 0, {1}, wxID_OK, "1100.2", "1100.8"});
    EXPECT_EQ(proposal.fromDepth, "1000");
    EXPECT_EQ(proposal.toDepth, "1249.5");
    EXPECT_EQ(proposal.fromLabel, "From depth (M)");
    EXPECT_EQ(proposal.fromDepthAfterRows, "1005"); // row 11
    EXPECT_EQ(proposal.firstRowAfterDepth, 201);   // 1100 is nearest to 1100.2
    EXPECT_EQ(proposal.lastRowAfterDepth, 203);    // 1101 is nearest to 1100.8
    ASSERT_EQ(project().datasets.size(), 2u);
    EXPECT_EQ(project().datasets[1].GetColumns()[0].values, (std::vector<double>{2010, 2020, 2030}));
}

TEST_F(PartialLogCommand, ThePartKeepsTheHeaderLinesOfItsColumnsThroughExportAndTheArchive)
{
    LasData well = MakeDataset("SCORPIO E1", {{"DEPT", {1670.0, 1670.1524, 1670.3048, 1670.4572}},
                                              {"GR", {10, 20, 30, 40}},
                                              {"NPHI", {0.1, 0.2, 0.3, 0.4}}});
    AddHeaderEntries(well, {{"STRT", "M", "1670.0", "START DEPTH", LasSection::Well},
                            {"STOP", "M", "1670.4572", "STOP DEPTH", LasSection::Well},
                            {"STEP", "M", "0.1524", "STEP", LasSection::Well},
                            {"COMP", "", "ANY OIL COMPANY", "COMPANY", LasSection::Well},
                            {"DEPT", "M", "", "DEPTH", LasSection::Curve},
                            {"GR", "GAPI", "45 310 01 00", "GAMMA RAY", LasSection::Curve},
                            {"NPHI", "V/V", "42 890 00 00", "NEUTRON POROSITY", LasSection::Curve},
                            {"BHT", "DEGC", "35.5", "BOTTOM HOLE TEMPERATURE", LasSection::Parameter}});
    Show(well);
    // Ticks DEPT and NPHI and skips GR, so NPHI moves from column 2 to column 1 and has to bring
    // its own line along.
    Run({2, 4, {0, 2}});
    ASSERT_EQ(project().datasets.size(), 2u);
    ScratchDir dir;
    ASSERT_TRUE(WriteProject(dir.File("p.pro++"), project()));
    // The checks below read the part after it was written to a project file and read back, so they
    // hold for the cut and for the archive together.
    const ProjectContent reopened = ReadProject(dir.File("p.pro++"));
    ASSERT_EQ(reopened.datasets.size(), 2u);
    const LasData& part = reopened.datasets[1];
    EXPECT_EQ(part.GetColumnNames(), (std::vector<wxString>{"DEPT", "NPHI"}));
    const auto fields = [](const LasHeaderEntry& e) { return std::vector<wxString>{e.unit, e.value, e.description}; };
    EXPECT_EQ(part.CurveLine(0).description, "DEPTH");
    EXPECT_EQ(fields(part.CurveLine(1)), (std::vector<wxString>{"V/V", "42 890 00 00", "NEUTRON POROSITY"}));
    EXPECT_EQ(part.FindHeaderEntry("GR", LasSection::Curve), -1);
    EXPECT_EQ(part.GetHeader()[part.FindHeaderEntry("COMP", LasSection::Well)].value, "ANY OIL COMPANY");
    // Row 2's depth replaces the source's start of 1670.0, while COMP and BHT describe the well
    // and pass unchanged.
    EXPECT_EQ(part.GetHeader()[part.FindHeaderEntry("STRT", LasSection::Well)].value, "1670.1524");
    EXPECT_EQ(part.GetHeader()[part.FindHeaderEntry("BHT", LasSection::Parameter)].unit, "DEGC");
}

TEST_F(PartialLogCommand, APartOfALogWithNullMinus9999KeepsItsNull)
{
    LasData well = Well500(-9999);
    well.SetValue(1, 0, -9999);
    // The bounds are taken again because the first GR value has just become the null.
    well.UpdateAllMinMax();
    Show(well);
    Run({1, 3, {1}});
    const LasData& part = project().datasets[1];
    EXPECT_EQ(part.GetNullValue(), -9999);
    EXPECT_EQ(part.GetColumns()[0].values, (std::vector<double>{-9999, 20, 30}));
    EXPECT_EQ(part.GetColumns()[0].minValue, 20);  // the gap takes no part
}
