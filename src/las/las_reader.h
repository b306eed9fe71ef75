// The LAS reader (LAS 1.2, 2.0 and 3.0 files) and the pieces of it that other
// code and the tests use: the header line grammar MNEM.UNIT VALUE :
// DESCRIPTION and the texts it reports.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <wx/string.h>

#include "las/dataset_formats.h"
#include "las/las_data.h"

// Reads a LAS file into a new dataset named after the file (or its WELL
// entry). What the reader tolerates (a missing required section, data
// tokens that are not numbers, a NULL entry that is no number, LAS 3.0 data
// sets besides the log) comes back as warning records, one of each kind at
// most, the read going on regardless. A read that cannot complete (the file
// cannot be read in full, is not text, or its columns would not fit in
// memory) loads nothing and its failure says why. `progress`, when given,
// hears the fraction of the data read now and then; when it answers false
// the read stops and loads nothing, failure empty.
DatasetRead ReadLasFile(const wxString& path, const ReadProgress& progress = {});

// The message of the record of a missing ~Version, ~Well, ~Curve or ~A section.
inline const char* const kMissingSectionWarning =
    "Warning! Missing log header section. May causes unexpected results.";

// The message of the one record of the tokens of the data part that were not
// numbers.
wxString NotNumbersWarning(std::size_t count, std::size_t firstLine);
// What the callers that need curves say about a file that gives none.
wxString NoCurvesMessage(const wxString& path);

// Whether a line of a marked ~Curve section without a colon is a curve entry
// (a period, no colon, no comma, not a "#" comment): such a line is read as
// if a colon ended it.
bool IsCurveLineWithoutColon(const wxString& line);

// A header line's text as the reader keeps it: every control character but
// the tab (a NUL, a line break, an escape) is a blank, so that what is kept
// can be written back as the same one line of text.
wxString KeptHeaderText(const wxString& line);

// Whether a trimmed line inside a header section is an entry line: not empty,
// not a "#" comment (blanks before the "#" do not count), holding a period and
// a colon, and not exactly ".:".
bool IsHeaderLine(const wxString& line);
// Whether kept header text begins with "~" once its blanks are trimmed: a line
// that a control character started, which written back would be a section
// marker, so it is kept as no entry.
bool StartsWithMarker(const wxString& text);

// Splits an entry line into its four fields (the section is left at its
// default). The unit is the word glued to the period; a single word after the
// period with nothing behind it is the value, not the unit. Tabs count as
// spaces.
LasHeaderEntry ParseHeaderLine(const wxString& line);

// How the lines of one section are split.
struct HeaderRule {
    // The word glued to the period is the unit even with nothing behind it
    // ("DEPT.M   :DEPTH" has the unit M): the LAS rule that the unit runs from
    // the period to the first blank. ~Version and ~Well keep the older rule,
    // as real files write "NULL.-999.25" there.
    bool unitGlued = false;
    // The value runs to the last colon that a blank follows (or that ends
    // the line), so that a well name ("A: B") or a time ("12:30") keeps its
    // colons. Not in LAS 1.2 files, whose ~Well lines
    // hold the value in the description.
    bool lastColon = false;
};
HeaderRule HeaderRuleFor(LasSection section, bool las12);
LasHeaderEntry ParseHeaderLine(const wxString& line, HeaderRule rule);

// LAS 1.2 wrote a ~Well entry's value in the description and a label in the
// value field ("COMP.   COMPANY:   ANY OIL COMPANY LTD."), all but STRT, STOP,
// STEP and NULL.
bool HoldsLas12SwappedValue(const LasHeaderEntry& wellEntry);

// The kinds of section markers, by the marker's title (the text after "~" up
// to a blank or "|"). LAS 3.0 names its sections by data set: ~Log_Parameter,
// ~Log_Definition and ~Log_Data are the log's parameters, curves and data;
// other data sets (~Core_Data, ~Tops_Definition, ...) are kept as text. Any
// other title goes by its first letter, as in LAS 2.0.
enum class LasMarker { None, Version, Well, Curve, Parameter, Other, Data, LogParameter, LogDefinition, OtherSet };
// `title` in ASCII lower case, without the "~".
LasMarker ClassifyMarkerTitle(const std::string& title);
// The data set a LAS 3.0 title names ("core" for "core_definition").
std::string DataSetOfTitle(const std::string& title);

// Told once when a LAS 3.0 file holds data sets besides the log.
wxString OtherDataSetsNotice(std::size_t count);
// Told when the NULL entry is no finite number; the null value stays.
wxString NullNotANumberWarning(const wxString& value, double kept);
// Why a file that is not text is refused.
wxString NotTextMessage(const wxString& path, bool nulBytes);

// A name for a new item of a kind whose items already use `taken`: the name
// itself when free, else with the file's base name in brackets ("ANY ET AL
// 12-34 (sample_1.2)"), then with a number ("... (sample_1.2) 2").
wxString UniqueDatasetName(const wxString& name, const wxString& fileBaseName,
                           const std::vector<wxString>& taken);

// The C library's decimal conversion of a number text (leading white space
// allowed). False unless all of the text forms one finite number: "ERR",
// "1e309", "inf", "-1.#IND0000" and "7.020101130.188" are no numbers. A
// number too small for a double is kept as the C library rounds it (a
// subnormal or zero): it is inside the range, only less precise.
bool ConvertLasNumber(const wchar_t* text, double& value);
