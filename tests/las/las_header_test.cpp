// The header line grammar MNEM.UNIT VALUE : DESCRIPTION.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "las/las_reader.h"

// Drives the text functions of the LAS reader one at a time from tables, without reading a file.
// IsHeaderLine tells entry lines from the rest, ParseHeaderLine splits a line into fields, and
// ConvertLasNumber, ClassifyMarkerTitle and UniqueDatasetName deal with data values, section
// titles and dataset names. The first parsing table uses the default rule and the later one the
// rule HeaderRuleFor picks, so the same line can split differently in the two.
TEST(LasHeaderLine, IsHeaderLineAcceptsOnlyEntryLines)
{
    // An entry line needs a period and a colon, in either order, and must not have "#" as its
    // first character after blanks. The blanks in " . : " are what tell it from ".:", as both have
    // four empty fields once trimmed.
    const struct {
        const char* line;
        bool entry;
    } cases[] = {
        {"STRT.M 1670.0 : START DEPTH", true},
        {"VERS. 2.0:", true},
        {"A:B.C", true},               // colon before the period still counts
        {" . : ", true},               // an empty column name as the writer writes it
        {".:", false},                 // all four fields empty
        {"", false},
        {"#DEPT.M : commented", false},
        {"  #DEPT.M : commented", false}, // blanks that stood for control characters
        {"DEPT.M DEPTH", false},       // no colon
        {"DEPT M : DEPTH", false},     // no period
        {"~A DEPTH.M : x", true},      // the grammar does not look at "~"
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsHeaderLine(wxString::FromUTF8(c.line)), c.entry) << c.line;
}

// Under the default rule the first period ends the mnemonic and the first colon starts the
// description, so "D.M 1 : a : b" keeps "a : b" whole and "A:B.C" has "B" in both mnemonic and
// description. A word glued to the period is the unit if a value follows it; in "DEPT.M : 1 DEPTH"
// nothing does, so "M" becomes the value.
TEST(LasHeaderLine, ParseHeaderLineSplitsTheFourFields)
{
    const struct {
        const char* line;
        const char *mnemonic, *unit, *value, *description;
    } cases[] = {
        {"STRT.M 1670.0 : START DEPTH", "STRT", "M", "1670.0", "START DEPTH"},
        {"WELL.   ANY ET AL 12-34 : WELL", "WELL", "", "ANY ET AL 12-34", "WELL"},
        {"NULL. -999.25 : NULL VALUE", "NULL", "", "-999.25", "NULL VALUE"},
        {"VERS. 2.0:", "VERS", "", "2.0", ""},
        {"DEPT.M : 1 DEPTH", "DEPT", "", "M", "1 DEPTH"},
        {"DT     .US/M           60 520 32 00             :  2  SONIC", "DT", "US/M", "60 520 32 00", "2  SONIC"},
        {"A:B.C", "A:B", "", "C", "B.C"},
        {" . : ", "", "", "", ""},
        {"GR.GAPI\tx : a tab separates", "GR", "GAPI", "x", "a tab separates"},
        {"VERS.\t2.0\t:\tVERSION", "VERS", "", "2.0", "VERSION"},
        {"STRT.M\t1670.0\t: START", "STRT", "M", "1670.0", "START"},
        {"D.M 1 : a : b", "D", "M", "1", "a : b"},
    };
    for (const auto& c : cases) {
        const LasHeaderEntry entry = ParseHeaderLine(wxString::FromUTF8(c.line));
        EXPECT_EQ(entry.mnemonic, c.mnemonic) << c.line;
        EXPECT_EQ(entry.unit, c.unit) << c.line;
        EXPECT_EQ(entry.value, c.value) << c.line;
        EXPECT_EQ(entry.description, c.description) << c.line;
    }
}

