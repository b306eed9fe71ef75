#include "las/partial_log.h"

LasData BuildPartialLog(const LasData& source, const wxString& name, int firstRow, int lastRow,
                        const std::vector<wxString>& columnNames)
{
    const int first = firstRow < 1 ? 0 : firstRow - 1;
    LasData part;
    part.SetName(name);
    part.nullValue = source.nullValue;  // its gaps stay gaps
    for (const wxString& columnName : columnNames) {
        const int from = source.FindColumn(columnName);
        part.AddColumn(columnName);
        // Rows are counted from 1 in the dialog: rows F..L are indices F-1..L-1.
        part.SetColumnValues(part.GetColumnCount() - 1,
                             source.GetColumnValues(from, first, lastRow));
    }
    part.UpdateAllMinMax();
    part.loaded = true;
    return part;
}
