// Binding a dataset to a plot's own template copy, as plain data: the checks
// of the column names, the depth range and the plot sizes, with every message
// told through the caller's Reporter. What binding finds (columns, depth
// range, sizes) is kept in its answer, beside the template, never in it.
// The plot view, the export, the command-line render and the benchmarks all
// bind through BindPlot, then draw parts of the bound plot (plot_image.h).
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

    // The dataset's depth column (-1 when absent) and the range of its depths.
    int depthColumn = -1;
    double depthMin = 0;
    double depthMax = 0;
    // Rows every track spans: the depth range * kPixelsPerDepthUnit / Scale.
    double tracksHeight = 0;
    // The plot's size: the lowest track top plus tracksHeight, the rightmost
    // track edge, each plus kPlotMargin. The image adds kPlotMargin again.
    double plotWidth = 0;
    double plotHeight = 0;
    // Where each curve's columns were found, per track, per curve.
    std::vector<std::vector<CurveColumns>> curveColumns;
};

// "GR drawn from GAMN, ILD drawn from IDID"; empty when there is none.
wxString FamilyMatchText(const std::vector<FamilyMatch>& matches);

// What the plot view checks and derives, without the window. Finds the
// depth column and every curve's columns, the depth range and the plot's
// size (even when it then answers not ready), and tells, each at most once:
// - "Cannot find " + AxisY + " in log data." (title "Message");
// - the missing curve columns, each name once, at most 30 (title "Tovrel++");
// - why the plot cannot be drawn: a Scale of 0 or less, a depth column of
//   nulls only or with an infinite depth, a track position that is not a
//   number, a plot wider than kMaxSurfaceSide or taller than
//   kMaxPlotImageHeight;
// - "Template is not containing any track. Plot might not complete."
//   (title "Tovrel++").
// A template or dataset that is not loaded answers "not ready" silently.
// With `families`, a name the dataset lacks (the depth axis AxisY, a curve's
// NameX or NameY) binds to the dataset's first column of its family, in the
// family's order of preference (FindColumnOrFamily); an exact name always
// wins. Those matches are not told: they are listed in `familyMatches`, and
// only the names no family found are told missing.
PlotBinding BindPlotData(const LasData& dataset, const PlotTemplate& plot, const Reporter& report,
                         const CurveFamilies* families = nullptr);

// The template's tracks as a binding draws them at `zoom`, `stretch` times
// longer (a view's own depth scale; 1 for the template's Scale): places,
// depths and curve columns (DrawnTrack points into `plot`, which must
// outlive it).
std::vector<DrawnTrack> DrawnTracks(const PlotTemplate& plot, const PlotBinding& binding, double zoom = 1,
                                    double stretch = 1);
// The height of the plot's image (its margins included) drawn at `zoom` with
// its tracks `stretch` times longer.
double ZoomedPlotHeight(const PlotBinding& binding, double zoom, double stretch = 1);

// A bound plot, ready to draw part by part: the binding's answer, the
// template copy it was bound for, the dataset it reads (which must outlive it)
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
                   const CurveFamilies* families = nullptr);

// Memory the whole plot image takes while it is drawn and saved: its strips
// (3 bytes a pixel), the image composed for saving (4 bytes a pixel) and one
// strip's drawing surface (4 bytes a pixel).
double PlotImageMemoryBytes(double imageWidth, double imageHeight);
// Why the whole image of a drawable plot cannot be drawn in memory: it would
// need more than half of `availableMemoryBytes` ("The plot would be W x H
// pixels and need about N GB of memory, more than half of the M GB
// available. Raise the template's Scale (now S) to draw it smaller."); empty
// when it can, or when the memory is not known (0). Only whole-image export
// asks: the view and the vector exports draw part by part.
wxString PlotImageMemoryProblem(const BoundPlot& plot, std::uint64_t availableMemoryBytes = AvailableMemoryBytes());

// The depth scale a plot is seen at, as the N of "1:N": depth units on the
// plot at `zoom` down its tracks shown on a screen of `dotsPerInch`, against the same
// length in the well. The depth unit is metres unless it names feet ("F",
// "FT", "FEET"). The zoom that shows a plot of this Scale at 1:N is the
// inverse.
double DepthScaleRatio(double scale, double zoom, double dotsPerInch, const wxString& depthUnit);
double ZoomForDepthScaleRatio(double ratio, double scale, double dotsPerInch, const wxString& depthUnit);
// The unit the dataset's curve section gives the depth column (the bound
// `depthColumn`, else AxisY's), or an empty text.
wxString DepthUnit(const LasData& dataset, const PlotTemplate& plot, int depthColumn = -1);
// The same for a bound plot (its dataset must be set).
wxString DepthUnit(const BoundPlot& plot);
