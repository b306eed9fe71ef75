#include "plot/plot_view.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include "las/curve_families.h"

namespace {

// The largest virtual size the window's scrollbars hold, in pixels.
constexpr double kMostVirtualPixels = 1 << 30;

} // namespace

PlotView::PlotView(wxWindow* parent)
{
    SetBackgroundColour(*wxWHITE);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "plotView");
    // Every repaint draws the fixed rows and the scrolling part itself, so
    // the window is never scrolled by copying its pixels.
    EnableScrolling(false, false);
    Bind(wxEVT_MOUSEWHEEL, &PlotView::OnWheel, this);
    ResetView();
}

void PlotView::ResetView()
{
    plotTemplate_ = PlotTemplate();
    zoom_ = 1;
    ClearDataset();
    ready_ = false;
    bound_ = BoundPlot();
    tracks_ = header_ = Picture();
    SetScrollbars(0, 0, 0, 0);
    ClearBackground();
    Refresh();
    if (zoomListener_)
        zoomListener_();
}

void PlotView::UpdatePlot(const Reporter& report)
{
    ready_ = false;
    tracks_ = header_ = Picture();
    {
        wxBusyCursor busy;
        const LasData* bound = dataset_.Get();
        bound_ = BindPlot(bound != nullptr ? *bound : emptyDataset_, plotTemplate_, report, AvailableMemoryBytes(),
                          &ProgramCurveFamilies(report));
        ready_ = bound_.binding.ready;
        if (ready_) {
            SetPlotScrollbars();
            ScrollToPixels(0, 0);
            // The scene's own messages (logarithmic scales), told once.
            if (bound_.binding.hasTracks)
                RenderPlotPart(bound_, 1, wxRect(0, 0, 1, 1), report);
        } else {
            SetScrollbars(0, 0, 0, 0);
        }
    }
    Refresh();
    if (zoomListener_)
        zoomListener_();
}

PlotImage PlotView::RenderPlotImage(const Reporter& report) const
{
    if (!ready_)
        return {};
    BoundPlot plot = bound_;
    plot.dataset = dataset_.Get();
    return RenderPlot(plot, report);
}

void PlotView::SetZoom(double zoom)
{
    if (!(zoom >= kMinZoom && zoom <= kMaxZoom))
        return;
    const int centre = CentreRow();
    const double depth = DepthAtWindowRow(centre);
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    const double across = (vx * kScrollUnit + GetClientSize().x / 2.0) / zoom_;
    zoom_ = zoom;
    if (ready_) {
        SetPlotScrollbars();
        const double row = std::isfinite(depth) ? RowOfDepth(depth) : 0;
        ScrollToPixels(int(std::lround(across * zoom_ - GetClientSize().x / 2.0)),
                       int(std::lround(row - centre)));
    }
    Refresh();
    if (zoomListener_)
        zoomListener_();
}

