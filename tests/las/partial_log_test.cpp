// Cutting a partial log: rows are 1-based and inclusive, columns are looked
// up by name, and the result is a fresh dataset with the default null value.
#include <algorithm>

#include <gtest/gtest.h>

#include "las/las_format.h"
#include "las/partial_log.h"
#include "support/dataset_builder.h"

namespace {

// WELL-1: DEPT holds 1..500 (a row's value is its row number), GR 10x that.
LasData Well(int rows = 500)
{
    LasData well;
    well.SetName("WELL-1");
    well.AddColumn("DEPT");
    well.AddColumn("GR");
    std::vector<double> dept(rows), gr(rows);
    for (int i = 0; i < rows; ++i) {
        dept[i] = i + 1;
        gr[i] = 10.0 * (i + 1);
    }
    well.SetColumnValues(0, dept);
    well.SetColumnValues(1, gr);
    well.InsertHeaderEntry({"VERS", "", "2.0", "", LasSection::Version});
    // Wrapped is set so that a test can see the flag is not carried over: the part is expected
    // unwrapped. The well itself is not marked loaded here, yet its part is expected to be.
    well.SetWrapped(true);
    return well;
}

// The index from FindHeaderEntry is used as it comes, and that is -1 for a line that is not there,
// so call this just for parts of a source with a STEP line, such as WellWithHeader.
wxString StepText(const LasData& part)
{
    return part.GetHeader()[part.FindHeaderEntry("STEP", LasSection::Well)].value;
}

} // namespace

TEST(PartialLog, TakesRowsFirstToLastInclusive)
{
    // DEPT repeats the row number, so the values name the rows taken. Both ends count: 101..200 is
    // 200 - 101 + 1 = 100 rows, and 490..1000 is cut at 500, leaving 11.
    const struct {
        int first, last;
        std::size_t count;
        double firstValue, lastValue;
    } cases[] = {
        {1, 500, 500, 1, 500},
        {101, 200, 100, 101, 200},
        {7, 7, 1, 7, 7},
        {490, 1000, 11, 490, 500},     // past the end stops at the last row
        {1, 1000000000, 500, 1, 500},  // the dialog's largest row
    };
    const LasData well = Well();
    for (const auto& c : cases) {
        const LasData part = BuildPartialLog(well, "P", c.first, c.last, {"DEPT"});
        ASSERT_EQ(part.GetColumnCount(), 1);
        const std::vector<double>& values = part.GetColumns()[0].values;
        ASSERT_EQ(values.size(), c.count) << c.first << ".." << c.last;
        EXPECT_EQ(values.front(), c.firstValue);
        EXPECT_EQ(values.back(), c.lastValue);
        EXPECT_EQ(part.GetColumns()[0].minValue, c.firstValue);
        EXPECT_EQ(part.GetColumns()[0].maxValue, c.lastValue);
    }
}

TEST(PartialLog, AFirstRowAboveTheLastGivesColumnsWithoutValues)
{
    const LasData part = BuildPartialLog(Well(), "P", 300, 200, {"GR", "DEPT"});
    ASSERT_EQ(part.GetColumnCount(), 2);
    // The columns exist in the order asked for but hold nothing. Their bounds keep max at -1e10
    // below min at 1e10, an inverted range that marks a column without values.
    EXPECT_TRUE(part.GetColumns()[0].values.empty());
    EXPECT_EQ(part.GetColumns()[0].maxValue, -1e10);
    EXPECT_EQ(part.GetColumns()[0].minValue, 1e10);
}

TEST(PartialLog, IsAFreshLoadedDatasetOfTheTickedColumnsInListOrder)
{
    // The lookup ignores case and outer spaces, so " dept " finds DEPT, but the new column is
    // named as it was asked for. Column 0 is GR because the list, not the source, sets the order.
    const LasData part = BuildPartialLog(Well(), " WELL-1_PART ", 1, 2, {"GR", " dept "});
    EXPECT_EQ(part.GetName(), " WELL-1_PART "); // taken as typed
    EXPECT_EQ(part.GetColumnNames(), (std::vector<wxString>{"GR", " dept "}));
    EXPECT_EQ(part.GetColumns()[0].values, (std::vector<double>{10, 20}));
    EXPECT_EQ(part.GetColumns()[1].values, (std::vector<double>{1, 2}));
    EXPECT_TRUE(part.IsLoaded());
    EXPECT_FALSE(part.IsWrapped());
    EXPECT_EQ(part.GetId(), ItemId::None);
}

