// The plot page's view: the white scrollable area the plot is shown in.
#pragma once

#include <wx/scrolwin.h>

class myTovrel : public wxScrolledWindow {
public:
    explicit myTovrel(wxWindow* parent);
    void ResetView();
};
