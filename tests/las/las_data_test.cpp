// LasData's own operations: defaults, lookups, extremes and out-of-range answers.
#include <gtest/gtest.h>

#include "las/las_data.h"

namespace {

LasData TwoColumns()
{
    LasData d;
    d.AddColumn("DEPT");
    d.SetColumnValues(0, {1000, 1000.5, 1001});
    d.AddColumn("GR");
    d.SetColumnValues(1, {50, -999.25});
    return d;
}

} // namespace

TEST(LasDataModel, NewDatasetAnswersTheNeutralDefaults)
{
    const LasData d;
    EXPECT_FALSE(d.loaded);
    EXPECT_EQ(d.GetName(), "");
    EXPECT_EQ(d.nullValue, -999.25);
    EXPECT_FALSE(d.wrapped);
    EXPECT_EQ(d.GetId(), ItemId::None);
    EXPECT_EQ(d.GetColumnCount(), 0);
    EXPECT_EQ(d.GetRowCount(0), 0);
    EXPECT_EQ(d.GetValue(0, 0), -999.25);
    EXPECT_EQ(d.GetColumnName(0), "");
    EXPECT_TRUE(d.GetColumnValues(0).empty());
    EXPECT_TRUE(d.GetColumnValues("GR").empty());
    EXPECT_EQ(d.GetColumnMax("GR"), 0.0);
    EXPECT_EQ(d.GetColumnMin("GR"), 0.0);
    EXPECT_EQ(d.FindHeaderEntry("NULL"), -1);
}

TEST(LasDataModel, ExtremesSkipTheNullValueAndKeepTheSentinels)
{
    const struct {
        std::vector<double> values;
        double max, min;
    } cases[] = {
        {{}, -1e10, 1e10},
        {{-999.25, -999.25}, -1e10, 1e10},
        {{2e10, -999.25}, 2e10, 1e10},       // the minimum never rises above its sentinel
        {{-3e10, 5}, 5, -3e10},
        {{3, -999.2500001, 7}, 7, -999.2500001}, // only exact equality is null
    };
    for (const auto& c : cases) {
        LasData d;
        d.AddColumn("X");
        EXPECT_EQ(d.columns[0].maxValue, -1e10);
        EXPECT_EQ(d.columns[0].minValue, 1e10);
        d.SetColumnValues(0, c.values);
        EXPECT_EQ(d.GetColumnMax("x"), c.max);
        EXPECT_EQ(d.GetColumnMin("x"), c.min);
    }
}

TEST(LasDataModel, MinMaxUseTheNullValueOfTheMomentTheyAreComputed)
{
    LasData d = TwoColumns();
    EXPECT_EQ(d.GetColumnMin("GR"), 50);
    d.nullValue = 50;
    d.UpdateAllMinMax();
    EXPECT_EQ(d.GetColumnMin("GR"), -999.25);
    EXPECT_EQ(d.GetColumnMax("GR"), -999.25);
}

TEST(LasDataModel, FindColumnTrimsIgnoresCaseAndTakesTheFirstMatch)
{
    LasData d;
    for (const char* name : {"DEPT", "GR", "gr", " Rhob "})
        d.AddColumn(name);
    EXPECT_EQ(d.FindColumn(" gr "), 1);
    EXPECT_EQ(d.FindColumn("GR"), 1);
    EXPECT_EQ(d.FindColumn("rhob"), 3);
    EXPECT_EQ(d.FindColumn("NPHI"), -1);
    EXPECT_EQ(d.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "gr", " Rhob "}));

    d.header.push_back({"Null", "", "-9999", "", LasSection::Well});
    d.header.push_back({"NULL", "", "-1", "", LasSection::Parameter});
    EXPECT_EQ(d.FindHeaderEntry("null"), 0);
    EXPECT_EQ(d.FindHeaderEntry(" NULL"), -1); // entries are compared without trimming
}

TEST(LasDataModel, ReadsOutsideAColumnAnswerTheDefaults)
{
    const LasData d = TwoColumns();
    EXPECT_EQ(d.GetRowCount(1), 2);
    EXPECT_EQ(d.GetRowCount(-1), 0);
    EXPECT_EQ(d.GetRowCount(2), 0);
    EXPECT_EQ(d.GetValue(1, 2), -999.25); // past the end of the shorter column
    EXPECT_EQ(d.GetValue(0, -1), -999.25);
    EXPECT_EQ(d.GetValue(-1, 0), -999.25);
    EXPECT_EQ(d.GetColumnName(2), "");

    const struct {
        int column, first, end;
        std::vector<double> values;
    } slices[] = {
        {0, 0, 3, {1000, 1000.5, 1001}}, {0, 1, 2, {1000.5}},  {0, 2, 10, {1001}},
        {0, 3, 10, {}},                  {0, 2, 1, {}},        {1, 0, 3, {50, -999.25}},
        {-1, 0, 3, {}},                  {2, 0, 3, {}},
    };
    for (const auto& s : slices)
        EXPECT_EQ(d.GetColumnValues(s.column, s.first, s.end), s.values) << s.column << " " << s.first << " " << s.end;
}

TEST(LasDataModel, ChangesAtAnIndexOutsideTheColumnsChangeNothing)
{
    LasData d = TwoColumns();
    const LasData before = d;
    d.DeleteColumn(-1);
    d.DeleteColumn(2);
    d.SetColumnValues(-1, {1, 2});
    d.SetColumnValues(2, {1, 2});
    d.RenameColumn(-1, "X");
    d.RenameColumn(2, "X");
    EXPECT_EQ(d.GetColumnNames(), before.GetColumnNames());
    EXPECT_EQ(d.GetColumnValues(0), before.GetColumnValues(0));
    EXPECT_EQ(d.GetColumnValues(1), before.GetColumnValues(1));

    d.RenameColumn(1, "GR_CORR");
    EXPECT_EQ(d.GetColumnName(1), "GR_CORR");
    EXPECT_EQ(d.GetColumnMax("GR_CORR"), 50); // values and extremes stay
    d.DeleteColumn(0);
    EXPECT_EQ(d.GetColumnNames(), std::vector<wxString>{"GR_CORR"});
    EXPECT_EQ(d.GetColumnValues(0), (std::vector<double>{50, -999.25}));
}

TEST(LasDataModel, CopiesAreDeep)
{
    LasData original = TwoColumns();
    LasData copy = original;
    copy.SetColumnValues(0, {1});
    copy.RenameColumn(1, "OTHER");
    EXPECT_EQ(original.GetRowCount(0), 3);
    EXPECT_EQ(original.GetColumnName(1), "GR");
}
