// ReadLasFile on small fixture files, each showing one rule of the reader.
#include <algorithm>

#include <gtest/gtest.h>

#include "las/las_reader.h"
#include "las_test_util.h"

namespace {

using Values = std::vector<double>;
// Stands for a gap in files that set no null of their own. It is -999.25, so in null_values.las,
// whose null is -9999, the same number is an ordinary reading.
constexpr double kN = kDefaultNullValue;

// What the reader read past, by kind and line: the missing sections concern
// the whole file (line 0).
const WarningAt kMissing{ReadWarningKind::MissingSection, 0};
WarningAt NotNumbers(std::size_t count, std::size_t firstLine)
{
    return {ReadWarningKind::NonNumericValue, firstLine, count};
}
WarningAt OtherSets(std::size_t count, std::size_t firstLine)
{
    return {ReadWarningKind::OtherDataSets, firstLine, count};
}

// Holds one fixture file and all that reading it must give. The fields are filled by position in
// kCases, so a new field in the middle shifts the ones after it in each row.
struct FixtureCase {
    const char* file;
    const char* name;  // UTF-8
    std::vector<WarningAt> warnings;
    bool wrapped;
    double null;
    std::vector<wxString> columns;
    // Leaving out the check takes an empty outer list. An empty list for one column is compared
    // like the others, so {{}, {}} demands two columns without rows.
    std::vector<Values> values;  // per column; empty: not checked
};

// GoogleTest finds this overload by the argument's type and prints the file name for a failing
// case; without it the parameter would show as raw bytes.
void PrintTo(const FixtureCase& c, std::ostream* os)
{
    *os << c.file;
}

// Carries no state of its own; it ties the rows of kCases to the test body, which gets its row
// from GetParam().
class LasFixtureRead : public ::testing::TestWithParam<FixtureCase> {};

// Where the header gives no well name the dataset takes the file's name without its extension, as
// for missing_well.las. wrap_yes.las and wrap_no.las show what the WRAP flag changes: with YES,
// values are gathered over lines into two full rows; with NO, each line is a row of its own, so
// curve values such as 10.5 land in DEPT and the cells left over get the null value. The filler is
// the file's own null, -9999 in first_row_gaps.las, and a null that is not a usable number falls
// back to the default with a BadNullValue warning.
const FixtureCase kCases[] = {
    {"markers_any_case.las", "MIXED CASE", {}, false, kN, {"DEPT", "GR"}, {{1000, 1000.5}, {50.5, 60.25}}},
    {"missing_well.las", "missing_well", {kMissing}, false, kN, {"DEPT", "GR"}, {{1000, 1001}, {10, 11}}},
    {"curve_comments.las", "CURVES", {}, false, kN, {"DEPT", "GR"}, {{1000, 1001}, {kN, 80}}},
    {"null_values.las", "NULLS", {}, false, -9999, {"DEPT", "GR", "RHOB"},
     {{1000, 1000.5, 1001}, {-9999, kN, 70}, {2.45, -9999, 2.55}}},
    {"wrap_yes.las", "WRAPPED", {}, true, kN, {"DEPT", "GR", "RHOB"},
     {{1000, 1001}, {10.5, 11.5}, {20.5, 21.5}}},
    {"wrap_no.las", "WRAPPED", {}, false, kN, {"DEPT", "GR", "RHOB"},
     {{1000, 10.5, 1001, 11.5, 21.5, 1002}, {kN, 20.5, kN, kN, kN, 12.5}, Values(6, kN)}},
    {"token_counts.las", "TOKENS", {NotNumbers(1, 12)}, false, kN, {"DEPT", "GR", "RHOB"},
     {{1000, 1000.5, 1001, 1001.5}, {50, 55, kN, 57}, {2.4, kN, 2.6, 2.7}}},
    {"first_row_gaps.las", "GAPS", {NotNumbers(1, 11)}, false, -9999, {"DEPT", "GR", "RHOB"},
     {{1000, 1000.5}, {-9999, 55}, {-9999, 2.5}}},
    {"token_err_in_row.las", "TOKENS", {NotNumbers(10, 11)}, false, kN, {"DEPT", "GR", "RHOB"},
     {{1000, 1000.5, 1001, 1001.5, 1002, 1002.5, 1003, 1003.5},
      {50, kN, kN, kN, kN, kN, 60, 70},
      {2.4, kN, kN, kN, kN, kN, kN, 2.5}}},
    {"tab_separated.las", "TAB WELL", {}, false, kN, {"DEPT", "GR", "RHOB"},
     {{1000, 1000.5, 1001}, {50.5, 55, kN}, {2.45, 2.5, 2.55}}},
    {"comment_in_data.las", "COMMENTS", {}, false, kN, {"DEPT", "GR"}, {{1000, 1000.5, 1001}, {50, 55, 60}}},
    {"utf16le_no_bom.las", "UTF16", {}, false, kN, {"DEPT", "GR"}, {{1000, 1000.5}, {50.5, kN}}},
    {"curves_without_colon.las", "NO COLONS", {}, false, kN, {"DEPT", "GR", "RHOB"},
     {{1000, 1000.5}, {50, 55}, {2.4, 2.5}}},
    {"data_marker_missing.las", "NO DATA MARKER", {kMissing}, false, kN, {"DEPT", "GR"}, {{}, {}}},
    {"curves_named_null_well.las", "REAL NAME", {}, false, kN, {"DEPT", "NULL", "WELL"},
     {{1000, 1000.5}, {5, 6}, {kN, 7}}},
    {"well_spaces.las", "ANY ET AL 12-34", {}, false, kN, {"DEPT"}, {{1}}},
    {"well_empty.las", "well_empty", {}, false, kN, {"DEPT"}, {{1}}},
    {"well_control_characters.las", "A B C D", {}, false, kN, {"DEPT"}, {{1}}},
    {"utf16be_odd_length.las", "ODD BYTE", {}, false, kN, {"DEPT", "GR"}, {{1000, 1000.5}, {42.5, 43}}},
    {"utf16_bom.las", "Bohrung S\xC3\xBC" "d", {}, false, kN, {"DEPT", "GR"}, {{1000, 1000.5}, {42.5, 43.5}}},
    {"latin1.las", "Po\xC3\xA7o L\xC3\xA2mina", {}, false, kN, {"DEPT", "GR"}, {{1000}, {42.5}}},
    {"cr_only.las", "MAC", {}, false, kN, {"DEPT", "GR"}, {{1000, 1001, 1002}, {1, 2, 3}}},
    {"header_only.las", "HEADER ONLY", {}, false, kN, {"DEPT", "GR"}, {{}, {}}},
    {"empty.las", "empty", {kMissing}, false, kN, {}, {}},
    {"wrapped_no_curves.las", "NO CURVES", {}, true, kN, {}, {}},
    {"data_before_curves.las", "DATA FIRST", {kMissing}, true, kN, {}, {}},
    // LAS 3.0: the log data set's definition and data, by DLM.
    {"las3_comma_quotes_empty_fields.las", "COMMA WELL", {NotNumbers(2, 14)}, false, kN,
     {"DEPT", "GR", "TOOL", "RHOB"},
     {{1000, 1000.5, 1001, 1001.5}, {50.5, kN, kN, 60}, {kN, kN, kN, 12.5}, {2.45, 2.5, kN, 2.6}}},
    {"las3_tab_empty_fields.las", "TAB WELL", {}, false, kN, {"DEPT", "GR", "RHOB"},
     {{1000, 1000.5, 1001}, {50, kN, 52}, {2.4, 2.5, kN}}},
    {"las3_space_default.las", "SPACE WELL", {OtherSets(1, 13)}, false, kN, {"DEPT", "GR"},
     {{1000, 1000.5}, {50, kN}}},
    {"las3_array_curves.las", "NMR WELL", {}, false, kN, {"DEPT", "NMR[1]", "NMR[2]", "NMR[3]"},
     {{1000, 1000.5}, {1.1, 2.1}, {1.2, 2.2}, {1.3, 2.3}}},
    {"las3_several_data_sets.las", "SETS WELL", {OtherSets(3, 6)}, false, kN,
     {"DEPT", "GR"}, {{1000, 1000.5}, {50, 51}}},
    {"las3_standard_example.las", "ANY ET AL 12-34-12-34", {OtherSets(2, 45)}, false, kN,
     {"DEPT", "DT", "RHOB", "NPHI", "SFLU", "SFLA", "ILM", "ILD"},
     {{1670, 1669.875, 1669.75}, {123.45, 123.45, 123.45}, {2550, 2550, 2550}, {0.45, 0.45, 0.45},
      {123.45, 123.45, 123.45}, {123.45, 123.45, 123.45}, {110.2, 110.2, 110.2}, {105.6, 105.6, 105.6}}},
    // LAS 1.2: the well's name is in the description field.
    {"las12_well_swapped.las", "ANY ET AL 12-34", {}, false, kN, {"DEPT", "GR"}, {{1670, 1669.875}, {50.5, kN}}},
    {"standard_cases/las12_unwrapped.las", "FALCON HOLLOW 3-9", {}, false, kN,
     {"DEPT", "GR", "SP", "DT", "RHOB", "NPHI", "ILD"},
     {{845.5, 845.375, 845.25, 845.125, 845}, {72.4, 70.15, 66.9, 63.05, 58.7}, {-41.2, -42.85, kN, -47.1, -49.95},
      {286.1, 288.45, 291.3, kN, 279.8}, {2391, 2384, 2377, 2402, 2418}, {0.274, 0.2815, 0.289, 0.266, 0.2535},
      {8.12, 7.96, 7.41, 9.35, 10.8}}},
    {"null_nan.las", "NAN NULL", {{ReadWarningKind::BadNullValue, 4}, NotNumbers(1, 11)}, false, kN,
     {"DEPT", "GR"}, {{1000, 1001}, {kN, kN}}},
    {"curve_units_glued.las", "GLUED UNITS", {}, false, kN, {"DEPT", "GAMN", "DT"}, {{1000}, {10}, {100}}},
    // Whole logs of the shapes the LAS 2.0 standard describes.
    {"standard_cases/las20_unwrapped.las", "KESTREL RIDGE 7-22", {}, false, kN,
     {"DEPT", "GR", "DT", "RHOB", "NPHI", "ILM", "ILD"},
     {{1204, 1204.25, 1204.5, 1204.75}, {48.25, 52.1, kN, 61.8}, {312.4, kN, 305.75, 298.2},
      {2.412, 2.398, 2.431, 2.455}, {0.241, 0.256, kN, 0.219}, {12.8, 11.95, 10.4, 9.85}, {14.35, 13.7, 12.15, 11.6}}},
    {"standard_cases/las20_minimal.las", "HERON 2", {}, false, kN, {"DEPT", "GR", "RHOB", "NPHI", "ILD", "SP"},
     {{310, 310.5, 311}, {35.5, 38, 41.5}, {2.61, 2.59, 2.57}, {0.08, 0.09, 0.11}, {120, kN, 95.5}, {-12.5, -13, -14.5}}},
    {"standard_cases/las20_curve_api_codes.las", "GANNET POINT 11-30", {}, false, kN,
     {"DEPTH", "GR", "RHOB", "NPHI", "MSFL", "ILM", "ILD", "SP"},
     {{1502, 1501.5, 1501}, {105.2, 98.65, 84.1}, {2.488, 2.503, 2.541}, {0.312, 0.298, 0.265}, {3.15, kN, 5.48},
      {2.84, 3.02, 4.91}, {2.61, 2.77, 4.35}, {-18.5, -20, kN}}},
    {"standard_cases/las20_time_index.las", "KESTREL RIDGE 7-22 TEST 4", {}, false, kN, {"ETIM", "PRES", "PTMP", "PRBR"},
     {{0, 1.5, 3, 4.5, 6}, {12874.5, 12871.2, 12866.9, 12865, 12864.3}, {60.8, 60.8, 60.9, 60.9, 61},
      {0.214, 0.214, kN, 0.216, 0.217}}},
};

} // namespace

