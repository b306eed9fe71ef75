// A picker that lets the user choose one item of the project by name; the
// dataset and template pickers differ only in their label.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxChoice;
class wxStaticText;

class NamePickerDialog : public wxDialog {
public:
    NamePickerDialog(wxWindow* parent, const wxString& label);

    // Replaces the entries; nothing is selected afterwards.
    void Fill(const std::vector<wxString>& names);
    // Index of the chosen entry in the list given to Fill, -1 when none.
    int GetSelectedIndex() const;

private:
    wxChoice* choice_ = nullptr;
};
