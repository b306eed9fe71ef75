// The calculator dialog: the shown dataset's columns as variables X0, X1, ...,
// buttons that append operators and functions to the formula, the result
// column's name, and a history of formulas kept in a file between sessions.
// Created once by the main window and reused; the caller evaluates.
#pragma once

#include <wx/dialog.h>

class LasData;
class HelpDialog;
class wxGrid;
class wxGridEvent;
class wxListBox;
class wxTextCtrl;

class CalculatorDialog : public wxDialog {
public:
    explicit CalculatorDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    // One grid row per column of the dataset: its name, labelled Xk.
    void SetVariables(const LasData& dataset);
    void SetResultName(const wxString& name);
    wxString GetResultName() const;
    // The whole formula box, every line.
    wxString GetFormula() const;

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

    wxListBox* history_ = nullptr;  // ID_LISTBOX1
    wxGrid* variables_ = nullptr;   // ID_GRID1
    wxTextCtrl* resultName_ = nullptr; // ID_TEXTCTRL2
    wxTextCtrl* formula_ = nullptr; // ID_TEXTCTRL3
    HelpDialog* help_ = nullptr;
    int selectedRow_ = -1; // last grid row selected; kept across refills
};
