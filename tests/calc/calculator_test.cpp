/*
 * Checks the calculator dialog by itself: its layout, the buttons that build up the formula, the
 * history list and the files it reads and writes. The fixture takes the dialog that the frame
 * already holds, finds its controls by window name and fills the variable grid from ThreeLogs();
 * the tests then click its buttons directly, without opening it from the dataset page. Execute is
 * tested against an action supplied by the test, so no formula is evaluated here. File prompts
 * take their answers from ScriptedPaths in the order they were added, and message boxes are
 * answered by wxTEST_DIALOG.
 */
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/help_dialog.h"
#include "calc_test_util.h"

namespace {

class CalculatorDialogTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        dialog = Calculator(frame);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null dialog.
        ASSERT_NE(dialog, nullptr);
        formula = FindIn<wxTextCtrl>(dialog, "formulaText");
        history = FindIn<wxListBox>(dialog, "historyList");
        grid = FindIn<wxGrid>(dialog, "variableGrid");
        // Handed to the dialog directly; the project itself gets no dataset.
        dialog->SetVariables(ThreeLogs());
    }

    // `name` is the window name, not the label the user sees.
    void ClickButton(const char* name) { Click(FindIn<wxButton>(dialog, name)); }

    // Returns a copy of the entries as they are now, so it has to be called again after each
    // change.
    std::vector<wxString> History() const
    {
        const wxArrayString entries = history->GetStrings();
        return {entries.begin(), entries.end()};
    }

    // Setting the selection from code sends no event, so the double click is built by hand and
    // sent through the list box, carrying the index as a real one would.
    void DoubleClickHistory(int index)
    {
        history->SetSelection(index);
        wxCommandEvent event(wxEVT_LISTBOX_DCLICK, history->GetId());
        event.SetEventObject(history);
        event.SetInt(index);
        history->ProcessWindowEvent(event);
    }

    // These windows belong to the frame's window tree, which destroys them; the fixture only
    // borrows the pointers.
    CalculatorDialog* dialog = nullptr;
    wxTextCtrl* formula = nullptr;
    wxListBox* history = nullptr;
    wxGrid* grid = nullptr;
};

} // namespace

TEST_F(CalculatorDialogTest, ShowsTheColumnsAsVariablesAndKeepsItsLayout)
{
    EXPECT_EQ(dialog->GetTitle(), "Tovrel++");
    EXPECT_EQ(dialog->GetName(), "calculatorDialog");
    ASSERT_EQ(grid->GetNumberRows(), 3);
    for (int k = 0; k < 3; ++k) {
        // Row k is the variable Xk, counted from 0, so with these logs X1 is GR.
        EXPECT_EQ(grid->GetRowLabelValue(k), "X" + std::to_string(k));
        EXPECT_EQ(grid->GetCellValue(k, 0), ThreeLogs().GetColumnName(k));
    }
    EXPECT_EQ(grid->GetColLabelValue(0), "Variable Name");
    EXPECT_EQ(grid->GetColSize(0), 360);
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectRows);
    EXPECT_EQ(grid->GetToolTipText(), "Use Xn in the formula instead of using Variable Name");
    EXPECT_EQ(history->GetToolTipText(), "Double click to re-load");
    EXPECT_TRUE(history->HasFlag(wxLB_SINGLE));
    EXPECT_TRUE(formula->IsMultiLine());

    const std::pair<const char*, const char*> labels[] = {
        {"historyLabel", "Formula History:"}, {"variablesLabel", "Available Variable of Column:"},
        {"operatorsLabel", "Operators:"}, {"resultNameLabel", "Variable Name"},
        {"formulaLabel", "Formula "}};
    for (const auto& [name, label] : labels)
        EXPECT_EQ(FindIn<wxStaticText>(dialog, name)->GetLabel(), label);
    EXPECT_TRUE(FindIn<wxStaticText>(dialog, "historyLabel")->GetFont().GetUnderlined());
    const std::pair<const char*, const char*> buttons[] = {
        {"exportHistoryButton", "Export\nto\nFile"}, {"deleteFormulaButton", "Delete\nSelected\nFormula"},
        {"insertVariableButton", "Insert\nVariable\ninto\nFormula"}, {"moreButton", "More.."},
        {"loadFormulaFileButton", "Load \nFormula\nFile"}, {"executeButton", "<< Execute >>"}};
    // Labels are compared to the character, including line breaks and the blank before the first
    // break in "Load \nFormula\nFile".
    for (const auto& [name, label] : buttons)
        EXPECT_EQ(FindIn<wxButton>(dialog, name)->GetLabel(), label) << name;
    EXPECT_EQ(FindIn<wxButton>(dialog, "executeButton")->GetSize(), wxSize(100, 30));
    EXPECT_EQ(FindIn<wxButton>(dialog, "log10Button")->GetSize().x, 35);

    // Refilled, not appended: a two-column dataset leaves two rows.
    LasData two = ThreeLogs();
    // Index 2 is RHOB, which leaves DEPT and GR.
    two.DeleteColumn(2);
    dialog->SetVariables(two);
    EXPECT_EQ(grid->GetNumberRows(), 2);
}

