#include "plot/plot_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <wx/dc.h>
#include <wx/utils.h>

#include "plot/plot_binding.h"
#include "plot/plot_scene.h"

PlotView::PlotView(wxWindow* parent)
{
    SetBackgroundColour(*wxWHITE);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel");
    ResetView();
}

void PlotView::ResetView()
{
    plotTemplate_ = PlotTemplate();
    zoomX_ = zoomY_ = 1;
    ClearDataset();
    ready_ = false;
    plotImage_ = PlotImage();
    SetScrollbars(0, 0, 0, 0);
    ClearBackground();
    Refresh();
}

void PlotView::UpdatePlot(const Reporter& report)
{
    ready_ = false;
    plotImage_ = PlotImage(); // freed before a new one is allocated
    {
        wxBusyCursor busy;
        const LasData* bound = dataset_.Get();
        const LasData& dataset = bound != nullptr ? *bound : emptyDataset_;
        const PlotBinding binding = BindPlotData(dataset, plotTemplate_, report);
        if (binding.ready) {
            SetPlotScrollbars();
            RenderPlot(dataset, binding, report);
            ready_ = plotImage_.IsOk();
        }
        if (!ready_)
            SetScrollbars(0, 0, 0, 0);
    }
    Refresh();
}

void PlotView::RenderPlot(const LasData& dataset, const PlotBinding& binding, const Reporter& report)
{
    const PlotScene scene = binding.hasTracks ? BuildPlotScene(dataset, plotTemplate_, report) : PlotScene();
    plotImage_ = ::RenderPlot(scene, binding.imageWidth, binding.imageHeight);
}

void PlotView::SetZoom(double zx, double zy)
{
    if (!(zx >= 1 && zy >= 1))
        return;
    // A zoomed bitmap of the visible part is about the client size plus two
    // plot pixels at the zoom, so the zoom stays where that is still small.
    zoomX_ = static_cast<int>(std::min(zx, kMaxZoom));
    zoomY_ = static_cast<int>(std::min(zy, kMaxZoom));
    if (ready_)
        SetPlotScrollbars();
    Refresh();
}

// The virtual size follows the zoomed plot; the view goes back to the
// top-left corner.
void PlotView::SetPlotScrollbars()
{
    // Capped so that the virtual size in pixels stays an int.
    const auto units = [](double side, int zoom) {
        const double most = std::numeric_limits<int>::max() / (2.0 * kScrollUnit);
        return static_cast<int>(std::min(std::floor(side / kScrollUnit * zoom), most));
    };
    SetScrollbars(kScrollUnit, kScrollUnit, units(plotTemplate_.Width, zoomX_),
                  units(plotTemplate_.Height, zoomY_), 0, 0);
}

wxRect PlotView::VisiblePlotRect() const
{
    if (!ready_)
        return {};
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    const wxSize client = GetClientSize();
    const int x0 = vx * kScrollUnit / zoomX_;
    const int y0 = vy * kScrollUnit / zoomY_;
    // One more plot pixel than whole ones fit: the view start need not fall
    // on a plot pixel's edge.
    const wxRect visible(x0, y0, client.x / zoomX_ + 2, client.y / zoomY_ + 2);
    return visible.Intersect(wxRect(0, 0, plotImage_.GetWidth(), plotImage_.GetHeight()));
}

// Only the visible part of the plot image becomes a bitmap, however tall
// the plot; the window's white background shows around it.
void PlotView::OnDraw(wxDC& dc)
{
    const wxRect visible = VisiblePlotRect();
    if (visible.IsEmpty())
        return;
    wxImage part = plotImage_.SubImage(visible);
    if (!part.IsOk())
        return;
    if (zoomX_ > 1 || zoomY_ > 1)
        part.Rescale(part.GetWidth() * zoomX_, part.GetHeight() * zoomY_, wxIMAGE_QUALITY_NEAREST);
    dc.DrawBitmap(wxBitmap(part), visible.x * zoomX_, visible.y * zoomY_);
}
