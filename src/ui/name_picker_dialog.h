// A picker that lets the user choose one item of the project by name; the
// dataset and template pickers differ only in their label.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxChoice;
class wxStaticText;

// The window names of a picker and its controls, each picker's own.
struct PickerNames {
    const char* dialog = "id";
    const char* label = "ID_STATICTEXT1";
    const char* choice = "ID_CHOICE1";
    const char* line = "ID_STATICLINE1";
};

class NamePickerDialog : public wxDialog {
public:
    NamePickerDialog(wxWindow* parent, const wxString& label, const PickerNames& names = {});

    // Replaces the entries; nothing is selected afterwards.
    void Fill(const std::vector<wxString>& names);
    // Index of the chosen entry in the list given to Fill, -1 when none.
    int GetSelectedIndex() const;

private:
    wxChoice* choice_ = nullptr;
};
