// Plot geometry in plot pixels: where a curve's values and depths land, the
// value and depth grids of a curve, curve lines and area fills as paths. No
// drawing here: plot_scene.h puts these pieces in drawing order.
//
// Everything here answers finite coordinates only, and nothing far outside
// the track: cairo keeps path coordinates in 24.8 fixed point (about
// +-8 million pixels), beyond which a point lands in the wrong place.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "common/function.h"
#include "las/las_data.h"
#include "template/plot_template.h"

// The white margin right of and below the template's plot size, in plot
// pixels: the plot image is Width + kPlotMargin by Height + kPlotMargin.
constexpr double kPlotMargin = 100;
// Plot pixels a depth unit takes at the template's Scale 1: the tracks'
// data height is the depth range * kPixelsPerDepthUnit / Scale.
constexpr double kPixelsPerDepthUnit = 125;

struct PlotPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PlotPoint&) const = default;
};

// Sub-paths of one shape: sub-path k holds points[ends[k - 1]] up to but not
// including points[ends[k]] (from points[0] for k = 0).
struct PlotPath {
    std::vector<PlotPoint> points;
    std::vector<std::size_t> ends;
    bool empty() const { return ends.empty(); }
};

struct PlotBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Where binding found a curve's columns in the dataset; -1 when absent.
struct CurveColumns {
    int x = -1;
    int y = -1;
    bool operator==(const CurveColumns&) const = default;
};

// A track as a bound plot draws it: the template's track (its curves and
// areas) with its place on the plot at the zoom drawn, the depths at its top
// and bottom rows, and the columns binding found for each of its curves.
// Made by DrawnTracks (plot_binding.h); the template itself keeps none of it.
struct DrawnTrack {
    const TemplateTrack* track = nullptr;
    std::vector<CurveColumns> columns; // one per curve of `track`
    double left = 0, top = 0, width = 0, height = 0;
    double depthTop = 0, depthBottom = 0;

