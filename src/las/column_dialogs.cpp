/*
 * Builds two dialogs, one that picks a column and a new name for it, one that picks a column to
 * delete. Both only collect input: the constructor lays out the controls, Fill loads the column
 * names, and the getters hand the choice back for the caller to act on. A chosen column is a
 * position in the list last given to Fill, so that list and the caller's columns must stay in the
 * same order until the choice is used.
 */
#include "las/column_dialogs.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Made without a sorting style, so entries keep the order they are appended in and a selection
// index equals the index in the names.
wxChoice* MakeColumnChoice(wxWindow* parent)
{
    return new wxChoice(parent, wxWindow::NewControlId(), wxDefaultPosition, wxDefaultSize, 0,
                        nullptr, 0, wxDefaultValidator, "columnChoice");
}

void FillChoice(wxChoice* choice, const std::vector<wxString>& names)
{
    choice->Clear();
    for (const wxString& name : names)
        choice->Append(name);
    // Nothing is preselected: until the user picks a column, the selection is wxNOT_FOUND (-1),
    // which the getters return unchanged.
    choice->SetSelection(wxNOT_FOUND);
}

// The line and the OK / Cancel row that close both dialogs.
void AddButtonRow(wxDialog* dialog, wxBoxSizer* box)
{
    box->Add(new wxStaticLine(dialog, wxWindow::NewControlId(), wxDefaultPosition, wxSize(10, -1),
                              wxLI_HORIZONTAL, "buttonLine"),
             0, wxALL | wxEXPAND, 5);
    box->Add(dialog->CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    // Comes last because the fit measures what the sizer holds at this moment.
    dialog->SetSizerAndFit(box);
}

} // namespace

ColumnRenameDialog::ColumnRenameDialog(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "columnRenameDialog");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->Add(new wxStaticText(this, NewControlId(), "Column", wxDefaultPosition, wxDefaultSize, 0,
                               "columnLabel"),
              0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    column_ = MakeColumnChoice(this);
    grid->Add(column_, 1, wxALL | wxEXPAND, 5);
    grid->Add(new wxStaticText(this, NewControlId(), "New Column Name", wxDefaultPosition,
                               wxDefaultSize, 0, "newNameLabel"),
              0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    newName_ = new wxTextCtrl(this, NewControlId(), "", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "newNameText");
    grid->Add(newName_, 1, wxALL | wxEXPAND, 5);
    box->Add(grid, 0, wxALL | wxEXPAND, 5);
    AddButtonRow(this, box);
    column_->Bind(wxEVT_CHOICE, &ColumnRenameDialog::OnColumnChosen, this);
}

void ColumnRenameDialog::Fill(const std::vector<wxString>& columnNames)
{
    FillChoice(column_, columnNames);
    // Drops a name left from earlier use; selecting from code sends no choice event, so
    // OnColumnChosen does not refill it.
    newName_->Clear();
}

int ColumnRenameDialog::GetSelectedColumn() const
{
    return column_->GetSelection();
}

wxString ColumnRenameDialog::GetNewName() const
{
    return newName_->GetValue();
}

void ColumnRenameDialog::OnColumnChosen(wxCommandEvent&)
{
    const int chosen = column_->GetSelection();
    // Overwrites anything already typed with the column's present name, ready to be edited;
    // ChangeValue, unlike SetValue, sends no text event.
    if (chosen != wxNOT_FOUND)
        newName_->ChangeValue(column_->GetString(chosen));
}

ColumnDeleteDialog::ColumnDeleteDialog(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "columnDeleteDialog");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, NewControlId(), "Delete Column       ", wxDefaultPosition,
                              wxDefaultSize, 0, "columnLabel"),
             0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    column_ = MakeColumnChoice(this);
    row->Add(column_, 1, wxALL | wxEXPAND, 5);
    box->Add(row, 0, wxALL | wxEXPAND, 5);
    AddButtonRow(this, box);
}

void ColumnDeleteDialog::Fill(const std::vector<wxString>& columnNames)
{
    FillChoice(column_, columnNames);
}

int ColumnDeleteDialog::GetSelectedColumn() const
{
    return column_->GetSelection();
}
