// Asks which rows and columns of the shown dataset make a partial log, and
// its name. Row numbers are 1-based: row 1 is the first value of a column.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxCheckListBox;
class wxSpinCtrl;
class wxTextCtrl;

class PartialLogDialog : public wxDialog {
public:
    explicit PartialLogDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    void SetLogName(const wxString& name);
    // Lists the names in order, none ticked.
    void SetColumns(const std::vector<wxString>& columnNames);
    void SetLastRow(int row);
    wxString GetLogName() const;
    // First Row is never set by the program: it keeps what the user gave last.
    int GetFirstRow() const;
    int GetLastRow() const;
    // The ticked names, in list order.
    std::vector<wxString> GetTickedColumns() const;

private:
    wxTextCtrl* name_ = nullptr;         // ID_TEXTCTRL1
    wxSpinCtrl* firstRow_ = nullptr;     // ID_SPINCTRL1
    wxSpinCtrl* lastRow_ = nullptr;      // ID_SPINCTRL2
    wxCheckListBox* columns_ = nullptr;  // ID_CHECKLISTBOX1
};
