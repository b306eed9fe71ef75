// Cutting a partial log: rows are 1-based and inclusive, columns are looked
// up by name, and the result is a fresh dataset with the default null value.
#include <gtest/gtest.h>

#include "las/partial_log.h"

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
    well.header.push_back({"VERS", "", "2.0", "", LasSection::Version});
    well.wrapped = true;
    return well;
}

} // namespace

TEST(PartialLog, TakesRowsFirstToLastInclusive)
{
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
        const std::vector<double>& values = part.columns[0].values;
        ASSERT_EQ(values.size(), c.count) << c.first << ".." << c.last;
        EXPECT_EQ(values.front(), c.firstValue);
        EXPECT_EQ(values.back(), c.lastValue);
        EXPECT_EQ(part.columns[0].minValue, c.firstValue);
        EXPECT_EQ(part.columns[0].maxValue, c.lastValue);
    }
}

TEST(PartialLog, AFirstRowAboveTheLastGivesColumnsWithoutValues)
{
    const LasData part = BuildPartialLog(Well(), "P", 300, 200, {"GR", "DEPT"});
    ASSERT_EQ(part.GetColumnCount(), 2);
    EXPECT_TRUE(part.columns[0].values.empty());
    EXPECT_EQ(part.columns[0].maxValue, -1e10);
    EXPECT_EQ(part.columns[0].minValue, 1e10);
}

TEST(PartialLog, IsAFreshLoadedDatasetOfTheTickedColumnsInListOrder)
{
    const LasData part = BuildPartialLog(Well(), " WELL-1_PART ", 1, 2, {"GR", " dept "});
    EXPECT_EQ(part.GetName(), " WELL-1_PART "); // taken as typed
    EXPECT_EQ(part.GetColumnNames(), (std::vector<wxString>{"GR", " dept "}));
    EXPECT_EQ(part.columns[0].values, (std::vector<double>{10, 20}));
    EXPECT_EQ(part.columns[1].values, (std::vector<double>{1, 2}));
    EXPECT_TRUE(part.loaded);
    EXPECT_TRUE(part.header.empty());
    EXPECT_FALSE(part.wrapped);
    EXPECT_EQ(part.GetId(), ItemId::None);
}

TEST(PartialLog, NoTickedColumnGivesADatasetWithoutColumns)
{
    const LasData part = BuildPartialLog(Well(), "", 1, 500, {});
    EXPECT_EQ(part.GetColumnCount(), 0);
    EXPECT_EQ(part.GetName(), "");
    EXPECT_TRUE(part.loaded);
}

TEST(PartialLog, TwoTicksOfOneNameBothCopyItsFirstColumn)
{
    LasData well = Well(3);
    well.AddColumn("gr");
    well.SetColumnValues(2, std::vector<double>{7, 8, 9});
    const LasData part = BuildPartialLog(well, "P", 1, 3, {"GR", "gr"});
    ASSERT_EQ(part.GetColumnCount(), 2);
    EXPECT_EQ(part.columns[1].name, "gr");
    EXPECT_EQ(part.columns[1].values, (std::vector<double>{10, 20, 30}));
}

TEST(PartialLog, KeepsTheSourcesNullValueSoItsGapsStayGaps)
{
    LasData well = Well(4);
    well.nullValue = -9999;
    well.SetColumnValues(1, std::vector<double>{5, -9999, 7, -999.25});
    EXPECT_EQ(well.columns[1].minValue, -999.25);
    const LasData part = BuildPartialLog(well, "P", 1, 4, {"GR"});
    EXPECT_EQ(part.nullValue, -9999);
    EXPECT_EQ(part.columns[0].values, (std::vector<double>{5, -9999, 7, -999.25}));
    EXPECT_EQ(part.columns[0].minValue, -999.25);
    EXPECT_EQ(part.columns[0].maxValue, 7);
}