// Missing sections, bad values and even an empty file are warnings at most: in all these cases the
// read completes, the dataset counts as loaded and the failure text stays empty.
TEST_P(LasFixtureRead, GivesTheExpectedDataset)
{
    const FixtureCase& c = GetParam();
    const DatasetRead read = ReadLasFile(LasFixture(c.file));
    const LasData& d = read.dataset;
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_TRUE(read.failure.empty());
    EXPECT_EQ(d.GetName(), wxString::FromUTF8(c.name));
    EXPECT_EQ(WarningsOf(read), c.warnings);
    for (const ReadWarning& warning : read.warnings)
        EXPECT_EQ(warning.severity, Severity::warning);
    EXPECT_EQ(d.IsWrapped(), c.wrapped);
    EXPECT_EQ(d.GetNullValue(), c.null);
    EXPECT_EQ(d.GetColumnNames(), c.columns);
    // The loop stops at the shorter of the two lists, because a wrong number of columns does not
    // end the test at the check above and indexing past the end would crash it.
    for (std::size_t i = 0; i < c.values.size() && i < d.GetColumns().size(); ++i)
        EXPECT_EQ(d.GetColumns()[i].values, c.values[i]) << "column " << c.columns[i];
    // The extremes leave the gaps out.
    for (const LogColumn& column : d.GetColumns()) {
        // The null is compared exactly, which works because gaps are stored as that very number. A
        // NaN left in a column would pass this test for a value and then fail the range check, as
        // comparisons with NaN are false.
        for (double v : column.values) {
            if (v != d.GetNullValue()) {
                EXPECT_TRUE(column.minValue <= v && v <= column.maxValue) << column.name;
            }
        }
        // A column without real readings must keep the starting value of its maximum. std::all_of
        // is true for an empty range, so the columns without rows in header_only.las are held to
        // this too.
        if (std::all_of(column.values.begin(), column.values.end(), [&](double v) { return v == d.GetNullValue(); })) {
            EXPECT_EQ(column.maxValue, kColumnMaxSentinel) << column.name;
        }
    }
}

