// LasData's own operations: defaults, lookups, extremes and out-of-range answers.
#include <utility>

#include <gtest/gtest.h>

#include "las/las_data.h"
#include "support/dataset_builder.h"

namespace {

// The columns differ in length on purpose: DEPT has three rows and GR two, so row 2 exists in one
// and lies past the end of the other. The second GR value is the default null value, a gap.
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
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(d.GetName(), "");
    EXPECT_EQ(d.GetNullValue(), -999.25);
    EXPECT_FALSE(d.IsWrapped());
    EXPECT_EQ(d.GetId(), ItemId::None);
    EXPECT_EQ(d.GetColumnCount(), 0);
    EXPECT_EQ(d.GetRowCount(0), 0);
    EXPECT_EQ(d.GetValue(0, 0), -999.25);
    EXPECT_EQ(d.GetColumnName(0), "");
    EXPECT_TRUE(d.GetColumnValues(0).empty());
    EXPECT_TRUE(d.GetColumnValues("GR").empty());
    // A name that is not found answers 0.0, unlike a column that exists but has no values, which
    // answers the sentinels tested below.
    EXPECT_EQ(d.GetColumnMax("GR"), 0.0);
    EXPECT_EQ(d.GetColumnMin("GR"), 0.0);
    EXPECT_EQ(d.FindHeaderEntry("NULL"), -1);
}

TEST(LasDataModel, ExtremesSkipTheNullValueAndKeepTheSentinels)
{
    // The maximum starts at -1e10 and the minimum at 1e10, and each value that is not null can
    // only move them outwards. A column of nothing but nulls therefore keeps both. For -3e10 and 5
    // the maximum is 5 and the minimum -3e10.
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
        // The sentinels are in place as soon as the column is added, before it has been given any
        // values.
        EXPECT_EQ(d.GetColumns()[0].maxValue, -1e10);
        EXPECT_EQ(d.GetColumns()[0].minValue, 1e10);
        d.SetColumnValues(0, c.values);
        // Looked up as "x" although the column is "X": names are matched without regard to case.
        EXPECT_EQ(d.GetColumnMax("x"), c.max);
        EXPECT_EQ(d.GetColumnMin("x"), c.min);
    }
}

TEST(LasDataModel, ANewNullValueTakesTheExtremesAgainWithoutIt)
{
    LasData d = TwoColumns();
    EXPECT_EQ(d.GetColumnMin("GR"), 50);
    // GR holds 50 and -999.25. With 50 as the new null value, -999.25 turns into an ordinary
    // reading and is the one left, so it is both minimum and maximum. Extremes kept from before
    // the change would still say 50.
    d.SetNullValue(50);
    EXPECT_EQ(d.GetColumnMin("GR"), -999.25);
    EXPECT_EQ(d.GetColumnMax("GR"), -999.25);
}

TEST(LasDataModel, FindColumnTrimsIgnoresCaseAndTakesTheFirstMatch)
{
    LasData d;
    for (const char* name : {"DEPT", "GR", "gr", " Rhob "})
        d.AddColumn(name);
    // Column 2 is spelled exactly "gr", but column 1 matches first once case and spaces are
    // ignored.
    EXPECT_EQ(d.FindColumn(" gr "), 1);
    EXPECT_EQ(d.FindColumn("GR"), 1);
    EXPECT_EQ(d.FindColumn("rhob"), 3);
    EXPECT_EQ(d.FindColumn("NPHI"), -1);
    // Trimming is for the comparison alone; the stored name keeps its spaces.
    EXPECT_EQ(d.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "gr", " Rhob "}));

    d.InsertHeaderEntry({"Null", "", "-9999", "", LasSection::Well});
    // The second NULL is in a later section, so the search finds the one from ~Well at index 0.
    d.InsertHeaderEntry({"NULL", "", "-1", "", LasSection::Parameter});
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

    // The range runs from `first` up to but not including `end`, and an end past the column is cut
    // back: rows 2 to 10 of DEPT give just 1001. A start past the last row, or an end before the
    // start, gives an empty result, as does a column that does not exist.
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
    // The last pair is row 2 of GR, which exists in DEPT but not in this shorter column: SetValue
    // does not lengthen a column.
    const std::pair<int, int> outside[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 3}, {1, 2}};
    for (const auto& [column, row] : outside)
        d.SetValue(column, row, 7);
    EXPECT_EQ(d.GetColumnNames(), before.GetColumnNames());
    EXPECT_EQ(d.GetColumnValues(0), before.GetColumnValues(0));
    EXPECT_EQ(d.GetColumnValues(1), before.GetColumnValues(1));

    d.RenameColumn(1, "GR_CORR");
    EXPECT_EQ(d.GetColumnName(1), "GR_CORR");
    EXPECT_EQ(d.GetColumnMax("GR_CORR"), 50); // values and extremes stay
    d.DeleteColumn(0);
    // The remaining column has moved down to index 0, so column indices held by a caller are out
    // of date after a delete.
    EXPECT_EQ(d.GetColumnNames(), std::vector<wxString>{"GR_CORR"});
    EXPECT_EQ(d.GetColumnValues(0), (std::vector<double>{50, -999.25}));
}

