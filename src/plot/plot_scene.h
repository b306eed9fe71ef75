// A bound plot as a display list: everything the plot image shows, in plot
// pixels and in drawing order, built once per rendering without a window.
//
// The painter replays the items in order on a wxGraphicsContext over the
// plot image (or over each horizontal strip of it, translated by the strip's
// top), after painting the whole image white:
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
//   SceneTitleUnderline  StrokeLine from (x0, y) to (x1, y) with the pen,
//                    where y = titleTop + th of the title in its font
// Pens: wxPen(wxColour(color), width, PenStyleFromLineType(lineType)).
// Fonts: wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold()).
// Text placement from the anchor (ax, ay): x = ax (Left), ax - tw / 2
// (Centre), ax - tw (Right); y = ay (Top), ay - th * 0.5 (Middle), ay - th
// (Bottom); then DrawText(text, x, y).
// Strips: for the image rows [top, top + height) translate the context by
// (0, -top) and replay, in order, every clip item and every item whose
// [top, bottom] meets those rows; each strip then joins the next seamlessly.
// A colour text the toolkit cannot read is the painter's to replace (black).
//
// Every coordinate is finite and lies within the plot image grown by
// kSceneMargin pixels on each side, so cairo's fixed-point paths hold them.
#pragma once

#include <limits>
#include <variant>
#include <vector>

#include <wx/string.h>

#include "common/reporter.h"
#include "plot/plot_geometry.h"

// Font sizes in points; every text of the plot is bold, wxFONTFAMILY_SWISS.
constexpr int kTitleFontPoints = 14;
constexpr int kHeaderFontPoints = 10;
constexpr int kMacroLabelFontPoints = 10;
constexpr int kMicroLabelFontPoints = 8;

constexpr double kSceneMargin = 1000;

inline const char* const kRedColorText = "rgb(255,0,0)";

struct PlotPen {
    wxString color;   // colour text, read by wxColour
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
    wxString color;
    PlotPath path;
};
struct SceneText {
    wxString text;
    int points;     // font size
    wxString color; // colour text
    PlotPoint anchor;
    TextAcross across;
    TextDown down;
};
struct SceneTitleUnderline {
    PlotPen pen;
    double x0, x1;
    double titleTop;
    wxString title; // measured in the title font for the line's y
};

using ScenePrimitive = std::variant<SceneClip, SceneResetClip, SceneLine, SceneRectangle, ScenePolyline,
                                    SceneFill, SceneText, SceneTitleUnderline>;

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

// The drawing of a plot that BindPlotData answered ready and with tracks
// for: all area fills of all tracks (each with its track's clip), the title
// (the dataset's name) and its underline, then per track its red frame and,
// for each curve whose columns were found, the curve's line, its header
// (20 pixels above the track per curve), its value grids (micro, macro) and
// its depth grids (macro, micro, with labels). The two logarithmic-scale
// messages are told through `report` (title "Message"), once per curve.
PlotScene BuildPlotScene(const LasData& dataset, const PlotTemplate& plot, const Reporter& report);
