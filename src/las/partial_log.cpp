#include "las/partial_log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/function.h"

wxString ShortestNumberText(double value)
{
    if (!std::isfinite(value))
        return FormatNumber(value);
    // Depths and steps are written plain (1670, not 1.67e+03), as "%.14g" does.
    const bool plain = std::fabs(value) >= 1e-4 && std::fabs(value) < 1e14;
    char text[40];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::fabs(std::strtod(text, nullptr) - value) <= 1e-9 * std::fabs(value) &&
            (!plain || std::strchr(text, 'e') == nullptr))
            break;
    }
    return wxString::FromAscii(text);
}

double DepthStep(const std::vector<double>& depths)
{
    if (depths.size() < 2)
        return 0;
    const double step = depths[1] - depths[0];
    for (std::size_t i = 2; i < depths.size(); ++i) {
        if (std::fabs(depths[i] - depths[i - 1] - step) > 1e-9 * std::fabs(step))
            return 0;
    }
    return step;
}

int NearestRow(const std::vector<double>& depths, double depth, double nullValue)
{
    int nearest = -1;
    double distance = 0;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        if (depths[i] == nullValue || !std::isfinite(depths[i]))
            continue;
        const double d = std::fabs(depths[i] - depth);
        if (nearest < 0 || d < distance) {
            nearest = static_cast<int>(i);
            distance = d;
        }
    }
    return nearest;
}

namespace {

// The ~Well entries that describe the rows (and the name) take the values of
// the partial log; the others are the source's.
void SetWellValue(LasData& part, const char* mnemonic, const wxString& value)
{
    const int i = part.FindHeaderEntry(mnemonic, LasSection::Well);
    if (i >= 0)
        part.header[i].value = value;
}

} // namespace

LasData BuildPartialLog(const LasData& source, const wxString& name, int firstRow, int lastRow,
                        const std::vector<wxString>& columnNames)
{
    const int first = firstRow < 1 ? 0 : firstRow - 1;
    LasData part;
    part.SetName(name);
    part.nullValue = source.nullValue;  // its gaps stay gaps
    for (const LasHeaderEntry& entry : source.header) {
        if (entry.section != LasSection::Curve)
            part.header.push_back(entry);
    }
    for (const wxString& columnName : columnNames) {
        const int from = source.FindColumn(columnName);
        part.AddColumn(columnName);
        // Rows are counted from 1 in the dialog: rows F..L are indices F-1..L-1.
        part.SetColumnValues(part.GetColumnCount() - 1,
                             source.GetColumnValues(from, first, lastRow));
        if (source.CurveEntryOf(from) >= 0)
            part.SetCurveLine(part.GetColumnCount() - 1, source.CurveLine(from));
    }
    part.UpdateAllMinMax();
    // The depths are the first column's, as the writer takes them.
    const std::vector<double> none;
    const std::vector<double>& depths = part.columns.empty() ? none : part.columns[0].values;
    if (!depths.empty()) {
        SetWellValue(part, "STRT", ShortestNumberText(depths.front()));
        SetWellValue(part, "STOP", ShortestNumberText(depths.back()));
        SetWellValue(part, "STEP", ShortestNumberText(DepthStep(depths)));
    }
    SetWellValue(part, "WELL", name);
    // Its rows are written one line each.
    if (const int wrap = part.FindHeaderEntry("WRAP", LasSection::Version); wrap >= 0)
        part.header[wrap].value = "NO";
    part.loaded = true;
    return part;
}
