// Helpers of the template editor and picker window tests: a choice made as
// the user makes it, scripted answers for the pickers and message boxes, and
// a template with three tracks to edit.
#pragma once

#include <vector>

#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "gui_test.h"
#include "template/template_pickers.h"

// Chooses an entry of `choice` and sends the event the user's choice sends.
inline void Choose(wxChoice* choice, int index)
{
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->ProcessWindowEvent(event);
}

inline std::vector<wxString> Entries(const wxChoice* choice)
{
    const wxArrayString strings = choice->GetStrings();
    return std::vector<wxString>(strings.begin(), strings.end());
}

// Answers the track picker: chooses `index` (-1: none) and presses `button`;
// the entries it offered go to `offered`.
class PickTrack : public wxExpectModalBase<dlgTrackList, PickTrack> {
public:
    explicit PickTrack(int index, int button = wxID_OK, std::vector<wxString>* offered = nullptr)
        : index_(index), button_(button), offered_(offered)
    {
    }

protected:
    int OnInvoked(dlgTrackList* dialog) const override
    {
        auto* tracks = Find<wxChoice>(dialog, "ID_CHOICE1");
        if (offered_)
            *offered_ = Entries(tracks);
        if (index_ >= 0)
            Choose(tracks, index_);
        return button_;
    }

private:
    int index_;
    int button_;
    std::vector<wxString>* offered_;
};

// Answers the curve or area picker: chooses track `track` (which refills the
// second choice) and then entry `item` of the second choice (-1: none).
class PickElement : public wxExpectModalBase<dlgCurveList, PickElement> {
public:
    PickElement(int track, int item, std::vector<wxString>* offered = nullptr)
        : track_(track), item_(item), offered_(offered)
    {
    }

protected:
    int OnInvoked(dlgCurveList* dialog) const override
    {
        if (track_ >= 0)
            Choose(Find<wxChoice>(dialog, "ID_CHOICE1"), track_);
        auto* items = Find<wxChoice>(dialog, "ID_CHOICE2");
        if (offered_)
            *offered_ = Entries(items);
        if (item_ >= 0 && item_ < static_cast<int>(items->GetCount()))
            items->SetSelection(item_);
        return wxID_OK;
    }

private:
    int track_;
    int item_;
    std::vector<wxString>* offered_;
};

// Answers a message box with OK and records its text and caption.
class RecordMessage : public wxExpectModalBase<wxMessageDialog, RecordMessage> {
public:
    explicit RecordMessage(std::vector<wxString>* shown) : shown_(shown) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        shown_->push_back(dialog->GetCaption() + ": " + dialog->GetMessage());
        return wxID_OK;
    }

private:
    std::vector<wxString>* shown_;
};

// "logs": Track-1 at 12.7 with curves GR and NPHI and one area, Track-2 at
// -12.7 and Track-3 at 300, both empty.
inline PlotTemplate ThreeTracks()
{
    PlotTemplate t;
    t.SetName("logs");
    t.AxisY = "DEPT";
    const double positions[] = {12.7, -12.7, 300};
    for (const double x : positions) {
        TemplateTrack track;
        track.PosX = x;
        track.PosY = x / 2;
        t.Tracks.push_back(track);
    }
    TemplateTrack& first = t.Tracks[0];
    for (const char* name : {"GR", "NPHI"}) {
        TemplateCurve curve = t.NewCurve();
        curve.NameX = name;
        first.Curves.push_back(curve);
    }
    first.Areas.push_back({"GR", "$RIGHT_BORDER", "rgb(10,20,30)"});
    first.nCurve = 2;
    first.nArea = 1;
    t.nTrack = 3;
    return t;
}
