// A bound plot as a display list: everything a part of the plot shows, in
// pixels of the plot at a zoom and in drawing order, built without a window
// for the rows a picture needs (a strip of the exported image, the part a
// view shows), so drawing a part reads only the samples inside it.
//
// The painter replays the items in order on a wxGraphicsContext over the
// part, translated by the part's top-left corner, after painting it white:
//   SceneClip        Clip(x, y, width, height)
//   SceneResetClip   ResetClip()
//   SceneLine        StrokeLine(from, to) with the pen
//   SceneRectangle   stroke a path holding the rectangle with the pen
//   ScenePolyline    stroke the path's sub-paths (open) with the pen
//   SceneFill        fill the path's sub-paths (closed) with a solid brush of
//                    the colour, wxODDEVEN_RULE, no outline (FillPath)
//   SceneText        the text in a bold swiss font of the given size and
//                    colour, placed by its anchor after measuring it with
//                    GetTextExtent (width tw, height th)
//   SceneHeader      a curve's header texts on one line inside its track:
//                    the left value left-aligned at x0 + kHeaderInset, the
//                    right value right-aligned at x1 - kHeaderInset, the
//                    name centred between them; a name too long is
//                    shortened with an ellipsis, then the size drops by a
//                    point at a time down to minPoints; whatever still does
//                    not fit is clipped to the track, so no header text
//                    reaches a neighbouring track
//   SceneTitleUnderline  StrokeLine from (x0, y) to (x1, y) with the pen,
//                    where y = titleTop + th of the title in its font
// Pens: wxPen(wxColour(color), width, PenStyleFromLineType(lineType)).
// Fonts: wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold()).
// Text placement from the anchor (ax, ay): x = ax (Left), ax - tw / 2
// (Centre), ax - tw (Right); y = ay (Top), ay - th * 0.5 (Middle), ay - th
// (Bottom); then DrawText(text, x, y).
// Parts: for the rows [top, top + height) translate the context by
// (-left, -top) and replay, in order, every clip item and every item whose
// [top, bottom] meets those rows; each part then joins the next seamlessly.
// Pen widths are device pixels at every zoom: a one-pixel line stays one
// pixel thin when the plot is drawn larger, and text is drawn at its size.
// A colour text the toolkit cannot read is the painter's to replace (black).
//
// Every coordinate is finite and lies within the plot image grown by
// kSceneMargin pixels on each side, so cairo's fixed-point paths hold them.
#pragma once

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <wx/string.h>

#include "common/reporter.h"
#include "plot/plot_geometry.h"

// Font sizes in points at zoom 1; every text of the plot is bold,
// wxFONTFAMILY_SWISS.
constexpr int kTitleFontPoints = 14;
constexpr int kHeaderFontPoints = 10;
constexpr int kMinHeaderFontPoints = 6; // the floor a long header shrinks to
constexpr int kMacroLabelFontPoints = 10;
constexpr int kMicroLabelFontPoints = 8;
// Pixels at zoom 1 between a header's values and its track's edges.
constexpr double kHeaderInset = 2;

constexpr double kSceneMargin = 1000;

inline const char* const kRedColorText = "rgb(255,0,0)";

// Colours and texts are held as UTF-8 std::string, whose move cannot throw,
// so a growing scene moves its items (and their paths) instead of copying.
struct PlotPen {
    std::string color; // colour text, read by wxColour
    int width = 1;    // pixels, 0 to 100 (0: the thinnest line)
    int lineType = 0; // line type code for PenStyleFromLineType
};

// Which point of the measured text the anchor is: its left edge, centre or
// right edge across; its top, middle or bottom down.
enum class TextAcross { Left, Centre, Right };
enum class TextDown { Top, Middle, Bottom };

struct SceneClip {
    double x, y, width, height;
};
struct SceneResetClip {};
struct SceneLine {
    PlotPen pen;
    PlotPoint from, to;
};
struct SceneRectangle {
    PlotPen pen;
    double x, y, width, height;
};
struct ScenePolyline {
    PlotPen pen;
    PlotPath path;
};
struct SceneFill {
    std::string color;
    PlotPath path;
};
struct SceneText {
    std::string text;
    double points;     // font size
    std::string color; // colour text
    PlotPoint anchor;
    TextAcross across;
    TextDown down;
};
struct SceneTitleUnderline {
    PlotPen pen;
    double x0, x1;
    double titleTop;
    double points;     // the title's font size
    std::string title; // measured in the title font for the line's y
};
struct SceneHeader {
    std::string left, name, right; // the name carries the unit in brackets
    double points, minPoints;
    double inset; // pixels between a value and its edge
    std::string color;
    double x0, x1; // the track's edges
    double y;      // the texts' bottom
};

using ScenePrimitive = std::variant<SceneClip, SceneResetClip, SceneLine, SceneRectangle, ScenePolyline,
                                    SceneFill, SceneText, SceneTitleUnderline, SceneHeader>;

// One primitive and the rows of the image it can touch (pen widths and
// text heights included). A strip painter skips an item whose rows miss the
// strip; clips have an infinite extent and are always replayed.
struct SceneItem {
    ScenePrimitive primitive;
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
};

struct PlotScene {
    std::vector<SceneItem> items;
};

// The part of the plot a scene is built for: the plot drawn `zoom` times as
// large (positions, sizes and fonts; not pen widths), and of that the rows
// from `top` to `bottom`. Items wholly outside those rows are left out, and
// curves and fills read only the rows of the dataset whose depths fall
// inside (through `index`, when it is given and made for the depth column).
struct SceneWindow {
    double zoom = 1;
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    // Groups per pixel row that curves and fills are reduced to (RowReducer).
    double rowParts = kRowParts;
    // The depth labels left of the tracks are drawn.
    bool depthLabels = true;
    // The tracks drawn this many times longer than `zoom` makes them.
    double stretch = 1;
};

class DepthBlockIndex;
struct PlotBinding;

// The drawing of a plot that BindPlotData answered ready and with tracks
// for: the title (the dataset's name) and its underline, then per track,
// clipped to it, its area fills, the value and depth grids of every drawn
// curve (a curve whose columns were found), the curves' lines and its red
// frame; then, unclipped, each curve's header (20 pixels above the track per
// curve: a line and the SceneHeader texts, the name followed by the unit the
// dataset's curve section gives it, in brackets) and the depth labels left
// of the track (with the depth column's unit). The two logarithmic-scale
// messages are told through `report` (title "Message"), once per curve.
PlotScene BuildPlotScene(const LasData& dataset, const PlotTemplate& plot, const PlotBinding& binding,
                         const Reporter& report, const SceneWindow& window = {},
                         const DepthBlockIndex* index = nullptr);
