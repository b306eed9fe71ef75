// The dataset page's column dialogs: pick a column to rename (and type its
// new name) or to delete. Each use refills them from the shown dataset.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxChoice;
class wxCommandEvent;
class wxTextCtrl;

class ColumnRenameDialog : public wxDialog {
public:
    explicit ColumnRenameDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Lists the column names in order, none chosen, and empties the new name.
    void Fill(const std::vector<wxString>& columnNames);
    // Index of the chosen column; -1 when none was chosen.
    int GetSelectedColumn() const;
    // The new name exactly as typed; the caller trims it.
    wxString GetNewName() const;

private:
    // Proposes the chosen column's name so the user edits rather than retypes it.
    void OnColumnChosen(wxCommandEvent& event);

    wxChoice* column_ = nullptr;
    wxTextCtrl* newName_ = nullptr;
};

class ColumnDeleteDialog : public wxDialog {
public:
    explicit ColumnDeleteDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    void Fill(const std::vector<wxString>& columnNames);
    int GetSelectedColumn() const;

private:
    wxChoice* column_ = nullptr;
};
