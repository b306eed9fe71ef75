/*
 * Builds the form that shows an item's current name and takes a new one. The constructor lays out
 * two rows of label and field above OK and Cancel. The caller sets the name with SetItemName
 * before showing the dialog, so that the text is there to be selected when it opens, and reads
 * GetNewName afterwards. The controls are children of the dialog, which deletes them.
 */
#include "project/rename_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

RenameDialog::RenameDialog(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "renameDialog");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, NewControlId(), "Item Name       ", wxDefaultPosition,
                               wxDefaultSize, 0, "itemNameLabel"),
              0, wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    itemName_ = new wxTextCtrl(this, NewControlId(), "", wxDefaultPosition, wxSize(200, 20),
                               wxTE_READONLY, wxDefaultValidator, "itemNameText");
    grid->Add(itemName_, 1, wxBOTTOM | wxEXPAND, 5);
    grid->Add(new wxStaticText(this, NewControlId(), "New Name", wxDefaultPosition, wxDefaultSize, 0,
                               "newNameLabel"),
              0, wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    newName_ = new wxTextCtrl(this, NewControlId(), "", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "newNameText");
    grid->Add(newName_, 1, wxEXPAND, 0);
    box->Add(grid, 0, wxALL | wxEXPAND, 5);
    box->Add(new wxStaticLine(this, NewControlId(), wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                              "buttonSeparator"),
             0, wxEXPAND, 0);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK);
    ok->SetDefault(); // Enter in "New Name" confirms; Escape cancels
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    // Puts the buttons in the platform's order, so it has to follow the last AddButton.
    buttons->Realize();
    box->Add(buttons, 0, wxTOP | wxBOTTOM | wxLEFT | wxALIGN_RIGHT, 5);
    SetSizer(box);
    box->Fit(this);
    // The name is what the user came to type: start there, all of it chosen.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        // Lets wxDialog's own handling of the event run as well.
        event.Skip();
        newName_->SetFocus();
        newName_->SelectAll();
    });
}

void RenameDialog::SetItemName(const wxString& name)
{
    // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not look like
    // typing.
    itemName_->ChangeValue(name);
    newName_->ChangeValue(name);
}

wxString RenameDialog::GetNewName() const
{
    // Not checked here: the text may be empty or still the old name.
    return newName_->GetValue();
}