TEST(PartialLog, NoTickedColumnGivesADatasetWithoutColumns)
{
    // The builder accepts an empty list and an empty name; refusing a cut without ticks, with a
    // message, is left to the command on the dataset page.
    const LasData part = BuildPartialLog(Well(), "", 1, 500, {});
    EXPECT_EQ(part.GetColumnCount(), 0);
    EXPECT_EQ(part.GetName(), "");
    EXPECT_TRUE(part.IsLoaded());
}

TEST(PartialLog, TwoTicksOfOneNameBothCopyItsFirstColumn)
{
    LasData well = Well(3);
    // This name differs from GR just in case, which the lookup ignores. Both requests therefore
    // stop at column 1 and copy 10, 20, 30; the 7, 8, 9 of column 2 are not reached.
    well.AddColumn("gr");
    well.SetColumnValues(2, std::vector<double>{7, 8, 9});
    const LasData part = BuildPartialLog(well, "P", 1, 3, {"GR", "gr"});
    ASSERT_EQ(part.GetColumnCount(), 2);
    EXPECT_EQ(part.GetColumns()[1].name, "gr");
    EXPECT_EQ(part.GetColumns()[1].values, (std::vector<double>{10, 20, 30}));
}

TEST(PartialLog, KeepsTheSourcesNullValueSoItsGapsStayGaps)
{
    LasData well = Well(4);
    // The null comes first so that the bounds taken from the values leave -9999 out. With this
    // null, -999.25 is an ordinary reading and the lowest one; a part with null -999.25 would turn
    // it into a gap.
    well.SetNullValue(-9999);
    well.SetColumnValues(1, std::vector<double>{5, -9999, 7, -999.25});
    EXPECT_EQ(well.GetColumns()[1].minValue, -999.25);
    const LasData part = BuildPartialLog(well, "P", 1, 4, {"GR"});
    EXPECT_EQ(part.GetNullValue(), -9999);
    EXPECT_EQ(part.GetColumns()[0].values, (std::vector<double>{5, -9999, 7, -999.25}));
    EXPECT_EQ(part.GetColumns()[0].minValue, -999.25);
    EXPECT_EQ(part.GetColumns()[0].maxValue, 7);
}

namespace {

// A source read from a file: every section, a ~Curve line per column with
// its unit, API code and description, and a depth step of 0.1524 m.
LasData WellWithHeader()
{
    LasData well;
    well.SetName("SCORPIO E1");
    const std::pair<const char*, std::vector<double>> columns[] = {
        {"DEPT", {1670.0, 1670.1524, 1670.3048, 1670.4572, 1670.6096}},
        {"GR", {10, 20, 30, 40, 50}},
        {"NPHI", {0.1, 0.2, 0.3, 0.4, 0.5}}};
    for (const auto& [name, values] : columns) {
        well.AddColumn(name);
        well.SetColumnValues(well.GetColumnCount() - 1, values);
    }
    AddHeaderEntries(well, {
        {"VERS", "", "2.0", "CWLS LOG ASCII STANDARD", LasSection::Version},
        {"WRAP", "", "YES", "MULTIPLE LINES", LasSection::Version},
        {"STRT", "M", "1670.0", "START DEPTH", LasSection::Well},
        {"STOP", "M", "1670.6096", "STOP DEPTH", LasSection::Well},
        {"STEP", "M", "0.1524", "STEP", LasSection::Well},
        {"NULL", "", "-999.25", "NULL VALUE", LasSection::Well},
        {"WELL", "", "SCORPIO E1", "WELL", LasSection::Well},
        {"COMP", "", "ANY OIL COMPANY", "COMPANY", LasSection::Well},
        {"DEPT", "M", "", "1 DEPTH", LasSection::Curve},
        {"GR", "GAPI", "45 310 01 00", "2 GAMMA RAY", LasSection::Curve},
        {"NPHI", "V/V", "42 890 00 00", "3 NEUTRON POROSITY", LasSection::Curve},
        {"BHT", "DEGC", "35.5", "BOTTOM HOLE TEMPERATURE", LasSection::Parameter},
        {"NOTE", "", "", "CASING AT 1500 M", LasSection::Other}});
    well.SetWrapped(true);
    well.SetLoaded(true);
    return well;
}

std::vector<wxString> Fields(const LasHeaderEntry& e)
{
    return {e.mnemonic, e.unit, e.value, e.description};
}

} // namespace

