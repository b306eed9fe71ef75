// The calculator dialog: the shown dataset's columns as variables X0, X1, ...,
// buttons that append operators and functions to the formula, the result
// column's name, and a history of formulas kept in a file between sessions.
// Created once by the main window and reused; the caller evaluates.
#pragma once

#include <functional>
#include <vector>

#include <wx/dialog.h>

class LasData;
class HelpDialog;
class wxGrid;
class wxGridEvent;
class wxListBox;
class wxTextCtrl;

// What "<< Execute >>" led to: the history entry of a formula that was
// evaluated, or an error (already shown) and where in the formula it is.
struct ExecuteOutcome {
    bool done = false;
    wxString historyEntry;
    int errorPosition = -1;
};

class CalculatorDialog : public wxDialog {
public:
    // Evaluates the formula into a column named by the second argument.
    using ExecuteAction = std::function<ExecuteOutcome(const wxString& formula, const wxString& name)>;

    explicit CalculatorDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    // One grid row per column of the dataset: its name, labelled Xk.
    void SetVariables(const LasData& dataset);
    void SetResultName(const wxString& name);
    wxString GetResultName() const;
    // The whole formula box, every line.
    wxString GetFormula() const;
    // What Execute calls. The dialog ends with OK only when the action is
    // done, and keeps its entry in the history; after an error it stays open
    // with the formula and the name as they were, the caret at the error.
    // Without an action, Execute just ends with OK.
    void SetExecuteAction(ExecuteAction action);

    // The history list's entries, in order.
    std::vector<wxString> GetHistory() const;
    // Appends the trimmed non-empty lines of the file; a missing file adds nothing.
    void LoadHistory(const wxString& path);
    // Writes the history list, one entry per line (replacing the file safely).
    bool SaveHistory(const wxString& path) const;
    // Replaces the formula box by the file's lines; a missing file changes nothing.
    void LoadFormulaFile(const wxString& path);

private:
    void BuildLayout();
    void AppendToFormula(const wxString& text);
    void OnGridSelectCell(wxGridEvent& event);
    void OnInsertVariable(wxCommandEvent& event);
    void OnHistoryDoubleClick(wxCommandEvent& event);
    void OnDeleteFormula(wxCommandEvent& event);
    void OnExportHistory(wxCommandEvent& event);
    void OnLoadFormulaFile(wxCommandEvent& event);
    void OnMore(wxCommandEvent& event);
    void OnExecute(wxCommandEvent& event);

    wxListBox* history_ = nullptr;
    wxGrid* variables_ = nullptr;
    wxTextCtrl* resultName_ = nullptr;
    wxTextCtrl* formula_ = nullptr;
    HelpDialog* help_ = nullptr;
    ExecuteAction execute_;
    int selectedRow_ = -1; // last grid row selected; kept across refills
};
