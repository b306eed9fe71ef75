// Number text for the LAS writer.
#pragma once

#include <vector>

#include <wx/string.h>

// Writes the shortest text that reads back to exactly `value` (period as
// decimal separator) into buffer (at least 32 chars) and answers its length;
// built for millions of values: logged samples with a few decimals take a
// short exact road, everything else goes through std::to_chars.
int FormatLasValue(char* buffer, double value);
// The same text as a string, for header values (STRT, STOP, NULL).
wxString FormatLasNumber(double value);
// The shortest text that reads back to within 1e-9 of `step` relative, the
// tolerance by which the writer finds a constant step: a step computed as
// 0.15239999999994 is written 0.1524.
wxString FormatLasStep(double step);

// The depth step of rows as a LAS ~Well STEP: the first difference when every
// difference equals it within 1e-9 of its size, else 0 (uneven sampling).
double DepthStep(const std::vector<double>& depths);
