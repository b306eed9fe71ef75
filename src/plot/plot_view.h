// The plot page's view: the white scrollable area the plot is shown in. It
// holds one binding (a designated project dataset and its own copy of a
// template) and on every repaint asks the drawing library for the part of
// the plot it shows, at the current zoom, straight from the bound plot: no
// picture of the whole plot is kept. The rows above the tracks (the title
// and the curve headers) stay fixed at the top while the tracks scroll
// under them. Only export draws the whole plot, at zoom 1.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <wx/scrolwin.h>

#include "common/reporter.h"
#include "las/depth_readout.h"
#include "las/las_data.h"
#include "plot/draw_basics.h"
#include "plot/plot_binding.h"
#include "plot/plot_image.h"
#include "project/designated_dataset.h"
#include "template/plot_template.h"

class PlotView : public wxScrolledWindow {
public:
    // Window pixels per scroll unit, both ways: one, so a zoom can put a
    // depth exactly at the window's centre.
    static constexpr int kScrollUnit = 1;
    // Window pixels a wheel notch or a line scrolls.
    static constexpr int kLineScroll = 20;
    static constexpr double kZoomStep = 1.25;
    static constexpr double kMinZoom = 1e-4;
    static constexpr double kMaxZoom = 64;
    // The depth zoom reaches further: a log of a few samples is stretched
    // to fill a window.
    static constexpr double kMaxDepthZoom = 1e5;

    explicit PlotView(wxWindow* parent);

    void SetDataset(const DesignatedDataset& dataset) { dataset_ = dataset; }
    void ClearDataset() { dataset_ = DesignatedDataset(); }
    void SetTemplate(const PlotTemplate& plotTemplate) { plotTemplate_ = plotTemplate; }
    void SetTemplateLoaded(bool loaded) { plotTemplate_.Loaded = loaded; }
    // The curve families a template's names the dataset lacks are bound
    // through (BindPlotData), from the next binding on; none by default.
    // They must outlive the view.
    void SetCurveFamilies(const CurveFamilies* families) { families_ = families; }
    const CurveFamilies* GetCurveFamilies() const { return families_; }

    // Checks the binding, sizes the scrollbars and repaints; every message
    // goes to `report` once. A binding that cannot be drawn leaves a white
    // area and nothing to export. The zoom stays; the view goes back to the
    // top-left corner.
    void UpdatePlot(const Reporter& report);
    // Zooms to `zoom` (kMinZoom to kMaxZoom; anything else changes nothing),
    // keeping the depth at the centre of the scrolling part at the centre.
    // The tracks keep their stretch: the depth zoom changes by as much.
    void SetZoom(double zoom);
    // Draws the tracks `depthZoom` times as long as the template's Scale
    // makes them (kMinZoom to kMaxDepthZoom; anything else changes nothing),
    // keeping the zoom across, the headers and the text as they are: the
    // depth scale a log is viewed at. The depth at the centre stays there.
    void SetDepthZoom(double depthZoom);
    double GetDepthZoom() const { return zoom_ * stretch_; }
    // The depth zoom at which the whole plot, the margin below its tracks
    // included, fits the window's height.
    double FitDepthZoom() const;
    // Back to the state after construction: no binding, zoom 1.
    void ResetView();
    // Told after every change of the zoom.
    void SetZoomListener(std::function<void()> listener) { zoomListener_ = std::move(listener); }

    bool IsReady() const { return ready_; }
    double GetZoom() const { return zoom_; }
    // The bound plot the view draws (its template copy with what binding
    // derived); not drawable when the view shows no plot.
    const BoundPlot& GetBoundPlot() const { return bound_; }
    const PlotTemplate& GetTemplate() const { return bound_.plot; }
    // The whole plot at zoom 1, for export; invalid when the view shows no
    // plot, memory runs out or `progress` stopped the drawing.
    PlotImage RenderPlotImage(const Reporter& report = {}, const DrawProgress& progress = {}) const;

    // Window rows at the top that stay fixed: the rows of the plot above
    // its lowest track top, at the zoom (at most half the window).
    int FixedRows() const;
    // The pixels of the plot at the zoom that the scrolling part shows,
    // in the window below the fixed rows (empty when no plot is shown).
    wxRect VisiblePlotRect() const;
    // The depth drawn at window row y (by the first track's depth axis),
    // and the window row of a depth; NaN and INT_MIN when no plot is shown.
    double DepthAtWindowRow(int y) const;
    int WindowRowOfDepth(double depth) const;
    // The window row the zoom keeps its depth at: the scrolling part's centre.
    int CentreRow() const;

