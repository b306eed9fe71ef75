/*
 * Runs the calculator dialog over the shown dataset and registers the command that opens it. The
 * dialog collects a formula and calls back into AddColumn, which evaluates it and changes the
 * dataset while the dialog is still open. Once the dialog has ended with OK, the page is redrawn
 * and the status bar reports failed rows.
 */
#include "calc/calc_commands.h"

#include <wx/frame.h>
#include <wx/utils.h>

#include "calc/calculator_dialog.h"
#include "calc/formula_eval.h"
#include "common/function.h"
#include "common/program_files.h"
#include "las/dataset_page.h"
#include "ui/app_dialogs.h"
#include "ui/command.h"
#include "ui/workspace.h"
#include "ui/message_box_reporter.h"

wxString FormulaHistoryPath()
{
    return FormulaHistoryFile();
}

namespace {

void SaveHistory(const CalculatorDialog& calculator)
{
    const wxString path = FormulaHistoryPath();
    if (MakeFolderFor(path))
        calculator.SaveHistory(path);
}

// Execute: adds the column, or says why not over the dialog, which stays open.
ExecuteOutcome AddColumn(wxWindow* dialog, Workspace& workspace, const wxString& formula,
                         const wxString& typedName, std::size_t& failedRows)
{
    LasData* dataset = workspace.ShownDataset();
    // The default outcome is not done and has no error position, so the dialog stays open with its
    // caret unmoved.
    if (dataset == nullptr)
        return {};
    // The inner block ends the busy cursor before an error message is shown.
    FormulaResult result;
    {
        wxBusyCursor busy;
        result = AddFormulaColumn(*dataset, formula, typedName);
    }
    if (!result.ok) {
        ShowReport(dialog, result.severity, result.error);
        return {false, {}, result.errorPosition};
    }
    // The outcome has no field for failed rows, so the count travels to RunCalculator through this
    // reference.
    failedRows = result.failedRows;
    workspace.MarkChanged();
    return {true, result.historyText};
}

} // namespace

void RunCalculator(wxWindow* parent, Workspace& workspace, CalculatorDialog& calculator,
                   DatasetPanel& page)
{
    const LasData* shown = workspace.ShownDataset();
    if (shown == nullptr)
        return;
    // The dialog only reads the column names: no copy of a log of a million rows.
    calculator.SetVariables(*shown);
    // With five columns, X0 to X4, the suggested name is "Column5".
    calculator.SetResultName("Column" + FormatInteger(shown->GetColumnCount()));
    std::size_t failedRows = 0;
    calculator.SetExecuteAction([&](const wxString& formula, const wxString& name) {
        return AddColumn(&calculator, workspace, formula, name, failedRows);
    });
    const int answer = calculator.ShowModal();
    // The action holds references to locals of this call, and the dialog outlives the call, so it
    // must be dropped here.
    calculator.SetExecuteAction({});
    if (answer == wxID_OK && workspace.ShownDataset() != nullptr) {
        wxBusyCursor busy;
        page.ShowDataset(*workspace.ShownDataset());
        if (auto* frame = wxDynamicCast(wxGetTopLevelParent(parent), wxFrame))
            frame->SetStatusText(failedRows > 0 ? FailedRowsMessage(failedRows) : wxString());
    }
    // Also runs after a cancel, because history entries may have been deleted in the dialog.
    SaveHistory(calculator);
}

void AddCalcCommands(CommandRegistry& registry)
{
    // The last function decides whether the command can run: it needs a shown dataset.
    registry.Add({"dataset/calculator", "Advance Log Calculator", "Compute a new column from a formula", "", {},
                  [](CommandContext& c) { RunCalculator(c.frame, *c.workspace, *c.dialogs->calculator, *c.datasetPage); },
                  [](const CommandContext& c) { return c.workspace->ShownDataset() != nullptr; }});
}
