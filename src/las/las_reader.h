// The LAS 2.0 reader's pieces that other code and the tests use: the header
// line grammar MNEM.UNIT VALUE : DESCRIPTION and the texts it reports.
#pragma once

#include <wx/string.h>

#include "las/las_data.h"

// Told once when the ~Version, ~Well, ~Curve or ~A section is missing.
inline const char* const kMissingSectionWarning =
    "Warning! Missing log header section. May causes unexpected results.";
inline const char* const kMissingSectionCaption = "Tovrel++";

// Whether a trimmed line inside a header section is an entry line: not empty,
// not a "#" comment, holding a period and a colon, and not exactly ".:".
bool IsHeaderLine(const wxString& line);

// Splits an entry line into its four fields (the section is left at its
// default). The unit is the word glued to the period; a single word after the
// period with nothing behind it is the value, not the unit.
LasHeaderEntry ParseHeaderLine(const wxString& line);

// The C library's decimal conversion of a number text (longest valid prefix,
// leading white space allowed). False when the text does not begin with a
// number or the number is beyond the range of a double (|x| > DBL_MAX). A
// number too small for a double is kept as the C library rounds it (a
// subnormal or zero): it is inside the range, only less precise.
bool ConvertLasNumber(const wchar_t* text, double& value);
