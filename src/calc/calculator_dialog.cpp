/*
 * Builds the calculator window and turns its buttons into edits of one formula text. Operators,
 * variables and history entries are all appended through AppendToFormula, while loading a formula
 * file replaces the text. The dialog evaluates nothing itself: OnExecute hands the formula and
 * result name to the action set by the caller, and the outcome decides whether the dialog closes.
 * The history lives in the list box, which is filled by LoadHistory and read back by SaveHistory.
 */
#include "calc/calculator_dialog.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/program_files.h"
#include "ui/close_on_escape.h"
#include "ui/help_dialog.h"
#include "calc/formula_file.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"
#include "common/atomic_file.h"
#include "common/function.h"
#include "las/las_data.h"

namespace {

const char* const kFormulaWildcard = "Tovrel++ Formula File|*.FORMULA";
const char* const kFormulaHelpPage = "doc/advance_formula.zzo";
constexpr int kBorder = 5;
// The buttons are narrow (30 to 50 pixels): without this the theme's padding
// leaves no room for a label such as "*" or "Formula".
constexpr long kNarrowButton = wxBU_EXACTFIT;

// Operator buttons in their row order: label, window name, appended text, width.
struct OperatorButton {
    // The label is only what the button shows; a click appends `text`, so "x^y" adds "^" and
    // "log10" adds " log10( )".
    const char* label;
    const char* name;
    const char* text;
    int width;
};
// The functions start with a space to stand apart from what precedes them: after "X0*", the sin
// button gives "X0* sin( )". The arguments are left for the user to fill in.
constexpr OperatorButton kOperators[] = {
    {"*", "multiplyButton", "*", 30},          {"/", "divideButton", "/", 30},
    {"+", "addButton", "+", 30},          {"-", "subtractButton", "-", 30},
    {"log10", "log10Button", " log10( )", 35}, {"x^y", "powerButton", "^", 30},
    {"sin", "sinButton", " sin( )", 30},  {"cos", "cosButton", " cos( )", 30},
    {"tan", "tanButton", " tan( )", 30}, {"if..", "ifButton", " if( , , )", 30},
    {"(", "openBracketButton", " (", 30},        {")", "closeBracketButton", " )", 30},
};

wxFont HeadingFont()
{
    return wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true);
}

wxFont FormulaFont()
{
    return wxFont(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  "Courier New");
}

wxStaticText* Heading(wxWindow* parent, const wxString& label, const char* name)
{
    auto* text = new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, name);
    text->SetFont(HeadingFont());
    return text;
}

wxButton* SideButton(wxWindow* parent, const wxString& label, const char* name)
{
    auto* button = new wxButton(parent, wxID_ANY, label, wxDefaultPosition, wxSize(50, -1),
                                kNarrowButton, wxDefaultValidator, name);
    // 50 pixels wide unless the label's longest line needs more with this font.
    const int needed = button->GetTextExtent("Selected").x + 8;
    // The same word is measured for each side button, so they come out equally wide. If it takes
    // 48 pixels, 56 are needed and become the minimum; at 40 the result is 48 and the width of 50
    // stands. The height of -1 leaves that dimension to the control.
    if (needed > 50)
        button->SetMinSize(wxSize(needed, -1));
    return button;
}

} // namespace

CalculatorDialog::CalculatorDialog(wxWindow* parent, wxWindowID id)
{
    // The base class was default-constructed, so the window exists only from here on; child
    // controls must not be made before this call.
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "calculatorDialog");
    BuildLayout();
    CloseOnEscape(this);
    help_ = new HelpDialog(this);
    help_->LoadPage(ProgramFile(kFormulaHelpPage));
}