double PlotView::FitZoom() const
{
    if (!ready_ || !(bound_.plot.Height > 0))
        return 1;
    const double zoom = GetClientSize().y / (bound_.plot.Height + kPlotMargin);
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

void PlotView::SetPlotScrollbars()
{
    const double most = std::min(kMostVirtualPixels, double(std::numeric_limits<int>::max()) / 2);
    const auto side = [&](double plotSide) {
        return static_cast<int>(std::min(std::floor(plotSide * zoom_), most) / kScrollUnit);
    };
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    SetScrollbars(kScrollUnit, kScrollUnit, side(bound_.plot.Width), side(bound_.plot.Height), vx, vy, true);
}

void PlotView::ScrollToPixels(int x, int y)
{
    Scroll(std::max(0, x / kScrollUnit), std::max(0, y / kScrollUnit));
}

void PlotView::OnWheel(wxMouseEvent& event)
{
    const int notches = event.GetWheelDelta() != 0 ? event.GetWheelRotation() / event.GetWheelDelta() : 0;
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        ScrollToPixels(vx * kScrollUnit + notches * kLineScroll * 3, vy * kScrollUnit);
    else
        ScrollToPixels(vx * kScrollUnit, vy * kScrollUnit - notches * kLineScroll * 3);
}

int PlotView::FixedRows() const
{
    if (!ready_ || bound_.plot.Tracks.empty())
        return 0;
    double lowestTop = 0;
    for (const TemplateTrack& track : bound_.plot.Tracks)
        lowestTop = std::max(lowestTop, track.PosY);
    return std::min(int(std::ceil(lowestTop * zoom_)), GetClientSize().y / 2);
}

wxRect PlotView::VisiblePlotRect() const
{
    if (!ready_)
        return {};
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    const wxSize client = GetClientSize();
    const int fixed = FixedRows();
    const wxRect shown(vx * kScrollUnit, vy * kScrollUnit + fixed, client.x, client.y - fixed);
    const wxRect plot(0, 0, int((bound_.plot.Width + kPlotMargin) * zoom_), int((bound_.plot.Height + kPlotMargin) * zoom_));
    return shown.Intersect(plot);
}

int PlotView::CentreRow() const
{
    const int fixed = FixedRows();
    return fixed + (GetClientSize().y - fixed) / 2;
}

double PlotView::DepthAtRow(double row) const
{
    if (!ready_ || bound_.plot.Tracks.empty())
        return NAN;
    const TemplateTrack& track = bound_.plot.Tracks.front();
    const PlotTemplate& plot = bound_.plot;
    return plot.DepthMin + (row / zoom_ - track.PosY) * plot.Scale / kPixelsPerDepthUnit;
}

double PlotView::RowOfDepth(double depth) const
{
    const TemplateTrack& track = bound_.plot.Tracks.front();
    const PlotTemplate& plot = bound_.plot;
    return (track.PosY + (depth - plot.DepthMin) * kPixelsPerDepthUnit / plot.Scale) * zoom_;
}

double PlotView::DepthAtWindowRow(int y) const
{
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    return DepthAtRow(y < FixedRows() ? y : double(vy) * kScrollUnit + y);
}

int PlotView::WindowRowOfDepth(double depth) const
{
    if (!ready_ || bound_.plot.Tracks.empty() || !std::isfinite(depth))
        return INT_MIN;
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    return int(std::lround(RowOfDepth(depth) - double(vy) * kScrollUnit));
}

void PlotView::DrawPart(wxDC& dc, Picture& picture, const wxRect& part, int margin, wxPoint at)
{
    if (part.IsEmpty())
        return;
    if (!picture.Covers(part, zoom_)) {
        picture = Picture();
        const wxRect plot(0, 0, int((bound_.plot.Width + kPlotMargin) * zoom_),
                          int((bound_.plot.Height + kPlotMargin) * zoom_));
        wxRect grown = part;
        grown.Inflate(0, margin);
        grown.Intersect(plot);
        BoundPlot current = bound_;
        current.dataset = dataset_.Get();
        const wxImage image = RenderPlotPart(current, zoom_, grown);
        if (!image.IsOk())
            return;
        picture = {wxBitmap(image), grown, zoom_};
    }
    wxMemoryDC source(picture.bitmap);
    dc.Blit(at.x, at.y, part.width, part.height, &source, part.x - picture.rect.x, part.y - picture.rect.y);
}

// Draws in window coordinates: the fixed rows at the top, the scrolling
// part below them, each from a picture of the plot drawn at the zoom.
void PlotView::OnDraw(wxDC& dc)
{
    dc.SetDeviceOrigin(0, 0);
    const wxRect shown = VisiblePlotRect();
    if (shown.IsEmpty())
        return;
    const int fixed = FixedRows();
    const wxSize client = GetClientSize();
    DrawPart(dc, tracks_, shown, client.y / 4, wxPoint(0, fixed));
    const wxRect top = wxRect(shown.x, 0, shown.width, fixed);
    DrawPart(dc, header_, top, 0, wxPoint(0, 0));
}