// The whole text must convert, so "1e3x" and "123,420" fail. Overflow is refused, as "1e999" would
// be infinite, but underflow is a number: "1e-999" gives 0. The words INF and nan are refused
// although the C library's conversion reads them, which keeps non-finite values out of the
// columns.
TEST(LasNumber, IsATextThatIsWhollyAFiniteNumber)
{
    const struct {
        const wchar_t* text;
        bool number;
        double value;
    } cases[] = {
        {L"1670.5", true, 1670.5},     {L"-999.25", true, -999.25}, {L"+2.5", true, 2.5},
        {L"1e3x", false, 0.0},         {L"0x10", true, 16.0},       {L" 7", true, 7.0},
        {L".5", true, 0.5},            {L"abc", false, 0.0},        {L"", false, 0.0},
        {L"-", false, 0.0},            {L"1e999", false, 0.0},      {L"-1e999", false, 0.0},
        {L"1e-999", true, 0.0},        {L"INF", false, 0.0},        {L"nan", false, 0.0},
        {L"ERR", false, 0.0},          {L"(null)", false, 0.0},     {L"--", false, 0.0},
        {L"****************", false, 0.0}, {L"-1.#IND0000", false, 0.0}, {L"1e309", false, 0.0},
        {L"7.020101130.188", false, 0.0},  {L"123,420", false, 0.0},
    };
    for (const auto& c : cases) {
        // No case expects -1.0, so finding it afterwards shows that a refused text leaves the
        // caller's variable untouched.
        double value = -1.0;
        EXPECT_EQ(ConvertLasNumber(c.text, value), c.number) << c.text;
        if (c.number)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -1.0) << c.text;
    }
}

// Real header lines (the LAS standard's samples, a public test suite's
// files) read into their four fields by the rule of their section.
TEST(LasHeaderLine, RealLinesReadIntoFourFieldsByTheirSectionsRule)
{
    // In ~Curve the word glued to the period is the unit even without a value, so "DEPT.M : 1
    // DEPTH" gives the unit "M" here. In ~Well "NULL.-999.25 :" still gives a value. The splitting
    // colon is not simply the first or the last: "14:15:00 : Service TIME {hh:mm:ss}" keeps the
    // colons of both fields. With las12 set the first colon splits, which leaves "14:15" in the
    // description of DATE.
    const struct {
        const char* line;
        LasSection section;
        bool las12;
        const char *mnemonic, *unit, *value, *description;
    } cases[] = {
        {"DEPT.M   :DEPTH", LasSection::Curve, false, "DEPT", "M", "", "DEPTH"},
        {"GAMN.GAPI   :GAMN", LasSection::Curve, false, "GAMN", "GAPI", "", "GAMN"},
        {"DT.US/M 60 520 32 00 : SONIC", LasSection::Curve, false, "DT", "US/M", "60 520 32 00", "SONIC"},
        {"DT  .US/M     \t\t     :  2  SONIC TRANSIT TIME", LasSection::Curve, false, "DT", "US/M", "",
         "2  SONIC TRANSIT TIME"},
        {"DEPT.M : 1 DEPTH", LasSection::Curve, false, "DEPT", "M", "", "1 DEPTH"},
        {"DEPT.M\t: DEPTH", LasSection::Curve, false, "DEPT", "M", "", "DEPTH"},
        {"BHT .DEGC   35.5000 : BOTTOM HOLE TEMPERATURE", LasSection::Parameter, false, "BHT", "DEGC", "35.5000",
         "BOTTOM HOLE TEMPERATURE"},
        {"BS   .MM  250 : Bit Size {F} | RUN[1]", LasSection::Parameter, false, "BS", "MM", "250",
         "Bit Size {F} | RUN[1]"},
        {"NULL. -999.25 :", LasSection::Well, false, "NULL", "", "-999.25", ""},
        {"NULL.-999.25 :", LasSection::Well, false, "NULL", "", "-999.25", ""},
        {"WRAP. NO :", LasSection::Version, false, "WRAP", "", "NO", ""},
        {"VERS.                  1.2:   CWLS LOG ASCII STANDARD -VERSION 1.2", LasSection::Version, false, "VERS", "",
         "1.2", "CWLS LOG ASCII STANDARD -VERSION 1.2"},
        {"STRT.M 1670.0 :", LasSection::Well, false, "STRT", "M", "1670.0", ""},
        {"STRT.M\t1670.0\t: START DEPTH", LasSection::Well, false, "STRT", "M", "1670.0", "START DEPTH"},
        {"WELL.   ANY ET AL 12-34 : WELL", LasSection::Well, false, "WELL", "", "ANY ET AL 12-34", "WELL"},
        {"WELL . A: B : WELL", LasSection::Well, false, "WELL", "", "A: B", "WELL"},
        {"TIME .  14:15:00 : Service TIME {hh:mm:ss}", LasSection::Well, false, "TIME", "", "14:15:00",
         "Service TIME {hh:mm:ss}"},
        {"DLM . COMMA : DELIMITING CHARACTER", LasSection::Version, false, "DLM", "", "COMMA", "DELIMITING CHARACTER"},
        // LAS 1.2 keeps the first colon: its value is in the description.
        {"COMP.             COMPANY:   # ANY OIL COMPANY LTD.", LasSection::Well, true, "COMP", "", "COMPANY",
         "# ANY OIL COMPANY LTD."},
        {"DATE.   LOG DATE:   25-DEC-1988 14:15", LasSection::Well, true, "DATE", "", "LOG DATE", "25-DEC-1988 14:15"},
    };
    for (const auto& c : cases) {
        const LasHeaderEntry e = ParseHeaderLine(wxString::FromUTF8(c.line), HeaderRuleFor(c.section, c.las12));
        // Joining the fields with "|" shows in one message which field a misplaced character went
        // to.
        EXPECT_EQ(e.mnemonic + "|" + e.unit + "|" + e.value + "|" + e.description,
                  wxString::Format("%s|%s|%s|%s", c.mnemonic, c.unit, c.value, c.description))
            << c.line;
    }
}