// Makes one test for each row of kCases, so a new fixture needs nothing but its row. The tests are
// numbered by position, and a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Fixtures, LasFixtureRead, ::testing::ValuesIn(kCases));

// The null to skip is the one the file declares, not the default. With -9999 declared, GR's
// minimum is -999.25: the real null would have given -9999, and skipping the default as well would
// have given 70.
TEST(LasReader, ExtremesSkipTheNullValueAsRowsArrive)
{
    const LasData d = ReadLasFile(LasFixture("null_values.las")).dataset;
    // GR holds -9999 (the file's null), -999.25 (an ordinary value here) and 70.
    EXPECT_EQ(d.GetColumnMin("GR"), -999.25);
    EXPECT_EQ(d.GetColumnMax("GR"), 70);
    EXPECT_EQ(d.GetColumnMin("RHOB"), 2.45);
    EXPECT_EQ(d.GetColumnMax("RHOB"), 2.55);
    // Here the default is the null, so GR, which holds one gap and 80, has 80 as both minimum and
    // maximum.
    const LasData c = ReadLasFile(LasFixture("curve_comments.las")).dataset;
    EXPECT_EQ(c.GetColumnMin("GR"), 80);
    EXPECT_EQ(c.GetColumnMax("GR"), 80);
}

// Entries come out as ~Version, ~Well, ~Curve, ~Parameter and ~Other. The cast to int also pins
// the numbers 0 to 4 of LasSection, so reordering that enum fails this test.
TEST(LasReader, KeepsHeaderEntriesBySectionInFixedOrder)
{
    const LasData d = ReadLasFile(LasFixture("markers_any_case.las")).dataset;
    std::vector<std::pair<wxString, int>> entries;
    for (const LasHeaderEntry& e : d.GetHeader())
        entries.push_back({e.mnemonic + "|" + e.unit + "|" + e.value + "|" + e.description, static_cast<int>(e.section)});
    // A line of free text in ~Other is kept as an entry with its description alone, hence the
    // three empty fields before the text.
    const std::vector<std::pair<wxString, int>> expected = {
        {"VERS||2.0|CWLS LOG ASCII STANDARD", 0}, {"WRAP||NO|ONE LINE PER DEPTH STEP", 0},
        {"WELL||MIXED CASE|WELL", 1},             {"DEPT|M||DEPTH", 2},
        {"GR|GAPI||GAMMA RAY", 2},                {"BHT|DEGC|35.5|BOTTOM HOLE TEMPERATURE", 3},
        {"|||free text, no entry", 4},
    };
    EXPECT_EQ(entries, expected);
}

