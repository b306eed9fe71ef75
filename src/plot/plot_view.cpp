/*
 * Turns a dataset and a template into a scrollable, zoomable plot with a depth cursor and pins
 * drawn over it. The setters store the inputs and UpdatePlot binds them; while ready_ is false,
 * the depth queries answer NaN or INT_MIN and OnDraw draws nothing. Zooming, scrolling and marking
 * lead to a repaint, in which OnDraw copies from two kept pictures and draws one again when it no
 * longer covers what is shown. Drawing, mouse reading and zooming share the same conversions
 * between depths, plot rows at the zoom and window rows, so a change to one conversion must be
 * matched in its inverse.
 */
#include "plot/plot_view.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>
#include <wx/utils.h>

#include "plot/plot_readout.h"

namespace {

// The largest virtual size the window's scrollbars hold, in pixels.
constexpr double kMostVirtualPixels = 1 << 30;

// The depth cursor and the pins, in colours a log seldom uses.
const wxColour kCursorColour(0, 120, 215);
const wxColour kPinColour(220, 0, 120);

// NaN stands for "no depth" and never equals itself, so two NaNs have to be matched explicitly.
// Without that, each mouse move outside the tracks would count as a change of the cursor.
bool SameDepth(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

PlotView::PlotView(wxWindow* parent)
{
    SetBackgroundColour(*wxWHITE);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "plotView");
    // Every repaint draws the fixed rows and the scrolling part itself, so
    // the window is never scrolled by copying its pixels.
    EnableScrolling(false, false);
    Bind(wxEVT_MOUSEWHEEL, &PlotView::OnWheel, this);
    Bind(wxEVT_MOTION, &PlotView::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &PlotView::OnMouseLeave, this);
    Bind(wxEVT_LEFT_DOWN, &PlotView::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &PlotView::OnKeyDown, this);
    ResetView();
}

// Curve families, both listeners and the render count survive a reset. The listeners are told even
// when nothing was bound before.
void PlotView::ResetView()
{
    plotTemplate_ = PlotTemplate();
    zoom_ = stretch_ = 1;
    ClearDataset();
    ready_ = false;
    bound_ = BoundPlot();
    tracks_ = Picture();
    header_ = Picture();
    sampleIndex_.reset();
    cursorDepth_ = lastCursorDepth_ = NAN;
    pins_.clear();
    TellReadout();
    SetScrollbars(0, 0, 0, 0);
    ClearBackground();
    Refresh();
    if (zoomListener_)
        zoomListener_();
}

void PlotView::UpdatePlot(const Reporter& report)
{
    // Cleared first, so that until the new binding is known the view answers as if it showed no
    // plot.
    ready_ = false;
    // The pictures' pixels stay, to be drawn again in place.
    tracks_.rect = header_.rect = wxRect();
    // The index was built from the previous binding's dataset and depth column, so it cannot
    // outlive that binding. SampleIndex builds a new one when next asked.
    sampleIndex_.reset();
    cursorDepth_ = lastCursorDepth_ = NAN;
    pins_.clear();
    {
        wxBusyCursor busy;
        const LasData* bound = dataset_.Get();
        // BindPlot takes a reference, so with no dataset set it gets the empty one and still
        // reports what the template alone gives rise to.
        bound_ = BindPlot(bound != nullptr ? *bound : emptyDataset_, plotTemplate_, report, families_);
        ready_ = bound_.binding.ready;
        if (ready_) {
            // The scrollbars get their range before the scroll, because a scroll position is
            // limited to the range in force.
            SetPlotScrollbars();
            ScrollToPixels(0, 0);
            // The scene's own messages (logarithmic scales), told once.
            if (bound_.binding.hasTracks) {
                // This one-pixel render is made for its messages alone and its picture is dropped.
                // It counts as a render all the same.
                ++renderCount_;
                RenderPlotPart(bound_, 1, wxRect(0, 0, 1, 1), report);
            }
        } else {
            SetScrollbars(0, 0, 0, 0);
        }
    }
    Refresh();
    if (zoomListener_)
        zoomListener_();
    TellReadout();
}

PlotImage PlotView::RenderPlotImage(const Reporter& report, const DrawProgress& progress) const
{
    if (!ready_)
        return {};
    // The dataset pointer is looked up again for each drawing instead of relying on the one stored
    // at binding. The work is done on a copy, which leaves bound_ as it was.
    BoundPlot plot = bound_;
    plot.dataset = dataset_.Get();
    return RenderPlot(plot, report, progress);
}

void PlotView::SetZoom(double zoom)
{
    if (zoom >= kMinZoom && zoom <= kMaxZoom)
        Rezoom(zoom, stretch_);
}

void PlotView::SetDepthZoom(double depthZoom)
{
    // The stretch is what remains of the depth zoom once the zoom is divided out. At zoom 2 a
    // depth zoom of 6 gives stretch 3; a later SetZoom(4) keeps that 3, and the depth zoom becomes
    // 12.
    if (depthZoom >= kMinZoom && depthZoom <= kMaxDepthZoom)
        Rezoom(zoom_, depthZoom / zoom_);
}

void PlotView::Rezoom(double zoom, double stretch)
{
    // The centre row, its depth and the horizontal centre are read while the old zoom still holds,
    // since all three depend on it. With no plot shown the new zoom is still stored and told, and
    // the next UpdatePlot uses it.
    const int centre = CentreRow();
    const double depth = DepthAtWindowRow(centre);
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    // The plot position at the window's middle, at zoom 1. Scrolled to 100 in a window 800 wide at
    // zoom 1 this is 500; at zoom 2 the view then scrolls to 500 * 2 - 400 = 600.
    const double across = (vx * kScrollUnit + GetClientSize().x / 2.0) / zoom_;
    zoom_ = zoom;
    stretch_ = stretch;
    if (ready_) {
        SetPlotScrollbars();
        // A finite depth implies a ready plot with at least one track, which RowOfDepth needs.
        // Scrolling to row - centre puts that depth back at the window row it had before.
        const double row = std::isfinite(depth) ? RowOfDepth(depth) : 0;
        ScrollToPixels(int(std::lround(across * zoom_ - GetClientSize().x / 2.0)),
                       int(std::lround(row - centre)));
    }
    Refresh();
    if (zoomListener_)
        zoomListener_();
}

double PlotView::FitDepthZoom() const
{
    // Written as a negated comparison so that a NaN height is turned away along with zero and
    // negative ones, before it can become a divisor.
    const double tracksHeight = bound_.binding.tracksHeight;
    if (!ready_ || !(tracksHeight > 0))
        return GetDepthZoom();
    // The rows left for the tracks once the rows above them and the margin
    // below them (which the zoom alone sizes) are taken.
    const double around = ScrolledHeight(0);
    // In a window 900 rows high with 100 rows around the tracks, 800 are left; tracks 400 long at
    // zoom 1 then give a depth zoom of 2. At least one row is assumed, which keeps the result
    // positive in a tiny window.
    const double rows = std::max(1.0, GetClientSize().y - around);
    return std::clamp(rows / tracksHeight, kMinZoom, kMaxDepthZoom);
}

void PlotView::SetPlotScrollbars()
{
    const double most = std::min(kMostVirtualPixels, double(std::numeric_limits<int>::max()) / 2);
    // The limit is applied while the size is still a double, because converting a double beyond
    // the range of int is undefined.
    const auto side = [&](double pixels) { return static_cast<int>(std::min(std::floor(pixels), most) / kScrollUnit); };
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    // The current position is passed back in, since SetScrollbars would otherwise return to the
    // origin. The last argument suppresses its own refresh; both callers refresh afterwards.
    SetScrollbars(kScrollUnit, kScrollUnit, side(bound_.binding.plotWidth * zoom_),
                  side(ScrolledHeight(stretch_)), vx, vy, true);
}

double PlotView::ScrolledHeight(double stretch) const
{
    return ZoomedPlotHeight(bound_.binding, zoom_, stretch) - kPlotMargin * zoom_;
}

void PlotView::ScrollToPixels(int x, int y)
{
    Scroll(std::max(0, x / kScrollUnit), std::max(0, y / kScrollUnit));
}

void PlotView::OnWheel(wxMouseEvent& event)
{
    // One notch moves three lines, 60 pixels. Positive vertical rotation means away from the user
    // and scrolls up, hence the minus sign below. A zero delta counts as no movement, avoiding a
    // division by zero.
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
    // Rounded up so that a partly covered row stays fixed too. A lowest top of 100.5 at zoom 2
    // gives 201 rows, but a window 300 high caps that at 150, leaving half for the tracks.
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
    // Window row y below the fixed rows shows plot row vy + y, so the scrolling part begins at vy
    // + fixed. Scrolled to 500 with 100 fixed rows, a window 600 high shows plot rows 600 to 1099,
    // cut to the plot's own extent.
    const wxRect shown(vx * kScrollUnit, vy * kScrollUnit + fixed, client.x, client.y - fixed);
    return shown.Intersect(ZoomedPlotRect());
}

wxRect PlotView::ZoomedPlotRect() const
{
    return wxRect(0, 0, int((bound_.binding.plotWidth + kPlotMargin) * zoom_),
                  int(ZoomedPlotHeight(bound_.binding, zoom_, stretch_)));
}

int PlotView::CentreRow() const
{
    const int fixed = FixedRows();
    return fixed + (GetClientSize().y - fixed) / 2;
}

// Inverse of RowOfDepth. The track's top moves with the zoom alone while depths below it spread
// with zoom times stretch: for PosY 100, zoom 2 and stretch 3, depthMin lies at row 200 and depths
// are spaced 6 times as far apart as at zoom 1. Rows outside the tracks extrapolate;
// TrackDepthAtWindowRow limits the range.
double PlotView::DepthAtRow(double row) const
{
    if (!ready_ || bound_.plot.Tracks.empty())
        return NAN;
    const TemplateTrack& track = bound_.plot.Tracks.front();
    return bound_.binding.depthMin +
           (row - track.PosY * zoom_) / GetDepthZoom() * bound_.plot.Scale / kPixelsPerDepthUnit;
}

// Needs at least one track and does not check for it; callers make sure first.
double PlotView::RowOfDepth(double depth) const
{
    const TemplateTrack& track = bound_.plot.Tracks.front();
    return track.PosY * zoom_ +
           (depth - bound_.binding.depthMin) * kPixelsPerDepthUnit / bound_.plot.Scale * GetDepthZoom();
}

double PlotView::DepthAtWindowRow(int y) const
{
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    // The fixed rows do not scroll, so there the window row is itself the plot row.
    return DepthAtRow(y < FixedRows() ? y : double(vy) * kScrollUnit + y);
}

// The row may lie above or below the window, or under the fixed rows; callers that draw test for
// that themselves.
int PlotView::WindowRowOfDepth(double depth) const
{
    if (!ready_ || bound_.plot.Tracks.empty() || !std::isfinite(depth))
        return INT_MIN;
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    return int(std::lround(RowOfDepth(depth) - double(vy) * kScrollUnit));
}

void PlotView::DrawPart(wxDC& dc, Picture& picture, const wxRect& part, int margin, wxSize capacity,
                        bool depthLabels, wxPoint at, const wxRect& damaged)
{
    if (part.IsEmpty())
        return;
    if (!picture.Covers(part, zoom_, stretch_, depthLabels)) {
        wxRect grown = part;
        // The spare rows let small vertical scrolls be served by copying. With 500 rows shown and
        // a margin of 150 the picture holds up to 800. Nothing is spare sideways, so scrolling to
        // columns outside the picture draws it again.
        grown.Inflate(0, margin);
        grown.Intersect(ZoomedPlotRect());
        // The pixels are drawn again in place: new ones would take fresh
        // memory while the display may still be reading the old.
        capacity.IncTo(grown.GetSize());
        if (!picture.pixels || picture.pixels->GetSize() != capacity) {
            // The old pixels are released before new ones are allocated, so the two never take
            // memory together.
            picture.pixels.reset();
            picture.pixels = std::make_unique<WindowPicture>(dc, capacity.x, capacity.y);
        }
        // An empty rect marks the contents as invalid while they are overwritten. It is set again,
        // together with the zoom, stretch and label flag that Covers compares, only after the
        // drawing has ended.
        picture.rect = wxRect();
        wxGraphicsContext* const context = picture.pixels->BeginDrawing();
        if (context == nullptr) {
            // Dropping the pixels makes the next repaint allocate and try again.
            picture = Picture();
            return;
        }
        BoundPlot current = bound_;
        current.dataset = dataset_.Get();
        ++renderCount_;
        PaintOptions options;
        options.depthLabels = depthLabels;
        options.stretch = stretch_;
        PaintPlotPart(*context, current, zoom_, grown, {}, options);
        picture.pixels->EndDrawing();
        picture.rect = grown;
        picture.zoom = zoom_;
        picture.stretch = stretch_;
        picture.depthLabels = depthLabels;
    }
    // The copy costs what it covers: a moved cursor line repaints a strip.
    const wxRect window = wxRect(at, part.GetSize()).Intersect(damaged);
    if (window.IsEmpty())
        return;
    // From window point to plot point to point within the picture. With the part's top at plot row
    // 600 shown at window row 100, and the picture starting at plot row 450, window row 300 is
    // copied from 300 - 100 + 600 - 450 = 350.
    const wxPoint from = window.GetPosition() - at + part.GetPosition() - picture.rect.GetPosition();
    picture.pixels->CopyTo(dc, wxRect(from, window.GetSize()), window.GetPosition());
}

// Draws in window coordinates: the fixed rows at the top, the scrolling
// part below them, each from a picture of the plot drawn at the zoom.
void PlotView::OnDraw(wxDC& dc)
{
    // The scrolled window shifts the origin by the scroll position before OnDraw is called. That
    // shift is undone because the parts and marks already allow for scrolling.
    dc.SetDeviceOrigin(0, 0);
    const wxRect shown = VisiblePlotRect();
    if (shown.IsEmpty())
        return;
    const int fixed = FixedRows();
    const wxSize client = GetClientSize();
    // What the repaint is clipped to (the whole window when nothing is).
    wxRect damaged;
    dc.GetClippingBox(damaged);
    if (damaged.IsEmpty())
        damaged = wxRect(client);
    // The pictures are sized by the whole window, scrollbars included, so
    // that a scrollbar coming or going draws them again in place.
    const wxSize outer = GetSize();
    DrawPart(dc, tracks_, shown, client.y / 4, wxSize(outer.x, outer.y + 2 * (outer.y / 4)), true, wxPoint(0, fixed),
             damaged);
    // The fixed rows hold the title and the curve headers; the top of the
    // first depth label reaches into them, which belongs there only while
    // the tracks' top is in view.
    const wxRect top = wxRect(shown.x, 0, shown.width, fixed);
    // The label flag is true only when scrolled to the very top. As Covers compares it, leaving or
    // reaching the top draws this picture again.
    DrawPart(dc, header_, top, 0, wxSize(outer.x, outer.y / 2), shown.y == fixed, wxPoint(0, 0), damaged);
    DrawMarks(dc);
    // Scrolled or zoomed under a still mouse: the cursor goes to the depth
    // now under it, once this repaint is over.
    if (std::isfinite(cursorDepth_) && (GetViewStart() != cursorViewStart_ || zoom_ != cursorZoom_)) {
        // Recorded here because SetCursorDepth returns early when the depth is unchanged; every
        // later repaint would otherwise queue another call. The call is deferred since it may
        // refresh the window and tell the readout listener, which does not belong inside a paint.
        cursorViewStart_ = GetViewStart();
        cursorZoom_ = zoom_;
        CallAfter(&PlotView::FollowMouse);
    }
}

void PlotView::FollowMouse()
{
    const wxPoint mouse = ScreenToClient(wxGetMousePosition());
    SetCursorDepth(GetClientRect().Contains(mouse) ? TrackDepthAtWindowRow(mouse.y) : NAN);
}

const DepthIndex* PlotView::SampleIndex() const
{
    const LasData* dataset = BoundDataset();
    if (dataset == nullptr || !bound_.binding.hasTracks)
        return nullptr;
    // The returned pointer refers to this member, so it is valid only until UpdatePlot or
    // ResetView drops the index.
    if (!sampleIndex_)
        sampleIndex_.emplace(*dataset, bound_.binding.depthColumn);
    return &*sampleIndex_;
}

double PlotView::TrackDepthAtWindowRow(int y) const
{
    if (!ready_ || bound_.plot.Tracks.empty() || y < FixedRows() || y >= GetClientSize().y)
        return NAN;
    const double depth = DepthAtWindowRow(y);
    // Any comparison with NaN is false, so a NaN depth also ends up as NaN here.
    return depth >= bound_.binding.depthMin && depth <= bound_.binding.depthMax ? depth : NAN;
}

std::pair<int, int> PlotView::TrackColumns() const
{
    double left = INFINITY, right = -INFINITY;
    for (const TemplateTrack& track : bound_.plot.Tracks) {
        left = std::min(left, track.PosX);
        right = std::max(right, track.PosX + track.Width);
    }
    // Without tracks the infinities stay crossed, and the result is a range whose left exceeds its
    // right, which DrawMarks takes as nothing to draw.
    if (!(left <= right))
        return {0, -1};
    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    const double shift = double(vx) * kScrollUnit;
    return {int(std::lround(left * zoom_ - shift)), int(std::lround(right * zoom_ - shift))};
}

wxRect PlotView::MarkRect(double depth, bool labelled) const
{
    const int row = WindowRowOfDepth(depth);
    if (row == INT_MIN)
        return {};
    // Without a label, one spare row is kept on each side of the line: a mark at row 100 covers
    // rows 99 to 101.
    const int above = labelled ? GetCharHeight() + 4 : 1;
    return wxRect(0, row - above, GetClientSize().x, above + 2);
}

void PlotView::SetCursorDepth(double depth)
{
    if (SameDepth(depth, cursorDepth_))
        return;
    // The strip of the old line is invalidated before the depth changes, otherwise the line would
    // stay on screen. The strip of the new one follows below.
    if (std::isfinite(cursorDepth_))
        RefreshRect(MarkRect(cursorDepth_, false), false);
    cursorDepth_ = depth;
    cursorViewStart_ = GetViewStart();
    cursorZoom_ = zoom_;
    if (std::isfinite(depth))
        lastCursorDepth_ = depth;
    if (std::isfinite(cursorDepth_))
        RefreshRect(MarkRect(cursorDepth_, false), false);
    TellReadout();
}

void PlotView::SetPins(std::vector<double> pins)
{
    pins_ = std::move(pins);
    Refresh(false); // a click or a key: the marks are drawn again over the kept pictures
    TellReadout();
}

void PlotView::ClearPins()
{
    if (!pins_.empty())
        SetPins({});
}

void PlotView::TellReadout()
{
    if (readoutListener_)
        readoutListener_();
}

void PlotView::OnMouseMove(wxMouseEvent& event)
{
    SetCursorDepth(TrackDepthAtWindowRow(event.GetY()));
    event.Skip();
}

void PlotView::OnMouseLeave(wxMouseEvent& event)
{
    SetCursorDepth(NAN);
    event.Skip();
}

void PlotView::OnLeftDown(wxMouseEvent& event)
{
    SetFocus(); // for Escape, Up and Down
    // Tested before the depth is read, so a third click clears the pins wherever it lands and does
    // not set a new one.
    if (pins_.size() >= 2) {
        ClearPins();
        return;
    }
    const double depth = TrackDepthAtWindowRow(event.GetY());
    if (!std::isfinite(depth))
        return;
    std::vector<double> pins = pins_;
    pins.push_back(depth);
    SetPins(std::move(pins));
}

void PlotView::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE && !pins_.empty()) {
        ClearPins();
        return;
    }
    const DepthIndex* index = SampleIndex();
    // Up and Down are used up while a single pin is set, even when there is no sample to step to.
    // In other cases they are skipped on, as is Escape without pins, so that default handling
    // still sees them.
    if ((key == WXK_UP || key == WXK_DOWN) && pins_.size() == 1 && index != nullptr) {
        // Depths grow down the plot: Up goes to the sample above.
        if (const std::optional<double> depth = index->StepFrom(pins_.front(), key == WXK_UP ? -1 : +1))
            SetPins({*depth});
        return;
    }
    event.Skip();
}