// Stacks the sections from top to bottom in one vertical sizer: history, variables, operators,
// result name with formula, and Execute. The controls are children of the dialog, which destroys
// them, so the member pointers own nothing. Events are bound last, when all the controls exist.
void CalculatorDialog::BuildLayout()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    const int all = wxALL;

    top->Add(Heading(this, "Formula History:", "historyLabel"), 0, all, kBorder);
    auto* historyRow = new wxBoxSizer(wxHORIZONTAL);
    history_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 150), 0, nullptr,
                             wxLB_SINGLE, wxDefaultValidator, "historyList");
    history_->SetFont(FormulaFont());
    history_->SetToolTip("Double click to re-load");
    historyRow->Add(history_, 1, all | wxEXPAND, kBorder);
    auto* historyButtons = new wxBoxSizer(wxVERTICAL);
    wxButton* exportButton = SideButton(this, "Export\nto\nFile", "exportHistoryButton");
    wxButton* deleteButton = SideButton(this, "Delete\nSelected\nFormula", "deleteFormulaButton");
    historyButtons->Add(exportButton, 0, all, kBorder);
    historyButtons->Add(deleteButton, 0, all, kBorder);
    historyRow->Add(historyButtons, 0, 0, 0);
    top->Add(historyRow, 1, wxEXPAND, 0);
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                              "historySeparator"), 0, all | wxEXPAND, kBorder);

    top->Add(Heading(this, "Available Variable of Column:", "variablesLabel"), 0, all, kBorder);
    auto* variableRow = new wxBoxSizer(wxHORIZONTAL);
    variables_ = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(100, 150), wxWANTS_CHARS,
                            "variableGrid");
    // The single row is a placeholder that SetVariables replaces. Selection works by whole rows,
    // as a row stands for one variable.
    variables_->CreateGrid(1, 1, wxGrid::wxGridSelectRows);
    variables_->EnableEditing(true);
    variables_->EnableGridLines(true);
    variables_->SetColLabelValue(0, "Variable Name");
    variables_->SetColSize(0, 360);
    variables_->SetToolTip("Use Xn in the formula instead of using Variable Name");
    variableRow->Add(variables_, 1, all | wxEXPAND, kBorder);
    wxButton* insertButton = SideButton(this, "Insert\nVariable\ninto\nFormula", "insertVariableButton");
    variableRow->Add(insertButton, 0, all, kBorder);
    top->Add(variableRow, 1, wxEXPAND, 0);
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                              "variablesSeparator"), 0, all | wxEXPAND, kBorder);

    top->Add(Heading(this, "Operators:", "operatorsLabel"), 0, all, kBorder);
    auto* operatorRow = new wxBoxSizer(wxHORIZONTAL);
    for (const OperatorButton& op : kOperators) {
        auto* button = new wxButton(this, wxID_ANY, op.label, wxDefaultPosition,
                                    wxSize(op.width, 30), kNarrowButton, wxDefaultValidator, op.name);
        // The handler runs long after this loop has ended, so it captures its own copy of the
        // text.
        const wxString text = op.text;
        button->Bind(wxEVT_BUTTON, [this, text](wxCommandEvent&) { AppendToFormula(text); });
        operatorRow->Add(button, 0, all, kBorder);
    }
    auto* moreButton = new wxButton(this, wxID_ANY, "More..", wxDefaultPosition, wxSize(50, 30), kNarrowButton,
                                    wxDefaultValidator, "moreButton");
    operatorRow->Add(moreButton, 0, all, kBorder);
    top->Add(operatorRow, 0, 0, 0);

    auto* entries = new wxFlexGridSizer(2, 0, 0);
    // The second column and second row take the extra space, which makes the formula box grow
    // while the labels and the name field's height stay as they are.
    entries->AddGrowableCol(1);
    entries->AddGrowableRow(1);
    entries->Add(new wxStaticText(this, wxID_ANY, "Variable Name", wxDefaultPosition, wxDefaultSize,
                                  0, "resultNameLabel"), 0, all | wxALIGN_CENTER_VERTICAL, kBorder);
    resultName_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "resultNameText");
    resultName_->SetFont(FormulaFont());
    entries->Add(resultName_, 1, all | wxEXPAND, kBorder);
    entries->Add(new wxStaticText(this, wxID_ANY, "Formula ", wxDefaultPosition, wxDefaultSize, 0,
                                  "formulaLabel"), 0, all, kBorder);
    auto* formulaRow = new wxBoxSizer(wxHORIZONTAL);
    formula_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(300, 100),
                              wxTE_MULTILINE, wxDefaultValidator, "formulaText");
    formula_->SetFont(FormulaFont());
    formulaRow->Add(formula_, 1, all | wxEXPAND, kBorder);
    wxButton* loadButton = SideButton(this, "Load \nFormula\nFile", "loadFormulaFileButton");
    formulaRow->Add(loadButton, 0, all, kBorder);
    entries->Add(formulaRow, 1, wxEXPAND, 0);
    top->Add(entries, 1, wxEXPAND, 0);

    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                              "executeSeparator"), 0, all | wxEXPAND, kBorder);
    // Not wxID_OK: the close box would otherwise emulate a click on it.
    auto* executeButton = new wxButton(this, wxID_ANY, "<< Execute >>", wxDefaultPosition,
                                       wxSize(100, 30), 0, wxDefaultValidator, "executeButton");
    top->Add(executeButton, 0, all | wxALIGN_CENTER_HORIZONTAL, kBorder);
    // Comes after everything has been added, as the dialog's size and minimum size are computed
    // from the finished layout.
    SetSizerAndFit(top);

    variables_->Bind(wxEVT_GRID_SELECT_CELL, &CalculatorDialog::OnGridSelectCell, this);
    history_->Bind(wxEVT_LISTBOX_DCLICK, &CalculatorDialog::OnHistoryDoubleClick, this);
    insertButton->Bind(wxEVT_BUTTON, &CalculatorDialog::OnInsertVariable, this);
    exportButton->Bind(wxEVT_BUTTON, &CalculatorDialog::OnExportHistory, this);
    deleteButton->Bind(wxEVT_BUTTON, &CalculatorDialog::OnDeleteFormula, this);
    loadButton->Bind(wxEVT_BUTTON, &CalculatorDialog::OnLoadFormulaFile, this);
    moreButton->Bind(wxEVT_BUTTON, &CalculatorDialog::OnMore, this);
    executeButton->Bind(wxEVT_BUTTON, &CalculatorDialog::OnExecute, this);
}

