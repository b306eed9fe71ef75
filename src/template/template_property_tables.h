// The template editor's four property pages, each one table of label,
// property kind and template field. The same visitors walk a page to build
// its properties and to write them back, so both keep one list and one order.
// A visitor offers Position, Integer, Real, Text, Flag and Colour for a
// field, ColumnName for a text that names a dataset's column (a curve, the
// depth axis), CurveName for a text that names a curve of the track (an
// area's sides), and BeginGroup and EndGroup around the children of a parent
// property ("Grid-X", "Grid-Y"), which are addressed as "Grid-X.<label>".
#pragma once

#include <climits>
#include <cmath>

#include "template/plot_template.h"

// A position as its integer property shows and stores it: truncated toward
// zero and clamped to the range of an int, so a file's 1e10 never converts
// out of range; a value that is not a number shows 0.
inline int PositionAsInteger(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::trunc(value));
}

template <typename Visitor, typename Template>
void VisitGeneralPage(Visitor& v, Template& t)
{
    v.Position("Pos X", t.PosX);
    v.Position("Pos Y", t.PosY);
    v.ColumnName("Depth", t.AxisY);
    v.Real("Scale", t.Scale);
}

template <typename Visitor, typename Track>
void VisitTrackPage(Visitor& v, Track& track)
{
    v.Position("Pos X", track.PosX);
    v.Position("Pos Y", track.PosY);
    v.Real("Width", track.Width);
}

template <typename Visitor, typename Grid>
void VisitGridGroup(Visitor& v, const char* label, Grid& grid)
{
    v.BeginGroup(label);
    v.Flag("Macro Grid Shown", grid.MacroShown);
    v.Flag("Macro Label Shown", grid.MacroLabelShown);
    v.Real("Macro Step", grid.MacroStep);
    v.Integer("Macro Line Type", grid.MacroLineType);
    v.Integer("Macro Line Width", grid.MacroLineWidth);
    v.Colour("Macro Line Colour", grid.MacroLineColor);
    v.Flag("Micro Grid Shown", grid.MicroShown);
    v.Flag("Micro Label Shown", grid.MicroLabelShown);
    v.Real("Micro Step", grid.MicroStep);
    v.Integer("Micro Line Type", grid.MicroLineType);
    v.Integer("Micro Line Width", grid.MicroLineWidth);
    v.Colour("Micro Line Colour", grid.MicroLineColor);
    v.EndGroup();
}

// NameY, ScaleYMin and ScaleYMax have no property: a curve keeps the depth
// column it was created with and the depth range its file gave it.
template <typename Visitor, typename Curve>
void VisitCurvePage(Visitor& v, Curve& curve)
{
    v.ColumnName("Curve", curve.NameX);
    v.Real("Min", curve.ScaleXMin);
    v.Real("Max", curve.ScaleXMax);
    v.Flag("Logaritmic Scale", curve.Logaritmic);
    v.Flag("Reverse Scale", curve.Reverse);
    v.Integer("Line Type", curve.LineType);
    v.Integer("Line Width", curve.LineWidth);
    v.Colour("Line Colour", curve.Color);
    VisitGridGroup(v, "Grid-X", curve.GridX);
    VisitGridGroup(v, "Grid-Y", curve.GridY);
}

template <typename Visitor, typename Area>
void VisitAreaPage(Visitor& v, Area& area)
{
    v.CurveName("Curve Left", area.CurveLeft);
    v.CurveName("Curve Right", area.CurveRight);
    v.Colour("Fill Colour", area.Color);
}