TEST_F(CalculatorDialogTest, OperatorRowHoldsItsButtonsInOrderAtTheirSizes)
{
    wxButton* first = FindIn<wxButton>(dialog, "multiplyButton");
    ASSERT_NE(first, nullptr);
    // The row is reached through one of its buttons, so the loop sees exactly what the sizer
    // holds, in layout order.
    wxSizer* row = first->GetContainingSizer();
    ASSERT_NE(row, nullptr);
    std::vector<wxString> order;
    for (const wxSizerItem* item : row->GetChildren()) {
        wxWindow* button = item->GetWindow();
        // A spacer or a nested sizer has no window, so either of them in this row would end the
        // test here.
        ASSERT_NE(button, nullptr);
        order.push_back(button->GetName() + " " + button->GetLabel());
        const int width = button->GetLabel() == "log10" ? 35 : button->GetLabel() == "More.." ? 50 : 30;
        EXPECT_EQ(button->GetSize(), wxSize(width, 30)) << button->GetName();
        EXPECT_EQ(item->GetBorder(), 5);
        // The flags can hold other bits as well, such as alignment; the mask picks out the four
        // border sides, and all four must be set.
        EXPECT_EQ(item->GetFlag() & wxALL, wxALL);
    }
    EXPECT_EQ(order, (std::vector<wxString>{
        "multiplyButton *", "divideButton /", "addButton +", "subtractButton -", "log10Button log10",
        "powerButton x^y", "sinButton sin", "cosButton cos", "tanButton tan",
        "ifButton if..", "openBracketButton (", "closeBracketButton )", "moreButton More.."}));
    // The side buttons are 50 wide, or as wide as their longest label line
    // needs where the theme's font would otherwise cut it.
    for (const char* name : {"exportHistoryButton", "deleteFormulaButton", "insertVariableButton", "loadFormulaFileButton"}) {
        const int width = FindIn<wxButton>(dialog, name)->GetSize().x;
        EXPECT_TRUE(width >= 50 && width <= 80) << name << " " << width;
    }
    EXPECT_EQ(history->GetSize().y, 150);
    // The minimum size is compared, not the current one, because a sizer may stretch a control
    // beyond it.
    EXPECT_EQ(formula->GetMinSize(), wxSize(300, 100));

    for (const char* name : {"historyLabel", "variablesLabel", "operatorsLabel"}) {
        const wxFont font = FindIn<wxStaticText>(dialog, name)->GetFont();
        EXPECT_TRUE(font.GetUnderlined()) << name;
        EXPECT_EQ(font.GetPointSize(), 10) << name;
    }
    const wxWindow* courier[] = {history, formula, FindIn<wxTextCtrl>(dialog, "resultNameText")};
    for (const wxWindow* window : courier) {
        EXPECT_EQ(window->GetFont().GetPointSize(), 10) << window->GetName();
        EXPECT_EQ(window->GetFont().GetFaceName(), "Courier New") << window->GetName();
    }
    EXPECT_EQ(grid->GetMinSize(), wxSize(100, 150));
}

TEST_F(CalculatorDialogTest, OperatorButtonsAppendTheirTextAtTheEnd)
{
    const std::pair<const char*, const char*> cases[] = {
        {"multiplyButton", "*"},           {"divideButton", "/"},        {"addButton", "+"},
        {"subtractButton", "-"},           {"log10Button", " log10( )"}, {"powerButton", "^"},
        {"sinButton", " sin( )"},     {"cosButton", " cos( )"}, {"tanButton", " tan( )"},
        {"ifButton", " if( , , )"}, {"openBracketButton", " ("},      {"closeBracketButton", " )"},
    };
    for (const auto& [name, text] : cases) {
        formula->SetValue("x0");
        // With the caret at the start, inserting at the caret would give "*x0"; the expected "x0*"
        // shows that the text goes to the end.
        formula->SetInsertionPoint(0);
        ClickButton(name);
        EXPECT_EQ(formula->GetValue(), wxString("x0") + text) << name;
    }
}

