/*
 * Builds dialogs in which the user picks a track, or a track and one of its curves or areas, from
 * drop-down lists of numbered labels. Entries stand in the order of the template's own lists, so a
 * selection is directly the element's index from 0, or -1 without a choice. Fill comes before the
 * dialog is shown; picking a track then fills the second list from the copy that Fill took.
 */
#include "template/template_pickers.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "common/function.h"

namespace {

wxChoice* MakeChoice(wxWindow* parent, const char* name)
{
    return new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                        name);
}

wxStaticText* MakeLabel(wxWindow* parent, const wxString& text, const char* name)
{
    return new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, name);
}

// Leaves nothing selected, so pressing OK without a choice yields wxNOT_FOUND (-1) rather than the
// first entry.
void Refill(wxChoice* choice, const std::vector<wxString>& entries)
{
    choice->Clear();
    for (const wxString& entry : entries)
        choice->Append(entry);
    choice->SetSelection(wxNOT_FOUND);
}

// The dialog takes its sizer's size and the sizer's minimum as size hints.
void FitToSizer(wxDialog* dialog, wxSizer* box)
{
    // The dialog owns the sizer from here on. Call this after the last control is added, because
    // the size is worked out from what the sizer holds now.
    dialog->SetSizer(box);
    box->Fit(dialog);
    box->SetSizeHints(dialog);
}

} // namespace

// Labels count from 1 while indexes count from 0: "Track-" with index 0 gives "Track-1".
wxString ElementLabel(const char* prefix, std::size_t index)
{
    return prefix + FormatInteger(static_cast<long>(index + 1));
}

std::vector<wxString> TrackLabels(std::size_t count)
{
    std::vector<wxString> labels;
    for (std::size_t t = 0; t < count; ++t)
        labels.push_back(ElementLabel("Track-", t));
    return labels;
}

TrackPickerDialog::TrackPickerDialog(wxWindow* parent, wxWindowID id)
{
    // The dialog window is created here in the body, not by a base constructor, and must exist
    // before controls are made with it as parent.
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "trackPickerDialog");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(MakeLabel(this, "Selected Track", "trackLabel"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    tracks_ = MakeChoice(this, "trackChoice");
    row->Add(tracks_, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    box->Add(row, 1, wxEXPAND, 0);
    box->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 1, wxALL | wxALIGN_RIGHT, 5);
    FitToSizer(this, box);
}

void TrackPickerDialog::Fill(const std::vector<wxString>& entries)
{
    Refill(tracks_, entries);
}

int TrackPickerDialog::GetSelection() const
{
    return tracks_->GetSelection();
}

CurvePickerDialog::CurvePickerDialog(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "curvePickerDialog");
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2);
    // Columns count from 0, so the one with the drop-down lists takes the extra width and the
    // labels keep theirs.
    grid->AddGrowableCol(1);
    // The blanks after "Track" pad the first column.
    grid->Add(MakeLabel(this, "Track               ", "trackLabel"), 0, wxALL | wxALIGN_CENTER_VERTICAL,
              5);
    tracks_ = MakeChoice(this, "trackChoice");
    grid->Add(tracks_, 1, wxALL | wxEXPAND, 5);
    // Kept as a member so that AreaPickerDialog can change its text after this constructor has
    // run.
    secondLabel_ = MakeLabel(this, "Curve", "curveOrAreaLabel");
    grid->Add(secondLabel_, 1, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    items_ = MakeChoice(this, "curveOrAreaChoice");
    grid->Add(items_, 1, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 5);
    box->Add(grid, 1, wxEXPAND, 0);
    box->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                              "buttonLine"),
             0, wxBOTTOM | wxEXPAND, 5);
    box->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxBOTTOM | wxALIGN_RIGHT, 5);
    FitToSizer(this, box);
    // Only a choice by the user sends this event; the SetSelection in Refill does not, so the
    // second list is not refilled by Fill itself.
    tracks_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { FillSecondChoice(); });
}

void CurvePickerDialog::Fill(const PlotTemplate& plotTemplate)
{
    // The copy lets the second list be rebuilt at each track choice without the caller's template.
    // Later changes to that template are not seen, so indexes hold only for the state at the last
    // Fill.
    copy_ = plotTemplate;
    Refill(tracks_, TrackLabels(copy_.Tracks.size()));
}

int CurvePickerDialog::GetChosenTrack() const
{
    return tracks_->GetSelection();
}

int CurvePickerDialog::GetChosenItem() const
{
    return items_->GetSelection();
}

const TemplateTrack* CurvePickerDialog::ChosenTrack() const
{
    const int track = GetChosenTrack();
    // The test for a negative index covers "no track chosen". The size is cast to int because -1
    // compared with an unsigned size would turn into a huge number.
    if (track < 0 || track >= static_cast<int>(copy_.Tracks.size()))
        return nullptr;
    return &copy_.Tracks[track];
}

// Without a chosen track the count is 0, which empties the second list.
void CurvePickerDialog::FillSecondChoice()
{
    const TemplateTrack* track = ChosenTrack();
    FillSecondChoiceWith("Curve-", track ? track->Curves.size() : 0);
}

// Rebuilds the second list and drops its selection, since an index within one track means nothing
// in another. "Curve-" with a count of 3 gives "Curve-1" to "Curve-3".
void CurvePickerDialog::FillSecondChoiceWith(const char* prefix, std::size_t count)
{
    std::vector<wxString> entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(ElementLabel(prefix, i));
    Refill(items_, entries);
}

// The base constructor has already built the whole layout, so only the window name and the second
// label differ.
AreaPickerDialog::AreaPickerDialog(wxWindow* parent, wxWindowID id) : CurvePickerDialog(parent, id)
{
    SetName("areaPickerDialog");
    secondLabel_->SetLabel("Area");
}

void AreaPickerDialog::FillSecondChoice()
{
    const TemplateTrack* track = ChosenTrack();
    FillSecondChoiceWith("Area-", track ? track->Areas.size() : 0);
}
