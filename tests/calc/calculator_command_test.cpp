/*
 * Drives the calculator from the dataset page's button, as a user would, and checks what a run
 * leaves in the project, the history file, the status bar and the page. The fixture puts
 * ThreeLogs() into the project as dataset 0 and shows it; a scripted expectation then fills the
 * dialog, presses its button and hands back the result of the modal call. A refused formula or
 * name raises a message box during that press, so those tests list two expectations, the dialog
 * first and the message second. The frame has one calculator, which keeps its history list from
 * run to run, so a test can load a history before the click.
 */
#include <cmath>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "calc/calc_commands.h"
#include "common/program_files.h"
#include "calc_test_util.h"

namespace {

class CalculatorCommand : public FrameTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the lines after it already use `frame`.
        FrameTest::SetUp();
        frame->GetProject().Add(ThreeLogs());
        frame->GetWorkspace().SetShown(ItemKind::Dataset, 0);
        calculator = Calculator(frame);
    }

    // The dataset page's button.
    wxButton* CalculatorButton() { return FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "calculatorButton"); }

    // Looked up afresh at each call, so a test sees the columns as the last run left them; at(0)
    // throws if the project is empty.
    const LasData& Dataset() { return frame->GetProject().datasets.at(0); }

    // wxTEST_DIALOG answers modal dialogs while the click runs, and fails if the expected one does
    // not come up or another one does. With a single expectation the run must therefore raise no
    // message box.
    void RunCalculator(const ExpectDialog<CalculatorDialog>& expectation)
    {
        wxTEST_DIALOG(Click(CalculatorButton()), expectation);
    }

    // The frame owns the dialog as its child window and destroys it; this pointer is only
    // borrowed.
    CalculatorDialog* calculator = nullptr;
};

// Where the calculator keeps its history: the user's data folder, which each
// test process has to itself.
wxString History()
{
    return FormulaHistoryPath();
}

// Presses Execute: OK when the dialog ended with it, otherwise the dialog
// is still open and the user closes it.
int ClickExecute(CalculatorDialog* dialog)
{
    // The same dialog object serves every run, so an OK left from an earlier Execute would read as
    // success here.
    dialog->SetReturnCode(wxID_NONE);
    Click(FindIn<wxButton>(dialog, "executeButton"));
    // The value becomes the result of the modal call. After a refusal the code is still wxID_NONE,
    // which is passed on as wxID_CANCEL.
    return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
}

// Types `formula` and `name` into the dialog and presses Execute.
ExpectDialog<CalculatorDialog> Execute(const wxString& formula, const wxString& name)
{
    // Captured by value, since the lambda runs only when the dialog comes up, after this function
    // has returned.
    return ExpectDialog<CalculatorDialog>([formula, name](CalculatorDialog* dialog) {
        FindIn<wxTextCtrl>(dialog, "formulaText")->SetValue(formula);
        FindIn<wxTextCtrl>(dialog, "resultNameText")->SetValue(name);
        return ClickExecute(dialog);
    });
}

// What the dialog held after an Execute that failed.
struct Kept {
    wxString formula, name;
    // No real caret position is negative, so a look that never took place cannot match an expected
    // caret.
    long caret = -1;
    bool stayed = false;
};

ExpectDialog<CalculatorDialog> ExecuteAndLook(const wxString& formula, const wxString& name, Kept& kept)
{
    // `kept` is captured by reference and has to outlive the wxTEST_DIALOG statement; the callers
    // declare it just before.
    return ExpectDialog<CalculatorDialog>([formula, name, &kept](CalculatorDialog* dialog) {
        auto* text = FindIn<wxTextCtrl>(dialog, "formulaText");
        text->SetValue(formula);
        FindIn<wxTextCtrl>(dialog, "resultNameText")->SetValue(name);
        const int answer = ClickExecute(dialog);
        // Read after the press, so these are the values that the refusal left in the dialog and
        // not simply the ones typed.
        kept = {text->GetValue(), dialog->GetResultName(), text->GetInsertionPoint(), answer != wxID_OK};
        return answer;
    });
}

} // namespace

