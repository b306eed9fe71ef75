// The template page's preview: the edited template drawn over a dataset in
// a small scrolling plot view, with a one-line note below it that lists what
// binding reported (a curve the dataset lacks, no track, ...) instead of a
// message box at every edit.
#pragma once

#include <wx/panel.h>

class wxSizeEvent;
class wxStaticText;
class CurveFamilies;
class DesignatedDataset;
class PlotTemplate;
class PlotView;

class TemplatePreview : public wxPanel {
public:
    explicit TemplatePreview(wxWindow* parent);

    // Draws `plotTemplate` over `dataset`, at a zoom that fits the tracks'
    // width into the view (FitView); with no dataset the view stays white
    // and the note says so.
    void ShowOver(const DesignatedDataset& dataset, const PlotTemplate& plotTemplate);
    // The families the preview binds names the dataset lacks through (none
    // by default; see PlotView::SetCurveFamilies).
    void SetCurveFamilies(const CurveFamilies* families);

private:
    void OnSize(wxSizeEvent& event);
    // The tracks' width fits the view's width, and a log too short to fill
    // the view's height at the template's Scale is lengthened until it
    // does; a longer one scrolls at that Scale.
    void FitView();
    // The zoom at which the tracks (from the plot's left edge to the right
    // edge of the rightmost track) fit the view's width; at most 1.
    double WidthFitZoom() const;
    void SetNote(const wxString& text);

    PlotView* view_ = nullptr;
    wxStaticText* note_ = nullptr;
    double tracksRight_ = 0; // plot pixels at zoom 1
};