TEST(LasDataModel, CopiesAreDeep)
{
    LasData original = TwoColumns();
    LasData copy = original;
    // Changes both the values and a name in the copy, since either could be shared by mistake.
    copy.SetColumnValues(0, {1});
    copy.RenameColumn(1, "OTHER");
    EXPECT_EQ(original.GetRowCount(0), 3);
    EXPECT_EQ(original.GetColumnName(1), "GR");
}

TEST(LasDataModel, ColumnNamesThatWouldBreakTheirLasLineAreInvalid)
{
    // A tilde or hash sign is harmless at the end of a name; it is at the start of a line that it
    // marks a section or a comment. The UTF-8 literal is split because the hex escape would
    // otherwise swallow the letters "be" as further digits.
    for (const char* name : {"GR", "GR_CORR", "NPHI-2", "\xc3\xbc" "ber", "A~", "A#", "Column3"})
        EXPECT_TRUE(IsValidColumnName(wxString::FromUTF8(name))) << name;
    // CA.LI would read back as mnemonic CA with unit LI.
    const char* const refused[] = {"", "CA.LI", "A:B", "GR CORR", "A\tB", "~A", "#GR", " GR", "GR ",
                                   "A\nB", "A\xe2\x80\xa8" "B"};
    for (const char* name : refused)
        EXPECT_FALSE(IsValidColumnName(wxString::FromUTF8(name))) << name;
}

namespace {

// Columns DEPT, GR, GR (a file may repeat a mnemonic) with their ~Curve lines.
LasData WithCurveLines()
{
    LasData d;
    for (const char* name : {"DEPT", "GR", "GR"})
        d.AddColumn(name);
    AddHeaderEntries(d, {{"VERS", "", "2.0", "", LasSection::Version},
                         {"DEPT", "M", "", "DEPTH", LasSection::Curve},
                         {"GR", "GAPI", "45 310 01 00", "GAMMA RAY", LasSection::Curve},
                         {"GR", "API", "", "SECOND GAMMA", LasSection::Curve},
                         {"BHT", "DEGC", "35.5", "", LasSection::Parameter}});
    return d;
}

// The section is left out, so tests that care about it check it separately.
std::vector<wxString> Fields(const LasHeaderEntry& e)
{
    return {e.mnemonic, e.unit, e.value, e.description};
}

} // namespace

TEST(LasDataModel, EachColumnHasItsOwnCurveLine)
{
    const LasData d = WithCurveLines();
    EXPECT_EQ(d.CurveEntryOf(0), 1);
    EXPECT_EQ(d.CurveEntryOf(1), 2);
    EXPECT_EQ(d.CurveEntryOf(2), 3); // the second GR column, the second GR line
    EXPECT_EQ(d.CurveEntryOf(3), -1);
    EXPECT_EQ(Fields(d.CurveLine(2)), (std::vector<wxString>{"GR", "API", "", "SECOND GAMMA"}));
}

TEST(LasDataModel, RenameCarriesTheCurveLineAlong)
{
    LasData d = WithCurveLines();
    d.RenameColumn(1, "GR_RAW");
    EXPECT_EQ(Fields(d.CurveLine(1)), (std::vector<wxString>{"GR_RAW", "GAPI", "45 310 01 00", "GAMMA RAY"}));
    // Were the first GR line left with its old name, the remaining GR column would be the first of
    // that name and would be paired with the wrong line.
    EXPECT_EQ(Fields(d.CurveLine(2)), (std::vector<wxString>{"GR", "API", "", "SECOND GAMMA"}));
    EXPECT_EQ(d.FindHeaderEntry("GR_RAW", LasSection::Curve), 2);
}

