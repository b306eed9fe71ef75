// The template editor's pickers: which track (TrackPickerDialog), which curve of
// a track (CurvePickerDialog) or which area of a track (AreaPickerDialog) a command
// applies to. The editor fills them right before each use.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/dialog.h>

#include "template/plot_template.h"

class wxChoice;
class wxStaticText;

// The label of an element in the editor's tree and the pickers: the prefix
// and the element's number from 1 ("Track-1", "Curve-2").
wxString ElementLabel(const char* prefix, std::size_t index);
// "Track-1" to "Track-<count>".
std::vector<wxString> TrackLabels(std::size_t count);

class TrackPickerDialog : public wxDialog {
public:
    explicit TrackPickerDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Replaces the entries; none is chosen afterwards.
    void Fill(const std::vector<wxString>& entries);
    // Position of the chosen entry from 0, -1 when none is chosen.
    int GetSelection() const;

private:
    wxChoice* tracks_ = nullptr;
};

class CurvePickerDialog : public wxDialog {
public:
    explicit CurvePickerDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Keeps a copy of the template's tracks and lists them; the second
    // choice keeps its entries until a track is chosen.
    void Fill(const PlotTemplate& plotTemplate);
    // Positions chosen in the track and in the second choice, -1 when none.
    int GetChosenTrack() const;
    int GetChosenItem() const;

protected:
    // Refills the second choice with the elements of the chosen track.
    virtual void FillSecondChoice();
    // Lists "<prefix>1" to "<prefix><count>" in the second choice, none chosen.
    void FillSecondChoiceWith(const char* prefix, std::size_t count);
    // The track chosen in the copy, nullptr when none is.
    const TemplateTrack* ChosenTrack() const;

    wxStaticText* secondLabel_ = nullptr;

private:
    PlotTemplate copy_;
    wxChoice* tracks_ = nullptr;
    wxChoice* items_ = nullptr;
};

class AreaPickerDialog : public CurvePickerDialog {
public:
    explicit AreaPickerDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

protected:
    void FillSecondChoice() override;
};
