#include <cmath>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "calc_test_util.h"

namespace {

class CalculatorCommand : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->GetWorkspace().AddDataset(ThreeLogs());
        frame->GetProject().currentDataset = 0;
        calculator = Calculator(frame);
    }

    // The dataset page's button (the calculator has an ID_BUTTON8 of its own).
    wxButton* CalculatorButton() { return FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "ID_BUTTON8"); }

    const LasData& Dataset() { return frame->GetProject().datasets.at(0); }

    void RunCalculator(const ExpectDialog<CalculatorDialog>& expectation)
    {
        wxTEST_DIALOG(Click(CalculatorButton()), expectation);
    }

    CalculatorDialog* calculator = nullptr;
};

const char* const kHistory = "./Data/formula.Tovrel++";

// Types `formula` and `name` into the dialog and presses Execute.
ExpectDialog<CalculatorDialog> Execute(const wxString& formula, const wxString& name)
{
    return ExpectDialog<CalculatorDialog>([formula, name](CalculatorDialog* dialog) {
        FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL3")->SetValue(formula);
        FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL2")->SetValue(name);
        Click(FindIn<wxButton>(dialog, "ID_BUTTON_X"));
        return dialog->GetReturnCode();
    });
}

} // namespace

TEST_F(CalculatorCommand, AddsTheResultColumnAndSavesTheHistory)
{
    wxString proposed;
    int variableRows = 0;
    RunCalculator(ExpectDialog<CalculatorDialog>([&](CalculatorDialog* dialog) {
        proposed = dialog->GetResultName();
        variableRows = FindIn<wxGrid>(dialog, "ID_GRID1")->GetNumberRows();
        FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL3")->SetValue("X1*2");
        FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL2")->SetValue("GR2 ");
        Click(FindIn<wxButton>(dialog, "ID_BUTTON_X"));
        return dialog->GetReturnCode();
    }));
    EXPECT_EQ(proposed, "Column3");
    EXPECT_EQ(variableRows, 3);
    ASSERT_EQ(Dataset().GetColumnCount(), 4);
    EXPECT_EQ(Dataset().GetColumnName(3), "GR2 ");
    EXPECT_EQ(Dataset().GetColumnValues(3), (std::vector<double>{100.0, -999.25, 240.0, 200.0}));
    EXPECT_EQ(ReadBytes(kHistory), "X1*2\r\n");
    // The dataset page shows the new column at once.
    wxWindow* page = FindIn<wxPanel>(frame, "datasetPage");
    wxGrid* values = FindIn<wxGrid>(page, "ID_GRID1");
    ASSERT_EQ(values->GetNumberCols(), 4);
    EXPECT_EQ(values->GetColLabelValue(3), "GR2 ");
    wxTreeCtrl* columns = FindIn<wxTreeCtrl>(page, "ID_TREECTRL2");
    EXPECT_EQ(ChildLabels(columns, columns->GetRootItem()),
              (std::vector<wxString>{"DEPT", "GR", "RHOB", "GR2 "}));

    // The next run proposes the next column index.
    RunCalculator(ExpectDialog<CalculatorDialog>([&](CalculatorDialog* dialog) {
        proposed = dialog->GetResultName();
        return wxID_CANCEL;
    }));
    EXPECT_EQ(proposed, "Column4");
}

TEST_F(CalculatorCommand, TheStatusBarCountsTheRowsWhoseEvaluationFailed)
{
    // GR is 50, null, 120, 100: log10 fails on the first and last rows; the
    // null row is a gap, not a failure.
    RunCalculator(Execute("log10(x1-100)", "LOG"));
    ASSERT_EQ(Dataset().GetColumnCount(), 4);
    const std::vector<double> values = Dataset().GetColumnValues(3);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], -999.25);
    EXPECT_EQ(values[1], -999.25);
    EXPECT_NEAR(values[2], std::log10(20.0), 1e-14);
    EXPECT_EQ(values[3], -999.25);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "2 rows got the null value because their evaluation failed.");
    RunCalculator(Execute("x1*2", "GR2"));
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "");
}

TEST_F(CalculatorCommand, ClosingTheDialogAddsNothingButSavesTheHistory)
{
    WriteBytes("earlier.Tovrel++", "x0*2\r\n");
    calculator->LoadHistory("earlier.Tovrel++");
    ASSERT_FALSE(wxDirExists("Data"));
    RunCalculator(ExpectDialog<CalculatorDialog>([](CalculatorDialog* dialog) {
        FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL3")->SetValue("x1*3");
        dialog->Close(); // the close box
        return wxID_CANCEL;
    }));
    EXPECT_EQ(Dataset().GetColumnCount(), 3);
    EXPECT_EQ(ReadBytes(kHistory), "x0*2\r\n");
}

TEST_F(CalculatorCommand, AParseErrorShowsTheParsersTextAndChangesNothing)
{
    WriteBytes("earlier.Tovrel++", "x0*2\r\n");
    calculator->LoadHistory("earlier.Tovrel++");
    wxFileName::Mkdir("Data");
    WriteBytes(kHistory, "kept\r\n");
    for (const char* formula : {"GR*2", "x3"}) {
        wxTEST_DIALOG(Click(CalculatorButton()), Execute(formula, "Column3"),
                      ExpectMessage("Syntax error: Unknown identifier", "Tovrel++"));
        EXPECT_EQ(Dataset().GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
        EXPECT_EQ(ReadBytes(kHistory), "kept\r\n");
    }
}

TEST_F(CalculatorCommand, ANameWithAControlCharacterIsRefusedAndChangesNothing)
{
    wxFileName::Mkdir("Data");
    WriteBytes(kHistory, "kept\r\n");
    for (const char* name : {"NEW\r\n~A\r\n7 7 7", "GR\t2", "GR\x7f"}) {
        wxTEST_DIALOG(Click(CalculatorButton()), Execute("x1*2", name),
                      ExpectMessage("Invalid Column Name!", "Tovrel++"));
        EXPECT_EQ(Dataset().GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
        EXPECT_EQ(ReadBytes(kHistory), "kept\r\n");
    }
}

TEST_F(CalculatorCommand, ADatasetWithoutRowsGetsAnEmptyColumnWhateverTheFormula)
{
    LasData empty;
    empty.name = "EMPTY";
    empty.AddColumn("DEPT");
    frame->GetWorkspace().AddDataset(empty);
    frame->GetProject().currentDataset = 1;
    RunCalculator(Execute("GR*2", "Column1"));
    const LasData& dataset = frame->GetProject().datasets.at(1);
    ASSERT_EQ(dataset.GetColumnCount(), 2);
    EXPECT_EQ(dataset.GetColumnName(1), "Column1");
    EXPECT_EQ(dataset.GetRowCount(1), 0);
    EXPECT_EQ(ReadBytes(kHistory), "GR*2\r\n");
}

TEST_F(CalculatorCommand, DoesNothingWithoutAShownDataset)
{
    frame->GetProject().currentDataset = -1;
    Click(CalculatorButton()); // an unexpected dialog would fail the test
    EXPECT_FALSE(wxFileExists(kHistory));
}
