/*
 * Turns a bound plot and a depth or depth interval into tables of text. ReadoutCurves picks the
 * curves first; either table function then writes one row and one colour for each, in that order,
 * and ReadoutAsTabSeparated joins the finished table into one text. Nothing is kept between calls,
 * so a changed dataset needs a new curve list and table.
 */
#include "plot/plot_readout.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

wxString UnitOf(const LasData& dataset, int column)
{
    // A column outside the dataset, such as -1, gives an empty unit instead of a bad lookup.
    if (column < 0 || column >= dataset.GetColumnCount())
        return {};
    return wxString(dataset.CurveLine(column).unit).Trim(true).Trim(false);
}

wxString Optional(const std::optional<double>& value)
{
    // A missing statistic leaves its cell empty, since a 0 would read as a measurement.
    return value ? FormatReading(*value) : wxString();
}

void AppendLine(wxString& text, const std::vector<wxString>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The tab goes before every cell but the first, so a line has no empty cell at its end.
        if (i > 0)
            text += '\t';
        text += cells[i];
    }
    text += '\n';
}

} // namespace

wxString FormatReading(double value)
{
    char buffer[32];
    // Trailing zeros are dropped and large values take an exponent: 1234.5678 becomes 1234.568 and
    // 12345678 becomes 1.234568e+07.
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return wxString::FromAscii(buffer);
}

std::vector<ReadoutCurve> ReadoutCurves(const LasData& dataset, const BoundPlot& plot, bool allCurves)
{
    std::vector<ReadoutCurve> curves;
    std::set<int> listed;
    for (const DrawnTrack& track : DrawnTracks(plot.plot, plot.binding)) {
        for (std::size_t c = 0; c < track.Curves().size(); ++c) {
            const int column = track.columns[c].x;
            // The insert succeeds only the first time a column is met, so a curve drawn in two
            // tracks keeps the colour of the first.
            if (column >= 0 && column < dataset.GetColumnCount() && listed.insert(column).second)
                curves.push_back({column, track.Curves()[c].Color});
        }
    }
    // The set still holds the drawn columns, so only the others are added, without a colour. The
    // depth column is skipped here, yet stays listed if a track draws it as a curve.
    if (allCurves)
        for (int column = 0; column < dataset.GetColumnCount(); ++column)
            if (column != plot.binding.depthColumn && listed.insert(column).second)
                curves.push_back({column, {}});
    return curves;
}

ReadoutTable ReadoutAtDepth(const LasData& dataset, const DepthIndex& index, int depthColumn,
                            const std::vector<ReadoutCurve>& curves, double depth)
{
    ReadoutTable table;
    table.placeHeader = {"Depth", "Unit"};
    table.place = {FormatReading(depth), UnitOf(dataset, depthColumn)};
    table.curveHeader = {"Curve", "Value", "Unit"};
    // Located once, so every curve is read at the same place in the log.
    const DepthBracket at = index.Locate(depth);
    for (const ReadoutCurve& curve : curves) {
        const CurveReading reading = ReadCurve(dataset, curve.column, at);
        wxString value;
        if (reading.kind == CurveReading::Kind::Null)
            value = "null";
        else if (reading.kind == CurveReading::Kind::Value)
            value = FormatReading(reading.value);
        table.curveRows.push_back({dataset.GetColumnName(curve.column), value, UnitOf(dataset, curve.column)});
        // Added together with its row: colours[i] must stay the colour of curveRows[i].
        table.colours.push_back(curve.colour);
    }
    return table;
}

ReadoutTable ReadoutOverInterval(const LasData& dataset, const DepthIndex& index, int depthColumn,
                                 const std::vector<ReadoutCurve>& curves, double top, double base)
{
    // Ordered before anything is derived: 1200 and 1150 give top 1150, base 1200 and thickness 50,
    // never -50.
    if (top > base)
        std::swap(top, base);
    ReadoutTable table;
    table.placeHeader = {"Top", "Base", "Thickness", "Unit"};
    table.place = {FormatReading(top), FormatReading(base), FormatReading(base - top), UnitOf(dataset, depthColumn)};
    table.curveHeader = {"Curve", "Count", "Nulls", "Min", "Max", "Mean", "Median", "Unit"};
    // Chosen once, so the statistics of all curves cover the same samples.
    const std::vector<int> rows = index.RowsBetween(top, base);
    for (const ReadoutCurve& curve : curves) {
        const IntervalStatistics statistics = ComputeIntervalStatistics(dataset, curve.column, rows);
        table.curveRows.push_back({dataset.GetColumnName(curve.column), wxString::Format("%d", statistics.count),
                                   wxString::Format("%d", statistics.nulls), Optional(statistics.minimum),
                                   Optional(statistics.maximum), Optional(statistics.mean),
                                   Optional(statistics.median), UnitOf(dataset, curve.column)});
        table.colours.push_back(curve.colour);
    }
    return table;
}

wxString ReadoutAsTabSeparated(const ReadoutTable& table)
{
    wxString text;
    AppendLine(text, table.placeHeader);
    AppendLine(text, table.place);
    text += '\n';
    AppendLine(text, table.curveHeader);
    // With no curves listed, the text ends after the curve header line.
    for (const std::vector<wxString>& row : table.curveRows)
        AppendLine(text, row);
    return text;
}
