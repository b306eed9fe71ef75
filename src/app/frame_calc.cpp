// The calculator command and the Help menu.
#include <wx/msgdlg.h>

#include "app/about_dialog.h"
#include "app/help_dialog.h"
#include "app/main_frame.h"
#include "calc/calculator_dialog.h"
#include "calc/formula_eval.h"
#include "common/function.h"

namespace {
const char* const kHelpPage = "./Doc/Help.htm";
}

void OrvaneFrame::OnAdvanceLogCalculator(wxCommandEvent&)
{
    const int index = project_.currentDataset;
    if (index < 0 || index >= static_cast<int>(project_.datasets.size()))
        return;
    // The dialog only reads the column names: no copy of a log of a million rows.
    const LasData& shown = project_.datasets[index];
    calculator_->SetVariables(shown);
    calculator_->SetResultName("Column" + FormatInteger(shown.GetColumnCount()));
    if (calculator_->ShowModal() != wxID_OK) {
        calculator_->SaveHistory(kFormulaHistoryPath);
        return;
    }

    // No busy cursor of its own: the formula is parsed once and evaluated
    // quickly; the grid fill below shows one.
    LasData& dataset = project_.datasets[index];
    std::size_t failedRows = 0;
    const wxString error =
        AddFormulaColumn(dataset, calculator_->GetFormula(), calculator_->GetResultName(), &failedRows);
    if (!error.empty()) {
        // The history is kept as it was on disk: a formula that does not
        // parse is not worth remembering yet.
        wxMessageBox(error, "Tovrel++", wxOK | wxCENTRE, this);
        return;
    }
    SetStatusText(failedRows > 0 ? FailedRowsMessage(failedRows) : wxString());
    FillValueGrid(dataset);
    FillColumnTree(dataset);
    calculator_->SaveHistory(kFormulaHistoryPath);
}

void OrvaneFrame::OnHowTo(wxCommandEvent&)
{
    // Loaded on every use, so an edited help page shows without a restart.
    helpDialog_->LoadPage(kHelpPage);
    helpDialog_->ShowModal();
}

void OrvaneFrame::OnAbout(wxCommandEvent&)
{
    aboutDialog_->ShowModal();
}
