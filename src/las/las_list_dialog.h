// Pickers that let the user choose one dataset (dlgLasList) or one template
// (dlgTemplateList) of the project by name.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxChoice;
class wxStaticText;

class dlgLasList : public wxDialog {
public:
    explicit dlgLasList(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Replaces the entries; nothing is selected afterwards.
    void Fill(const std::vector<wxString>& names);
    // Index of the chosen entry in the list given to Fill, -1 when none.
    int GetSelectedIndex() const;

protected:
    wxStaticText* label_ = nullptr;
    wxChoice* choice_ = nullptr;
};

class dlgTemplateList : public dlgLasList {
public:
    explicit dlgTemplateList(wxWindow* parent, wxWindowID id = wxID_ANY);
};
