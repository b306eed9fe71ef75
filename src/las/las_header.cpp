// The LAS header line grammar and the number rule shared by the reader.
#include <algorithm>
#include <cmath>
#include <cwchar>

#include "common/item_name.h"
#include "las/las_format.h"
#include "las/las_reader.h"

// Swaps each control character but the tab for one blank instead of dropping it, so the line keeps
// its length and two words parted by such a character stay apart.
wxString KeptHeaderText(const wxString& line)
{
    wxString kept(line);
    for (wxString::iterator it = kept.begin(); it != kept.end(); ++it) {
        if (*it != '\t' && IsControlCharacter(*it))
            *it = ' ';
    }
    return kept;
}

// The period and the colon may stand in either order; the order matters later, when
// ParseHeaderLine cuts the fields.
bool IsHeaderLine(const wxString& line)
{
    // Blanks the reader made of control characters may come before a "#".
    const std::size_t first = line.find_first_not_of(" \t");
    // The npos test has to come first: an empty or blank line has no character at `first` to
    // compare.
    if (first == wxString::npos || line[first] == '#')
        return false;
    if (line.find('.') == wxString::npos || line.find(':') == wxString::npos)
        return false;
    return line != ".:";
}

bool StartsWithMarker(const wxString& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first != wxString::npos && text[first] == '~';
}

// Both delimiters of a full header line are not needed here: "GR.GAPI" answers true, while a colon
// or a comma anywhere answers false.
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
    return ParseHeaderLine(line, HeaderRule{});
}

// Only the ~Well rule depends on the LAS version. ~Version gets the default rule, the one
// ParseHeaderLine uses when called without a rule.
HeaderRule HeaderRuleFor(LasSection section, bool las12)
{
    switch (section) {
    case LasSection::Version: return {};
    case LasSection::Well: return {false, !las12};
    default: return {true, false};
    }
}

// Cuts the line at its first period and a colon, then splits the middle at its first blank:
// "STRT.M 1670.0 : START" gives STRT, M, 1670.0 and START. A missing part leaves its field empty.
// The section is not set here and stays Version until the caller changes it.
LasHeaderEntry ParseHeaderLine(const wxString& line, HeaderRule rule)
{
    LasHeaderEntry entry;
    const std::size_t period = line.find('.');
    // Starts as the first colon and moves only if a later one qualifies below: "TIME. 12:30 :
    // logged" is cut before "logged", but "TIME. 12:30" has no colon followed by a blank, so it is
    // cut after 12.
    std::size_t colon = line.find(':');
    if (rule.lastColon && colon != wxString::npos && period != wxString::npos && colon > period) {
        // The last colon followed by a blank or ending the line: colons glued
        // on both sides ("12:30", a format hint "{hh:mm}") are no delimiter.
        for (std::size_t i = line.length(); i-- > colon;) {
            if (line[i] == ':' && (i + 1 == line.length() || line[i + 1] == ' ' || line[i + 1] == '\t')) {
                colon = i;
                break;
            }
        }
    }

    entry.mnemonic = line.substr(0, period);
    entry.mnemonic.Trim(true).Trim(false);
    if (colon != wxString::npos) {
        entry.description = line.substr(colon + 1);
        entry.description.Trim(true).Trim(false);
    }
    // Without a period there is no unit or value to cut; the whole line has already become the
    // mnemonic.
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
    // This trim must follow the test for a leading blank, since it would erase the blank that
    // tells a value without a unit from a unit.
    middle.Trim(true).Trim(false);
    const std::size_t space = middle.find_first_of(" \t");
    // A single word, as in "GR.GAPI : Gamma", could be a unit or a value; the rule of the section
    // decides.
    if (space == wxString::npos) {
        (rule.unitGlued ? entry.unit : entry.value) = middle;
        return entry;
    }
    entry.unit = middle.substr(0, space);
    entry.unit.Trim(true).Trim(false);
    entry.value = middle.substr(space + 1);
    entry.value.Trim(true).Trim(false);
    return entry;
}

