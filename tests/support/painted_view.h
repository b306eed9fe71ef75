// What a plot view paints at its scroll position, for window tests.
#pragma once

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "plot/plot_view.h"

// The view's repaint drawn into a bitmap the size of its client area, on
// black (unlike any pixel of a plot).
inline wxImage PaintedBy(PlotView* view)
{
    const wxSize client = view->GetClientSize();
    wxBitmap painted(std::max(client.x, 1), std::max(client.y, 1), 24);
    wxMemoryDC dc(painted);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    view->DoPrepareDC(dc);
    view->OnDraw(dc);
    dc.SelectObject(wxNullBitmap);
    return painted.ConvertToImage();
}
