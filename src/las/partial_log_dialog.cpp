/*
 * Asks for the name, row range and columns of a partial log, and hands them back through plain
 * getters. Each end of the range can be set as a row number or as a depth, and the two fields
 * follow each other: a new row shows its depth, and a typed depth selects the nearest row through
 * NearestRow. Both directions read the depths kept by SetDepths, so until that call the depth
 * fields stay blank and typing in them moves nothing. Only the row numbers are handed out; a typed
 * depth counts through the row it selected.
 */
#include "las/partial_log_dialog.h"

#include <algorithm>

#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "las/partial_log.h"
#include "las/las_format.h"

namespace {

constexpr int kMaxRow = 1000000000;

wxSpinCtrl* MakeRowSpin(wxWindow* parent, const char* name)
{
    return new wxSpinCtrl(parent, wxWindow::NewControlId(), "1", wxDefaultPosition, wxDefaultSize,
                          wxSP_ARROW_KEYS, 1, kMaxRow, 1, name);
}

wxTextCtrl* MakeText(wxWindow* parent, const char* name)
{
    return new wxTextCtrl(parent, wxWindow::NewControlId(), "", wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, name);
}

// The window name matters as well as the label: SetDepths finds the two depth labels again by it.
void AddLabel(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, const char* name)
{
    grid->Add(new wxStaticText(parent, wxWindow::NewControlId(), label, wxDefaultPosition,
                               wxDefaultSize, 0, name),
              0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
}

} // namespace

PartialLogDialog::PartialLogDialog(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "partialLogDialog");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(0);

    AddLabel(this, grid, "Partial Log Name", "nameLabel");
    name_ = MakeText(this, "nameText");
    grid->Add(name_, 1, wxALL | wxEXPAND, 5);
    AddLabel(this, grid, "First Row", "firstRowLabel");
    firstRow_ = MakeRowSpin(this, "firstRowSpin");
    grid->Add(firstRow_, 1, wxALL | wxEXPAND, 5);
    AddLabel(this, grid, "Last Row            ", "lastRowLabel");
    lastRow_ = MakeRowSpin(this, "lastRowSpin");
    grid->Add(lastRow_, 1, wxALL | wxEXPAND, 5);
    AddLabel(this, grid, "From depth", "fromDepthLabel");
    fromDepth_ = MakeText(this, "fromDepthText");
    grid->Add(fromDepth_, 1, wxALL | wxEXPAND, 5);
    AddLabel(this, grid, "To depth", "toDepthLabel");
    toDepth_ = MakeText(this, "toDepthText");
    grid->Add(toDepth_, 1, wxALL | wxEXPAND, 5);
    AddLabel(this, grid, "Column included", "columnsLabel");
    columns_ = new wxCheckListBox(this, NewControlId(), wxDefaultPosition, wxSize(200, 100), 0,
                                  nullptr, 0, wxDefaultValidator, "columnsCheckList");
    grid->Add(columns_, 1, wxALL | wxEXPAND, 5);
    box->Add(grid, 1, wxALL | wxEXPAND, 5);

    box->Add(new wxStaticLine(this, NewControlId(), wxDefaultPosition, wxSize(10, -1),
                              wxLI_HORIZONTAL, "buttonLine"),
             0, wxALL | wxEXPAND, 5);
    box->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    SetSizerAndFit(box);

    // The two directions cannot set each other off: setting a spin control from code sends no
    // wxEVT_SPINCTRL, and ShowDepthOf fills the text without a wxEVT_TEXT. So a depth is not
    // rewritten while it is being typed.
    firstRow_->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { ShowDepthOf(firstRow_, fromDepth_); });
    lastRow_->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { ShowDepthOf(lastRow_, toDepth_); });
    fromDepth_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { TakeNearestRow(fromDepth_, firstRow_); });
    toDepth_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { TakeNearestRow(toDepth_, lastRow_); });
}

void PartialLogDialog::SetLogName(const wxString& name)
{
    name_->ChangeValue(name);
}

// Replaces the whole list, so earlier ticks are lost and the new names start unticked.
void PartialLogDialog::SetColumns(const std::vector<wxString>& columnNames)
{
    columns_->Clear();
    for (const wxString& name : columnNames)
        columns_->Append(name);
}

void PartialLogDialog::SetDepths(std::vector<double> depths, double nullValue, const wxString& unit)
{
    depths_ = std::move(depths);
    nullValue_ = nullValue;
    const wxString suffix = unit.empty() ? wxString() : " (" + unit + ")";
    FindWindow("fromDepthLabel")->SetLabel("From depth" + suffix);
    FindWindow("toDepthLabel")->SetLabel("To depth" + suffix);
    ShowDepthOf(firstRow_, fromDepth_);
    ShowDepthOf(lastRow_, toDepth_);
    // A unit makes the labels longer, as in "From depth (M)", so the dialog is sized again.
    GetSizer()->Fit(this);
}

void PartialLogDialog::SetLastRow(int row)
{
    // A log without rows (0) still gives row 1, the lowest the control takes.
    lastRow_->SetValue(std::clamp(row, 1, kMaxRow));
    ShowDepthOf(lastRow_, toDepth_);
}

// Rows count from 1: with depths 100 and 100.5, row 2 shows 100.5, while row 3 or a null depth
// shows blank. If this raised a text event, the second of two equal depths would jump back to the
// first, which NearestRow prefers.
void PartialLogDialog::ShowDepthOf(wxSpinCtrl* row, wxTextCtrl* depth)
{
    const int index = row->GetValue() - 1;
    const bool known = index >= 0 && index < static_cast<int>(depths_.size()) && depths_[index] != nullValue_;
    // ChangeValue: the depth shown is no depth typed.
    depth->ChangeValue(known ? FormatLasNumber(depths_[index]) : wxString());
}

// With depths 100, 100.5 and 101, typing 100.6 finds index 1 and selects row 2. Text that is not
// yet a whole number, such as "-" or nothing, leaves the row as it was. The decimal sign is a
// point in every locale.
void PartialLogDialog::TakeNearestRow(wxTextCtrl* depth, wxSpinCtrl* row)
{
    double value = 0;
    if (!depth->GetValue().Strip(wxString::both).ToCDouble(&value))
        return;
    const int nearest = NearestRow(depths_, value, nullValue_);
    if (nearest >= 0)
        row->SetValue(nearest + 1);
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

// Names come in list order, which becomes the column order of the partial log.
std::vector<wxString> PartialLogDialog::GetTickedColumns() const
{
    std::vector<wxString> ticked;
    for (unsigned i = 0; i < columns_->GetCount(); ++i) {
        if (columns_->IsChecked(i))
            ticked.push_back(columns_->GetString(i));
    }
    return ticked;
}
