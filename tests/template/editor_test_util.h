// Helpers of the template editor and picker window tests: scripted answers
// for the pickers and a template with three tracks to edit (choices are made
// with Choose of support/gui_test.h).
#pragma once

#include <vector>

#include <wx/choice.h>
#include <wx/testing.h>

#include "support/gui_test.h"
#include "template/template_pickers.h"

inline std::vector<wxString> Entries(const wxChoice* choice)
{
    const wxArrayString strings = choice->GetStrings();
    return std::vector<wxString>(strings.begin(), strings.end());
}

// Answers the track picker: chooses `index` (-1: none) and presses `button`;
// the entries it offered go to `offered`.
inline ExpectDialog<TrackPickerDialog> PickTrack(int index, int button = wxID_OK,
                                            std::vector<wxString>* offered = nullptr)
{
    return ExpectDialog<TrackPickerDialog>([=](TrackPickerDialog* dialog) {
        auto* tracks = FindIn<wxChoice>(dialog, "trackChoice");
        if (offered)
            *offered = Entries(tracks);
        if (index >= 0)
            Choose(tracks, index);
        return button;
    });
}

// Answers the curve or area picker: chooses track `track` (which refills the
// second choice), then entry `item` of the second choice (-1: none), and OK.
inline ExpectDialog<CurvePickerDialog> PickElement(int track, int item, std::vector<wxString>* offered = nullptr)
{
    return ExpectDialog<CurvePickerDialog>([=](CurvePickerDialog* dialog) {
        if (track >= 0)
            Choose(FindIn<wxChoice>(dialog, "trackChoice"), track);
        auto* items = FindIn<wxChoice>(dialog, "curveOrAreaChoice");
        if (offered)
            *offered = Entries(items);
        if (item >= 0 && item < static_cast<int>(items->GetCount()))
            items->SetSelection(item);
        return wxID_OK;
    });
}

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
    return t;
}
