#include "plot/plot_view.h"

myTovrel::myTovrel(wxWindow* parent)
{
    SetBackgroundColour(*wxWHITE);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel");
    ResetView();
}

void myTovrel::ResetView()
{
    SetScrollbars(0, 0, 0, 0);
    Refresh();
}
