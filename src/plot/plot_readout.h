// What the plot's readout panel shows, as plain text tables: every curve's
// value at a depth, or statistics of every curve over a depth interval.
// The panel shows these tables and copies them, tab-separated, to the
// clipboard, so what is pasted is what was read.
#pragma once

#include <vector>

#include <wx/string.h>

#include "las/depth_readout.h"
#include "las/las_data.h"
#include "plot/plot_binding.h"

// A curve the readout lists: its dataset column and the colour it is drawn in.
struct ReadoutCurve {
    int column = -1;
    wxString colour; // a colour text; empty for a curve the template does not draw
};

// The curves of a bound plot in drawing order, each column once; with
// `allCurves`, then the dataset's other columns (not the depth column) in
// the dataset's order. Curves the dataset lacks are left out.
std::vector<ReadoutCurve> ReadoutCurves(const LasData& dataset, const BoundPlot& plot, bool allCurves);

// Two small tables, each with a header row: where the reading was taken
// (the depth, or the interval's top, base and thickness, with the depth
// unit) and one row per curve.
struct ReadoutTable {
    std::vector<wxString> placeHeader;
    std::vector<wxString> place;
    std::vector<wxString> curveHeader;
    std::vector<std::vector<wxString>> curveRows;
    std::vector<wxString> colours; // of each curve row
};

// Curve, Value, Unit at `depth`: "null" where the log holds none there,
// an empty value outside the log.
ReadoutTable ReadoutAtDepth(const LasData& dataset, const DepthIndex& index, int depthColumn,
                            const std::vector<ReadoutCurve>& curves, double depth);
// Curve, Count, Nulls, Min, Max, Mean, Median, Unit over the samples
// between two depths (either order); the statistics of a curve with no
// value there are empty.
ReadoutTable ReadoutOverInterval(const LasData& dataset, const DepthIndex& index, int depthColumn,
                                 const std::vector<ReadoutCurve>& curves, double top, double base);

// The two tables as tab-separated lines, a blank line between them: what
// pastes into a spreadsheet as cells.
wxString ReadoutAsTabSeparated(const ReadoutTable& table);

// A depth or value as the readout writes it: seven significant digits,
// period as the decimal separator.
wxString FormatReading(double value);
