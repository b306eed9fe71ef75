// The LAS header line grammar and the number rule shared by the reader.
#include <cmath>
#include <cwchar>

#include "las/las_reader.h"

bool IsHeaderLine(const wxString& line)
{
    if (line.empty() || line[0] == '#')
        return false;
    if (line.find('.') == wxString::npos || line.find(':') == wxString::npos)
        return false;
    return line != ".:";
}

bool IsCurveLineWithoutColon(const wxString& line)
{
    return !line.empty() && line[0] != '#' && line.find('.') != wxString::npos &&
           line.find(':') == wxString::npos && line.find(',') == wxString::npos;
}

wxString NotNumbersWarning(std::size_t count, std::size_t firstLine)
{
    return wxString::Format("%zu values of the data were not numbers and were read as null values "
                            "(the first on line %zu).",
                            count, firstLine);
}

wxString NoCurvesMessage(const wxString& path)
{
    return wxString::Format("\"%s\" holds no curves: it is not a LAS file that can be imported.", path);
}

LasHeaderEntry ParseHeaderLine(const wxString& line)
{
    LasHeaderEntry entry;
    const std::size_t period = line.find('.');
    const std::size_t colon = line.find(':');

    entry.mnemonic = line.substr(0, period);
    entry.mnemonic.Trim(true).Trim(false);
    if (colon != wxString::npos) {
        entry.description = line.substr(colon + 1);
        entry.description.Trim(true).Trim(false);
    }
    if (period == wxString::npos)
        return entry;

    // The field between the period and the colon; a colon before the period
    // (a description holding a period) leaves everything after the period.
    wxString middle = (colon != wxString::npos && colon > period)
                          ? line.substr(period + 1, colon - period - 1)
                          : line.substr(period + 1);
    // A blank (space or tab) right after the period means "no unit" (e.g.
    // "WELL.   ANY ET AL").
    if (middle.StartsWith(" ") || middle.StartsWith("\t")) {
        entry.value = middle.Trim(true).Trim(false);
        return entry;
    }
    middle.Trim(true).Trim(false);
    const std::size_t space = middle.find_first_of(" \t");
    if (space == wxString::npos) {
        entry.value = middle;
        return entry;
    }
    entry.unit = middle.substr(0, space);
    entry.unit.Trim(true).Trim(false);
    entry.value = middle.substr(space + 1);
    entry.value.Trim(true).Trim(false);
    return entry;
}

bool ConvertLasNumber(const wchar_t* text, double& value)
{
    wchar_t* end = nullptr;
    const double v = std::wcstod(text, &end);
    if (end == text || *end != L'\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
