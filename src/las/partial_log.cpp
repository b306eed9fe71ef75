#include "las/partial_log.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/function.h"
#include "las/las_format.h"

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
    if (i < 0)
        return;
    LasHeaderEntry entry = part.GetHeader()[i];
    entry.value = value;
    part.SetHeaderEntry(i, entry);
}

} // namespace

LasData BuildPartialLog(const LasData& source, const wxString& name, int firstRow, int lastRow,
                        const std::vector<wxString>& columnNames)
{
    const int first = firstRow < 1 ? 0 : firstRow - 1;
    LasData part;
    part.SetName(name);
    part.SetNullValue(source.GetNullValue());  // its gaps stay gaps
    for (const LasHeaderEntry& entry : source.GetHeader()) {
        if (entry.section != LasSection::Curve)
            part.InsertHeaderEntry(entry);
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
    const std::vector<double>& depths = part.GetColumns().empty() ? none : part.GetColumns()[0].values;
    if (!depths.empty()) {
        SetWellValue(part, "STRT", FormatLasNumber(depths.front()));
        SetWellValue(part, "STOP", FormatLasNumber(depths.back()));
        SetWellValue(part, "STEP", FormatLasStep(DepthStep(depths)));
    }
    SetWellValue(part, "WELL", name);
    // Its rows are written one line each.
    if (const int wrap = part.FindHeaderEntry("WRAP", LasSection::Version); wrap >= 0) {
        LasHeaderEntry entry = part.GetHeader()[wrap];
        entry.value = "NO";
        part.SetHeaderEntry(wrap, entry);
    }
    part.SetLoaded(true);
    return part;
}