TEST(LasDataModel, DeleteTakesTheCurveLineAlong)
{
    LasData d = WithCurveLines();
    d.DeleteColumn(1);
    // Five entries less the GAPI line of the deleted column. The other GR column moves to index 1
    // and keeps its API line.
    EXPECT_EQ(d.GetHeader().size(), 4u);
    EXPECT_EQ(Fields(d.CurveLine(1)), (std::vector<wxString>{"GR", "API", "", "SECOND GAMMA"}));
    // A later column of a deleted name does not inherit its line.
    d.DeleteColumn(1);
    d.AddColumn("GR");
    EXPECT_EQ(d.CurveEntryOf(1), -1);
    // A column without a line of its own answers one with just its name filled in.
    EXPECT_EQ(Fields(d.CurveLine(1)), (std::vector<wxString>{"GR", "", "", ""}));
}

TEST(LasDataModel, AComputedColumnGetsItsCurveLineInTheCurveSection)
{
    LasData d = WithCurveLines();
    d.AddColumn("VSH");
    // The mnemonic and section passed in are overruled: the line gets the name of column 3 and
    // goes into ~Curve, at index 4 behind the second GR line, which pushes BHT to 5.
    d.SetCurveLine(3, {"ignored", "V/V", "", "SHALE VOLUME", LasSection::Other});
    ASSERT_EQ(d.CurveEntryOf(3), 4);
    EXPECT_EQ(Fields(d.GetHeader()[4]), (std::vector<wxString>{"VSH", "V/V", "", "SHALE VOLUME"}));
    EXPECT_EQ(d.GetHeader()[4].section, LasSection::Curve);
    EXPECT_EQ(d.GetHeader()[5].mnemonic, "BHT"); // ~Parameter still follows ~Curve
}

TEST(LasDataModel, OneValueSetMovesTheExtremesOfItsColumn)
{
    LasData d = TwoColumns();
    d.SetValue(1, 1, 80); // the gap gets a value
    EXPECT_EQ(d.GetColumnValues(1), (std::vector<double>{50, 80}));
    EXPECT_EQ(d.GetColumnMax("GR"), 80);
    d.SetValue(1, 0, -999.25); // a value becomes a gap
    // With 50 gone, 80 is the one value left. The extremes must be taken again from the column,
    // since merely widening them would leave the minimum at 50.
    EXPECT_EQ(d.GetColumnMin("GR"), 80);
    EXPECT_EQ(d.GetColumnMax("DEPT"), 1001);
}

TEST(LasDataModel, AnInsertedEntryGoesAfterTheLastOfItsSection)
{
    LasData d = WithCurveLines();
    // No entry of ~Well exists yet, so its place comes from the order of the sections: after VERS
    // and before the curve lines. NOTE goes to the end in the same way, and DLM lands behind VERS.
    d.InsertHeaderEntry({"WELL", "", "A", "", LasSection::Well});
    d.InsertHeaderEntry({"NOTE", "", "", "text", LasSection::Other});
    d.InsertHeaderEntry({"DLM", "", "SPACE", "", LasSection::Version});
    std::vector<wxString> mnemonics;
    for (const LasHeaderEntry& entry : d.GetHeader())
        mnemonics.push_back(entry.mnemonic);
    EXPECT_EQ(mnemonics, (std::vector<wxString>{"VERS", "DLM", "WELL", "DEPT", "GR", "GR", "BHT", "NOTE"}));
    // WELL and DLM were put in ahead of the second GR line, moving it from 3 to 5. Header indices
    // have to be looked up again after an insertion.
    EXPECT_EQ(d.CurveEntryOf(2), 5);
}

TEST(LasDataModel, SettingAnEntryKeepsItsMnemonicAndSection)
{
    LasData d = WithCurveLines();
    // Unit, value and description are taken over; the mnemonic "X" and the section are not, so the
    // line stays paired with its column.
    d.SetHeaderEntry(1, {"X", "FT", "1", "DEPTH BELOW", LasSection::Other});
    EXPECT_EQ(Fields(d.GetHeader()[1]), (std::vector<wxString>{"DEPT", "FT", "1", "DEPTH BELOW"}));
    EXPECT_EQ(d.GetHeader()[1].section, LasSection::Curve);
    EXPECT_EQ(d.CurveEntryOf(0), 1);
    // 5 is one past the last entry; like -1 it is ignored and must not append.
    d.SetHeaderEntry(5, {});
    d.SetHeaderEntry(-1, {});
    EXPECT_EQ(d.GetHeader().size(), 5u);
}