TEST_F(CalculatorCommand, AddsTheResultColumnAndSavesTheHistory)
{
    wxString proposed;
    int variableRows = 0;
    RunCalculator(ExpectDialog<CalculatorDialog>([&](CalculatorDialog* dialog) {
        proposed = dialog->GetResultName();
        variableRows = FindIn<wxGrid>(dialog, "variableGrid")->GetNumberRows();
        FindIn<wxTextCtrl>(dialog, "formulaText")->SetValue("X1*2");
        FindIn<wxTextCtrl>(dialog, "resultNameText")->SetValue("GR2 ");
        return ClickExecute(dialog);
    }));
    // The proposal is the index the new column will get, counted from 0: three columns give
    // Column3, and the fourth one makes it Column4 further down.
    EXPECT_EQ(proposed, "Column3");
    EXPECT_EQ(variableRows, 3);
    ASSERT_EQ(Dataset().GetColumnCount(), 4);
    EXPECT_EQ(Dataset().GetColumnName(3), "GR2"); // trimmed, as a renamed column
    // The null sample is passed on as it is, not doubled to -1998.5.
    EXPECT_EQ(Dataset().GetColumnValues(3), (std::vector<double>{100.0, -999.25, 240.0, 200.0}));
    // X1 is only a position, so the saved line also notes which curve it meant.
    EXPECT_EQ(ReadBytes(History()), "X1*2  # X1=GR\r\n");
    // The dataset page shows the new column at once.
    wxWindow* page = FindIn<wxPanel>(frame, "datasetPage");
    wxGrid* values = FindIn<wxGrid>(page, "valueGrid");
    ASSERT_EQ(values->GetNumberCols(), 4);
    EXPECT_EQ(values->GetColLabelValue(3), "GR2");
    wxTreeCtrl* columns = FindIn<wxTreeCtrl>(page, "columnTree");
    EXPECT_EQ(ChildLabels(columns, columns->GetRootItem()),
              (std::vector<wxString>{"DEPT", "GR", "RHOB", "GR2"}));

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
    // Down the rows x1-100 is -50, null, 20 and 0, so only the third row has a logarithm.
    const std::vector<double> values = Dataset().GetColumnValues(3);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], -999.25);
    EXPECT_EQ(values[1], -999.25);
    EXPECT_NEAR(values[2], std::log10(20.0), 1e-14);
    EXPECT_EQ(values[3], -999.25);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "2 rows got the null value because their evaluation failed.");
    // A run without failures has to clear the count of the run before it.
    RunCalculator(Execute("x1*2", "GR2"));
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "");
}

TEST_F(CalculatorCommand, ClosingTheDialogAddsNothingButSavesTheHistory)
{
    WriteBytes("earlier.Tovrel++", "x0*2\r\n");
    calculator->LoadHistory("earlier.Tovrel++");
    // Loading a history must not create the folder by itself.
    ASSERT_FALSE(wxDirExists("Data"));
    RunCalculator(ExpectDialog<CalculatorDialog>([](CalculatorDialog* dialog) {
        FindIn<wxTextCtrl>(dialog, "formulaText")->SetValue("x1*3");
        dialog->Close(); // the close box
        return wxID_CANCEL;
    }));
    EXPECT_EQ(Dataset().GetColumnCount(), 3);
    // The loaded line is written back; x1*3 was typed but never executed, so it is not in the
    // list.
    EXPECT_EQ(ReadBytes(History()), "x0*2\r\n");
}