// Judges by section and mnemonic alone, in any letter case. The caller must know that the file is
// LAS 1.2, where these ~Well lines carry their value after the colon.
bool HoldsLas12SwappedValue(const LasHeaderEntry& entry)
{
    const wxString m = entry.mnemonic.Upper();
    return entry.section == LasSection::Well && m != "STRT" && m != "STOP" && m != "STEP" && m != "NULL";
}

namespace {

// "log_definition[2]" -> "definition"
std::string SuffixOfTitle(const std::string& title)
{
    // Cuts after the last underscore, while DataSetOfTitle cuts before the first: "core_a_data[1]"
    // has the suffix "data" and the set "core".
    std::string suffix = title.substr(title.rfind('_') + 1);
    return suffix.substr(0, suffix.find('['));
}

} // namespace

std::string DataSetOfTitle(const std::string& title)
{
    return title.substr(0, title.find('_'));
}

// Expects the title in lower case and without its ~, because the comparisons are exact: "A" would
// end as None.
LasMarker ClassifyMarkerTitle(const std::string& title)
{
    // Underscored titles go first, as their first letter misleads: "core_data" would otherwise
    // count as ~Curve. An unknown suffix still falls through to the letter, so "well_info" is
    // ~Well.
    if (title.find('_') != std::string::npos) {
        const std::string suffix = SuffixOfTitle(title);
        if (suffix == "parameter" || suffix == "definition" || suffix == "data") {
            if (DataSetOfTitle(title) != "log")
                return LasMarker::OtherSet;
            return suffix == "parameter" ? LasMarker::LogParameter
                   : suffix == "definition" ? LasMarker::LogDefinition
                                            : LasMarker::Data;
        }
    }
    switch (title.empty() ? '\0' : title[0]) {
    case 'v': return LasMarker::Version;
    case 'w': return LasMarker::Well;
    case 'c': return LasMarker::Curve;
    case 'p': return LasMarker::Parameter;
    case 'o': return LasMarker::Other;
    case 'a': return LasMarker::Data;
    default: return LasMarker::None;
    }
}

wxString OtherDataSetsNotice(std::size_t count)
{
    if (count == 1)
        return "1 other data set kept, not imported";
    return wxString::Format("%zu other data sets kept, not imported", count);
}

wxString NullNotANumberWarning(const wxString& value, double kept)
{
    return wxString::Format("The NULL entry \"%s\" is not a number; the null value %s is used.", value,
                            FormatLasNumber(kept));
}

wxString NotTextMessage(const wxString& path, bool nulBytes)
{
    return wxString::Format("\"%s\" is not a text file (%s): it is not a LAS file.", path,
                            nulBytes ? "it holds NUL bytes" : "its bytes are not text in any encoding");
}

// Tries the name, then the name with the file's, then numbers from 2: "Run", "Run (a)", "Run (a)
// 2". `taken` is not changed, so a caller naming several datasets must add each result before
// asking again. Names differing in case count as different.
wxString UniqueDatasetName(const wxString& name, const wxString& fileBaseName, const std::vector<wxString>& taken)
{
    const auto free = [&](const wxString& candidate) {
        return std::find(taken.begin(), taken.end(), candidate) == taken.end();
    };
    if (free(name))
        return name;
    const wxString bracketed = name + " (" + fileBaseName + ")";
    if (free(bracketed))
        return bracketed;
    for (int n = 2;; ++n) {
        const wxString numbered = wxString::Format("%s %d", bracketed, n);
        if (free(numbered))
            return numbered;
    }
}

// Accepts the text when wcstod uses all of it and the result is finite, so "1.5x", "nan" and an
// overflowing "1e999" fail. `value` is left untouched on failure. The decimal separator is that of
// the current C locale.
bool ConvertLasNumber(const wchar_t* text, double& value)
{
    wchar_t* end = nullptr;
    const double v = std::wcstod(text, &end);
    // `end == text` catches empty text, which would otherwise pass as 0 because `end` already
    // points at the terminator.
    if (end == text || *end != L'\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