void PlotView::DrawMarks(wxDC& dc)
{
    const auto [left, right] = TrackColumns();
    if (left > right)
        return;
    const int fixed = FixedRows();
    const int bottom = GetClientSize().y;
    // Labels and the interval's bracket stay inside the window when the
    // tracks reach beyond it.
    const int labelRight = std::min(right, GetClientSize().x - 2);
    const auto shown = [&](int row) { return row != INT_MIN && row >= fixed && row < bottom; };
    const LasData* dataset = BoundDataset();
    const wxString unit =
        dataset != nullptr ? DepthUnit(*dataset, bound_.plot, bound_.binding.depthColumn).Trim(true).Trim(false)
                           : wxString();
    dc.SetPen(wxPen(kPinColour, 1));
    dc.SetTextForeground(kPinColour);
    dc.SetTextBackground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    std::vector<int> pinRows;
    for (double pin : pins_) {
        const int row = WindowRowOfDepth(pin);
        // Rows are collected before the visibility test, so that the interval's bracket can be
        // drawn with one or both pins scrolled out of the window.
        pinRows.push_back(row);
        if (!shown(row))
            continue;
        // DrawLine leaves out its end point, hence the extra column.
        dc.DrawLine(left, row, right + 1, row);
        const wxString label = FormatReading(pin) + (unit.empty() ? "" : " " + unit);
        const wxSize size = dc.GetTextExtent(label);
        dc.DrawText(label, std::max(left, labelRight - size.x - 2), row - size.y - 1);
    }
    if (pinRows.size() == 2 && pinRows[0] != INT_MIN && pinRows[1] != INT_MIN) {
        // The interval: a bracket beside the tracks from one pin to the other.
        const int top = std::max(fixed, std::min(pinRows[0], pinRows[1]));
        const int base = std::min(bottom - 1, std::max(pinRows[0], pinRows[1]));
        if (top <= base) {
            const int x = std::min(right + 4, GetClientSize().x - 3);
            dc.SetPen(wxPen(kPinColour, 3));
            dc.DrawLine(x, top, x, base + 1);
        }
    }
    // Drawn last, so the cursor line lies over a pin at the same row.
    if (std::isfinite(cursorDepth_) && shown(WindowRowOfDepth(cursorDepth_))) {
        const int row = WindowRowOfDepth(cursorDepth_);
        dc.SetPen(wxPen(kCursorColour, 1));
        dc.DrawLine(left, row, right + 1, row);
    }
}
