// Cutting a partial log out of a dataset: a range of rows of some of its
// columns, as a new dataset that no longer depends on its source.
#pragma once

#include <vector>

#include <wx/string.h>

#include "las/las_data.h"

// Builds the partial dataset named `name` from rows `firstRow` to `lastRow`
// of `source`, both 1-based and inclusive, of the columns named in
// `columnNames`, in that order. Each name is looked up with FindColumn, so
// two entries of one name both copy its first column. Rows past a column's
// end are not taken; a first row above the last gives columns without
// values. The result keeps the source's null value (its gaps stay gaps) and
// header: ~Version, ~Well with STRT, STOP and STEP of the rows taken and
// WELL of the new name, the ~Curve lines of the columns taken, ~Parameter
// and ~Other. Its minima and maxima are fresh, and it counts as loaded.
LasData BuildPartialLog(const LasData& source, const wxString& name, int firstRow, int lastRow,
                        const std::vector<wxString>& columnNames);

// The row (0-based) of `depths` nearest to `depth`, null values left out;
// -1 when there is none.
int NearestRow(const std::vector<double>& depths, double depth, double nullValue);