TEST(LasReader, KeepsEveryHeaderEntryOfAWholeLas20File)
{
    const LasData d = ReadLasFile(LasFixture("standard_cases/las20_unwrapped.las")).dataset;
    // The total catches entries lost or doubled in sections that are not compared in full: 12 from
    // ~Well, 7 curves, 4 parameters and 2 lines of ~Other leave 2 for ~Version.
    ASSERT_EQ(d.GetHeader().size(), 27u);
    // Every ~Well entry, the one without a value too.
    EXPECT_EQ(EntriesOf(d, LasSection::Well),
              (std::vector<std::string>{"STRT|M|1204.0000|START DEPTH", "STOP|M|1204.7500|STOP DEPTH",
                                        "STEP|M|0.2500|STEP", "NULL||-999.25|NULL VALUE",
                                        "COMP||NORTHGATE ENERGY LTD.|COMPANY", "WELL||KESTREL RIDGE 7-22|WELL",
                                        "FLD||BRAMBLE CREEK|FIELD", "LOC||SEC 7 TWP 22 RGE 14|LOCATION",
                                        "PROV||WESTLAND|PROVINCE", "SRVC||HALVERSEN WIRELINE|SERVICE COMPANY",
                                        "DATE||03-MAR-2019|LOG DATE", "UWI|||UNIQUE WELL ID"}));
    EXPECT_EQ(EntriesOf(d, LasSection::Curve)[5], "ILM|OHMM||MEDIUM INDUCTION RESISTIVITY");
    EXPECT_EQ(EntriesOf(d, LasSection::Parameter),
              (std::vector<std::string>{"BHT|DEGC|61.5000|BOTTOM HOLE TEMPERATURE", "BS|MM|215.9000|BIT SIZE",
                                        "RMF|OHMM|0.1850|MUD FILTRATE RESISTIVITY", "MDEN|G/C3|2.6500|MATRIX DENSITY"}));
    // The ~Other section's free text, line by line.
    EXPECT_EQ(EntriesOf(d, LasSection::Other),
              (std::vector<std::string>{"|||Casing shoe at 1198.4 m, readings above it are not valid.",
                                        "|||Remark: repeat pass from 1210 m to 1190 m kept on the field tape only"}));
    // FindHeaderEntry gives an index into GetHeader() and ignores case, as "comp" finds COMP. The
    // period that ends "LTD." stays in the value because the mnemonic ended at the first one.
    EXPECT_EQ(d.GetHeader()[d.FindHeaderEntry("comp")].value, "NORTHGATE ENERGY LTD.");
}

