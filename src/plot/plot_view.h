// The plot page's view: the white scrollable area the plot is shown in. It
// holds one binding (a designated project dataset and its own copy of a
// template), renders the plot once per binding into the plot image at zoom 1
// and on every repaint paints only the visible part of it, enlarged by the
// zoom factor.
#pragma once

#include <wx/scrolwin.h>

#include "common/reporter.h"
#include "las/las_data.h"
#include "plot/plot_image.h"
#include "project/designated_dataset.h"
#include "template/plot_template.h"

struct PlotBinding;

class PlotView : public wxScrolledWindow {
public:
    // Window pixels per scroll unit, both ways.
    static constexpr int kScrollUnit = 20;
    static constexpr double kMaxZoom = 1000;

    explicit PlotView(wxWindow* parent);

    void SetDataset(const DesignatedDataset& dataset) { dataset_ = dataset; }
    void ClearDataset() { dataset_ = DesignatedDataset(); }
    void SetTemplate(const PlotTemplate& plotTemplate) { plotTemplate_ = plotTemplate; }
    void SetTemplateLoaded(bool loaded) { plotTemplate_.Loaded = loaded; }

    // Checks the binding, sizes the scrollbars, renders and repaints; every
    // message goes to `report` once. A binding that cannot be drawn leaves
    // a white area and no plot image.
    void UpdatePlot(const Reporter& report);
    // Zoom factors of 1 or more (truncated) change the zoom and scroll to
    // the top-left corner; smaller ones change nothing.
    void SetZoom(double zx, double zy);
    // Back to the state after construction; the plot image is dropped too,
    // so nothing the window no longer shows can be exported.
    void ResetView();

    // The last rendering; not OK before the first one and after a reset or
    // a binding that drew nothing.
    const PlotImage& GetPlotImage() const { return plotImage_; }
    bool IsReady() const { return ready_; }
    int GetZoomX() const { return zoomX_; }
    int GetZoomY() const { return zoomY_; }
    const PlotTemplate& GetTemplate() const { return plotTemplate_; }
    // The plot pixels the window shows now (empty when it shows no plot).
    wxRect VisiblePlotRect() const;

    void OnDraw(wxDC& dc) override;

private:
    void RenderPlot(const LasData& dataset, const PlotBinding& binding, const Reporter& report);
    void SetPlotScrollbars();

    int zoomX_ = 1;
    int zoomY_ = 1;
    DesignatedDataset dataset_;
    PlotTemplate plotTemplate_;
    bool ready_ = false;
    PlotImage plotImage_;
    LasData emptyDataset_; // never loaded: the binding when no dataset is set
};