TEST_F(CalculatorDialogTest, InsertVariableAppendsTheSelectedRowsLabel)
{
    formula->Clear();
    ClickButton("log10Button");
    // Moving the grid's cursor is enough to choose the row; no separate selection is made.
    grid->SetGridCursor(2, 0);
    ClickButton("insertVariableButton");
    // The label follows the closing bracket rather than going between the brackets, since this
    // button also appends at the end.
    EXPECT_EQ(formula->GetValue(), " log10( )X2");

    // A refill puts the grid's cursor on the first row, which selects it.
    LasData one = ThreeLogs();
    // Deleted from the back, because removing column 1 first would move RHOB to index 1 and leave
    // no column 2.
    one.DeleteColumn(2);
    one.DeleteColumn(1);
    dialog->SetVariables(one);
    formula->Clear();
    ClickButton("insertVariableButton");
    EXPECT_EQ(formula->GetValue(), "X0");

    // A dataset without columns leaves the remembered row outside the grid.
    grid->SetGridCursor(0, 0);
    dialog->SetVariables(LasData());
    ASSERT_EQ(grid->GetNumberRows(), 0);
    formula->Clear();
    ClickButton("insertVariableButton");
    // Row 0 is outside a grid of no rows, so the click must add nothing, not even a label.
    EXPECT_EQ(formula->GetValue(), "");
}

TEST_F(CalculatorDialogTest, ExecuteEndsWithOkOnlyWhenTheActionIsDoneAndKeepsItsEntry)
{
    formula->SetValue("x0*2\n\nlog10(x1)\n");
    std::vector<wxString> seen;
    // The action holds this by reference, so changing it later switches the same action from
    // refusing to succeeding.
    bool succeed = false;
    dialog->SetExecuteAction([&](const wxString& text, const wxString& name) {
        seen.push_back(text + "|" + name);
        // The outcome says whether the action succeeded, which text goes into the history and, for
        // an error, where the caret goes.
        return succeed ? ExecuteOutcome{true, "x0*2 log10(x1)"} : ExecuteOutcome{false, {}, 5};
    });
    dialog->SetResultName("NEW");
    // Sets a known value, so that the check after the failed press shows the dialog did not end.
    dialog->SetReturnCode(wxID_NONE);
    ClickButton("executeButton");
    // The action gets the box's text untouched, with its blank line and final line break.
    EXPECT_EQ(seen, (std::vector<wxString>{"x0*2\n\nlog10(x1)\n|NEW"}));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_NONE) << "an error keeps the dialog open";
    EXPECT_EQ(formula->GetValue(), "x0*2\n\nlog10(x1)\n");
    // Position 5 is the start of the empty second line: four characters and one line break come
    // before it.
    EXPECT_EQ(formula->GetInsertionPoint(), 5);
    EXPECT_TRUE(History().empty());

    succeed = true;
    ClickButton("executeButton");
    // The entry is the one-line text from the outcome, not the three lines in the box.
    EXPECT_EQ(History(), (std::vector<wxString>{"x0*2 log10(x1)"}));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    ClickButton("executeButton");
    EXPECT_EQ(History().size(), 2u) << "the same formula twice is kept twice";
    // The action refers to locals of this test, while the dialog lives on until the fixture is
    // torn down, so the action is removed before they go.
    dialog->SetExecuteAction({});
}

TEST_F(CalculatorDialogTest, DoubleClickAddsTheEntryAsANewLineAndDeleteRemovesIt)
{
    history->Append("x0*2");
    history->Append("log10(x1)");
    formula->SetValue("x1");
    DoubleClickHistory(0);
    // The existing text stays and the entry is added after a line break.
    EXPECT_EQ(formula->GetValue(), "x1\nx0*2");

    // The double click left entry 0 selected; without this the button would have an entry to
    // delete.
    history->SetSelection(wxNOT_FOUND);
    ClickButton("deleteFormulaButton");
    EXPECT_EQ(History().size(), 2u) << "nothing selected, nothing deleted";
    history->SetSelection(1);
    ClickButton("deleteFormulaButton");
    EXPECT_EQ(History(), (std::vector<wxString>{"x0*2"}));
}

TEST_F(CalculatorDialogTest, HistoryFileRoundTripSkipsBlankLinesAndTrims)
{
    WriteBytes("old.Tovrel++", "x0*2\r\n\r\n   \r\n  log10(x1)  \r\n");
    dialog->LoadHistory("old.Tovrel++");
    // A missing file leaves the list as the first load filled it.
    dialog->LoadHistory("missing.Tovrel++");
    EXPECT_EQ(History(), (std::vector<wxString>{"x0*2", "log10(x1)"}));

    history->Append("if(x1>100, 1, 0)");
    // Nothing in this test makes the Data folder first, so saving has to succeed without that.
    ASSERT_TRUE(dialog->SaveHistory("Data/formula.Tovrel++"));
    EXPECT_EQ(ReadBytes("Data/formula.Tovrel++"), "x0*2\r\nlog10(x1)\r\nif(x1>100, 1, 0)\r\n");
    // Emptied so that the entries compared next can only come from the file.
    history->Clear();
    dialog->LoadHistory("Data/formula.Tovrel++");
    EXPECT_EQ(History(), (std::vector<wxString>{"x0*2", "log10(x1)", "if(x1>100, 1, 0)"}));
}

