// The LAS 2.0 reader's pieces that other code and the tests use: the header
// line grammar MNEM.UNIT VALUE : DESCRIPTION and the texts it reports.
#pragma once

#include <cstddef>

#include <wx/string.h>

#include "las/las_data.h"

// Told once when the ~Version, ~Well, ~Curve or ~A section is missing.
inline const char* const kMissingSectionWarning =
    "Warning! Missing log header section. May causes unexpected results.";

// The one warning about tokens of the data part that were not numbers.
wxString NotNumbersWarning(std::size_t count, std::size_t firstLine);
// What the callers that need curves say about a file that gives none.
wxString NoCurvesMessage(const wxString& path);

// Whether a line of a marked ~Curve section without a colon is a curve entry
// (a period, no colon, no comma, not a "#" comment): such a line is read as
// if a colon ended it.
bool IsCurveLineWithoutColon(const wxString& line);

// Whether a trimmed line inside a header section is an entry line: not empty,
// not a "#" comment, holding a period and a colon, and not exactly ".:".
bool IsHeaderLine(const wxString& line);

// Splits an entry line into its four fields (the section is left at its
// default). The unit is the word glued to the period; a single word after the
// period with nothing behind it is the value, not the unit. Tabs count as
// spaces.
LasHeaderEntry ParseHeaderLine(const wxString& line);

// The C library's decimal conversion of a number text (leading white space
// allowed). False unless all of the text forms one finite number: "ERR",
// "1e309", "inf", "-1.#IND0000" and "7.020101130.188" are no numbers. A
// number too small for a double is kept as the C library rounds it (a
// subnormal or zero): it is inside the range, only less precise.
bool ConvertLasNumber(const wchar_t* text, double& value);