TEST(PartialLog, KeepsTheSourcesHeaderWithTheDepthsOfTheRowsTaken)
{
    // Rows 2 to 5 start at 1670.1524 and end at 1670.6096, which become STRT and STOP. WELL takes
    // the part's name, and the lines about the well as a whole pass through.
    const LasData part = BuildPartialLog(WellWithHeader(), "SCORPIO E1_PART", 2, 5, {"DEPT", "NPHI"});
    std::vector<std::vector<wxString>> lines;
    std::vector<LasSection> sections;
    for (const LasHeaderEntry& e : part.GetHeader()) {
        lines.push_back(Fields(e));
        sections.push_back(e.section);
    }
    const std::vector<std::vector<wxString>> expected = {
        {"VERS", "", "2.0", "CWLS LOG ASCII STANDARD"},
        {"WRAP", "", "NO", "MULTIPLE LINES"},  // its rows are written one a line
        {"STRT", "M", "1670.1524", "START DEPTH"},
        {"STOP", "M", "1670.6096", "STOP DEPTH"},
        {"STEP", "M", "0.1524", "STEP"},       // not 0.15239999999994
        {"NULL", "", "-999.25", "NULL VALUE"},
        {"WELL", "", "SCORPIO E1_PART", "WELL"},
        {"COMP", "", "ANY OIL COMPANY", "COMPANY"},
        {"DEPT", "M", "", "1 DEPTH"},
        {"NPHI", "V/V", "42 890 00 00", "3 NEUTRON POROSITY"},  // GR was not ticked
        {"BHT", "DEGC", "35.5", "BOTTOM HOLE TEMPERATURE"},
        {"NOTE", "", "", "CASING AT 1500 M"}};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(std::is_sorted(sections.begin(), sections.end()));
    EXPECT_EQ(Fields(part.CurveLine(1)), expected[9]);
}

TEST(PartialLog, ColumnsListedInAnotherOrderKeepTheirOwnCurveLines)
{
    const LasData part = BuildPartialLog(WellWithHeader(), "P", 1, 5, {"NPHI", "DEPT"});
    EXPECT_EQ(part.CurveLine(0).unit, "V/V");
    EXPECT_EQ(part.CurveLine(1).unit, "M");
}

TEST(PartialLog, UnevenOrSingleRowsGiveStepZero)
{
    LasData well = WellWithHeader();
    // Index 3 changes from 1670.4572 to 1670.5, so the last two steps are 0.1952 and 0.1096. No
    // single step fits, and a lone row has none, so both give 0 although the source's STEP line
    // says 0.1524.
    well.SetValue(0, 3, 1670.5);
    EXPECT_EQ(StepText(BuildPartialLog(well, "P", 1, 5, {"DEPT"})), "0");
    EXPECT_EQ(StepText(BuildPartialLog(WellWithHeader(), "P", 3, 3, {"DEPT"})), "0");
}

TEST(PartialLog, DepthsAndStepsAreWrittenAsTheShortestTextThatReadsBack)
{
    // Reading back is meant within a small tolerance, not bit for bit: the subtraction of two
    // depths leaves a tail behind 0.1524, 0.1 + 0.2 is slightly above 0.3, and 123456.789 is
    // 0.000012 short of its value.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1670.1524 - 1670.0, "0.1524"}, {0.5, "0.5"},   {1670.0, "1670"},     {-999.25, "-999.25"},
        {0.0, "0"},                     {1e-5, "1e-05"}, {0.1 + 0.2, "0.3"}, {123456.789012, "123456.789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatLasStep(c.value), c.text) << c.value;
}

TEST(PartialLog, NearestRowOfADepthLeavesNullsOut)
{
    // The result is a 0-based index that still counts the null row, so 101.2 gives 3: 101.5 is 0.3
    // away, 100.5 is 0.7. At 101 both are 0.5 away and the earlier row wins.
    const std::vector<double> depths = {100, 100.5, -999.25, 101.5};
    const struct {
        double depth;
        int row;
    } cases[] = {{90, 0}, {100.2, 0}, {100.3, 1}, {101, 1}, {101.2, 3}, {5000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(NearestRow(depths, c.depth, -999.25), c.row) << c.depth;
    // With nothing but nulls there is no row to name, and -1 says so; check for it before using
    // the result as an index.
    EXPECT_EQ(NearestRow({-999.25}, 1, -999.25), -1);
}