// An API log code between the unit and the colon is the curve line's value.
TEST(LasReader, KeepsTheApiCodesOfCurveLinesAsTheirValues)
{
    const LasData d = ReadLasFile(LasFixture("standard_cases/las20_curve_api_codes.las")).dataset;
    // The number that opens a description, as in "2 GAMMA RAY", comes after the colon and is not
    // part of the code. DEPTH has no code, so its value is empty.
    EXPECT_EQ(EntriesOf(d, LasSection::Curve),
              (std::vector<std::string>{"DEPTH|M||1 DEPTH", "GR|GAPI|45 310 01 00|2 GAMMA RAY",
                                        "RHOB|G/C3|45 350 02 00|3 BULK DENSITY",
                                        "NPHI|V/V|45 890 03 00|4 NEUTRON POROSITY, SANDSTONE",
                                        "MSFL|OHMM|05 270 04 00|5 MICRO-SPHERICAL RESISTIVITY",
                                        "ILM|OHMM|05 120 44 00|6 MEDIUM INDUCTION", "ILD|OHMM|05 120 46 00|7 DEEP INDUCTION",
                                        "SP|MV|05 010 01 00|8 SPONTANEOUS POTENTIAL"}));
}

// WRAP YES: each depth alone on its line, its twelve values over the three
// lines after it (five, five and two).
TEST(LasReader, ReadsWrappedRowsAcrossLines)
{
    const LasData d = ReadLasFile(LasFixture("standard_cases/las20_wrapped.las")).dataset;
    EXPECT_TRUE(d.IsWrapped());
    EXPECT_EQ(d.GetName(), "MARLOW SPRINGS 14-3H");
    // Thirteen names, the depth and its twelve curves, must be there before the loop below indexes
    // the columns, so a mismatch ends the test here.
    ASSERT_EQ(d.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "CALI", "SP", "RHOB", "DRHO", "NPHI", "PEF",
                                                         "DT", "RESS", "RESM", "RESD", "TENS"}));
    // The lists go by column while the file goes by row: the first number of each list belongs to
    // depth 2150, the second to 2150.1524. A value lost at a line end would shift the ones after
    // it into the wrong lists.
    const std::vector<Values> expected = {
        {2150, 2150.1524, 2150.3048}, {88.214, kN, 91.507},     {8.562, 8.571, 8.59},   {-62.4, -61.95, kN},
        {2.5318, 2.5247, 2.5102},     {0.0214, 0.0188, 0.0235}, {0.1876, 0.1921, 0.2013}, {3.412, 3.385, 3.29},
        {241.55, 243.1, kN},          {6.214, 5.902, 5.488},    {4.87, 4.633, 4.402},   {4.115, 3.948, 3.771},
        {3120, 3118.5, 3121}};
    for (std::size_t c = 0; c < expected.size(); ++c)
        EXPECT_EQ(d.GetColumns()[c].values, expected[c]) << d.GetColumns()[c].name;
}