// Replaces the grid's rows with the dataset's columns. Row k must stay column k, since the row
// label is the text that goes into the formula.
void CalculatorDialog::SetVariables(const LasData& dataset)
{
    // The grid has no rows after a dataset without columns, and then there is nothing to delete.
    if (variables_->GetNumberRows() > 0)
        variables_->DeleteRows(0, variables_->GetNumberRows());
    const int count = dataset.GetColumnCount();
    if (count == 0)
        return;
    variables_->AppendRows(count);
    for (int k = 0; k < count; ++k) {
        variables_->SetCellValue(k, 0, dataset.GetColumnName(k));
        // Labels count from 0, so the third column is X2.
        variables_->SetRowLabelValue(k, "X" + FormatInteger(k));
    }
}

void CalculatorDialog::SetResultName(const wxString& name)
{
    resultName_->SetValue(name);
}

wxString CalculatorDialog::GetResultName() const
{
    return resultName_->GetValue();
}

wxString CalculatorDialog::GetFormula() const
{
    return formula_->GetValue();
}

// Passing an empty action removes the current one, as RunCalculator does after the modal loop.
void CalculatorDialog::SetExecuteAction(ExecuteAction action)
{
    execute_ = std::move(action);
}

// Adds to the list without clearing it or looking for duplicates, so loading the same file twice
// would list its formulas twice.
void CalculatorDialog::LoadHistory(const wxString& path)
{
    const auto lines = ReadFormulaLines(path);
    if (!lines)
        return;
    for (wxString line : *lines) {
        // Trims the right end, then the left. The loop variable is a copy, so the lines read from
        // the file are not altered.
        line.Trim(true).Trim(false);
        if (!line.empty())
            history_->Append(line);
    }
}

std::vector<wxString> CalculatorDialog::GetHistory() const
{
    const wxArrayString entries = history_->GetStrings();
    return {entries.begin(), entries.end()};
}

// Returns false when the file could not be written; OnExportHistory then shows the reason.
bool CalculatorDialog::SaveHistory(const wxString& path) const
{
    return WriteFormulaLines(path, GetHistory());
}

