// The plot page's view: shows the rendered plot scrollable and zoomable.
// (Drawing arrives with the plot work; for now an empty white area.)
#pragma once

#include <wx/scrolwin.h>

class myTovrel : public wxScrolledWindow {
public:
    explicit myTovrel(wxWindow* parent);
    void ResetView();
};
