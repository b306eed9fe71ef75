#include "calc/calc_commands.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "calc/calculator_dialog.h"
#include "calc/formula_eval.h"
#include "common/function.h"
#include "common/unicode_text.h"
#include "las/dataset_page.h"
#include "project/project_workspace.h"

void RunCalculator(wxWindow* parent, ProjectWorkspace& workspace, dlgCalculator& calculator,
                   DatasetPanel& page)
{
    const LasData* shown = workspace.ShownDataset();
    if (shown == nullptr)
        return;
    // The dialog only reads the column names: no copy of a log of a million rows.
    calculator.SetVariables(*shown);
    calculator.SetResultName("Column" + FormatInteger(shown->GetColumnCount()));
    if (calculator.ShowModal() != wxID_OK || workspace.ShownDataset() == nullptr) {
        calculator.SaveHistory(kFormulaHistoryPath);
        return;
    }

    // No busy cursor of its own: the formula is parsed once and evaluated
    // quickly; the page's fill shows one.
    if (!IsWritableColumnName(calculator.GetResultName())) {
        wxMessageBox("Invalid Column Name!", "Tovrel++", wxOK | wxCENTRE, parent);
        return;
    }
    LasData& dataset = *workspace.ShownDataset();
    std::size_t failedRows = 0;
    const wxString error =
        AddFormulaColumn(dataset, calculator.GetFormula(), calculator.GetResultName(), &failedRows);
    if (!error.empty()) {
        // The history is kept as it was on disk: a formula that does not
        // parse is not worth remembering yet.
        wxMessageBox(error, "Tovrel++", wxOK | wxCENTRE, parent);
        return;
    }
    if (auto* frame = wxDynamicCast(wxGetTopLevelParent(parent), wxFrame))
        frame->SetStatusText(failedRows > 0 ? FailedRowsMessage(failedRows) : wxString());
    page.ShowDataset(dataset);
    calculator.SaveHistory(kFormulaHistoryPath);
}