TEST_F(CalculatorCommand, AFormulaByCurveNamesEvaluates)
{
    RunCalculator(Execute("(GR-20)/(120-20)", "IGR"));
    ASSERT_EQ(Dataset().GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB", "IGR"}));
    // 50 gives 30/100 = 0.3, 120 gives 1 and 100 gives 80/100 = 0.8.
    EXPECT_EQ(Dataset().GetColumnValues(3), (std::vector<double>{0.3, -999.25, 1.0, 0.8}));
    // A formula that names its curves needs no note after a #.
    EXPECT_EQ(ReadBytes(History()), "(GR-20)/(120-20)\r\n");
}

// The message names what is wrong; the dialog stays open with the user's
// formula and column name, the caret at the error; nothing is added or kept.
TEST_F(CalculatorCommand, AnErrorIsNamedAndTheDialogKeepsTheText)
{
    WriteBytes("earlier.Tovrel++", "x0*2\r\n");
    calculator->LoadHistory("earlier.Tovrel++");
    MakeFolderFor(History());
    WriteBytes(History(), "kept\r\n");
    const struct {
        const char* formula;
        const char* message;
        // Counted from 0, while the message counts from 1: the end of log10(GR is caret 8 and
        // "character 9".
        long caret;
    } cases[] = {
        {"(GRR-20)/(150-20)", "Unknown curve or function: GRR", 1},
        {"x3", "Unknown curve or function: x3", 0},
        {"log10(GR", "Missing ')' at character 9:\nlog10(GR\u25B8", 8},
    };
    for (const auto& c : cases) {
        // New for each case, so that what an earlier case stored cannot satisfy this one.
        Kept kept;
        wxTEST_DIALOG(Click(CalculatorButton()), ExecuteAndLook(c.formula, "VSH", kept),
                      ExpectMessage(wxString::FromUTF8(c.message), "Tovrel++"));
        EXPECT_TRUE(kept.stayed) << c.formula;
        EXPECT_EQ(kept.formula, c.formula);
        EXPECT_EQ(kept.name, "VSH");
        EXPECT_EQ(kept.caret, c.caret) << c.formula;
        EXPECT_EQ(Dataset().GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
        EXPECT_EQ(calculator->GetHistory(), (std::vector<wxString>{"x0*2"})) << "only formulas that evaluated";
    }
}

TEST_F(CalculatorCommand, AKeptFormulaOnADatasetLackingItsCurveSaysSoAndAddsNothing)
{
    RunCalculator(Execute("(X1-20)/(120-20)", "IGR"));
    ASSERT_EQ(calculator->GetHistory(), (std::vector<wxString>{"(X1-20)/(120-20)  # X1=GR"}));
    // A second well whose X1 is a neutron log and which has no gamma ray.
    frame->GetProject().Add(MakeDataset("WELL-2", {{"DEPT", {1.0, 2.0}}, {"NEUT", {0.3, 0.2}}}));
    frame->GetWorkspace().SetShown(ItemKind::Dataset, 1);
    Kept kept;
    wxTEST_DIALOG(Click(CalculatorButton()),
                  ExpectDialog<CalculatorDialog>([&](CalculatorDialog* dialog) {
                      // The dialog still serves after the first run; emptying the box makes the
                      // text expected below exact.
                      FindIn<wxTextCtrl>(dialog, "formulaText")->Clear();
                      auto* history = FindIn<wxListBox>(dialog, "historyList");
                      history->SetSelection(0);
                      // Selecting from code sends no event, so the double click is made by hand,
                      // with the entry's index as its integer.
                      wxCommandEvent event(wxEVT_LISTBOX_DCLICK, history->GetId());
                      event.SetEventObject(history);
                      event.SetInt(0);
                      history->ProcessWindowEvent(event);
                      const int answer = ClickExecute(dialog);
                      kept.formula = dialog->GetFormula();
                      return answer;
                  }),
                  ExpectMessage("Missing curve: GR (X1)", "Tovrel++"));
    // The entry goes onto a new line even when the box is empty, hence the leading line break.
    EXPECT_EQ(kept.formula, "\n(X1-20)/(120-20)  # X1=GR");
    const LasData& second = frame->GetProject().datasets.at(1);
    EXPECT_EQ(second.GetColumnNames(), (std::vector<wxString>{"DEPT", "NEUT"}));
    EXPECT_EQ(calculator->GetHistory().size(), 1u);
    EXPECT_EQ(ReadBytes(History()), "(X1-20)/(120-20)  # X1=GR\r\n");
}

// The same names and messages as tovrel-cli calc (calc_cli_test.cpp).
TEST_F(CalculatorCommand, ANameThatWouldNotSurviveTheLasFileOrIsTakenIsRefusedAndChangesNothing)
{
    MakeFolderFor(History());
    WriteBytes(History(), "kept\r\n");
    // List and file start out equal, so the bytes compared below stay the same even if a run saves
    // again, and change if x1*2 gets into the list.
    calculator->LoadHistory(History());
    // The fourth name is written as two literals because a B straight after \xa8 would be read as
    // part of the hex escape.
    const struct {
        const char* name;
        const char* message;
        const char* caption;
    } cases[] = {
        {"NEW\r\n~A\r\n7 7 7", "Invalid Column Name!", "Tovrel++"},
        {"GR\t2", "Invalid Column Name!", "Tovrel++"},
        {"GR\x7f", "Invalid Column Name!", "Tovrel++"},
        {"A\xe2\x80\xa8" "B", "Invalid Column Name!", "Tovrel++"},
        {" \t ", "Invalid Column Name!", "Tovrel++"},
        {"~X", "Invalid Column Name!", "Tovrel++"},   // would read back as a section marker
        {"A.B C", "Invalid Column Name!", "Tovrel++"}, // would read back as A with unit B
        {"DF:AR", "Invalid Column Name!", "Tovrel++"},
        {" gr ", "Column name already exists!", "Message"},
    };
    for (const auto& c : cases) {
        const wxString name = wxString::FromUTF8(c.name);
        Kept kept;
        wxTEST_DIALOG(Click(CalculatorButton()), ExecuteAndLook("x1*2", name, kept),
                      ExpectMessage(c.message, c.caption));
        EXPECT_TRUE(kept.stayed) << c.name;
        // The box keeps the name as typed, blanks included: " gr " is refused as GR but comes back
        // untrimmed.
        EXPECT_EQ(kept.name, name);
        EXPECT_EQ(Dataset().GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
        EXPECT_EQ(ReadBytes(History()), "kept\r\n");
    }
}

TEST_F(CalculatorCommand, ADatasetWithoutRowsGetsAnEmptyColumnForAFormulaThatReads)
{
    LasData empty;
    empty.SetName("EMPTY");
    empty.AddColumn("DEPT");
    frame->GetProject().Add(empty);
    frame->GetWorkspace().SetShown(ItemKind::Dataset, 1);
    // With no rows there is nothing to compute, yet names are still resolved, and against the
    // shown dataset: GR exists only in the first one.
    wxTEST_DIALOG(Click(CalculatorButton()), Execute("GR*2", "Column1"),
                  ExpectMessage("Unknown curve or function: GR", "Tovrel++"));
    EXPECT_EQ(frame->GetProject().datasets.at(1).GetColumnCount(), 1);
    RunCalculator(Execute("DEPT*2", "Column1"));
    const LasData& dataset = frame->GetProject().datasets.at(1);
    ASSERT_EQ(dataset.GetColumnCount(), 2);
    EXPECT_EQ(dataset.GetColumnName(1), "Column1");
    EXPECT_EQ(dataset.GetRowCount(1), 0);
    EXPECT_EQ(ReadBytes(History()), "DEPT*2\r\n");
}

TEST_F(CalculatorCommand, DoesNothingWithoutAShownDataset)
{
    // An index of -1 means that no dataset is shown.
    frame->GetWorkspace().SetShown(ItemKind::Dataset, -1);
    Click(CalculatorButton()); // an unexpected dialog would fail the test
    EXPECT_FALSE(wxFileExists(History()));
}
