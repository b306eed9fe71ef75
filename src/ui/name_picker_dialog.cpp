/*
 * Builds a dialog with a label, a drop-down list of names, and OK and Cancel, and answers the
 * position chosen. The constructor leaves the list empty, so Fill has to run before there is
 * anything to choose. Names are appended in order to an unsorted control, which keeps its
 * positions equal to those in Fill's list.
 */
#include "ui/name_picker_dialog.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

NamePickerDialog::NamePickerDialog(wxWindow* parent, const wxString& label)
{
    Create(parent, wxID_ANY, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "namePickerDialog");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* labelText = new wxStaticText(this, wxID_ANY, label, wxDefaultPosition,
                              wxDefaultSize, 0, "promptText");
    row->Add(labelText, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    choice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                           wxDefaultValidator, "nameChoice");
    row->Add(choice_, 1, wxALL | wxEXPAND, 5);
    box->Add(row, 0, wxALL | wxEXPAND, 5);
    box->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                              "buttonLine"),
             0, wxALL | wxEXPAND, 5);
    box->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    // Fitted while the list is still empty; Fill does not fit the dialog again.
    SetSizerAndFit(box);
}

void NamePickerDialog::Fill(const std::vector<wxString>& names)
{
    choice_->Clear();
    for (const wxString& name : names)
        choice_->Append(name);
    choice_->SetSelection(wxNOT_FOUND);
}

// Answers by position, so two items with the same name stay distinct.
int NamePickerDialog::GetSelectedIndex() const
{
    return choice_->GetSelection();
}