// Titles come in lower case without their "~". The name before "_data", "_definition" or
// "_parameter" decides: "log" belongs to the log that is read, and other names, with or without an
// index such as "[1]", give OtherSet. An underscore alone does not, as "curve_information" is
// still Curve.
TEST(LasMarkers, TitlesNameTheirSectionKind)
{
    const struct {
        const char* title;
        LasMarker kind;
    } cases[] = {
        {"version", LasMarker::Version},          {"v", LasMarker::Version},
        {"well information", LasMarker::Well},    {"curve", LasMarker::Curve},
        {"parameter", LasMarker::Parameter},      {"other", LasMarker::Other},
        {"a", LasMarker::Data},                   {"ascii", LasMarker::Data},
        {"log_parameter", LasMarker::LogParameter}, {"log_definition", LasMarker::LogDefinition},
        {"log_data", LasMarker::Data},            {"core_data", LasMarker::OtherSet},
        {"core_definition", LasMarker::OtherSet}, {"perforations_parameter", LasMarker::OtherSet},
        {"tops_data", LasMarker::OtherSet},       {"drilling_definition[1]", LasMarker::OtherSet},
        {"curve_information", LasMarker::Curve},  {"x", LasMarker::None},
        {"", LasMarker::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyMarkerTitle(c.title), c.kind) << c.title;
}

// The candidates are tried in order until one is not taken: the name, the name with the file in
// parentheses, then that with a number from 2 up. With "W", "W (f)", "W (f) 2" and "W (f) 3" taken
// the result is "W (f) 4". Names that differ in case do not clash.
TEST(DatasetNames, ANameTakenGetsTheFilesNameThenANumber)
{
    const struct {
        const char* name;
        const char* file;
        std::vector<wxString> taken;
        const char* expected;
    } cases[] = {
        {"ANY ET AL 12-34", "sample_1.2", {}, "ANY ET AL 12-34"},
        {"ANY ET AL 12-34", "sample_1.2", {"OTHER"}, "ANY ET AL 12-34"},
        {"ANY ET AL 12-34", "sample_1.2", {"ANY ET AL 12-34"}, "ANY ET AL 12-34 (sample_1.2)"},
        {"ANY ET AL 12-34", "sample_1.2", {"ANY ET AL 12-34", "ANY ET AL 12-34 (sample_1.2)"},
         "ANY ET AL 12-34 (sample_1.2) 2"},
        {"W", "f", {"W", "W (f)", "W (f) 2", "W (f) 3"}, "W (f) 4"},
        {"any et al 12-34", "s", {"ANY ET AL 12-34"}, "any et al 12-34"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UniqueDatasetName(c.name, c.file, c.taken), c.expected) << c.name;
}