// Columns are counted from 0 and the curves' names from 1, so column 149 is "C150". The columns
// tried are the first, the last and the two on either side of 100, where a fixed limit or a
// two-digit index would show.
TEST(LasReader, ReadsAnyNumberOfCurves)
{
    const LasData d = ReadLasFile(LasFixture("curves_150.las")).dataset;
    ASSERT_EQ(d.GetColumnCount(), 150);
    EXPECT_EQ(d.GetColumnName(149), "C150");
    for (int c : {0, 99, 100, 149}) {
        // GetValue takes the column, then the row. Each cell holds a number of its own, such as
        // 1150 for column 149 in row 0 and 2150 in row 1, so a swapped or shifted cell cannot
        // match by chance.
        EXPECT_EQ(d.GetValue(c, 0), 1000 + c + 1);
        EXPECT_EQ(d.GetValue(c, 1), 2000 + c + 1);
    }
}

// A failed read differs from a read of empty.las, which has no columns either: here the reason is
// in failure and not in warnings, and the dataset does not count as loaded.
TEST(LasReader, AFileThatCannotBeOpenedIsAFailedRead)
{
    const wxString path = LasFixture("no_such_file.las");
    const DatasetRead read = ReadLasFile(path);
    EXPECT_FALSE(read.Completed());
    EXPECT_EQ(read.failure, "Cannot open \"" + path + "\". Nothing was loaded.");
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.dataset.GetColumnCount(), 0);
    EXPECT_FALSE(read.dataset.IsLoaded());
}

