/*
 * Lays out a dialog with a label, a drop-down of names and OK and Cancel, and answers the position
 * of the choice, not its name, so the caller's list must keep its order from Fill until the index
 * is used.
 */
#include "las/las_list_dialog.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

dlgLasList::dlgLasList(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    label_ = new wxStaticText(this, wxID_ANY, "Las Data               ", wxDefaultPosition,
                              wxDefaultSize, 0, "ID_STATICTEXT1");
    row->Add(label_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    choice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                           wxDefaultValidator, "ID_CHOICE1");
    row->Add(choice_, 1, wxALL | wxEXPAND, 5);
    box->Add(row, 0, wxALL | wxEXPAND, 5);
    box->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                              "ID_STATICLINE1"),
             0, wxALL | wxEXPAND, 5);
    box->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    // Fits the dialog while the drop-down is still empty; Fill does not lay it out again.
    SetSizerAndFit(box);
}

void dlgLasList::Fill(const std::vector<wxString>& names)
{
    choice_->Clear();
    for (const wxString& name : names)
        choice_->Append(name);
    // OK stays available with nothing selected, so callers must expect -1.
    choice_->SetSelection(wxNOT_FOUND);
}

int dlgLasList::GetSelectedIndex() const
{
    return choice_->GetSelection();
}

dlgTemplateList::dlgTemplateList(wxWindow* parent, wxWindowID id) : dlgLasList(parent, id)
{
    // The base constructor has already made the label and fitted the dialog, so only the text
    // changes here.
    label_->SetLabel("Template data          ");
}