    const std::vector<TemplateCurve>& Curves() const { return track->Curves; }
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// The curve's value axis across its track: ScaleXMin at the left edge,
// ScaleXMax at the right (exchanged with Reverse), logarithmic or linear.
AxisMap ValueAxis(const DrawnTrack& track, const TemplateCurve& curve);
// The depth axis down the track: depthTop at the top edge, depthBottom at
// the bottom, always linear.
AxisMap DepthAxis(const DrawnTrack& track);

// A logarithmic curve with an end of 0 or less (or not a number): its grids
// are refused with a message, its line is not drawn, and areas treat it as
// a missing curve.
bool LogScaleUnusable(const TemplateCurve& curve);

// The value-axis grid of a curve (GridX), micro or macro, as scale values,
// in increasing order: linear steps strictly inside the scale, or on a
// logarithmic scale NextLogGridValue (micro) and NextPowerOfTen (macro)
// from ScaleXMin, strictly below ScaleXMax. A step of 0 or less, or a
// logarithmic scale that LogScaleUnusable refuses, gives none. Lines are
// kept at least a pixel apart across `trackWidth` pixels, so no grid has
// more than trackWidth + 4 lines.
std::vector<double> ValueGridValues(const TemplateCurve& curve, bool micro, double trackWidth);
// x of a value-grid line: the value on the curve's value axis (its
// logarithm on a logarithmic curve).
double ValueGridX(const DrawnTrack& track, const TemplateCurve& curve, double value);

// The depth that fixes the phase of both depth grids: the top depth divided
// by the macro step, rounded half away from zero, lowered by one when that
// quotient is greater than the top depth, times the macro step.
double DepthGridAnchor(double depthTop, double macroStep);

struct DepthGridLine {
    double depth = 0;
    double y = 0;
    bool operator==(const DepthGridLine&) const = default;
};

struct DepthGrid {
    std::vector<DepthGridLine> macro; // shown macro lines, each labelled when MacroLabelShown
    std::vector<DepthGridLine> micro; // shown micro lines, macro depths left out
};

// The depth grid of a curve (GridY) down its track, in drawing order. Macro
// lines at anchor + k * MacroStep (k >= 0) below depthBottom and inside the
// track; micro lines at anchor - MacroStep + k * MicroStep from depthTop to
// depthBottom inclusive, except at macro depths of a shown macro grid (a whole
// number of macro steps from the anchor, so decimal steps match too). A
// shown macro grid whose step is 0 or less hides the whole depth grid.
// Values are multiples of the step from the anchor, the first one found by
// division; lines finer than a pixel are thinned to one a pixel, so neither
// grid has more than height + 4 lines. Only the lines between the rows
// windowTop and windowBottom are answered, found without visiting the rest.
DepthGrid DepthGridLines(const DrawnTrack& track, const TemplateCurve& curve,
                         double windowTop = -std::numeric_limits<double>::infinity(),
                         double windowBottom = std::numeric_limits<double>::infinity());

// The lines of `lines` (a depth grid of step `step` down `track`) that
// carry a label `labelRows` pixels tall: all of them while they lie that
// far apart, else those at depths a round number of steps (2, 5, 10, 20,
// ...) from depth 0, the fewest that keep labels from overlapping and
// that the grid's own thinning keeps; so parts of a plot drawn one by one
// label the same lines.
std::vector<DepthGridLine> LabelledDepthLines(const DrawnTrack& track, double step,
                                              const std::vector<DepthGridLine>& lines, double labelRows);

// The box a track's drawing is clipped to (left, top, width + 1,
// height + 1), grown by `margin` pixels on every side.
PlotBox TrackBox(const DrawnTrack& track, double margin);

// Sutherland-Hodgman clipping of a path of points to a box: the parts
// outside it run along its edges instead, so whatever lies inside the box
// (strokes and odd-even fills alike) is unchanged. `closed` joins the last
// point to the first (polygons); an open path loses the parts before its
// first and after its last point inside the box.
std::vector<PlotPoint> ClipToBox(const std::vector<PlotPoint>& points, const PlotBox& box, bool closed);

// Point reduction per quarter of a pixel row. Feed the samples of one
// unbroken run in data order; consecutive samples in the same quarter row
// (the same floor of y * kRowParts) form one group, of which only the first,
// the last and, for each x series, the samples with the smallest and the
// largest x are kept, in data order. A stroke through the kept points covers
// the same pixels as one through all of them, and shades their antialiased
// edges alike: with whole rows as groups, a row's few kept segments sit at
// one or two heights inside it and leave the rest of the row lighter than
// the hundreds of segments they stand for. An area gives both of its
// boundaries as two series, so the same samples are kept for both.
constexpr double kRowParts = 4;

struct RowSample {
    std::size_t index = 0;
    double y = 0;
    double x[2] = {0, 0};
};

class RowReducer {
public:
    // `rowParts`: groups per pixel row (kRowParts unless a page asks for
    // its own dots).
    explicit RowReducer(int series, double rowParts = kRowParts)
        : series_(series < 2 ? 1 : 2), rowParts_(rowParts > 0 ? rowParts : kRowParts)
    {
    } // 1 or 2 x series
    void Add(std::size_t index, double y, double x0, double x1 = 0);
    // The kept samples of the run fed so far; the reducer starts afresh.
    std::vector<RowSample> Finish();

private:
    void CloseRow();
    int series_;
    double rowParts_;
    bool open_ = false;
    double row_ = 0;
    RowSample first_, last_, min_[2], max_[2];
    std::vector<RowSample> kept_;
};

// The box both boxes share (empty when left > right or top > bottom).
PlotBox Intersection(const PlotBox& a, const PlotBox& b);

// Rows [first, last) of a dataset.
struct RowRange {
    std::size_t first = 0, last = 0;
};

// The rows of a depth column in blocks, each with the range of depths it
// spans together with the first row of the next block, so that every
// segment between neighbouring rows lies within some block's range. A part
// of the plot then reads only the blocks whose depths meet it: drawing a
// log part by part costs what drawing it whole does.
class DepthBlockIndex {
public:
    static constexpr std::size_t kBlockRows = 1024;
    DepthBlockIndex() = default;
    DepthBlockIndex(const std::vector<double>& depths, double nullValue);
    // The rows whose depths may lie in [low, high], adjoining blocks merged
    // and each range one row longer so its last segment reaches the next
    // row; nulls and depths that are not finite are in no block's range.
    std::vector<RowRange> Rows(double low, double high) const;
    std::size_t RowCount() const { return rows_; }

private:
    struct Block {
        double low, high;
    };
    std::vector<Block> blocks_;
    std::size_t rows_ = 0;
};

// The line of the track's curve `curve` (its index): open sub-paths through
// its samples in row order, broken
// at every null sample (of either column) and between row ranges; reduced
// per quarter pixel row and clipped to `box` (the track's box grown by more
// than half the pen width). Reads the rows in `rows` when given, else all.
// Empty for a curve whose columns are missing or whose logarithmic scale
// LogScaleUnusable refuses.
PlotPath CurvePath(const LasData& dataset, const DrawnTrack& track, std::size_t curve, const PlotBox& box,
                   const std::vector<RowRange>* rows = nullptr, double rowParts = kRowParts);

// An area's fill: closed sub-paths, one per run of depths where both
// boundaries have values, each going down the left boundary and back up the
// right boundary where it lies right of the left one (else the left). The
// depths come from the track's first curve; a boundary is the last curve
// whose NameX equals the area's name exactly, else "$LEFT_BORDER" or
// "$RIGHT_BORDER", else the track's left (CurveLeft) or right (CurveRight)
// edge; an unusable logarithmic curve is the edge on its side. Clipped to
// `box` (the track's box grown a little). Empty when the track has no
// curves, its first curve's depth column is missing, or a boundary curve's
// column is missing from the dataset (an area of missing data is not
// painted). Reads the rows in `rows` when given, else all.
PlotPath AreaPath(const LasData& dataset, const DrawnTrack& track, const TemplateArea& area,
                  const PlotBox& box, const std::vector<RowRange>* rows = nullptr, double rowParts = kRowParts);