TEST(LasReader, ReadsTheLogDataSetOfTheLas3StandardExample)
{
    const LasData d = ReadLasFile(LasFixture("las3_standard_example.las")).dataset;
    const std::vector<std::string> well = EntriesOf(d, LasSection::Well);
    // Ends the test on a wrong count, since the checks below index up to entry 11.
    ASSERT_EQ(well.size(), 13u);
    EXPECT_EQ(well[0], "STRT|M|1670.0000|First Index Value");
    EXPECT_EQ(well[5], "WELL||ANY ET AL 12-34-12-34|WELL");
    EXPECT_EQ(well[9], "DATE||13/12/1986|Service DATE  {DD/MM/YYYY}");
    // The value keeps its colons, and so does the format in braces; the colon between them is the
    // one that splits the line.
    EXPECT_EQ(well[10], "TIME||14:15:00|Service TIME  {hh:mm:ss}");
    EXPECT_EQ(well[11], "LATI|DEG|34.56789|Latitude  {F}");
    EXPECT_EQ(EntriesOf(d, LasSection::Curve)[1], "DT|US/M|60 520 32 00|SONIC TRANSIT TIME  {F}");
    EXPECT_EQ(EntriesOf(d, LasSection::Curve)[0], "DEPT|M||DEPTH               {F}");
    // Entries that share a mnemonic are all kept in file order. The two BS lines differ by value
    // and by the run named after the "|", which stays part of the description, so a lookup by
    // mnemonic alone cannot tell them apart.
    const std::vector<std::string> expectedParameters = {
        "RUNS||2|# of Runs for this well.", "RUN[1]||1|Run 1", "RUN[2]||2|Run 2",
        "BS|MM|250|Bit Size {F} | RUN[1]", "BS|MM|200|Bit Size {F} | RUN[2]", "MDEN|K/M3|2650|Logging Matrix Density {F}"};
    EXPECT_EQ(EntriesOf(d, LasSection::Parameter), expectedParameters);
    EXPECT_EQ(EntriesOf(d, LasSection::Version)[2], "DLM||COMMA|DELIMITING CHARACTER BETWEEN DATA COLUMNS");
    // The core and tops data sets are kept as text in ~Other.
    const std::vector<std::string> other = EntriesOf(d, LasSection::Other);
    // The kept text mixes two shapes. Lines that follow the header grammar are split into fields,
    // as C_SRS is, while section titles and data rows, which have no colon, go whole into the
    // description with their commas and quotes.
    ASSERT_EQ(other.size(), 15u);
    EXPECT_EQ(other[0], "|||Core_Parameter");
    EXPECT_EQ(other[1], "C_SRS||1|Core Run number {I}");
    EXPECT_EQ(other[6], "|||Core_Data | Core_Definition");
    EXPECT_EQ(other[7], "|||1669.90, 1669.95, 0.100");
    EXPECT_EQ(other[14], "|||\"Basal Quartz\", 1669.80");
}

// In LAS 1.2 a line such as "COMP. COMPANY: ANY OIL" has the label before the colon and the value
// after it, so the reader exchanges them. STRT, STOP, STEP and NULL already have their number
// before the colon and are left as they are. The exchange is also made when nothing follows the
// colon: UWI gets an empty value and keeps "UNIQUE WELL ID" as its description instead of taking
// the label for a value.
TEST(LasReader, Las12WellEntriesAreReadWithValueAndDescriptionSwapped)
{
    const std::vector<std::string> expected = {
        "STRT|M|1670.000000|", "STOP|M|1669.875000|", "STEP|M|-0.1250|", "NULL||-999.2500|",
        "COMP||ANY OIL COMPANY LTD.|COMPANY", "WELL||ANY ET AL 12-34|WELL", "FLD||EDAM|FIELD",
        "DATE||25-DEC-1988 14:15|LOG DATE"};
    EXPECT_EQ(EntriesOf(ReadLasFile(LasFixture("las12_well_swapped.las")).dataset, LasSection::Well), expected);
    // A whole 1.2 log, whose unique well identifier is left empty.
    const std::vector<std::string> whole = {
        "STRT|M|845.5000|", "STOP|M|845.0000|", "STEP|M|-0.1250|", "NULL||-999.2500|",
        "COMP||PRAIRIE FALCON RESOURCES|COMPANY", "WELL||FALCON HOLLOW 3-9|WELL", "FLD||OSPREY LAKE|FIELD",
        "LOC||3-9-41-18W2|LOCATION", "PROV||NORTHMARK|PROVINCE", "SRVC||LINDQVIST LOGGING|SERVICE COMPANY",
        "DATE||17-JUN-1991|LOG DATE", "UWI|||UNIQUE WELL ID"};
    EXPECT_EQ(EntriesOf(ReadLasFile(LasFixture("standard_cases/las12_unwrapped.las")).dataset, LasSection::Well),
              whole);
}

// This is the section rule at work in a whole file: under the default rule GAPI and DEGC, with no
// value after them, would be read as values and the units would be lost.
TEST(LasReader, AWordGluedToThePeriodIsTheUnitOfCurvesAndParameters)
{
    const LasData d = ReadLasFile(LasFixture("curve_units_glued.las")).dataset;
    const std::vector<std::string> curves = {"DEPT|M||DEPTH", "GAMN|GAPI||GAMN", "DT|US/M|60 520 32 00|SONIC"};
    EXPECT_EQ(EntriesOf(d, LasSection::Curve), curves);
    EXPECT_EQ(EntriesOf(d, LasSection::Parameter), std::vector<std::string>{"BHT|DEGC||BOTTOM HOLE TEMPERATURE"});
}