void CalculatorDialog::LoadFormulaFile(const wxString& path)
{
    // An unreadable file leaves the formula box as it was.
    const auto lines = ReadFormulaLines(path);
    if (!lines)
        return;
    // Each line gets a newline, the last one included: the lines "X0" and "+1" become "X0\n+1\n".
    wxString text;
    for (const wxString& line : *lines)
        text += line + "\n";
    formula_->SetValue(text);
}

// Adds at the end of the formula wherever the caret was, and leaves the caret after the added
// text.
void CalculatorDialog::AppendToFormula(const wxString& text)
{
    formula_->AppendText(text);
}

void CalculatorDialog::OnGridSelectCell(wxGridEvent& event)
{
    // Remembered here because clicking the insert button happens later, as a separate event.
    selectedRow_ = event.GetRow();
    // Lets the event continue to other handlers, so this one only observes the selection.
    event.Skip();
}

void CalculatorDialog::OnInsertVariable(wxCommandEvent&)
{
    // The row is -1 until one is selected, and it may lie past the end after a refill: row 7
    // remembered from a wide dataset is ignored when the next one has five columns.
    if (selectedRow_ >= 0 && selectedRow_ < variables_->GetNumberRows())
        AppendToFormula(variables_->GetRowLabelValue(selectedRow_));
}

// Appends the entry on a new line instead of replacing the formula: "X0*2" followed by the entry
// "X1+1" leaves both lines in the box.
void CalculatorDialog::OnHistoryDoubleClick(wxCommandEvent& event)
{
    int index = event.GetInt();
    // Falls back to the list's selection when the event carries no usable index. With no selection
    // either, nothing is appended.
    if (index < 0 || index >= static_cast<int>(history_->GetCount()))
        index = history_->GetSelection();
    if (index != wxNOT_FOUND)
        AppendToFormula("\n" + history_->GetString(index));
}

// Removes the entry from the list box only; the history file changes when RunCalculator saves the
// list after the dialog has closed.
void CalculatorDialog::OnDeleteFormula(wxCommandEvent&)
{
    const int index = history_->GetSelection();
    if (index != wxNOT_FOUND)
        history_->Delete(index);
}

void CalculatorDialog::OnExportHistory(wxCommandEvent&)
{
    const wxString path = AskForPath(FileRequest{this, "Save Formula As", kFormulaWildcard, true}).Path();
    // An empty path means no file was chosen.
    if (path.empty())
        return;
    // The order matters: declining the overwrite skips the write and shows no error, and a report
    // appears only when a confirmed write fails.
    if (ConfirmOverwrite(this, path) && !SaveHistory(path))
        ShowReport(this, Severity::error, LastWriteFailure());
}

void CalculatorDialog::OnLoadFormulaFile(wxCommandEvent&)
{
    const wxString path = AskForPath(FileRequest{this, "Open Formula File", kFormulaWildcard, false}).Path();
    if (!path.empty())
        LoadFormulaFile(path);
}

void CalculatorDialog::OnMore(wxCommandEvent&)
{
    help_->ShowModal();
}

// Runs the caller's action and closes only if it succeeded. On failure the return comes before any
// change to the history or the return code, so the user can correct the formula and try again.
void CalculatorDialog::OnExecute(wxCommandEvent&)
{
    if (execute_) {
        const ExecuteOutcome outcome = execute_(GetFormula(), GetResultName());
        if (!outcome.done) {
            // A position of -1 means the error has no place in the formula, and the caret and
            // focus stay put. Position 4 puts the caret before the fifth character.
            if (outcome.errorPosition >= 0) {
                formula_->SetFocus();
                formula_->SetInsertionPoint(outcome.errorPosition);
            }
            return;
        }
        // Added before the dialog closes, so the save that follows in RunCalculator includes the
        // new entry. An empty entry adds no line.
        if (!outcome.historyEntry.empty())
            history_->Append(outcome.historyEntry);
    }
    // EndModal is valid only while a modal loop is running, hence the separate way out for a
    // dialog shown otherwise.
    if (IsModal())
        EndModal(wxID_OK);
    else {
        // Shown through a test hook rather than a real modal loop.
        SetReturnCode(wxID_OK);
        Hide();
    }
}