TEST_F(CalculatorDialogTest, ExportAsksBeforeReplacingAFile)
{
    history->Append("x0*2");
    history->Append("x1/2");
    history->Append("sin(x2)");
    WriteBytes("set.FORMULA", "old\r\n");
    // One path is used up per prompt, so the same name is queued twice: once for the answer No and
    // once for Yes.
    ScriptedPaths paths;
    paths.Add("set.FORMULA");
    paths.Add("set.FORMULA");
    wxTEST_DIALOG(ClickButton("exportHistoryButton"),
                  ExpectMessage("File already exists. Overwrite file?", "Tovrel++", wxID_NO));
    EXPECT_EQ(ReadBytes("set.FORMULA"), "old\r\n");
    wxTEST_DIALOG(ClickButton("exportHistoryButton"),
                  ExpectMessage("File already exists. Overwrite file?", "Tovrel++", wxID_YES));
    // The whole list is exported in its order, one entry per line, whichever entry is selected.
    EXPECT_EQ(ReadBytes("set.FORMULA"), "x0*2\r\nx1/2\r\nsin(x2)\r\n");

    // Asserted, because the lines below index into the requests.
    ASSERT_EQ(paths.Requests().size(), 2u);
    EXPECT_EQ(paths.Requests()[0].message, "Save Formula As");
    EXPECT_EQ(paths.Requests()[0].wildcard, "Tovrel++ Formula File|*.FORMULA;*.formula");
    EXPECT_TRUE(paths.Requests()[0].save);
    EXPECT_EQ(paths.Requests()[0].parent, dialog);

    // A new file is written without a question; a cancelled prompt writes nothing.
    paths.Add("new.FORMULA");
    ClickButton("exportHistoryButton");
    EXPECT_EQ(ReadBytes("new.FORMULA"), "x0*2\r\nx1/2\r\nsin(x2)\r\n");
    // The queue is empty by now, which plays the part of the cancelled prompt.
    ClickButton("exportHistoryButton");
}

TEST_F(CalculatorDialogTest, LoadFormulaFileReplacesTheFormulaBox)
{
    WriteBytes("two.FORMULA", "x0*2\r\nlog10(x1)\r\n");
    formula->SetValue("x9");
    ScriptedPaths paths;
    paths.Add("missing.FORMULA");
    paths.Add("two.FORMULA");
    wxTEST_DIALOG(ClickButton("loadFormulaFileButton"), ExpectMessage("Cannot find missing.FORMULA", "Tovrel++"));
    EXPECT_EQ(formula->GetValue(), "x9") << "a missing file changes nothing";
    ClickButton("loadFormulaFileButton");
    // The old x9 is gone, the file's CR LF pairs have become single line breaks, and the last one
    // is kept.
    EXPECT_EQ(formula->GetValue(), "x0*2\nlog10(x1)\n");
    ASSERT_EQ(paths.Requests().size(), 2u);
    EXPECT_EQ(paths.Requests()[1].message, "Open Formula File");
    EXPECT_EQ(paths.Requests()[1].wildcard, "Tovrel++ Formula File|*.FORMULA;*.formula|All files|*");
    EXPECT_FALSE(paths.Requests()[1].save);
}

TEST_F(CalculatorDialogTest, MoreShowsTheFormulaGuideAsHtml)
{
    wxString title;
    int shown = 0;
    // A class of its own is needed to look inside the help dialog while it is up; by the time the
    // click returns, that moment has passed.
    class ExpectHelp : public wxExpectModalBase<HelpDialog, ExpectHelp> {
    public:
        ExpectHelp(wxString* title, int* shown) : title_(title), shown_(shown) {}

    protected:
        int OnInvoked(HelpDialog* help) const override
        {
            // OnInvoked is const, so the count and the text leave through the pointers, which
            // refer to locals of the test.
            ++*shown_;
            *title_ = FindIn<wxHtmlWindow>(help, "helpPage")->ToText();
            // Stands in for the user closing the help, as the modal call returns this value.
            return wxID_CANCEL;
        }

    private:
        wxString* title_;
        int* shown_;
    };
    wxTEST_DIALOG(ClickButton("moreButton"), ExpectHelp(&title, &shown));
    EXPECT_EQ(shown, 1);
    // Parsed as HTML: the heading's text without its tags.
    EXPECT_TRUE(title.Contains("Advance Log Calculator: writing formulas")) << title;
    // Had the page been set as plain text, the tag would show up in it.
    EXPECT_FALSE(title.Contains("<h2>"));
    EXPECT_TRUE(title.Contains("Archie"));
}