    // The depth cursor: the depth under the mouse while it is over the
    // tracks' rows, NaN otherwise. It is drawn over the plot as a line
    // across every track; moving it draws nothing of the plot again.
    double CursorDepth() const { return cursorDepth_; }
    // Pinned depths: a click pins the cursor's depth, a second click makes
    // an interval, a third click (or Escape) clears them. Up and Down move
    // a single pin by one sample.
    const std::vector<double>& Pins() const { return pins_; }
    // The depth a readout reads: the single pin, else the cursor or, once
    // the mouse has left the tracks, where it last was (so the reading
    // can still be copied); NaN before the cursor was ever on this plot.
    double ReadingDepth() const { return pins_.size() == 1 ? pins_.front() : lastCursorDepth_; }
    void ClearPins();
    // Told after every move of the cursor and every change of the pins.
    void SetReadoutListener(std::function<void()> listener) { readoutListener_ = std::move(listener); }
    // The bound dataset's samples by depth, for reading values off the
    // plot; null when no plot is shown. Prepared on first use per binding.
    const DepthIndex* SampleIndex() const;
    // The bound dataset, or null when no plot is shown.
    const LasData* BoundDataset() const { return ready_ ? dataset_.Get() : nullptr; }
    // How many times a part of the plot was drawn (not merely copied to
    // the window) since construction.
    int RenderCount() const { return renderCount_; }
    // The window column of the tracks' right edge at the scroll position.
    int TracksRightColumn() const { return TrackColumns().second; }

    void OnDraw(wxDC& dc) override;

private:
    // A part of the plot drawn at a zoom, kept for repaints and scrolling.
    struct Picture {
        std::unique_ptr<WindowPicture> pixels;
        wxRect rect; // plot pixels at the zoom
        double zoom = 0;
        double stretch = 0;
        bool depthLabels = true;
        bool Covers(const wxRect& part, double z, double s, bool labels) const
        {
            return pixels && zoom == z && stretch == s && depthLabels == labels && rect.Contains(part);
        }
    };

    // Zoom and stretch changed together, keeping the depth at the centre.
    void Rezoom(double zoom, double stretch);
    void SetPlotScrollbars();
    void ScrollToPixels(int x, int y);
    void OnWheel(wxMouseEvent& event);
    // Draws `part` from `picture` at window point `at`, drawing the picture
    // again (grown by `margin` rows each way, with or without the depth
    // labels) when it does not cover the part. The picture's pixels are
    // `capacity` large whatever it covers, so that they are drawn again in
    // place until the window's size changes. Only what lies in `damaged`
    // (window pixels) is copied.
    void DrawPart(wxDC& dc, Picture& picture, const wxRect& part, int margin, wxSize capacity, bool depthLabels,
                  wxPoint at, const wxRect& damaged);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // The depth at window row y when it lies on the tracks' rows; NaN else.
    double TrackDepthAtWindowRow(int y) const;
    void SetCursorDepth(double depth);
    // The cursor to the depth now under the mouse (after a scroll or zoom).
    void FollowMouse();
    void SetPins(std::vector<double> pins);
    // The window columns the tracks span at the current scroll position.
    std::pair<int, int> TrackColumns() const;
    // Window rows a mark at `depth` covers, its label included.
    wxRect MarkRect(double depth, bool labelled) const;
    // The cursor line and the pins with their depth labels, over the plot.
    void DrawMarks(wxDC& dc);
    void TellReadout();
    double DepthAtRow(double row) const;
    // The whole plot's pixels at the zoom and stretch, margins included.
    wxRect ZoomedPlotRect() const;
    // The rows the scrollbars span at the zoom with the tracks `stretch`
    // times longer: the plot without the image's bottom margin.
    double ScrolledHeight(double stretch) const;
    double RowOfDepth(double depth) const;

    double zoom_ = 1;
    // The tracks' length over what the zoom alone makes it.
    double stretch_ = 1;
    DesignatedDataset dataset_;
    PlotTemplate plotTemplate_;
    const CurveFamilies* families_ = nullptr;
    bool ready_ = false;
    BoundPlot bound_;
    Picture tracks_;
    Picture header_;
    std::function<void()> zoomListener_;
    std::function<void()> readoutListener_;
    double cursorDepth_ = std::numeric_limits<double>::quiet_NaN();
    // The scroll position and zoom the cursor was read at.
    wxPoint cursorViewStart_;
    double cursorZoom_ = 1;
    double lastCursorDepth_ = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> pins_;
    mutable std::optional<DepthIndex> sampleIndex_;
    int renderCount_ = 0;
    LasData emptyDataset_; // never loaded: the binding when no dataset is set
};
