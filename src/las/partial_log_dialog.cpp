#include "las/partial_log_dialog.h"

#include <algorithm>

#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kMaxRow = 1000000000;

wxSpinCtrl* MakeRowSpin(wxWindow* parent, const char* name)
{
    return new wxSpinCtrl(parent, wxWindow::NewControlId(), "1", wxDefaultPosition, wxDefaultSize,
                          wxSP_ARROW_KEYS, 1, kMaxRow, 1, name);
}

void AddLabel(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, const char* name)
{
    grid->Add(new wxStaticText(parent, wxWindow::NewControlId(), label, wxDefaultPosition,
                               wxDefaultSize, 0, name),
              0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
}

} // namespace

PartialLogDialog::PartialLogDialog(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "wxID_ANY");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(0);

    AddLabel(this, grid, "Partial Log Name", "ID_STATICTEXT1");
    name_ = new wxTextCtrl(this, NewControlId(), "", wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "ID_TEXTCTRL1");
    grid->Add(name_, 1, wxALL | wxEXPAND, 5);
    AddLabel(this, grid, "First Row", "ID_STATICTEXT2");
    firstRow_ = MakeRowSpin(this, "ID_SPINCTRL1");
    grid->Add(firstRow_, 1, wxALL | wxEXPAND, 5);
    AddLabel(this, grid, "Last Row            ", "ID_STATICTEXT3");
    lastRow_ = MakeRowSpin(this, "ID_SPINCTRL2");
    grid->Add(lastRow_, 1, wxALL | wxEXPAND, 5);
    AddLabel(this, grid, "Column included", "ID_STATICTEXT4");
    columns_ = new wxCheckListBox(this, NewControlId(), wxDefaultPosition, wxSize(200, 100), 0,
                                  nullptr, 0, wxDefaultValidator, "ID_CHECKLISTBOX1");
    grid->Add(columns_, 1, wxALL | wxEXPAND, 5);
    box->Add(grid, 1, wxALL | wxEXPAND, 5);

    box->Add(new wxStaticLine(this, NewControlId(), wxDefaultPosition, wxSize(10, -1),
                              wxLI_HORIZONTAL, "ID_STATICLINE1"),
             0, wxALL | wxEXPAND, 5);
    box->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    SetSizerAndFit(box);
}

void PartialLogDialog::SetLogName(const wxString& name)
{
    name_->ChangeValue(name);
}

void PartialLogDialog::SetColumns(const std::vector<wxString>& columnNames)
{
    columns_->Clear();
    for (const wxString& name : columnNames)
        columns_->Append(name);
}

void PartialLogDialog::SetLastRow(int row)
{
    lastRow_->SetValue(std::clamp(row, 1, kMaxRow));
}

wxString PartialLogDialog::GetLogName() const
{
    return name_->GetValue();
}

int PartialLogDialog::GetFirstRow() const
{
    return firstRow_->GetValue();
}

int PartialLogDialog::GetLastRow() const
{
    return lastRow_->GetValue();
}

std::vector<wxString> PartialLogDialog::GetTickedColumns() const
{
    std::vector<wxString> ticked;
    for (unsigned i = 0; i < columns_->GetCount(); ++i) {
        if (columns_->IsChecked(i))
            ticked.push_back(columns_->GetString(i));
    }
    return ticked;
}
