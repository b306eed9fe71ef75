// Binding a dataset to a plot's own template copy, as plain data: the checks
// of the column names, the depth range and the plot sizes, with every message
// told through the caller's Reporter. The plot view, the export, the
// command-line render and the benchmarks all bind through BindPlot, then
// draw parts of the bound plot (plot_image.h).
#pragma once

#include <cstdint>
#include <vector>

#include "common/reporter.h"
#include "common/system_memory.h"
#include "las/las_data.h"
#include "plot/plot_geometry.h"
#include "template/plot_template.h"

// Widest and tallest drawing surface (cairo's image surfaces, behind both a
// wxBitmap and a graphics context on a wxImage). Wider plots are refused;
// taller ones are drawn in horizontal strips of at most this height.
constexpr int kMaxSurfaceSide = 32767;
// Tallest plot image: strips are translated by their top, and cairo keeps
// path coordinates in 24.8 fixed point (about 8.4 million pixels).
constexpr int kMaxPlotImageHeight = 8000000;

class CurveFamilies;

// A name of the template (a curve's NameX or NameY, or the depth axis) that
// the dataset lacks, bound to the dataset's column of the same family.
struct FamilyMatch {
    wxString name;   // as the template writes it
    wxString column; // the dataset's column drawn in its place
    wxString family;
};

struct PlotBinding {
    // The plot can be shown and exported: the dataset and the template are
    // loaded and the sizes are sound. False means a white area without
    // scrollbars and no image at all (nothing to export).
    bool ready = false;
    // The image holds tracks to draw: build the scene and paint it. When
    // `ready` is true and this is false the template has no track and the
    // image stays white.
    bool hasTracks = false;
    // The plot image: the template's Width + 100 by Height + 100 pixels.
    int imageWidth = 0;
    int imageHeight = 0;
    // The names bound through their family, each once, in template order.
    std::vector<FamilyMatch> familyMatches;
};

// "GR drawn from GAMN, ILD drawn from IDID"; empty when there is none.
wxString FamilyMatchText(const std::vector<FamilyMatch>& matches);

// What UpdatePlot checks and derives, without the window. Fills the derived
// fields of `plot` (DepthColumn, DepthMin, DepthMax, every track's Height,
// every curve's ColumnX, ColumnY, ScaleYMin, ScaleYMax, the plot's Width and
// Height) and tells, each at most once:
// - "Cannot find " + AxisY + " in log data." (title "Message");
// - the missing curve columns, each name once, at most 30 (title "Tovrel++");
// - why the plot cannot be drawn: a Scale of 0 or less, a depth column of
//   nulls only or with an infinite depth, a track position that is not a
//   number, a plot wider than kMaxSurfaceSide or taller than
//   kMaxPlotImageHeight, or an image that would need
//   more than half of `availableMemoryBytes` (0: not known, not checked);
// - "Template is not containing any track. Plot might not complete."
//   (title "Tovrel++").
// A template or dataset that is not loaded answers "not ready" silently.
// With `families`, a name the dataset lacks (the depth axis AxisY, a curve's
// NameX or NameY) binds to the dataset's first column of its family, in the
// family's order of preference (FindColumnOrFamily); an exact name always
// wins. Those matches are not told: they are listed in `familyMatches`, and
// only the names no family found are told missing. The template's names
// stay as they are.
PlotBinding BindPlotData(const LasData& dataset, PlotTemplate& plot, const Reporter& report,
                         std::uint64_t availableMemoryBytes = AvailableMemoryBytes(),
                         const CurveFamilies* families = nullptr);

// A bound plot, ready to draw part by part: the binding's answer, the
// template copy it filled in, the dataset it reads (which must outlive it)
// and the dataset's rows indexed by depth.
struct BoundPlot {
    const LasData* dataset = nullptr;
    PlotTemplate plot;
    PlotBinding binding;
    DepthBlockIndex index;

    bool Drawable() const { return binding.ready && dataset != nullptr; }
};

// BindPlotData on a copy of `plotTemplate`, and the depth index of the
// dataset's depth column when the plot can be drawn.
BoundPlot BindPlot(const LasData& dataset, PlotTemplate plotTemplate, const Reporter& report,
                   std::uint64_t availableMemoryBytes = AvailableMemoryBytes(),
                   const CurveFamilies* families = nullptr);

// Memory a plot image of this size takes while it is drawn, shown and
// exported: the strips kept for painting (3 bytes a pixel), the whole image
// composed for export (4 bytes a pixel), one strip's drawing surface and the
// bitmaps of the two strips a view can show at once (4 bytes a pixel each).
double PlotImageMemoryBytes(double imageWidth, double imageHeight);

// The depth scale a plot is seen at, as the N of "1:N": depth units on the
// plot at `zoom` shown on a screen of `dotsPerInch`, against the same
// length in the well. The depth unit is metres unless it names feet ("F",
// "FT", "FEET"). The zoom that shows a plot of this Scale at 1:N is the
// inverse.
double DepthScaleRatio(double scale, double zoom, double dotsPerInch, const wxString& depthUnit);
double ZoomForDepthScaleRatio(double ratio, double scale, double dotsPerInch, const wxString& depthUnit);
// The unit the dataset's curve section gives the depth column (the bound
// DepthColumn, else AxisY), or an empty text.
wxString DepthUnit(const LasData& dataset, const PlotTemplate& plot);
