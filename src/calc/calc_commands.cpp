#include "calc/calc_commands.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "calc/calculator_dialog.h"
#include "calc/formula_eval.h"
#include "common/function.h"
#include "common/program_files.h"
#include "common/unicode_text.h"
#include "las/dataset_page.h"
#include "las/las_commands.h"
#include "project/project_workspace.h"

wxString FormulaHistoryPath()
{
    return ProgramWrittenFile("Data/formula.Tovrel++");
}

namespace {

void SaveHistory(const CalculatorDialog& calculator)
{
    const wxString path = FormulaHistoryPath();
    if (MakeFolderFor(path))
        calculator.SaveHistory(path);
}

} // namespace

void RunCalculator(wxWindow* parent, ProjectWorkspace& workspace, CalculatorDialog& calculator,
                   DatasetPanel& page)
{
    const LasData* shown = workspace.ShownDataset();
    if (shown == nullptr)
        return;
    // The dialog only reads the column names: no copy of a log of a million rows.
    calculator.SetVariables(*shown);
    calculator.SetResultName("Column" + FormatInteger(shown->GetColumnCount()));
    if (calculator.ShowModal() != wxID_OK || workspace.ShownDataset() == nullptr) {
        SaveHistory(calculator);
        return;
    }

    if (!IsValidColumnName(wxString(calculator.GetResultName()).Trim(true).Trim(false))) {
        wxMessageBox("Invalid Column Name!", "Tovrel++", wxOK | wxCENTRE, parent);
        return;
    }
    LasData& dataset = *workspace.ShownDataset();
    if (dataset.FindColumn(calculator.GetResultName()) >= 0) {
        wxMessageBox(kColumnNameTaken, "Message", wxOK | wxCENTRE, parent);
        return;
    }
    std::size_t failedRows = 0;
    wxString error;
    {
        wxBusyCursor busy;
        error = AddFormulaColumn(dataset, calculator.GetFormula(), calculator.GetResultName(),
                                 &failedRows);
        if (error.empty())
            page.ShowDataset(dataset);
    }
    if (!error.empty()) {
        // The history is kept as it was on disk: a formula that does not
        // parse is not worth remembering yet.
        wxMessageBox(error, "Tovrel++", wxOK | wxCENTRE, parent);
        return;
    }
    if (auto* frame = wxDynamicCast(wxGetTopLevelParent(parent), wxFrame))
        frame->SetStatusText(failedRows > 0 ? FailedRowsMessage(failedRows) : wxString());
    SaveHistory(calculator);
}
