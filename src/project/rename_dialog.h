// Asks for a new name of a project item (dataset, template or plot).
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class RenameDialog : public wxDialog {
public:
    explicit RenameDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Shows the item's current name, read-only, and proposes it as the new one.
    void SetItemName(const wxString& name);
    // The new name exactly as typed; the caller trims it.
    wxString GetNewName() const;

private:
    wxTextCtrl* itemName_ = nullptr;
    wxTextCtrl* newName_ = nullptr;
};
