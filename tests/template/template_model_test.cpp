/*
 * Checks the template model in memory: what new objects hold, how copies behave, and that an
 * unfamiliar line type survives storage. NewCurve is the one constructor step that depends on
 * state, since it takes the template's AxisY at the moment of the call. The copy test compares its
 * source with a freshly built DistinctTemplate, and the last test sends a template through Write
 * and Read in a scratch directory.
 */
#include <gtest/gtest.h>

#include "common/function.h"
#include "template_test_util.h"

TEST(TemplateModel, NewTemplateTrackAndAreaHoldTheirDefaults)
{
    const PlotTemplate t;
    EXPECT_EQ(t.PosX, 0);
    EXPECT_EQ(t.PosY, 0);
    EXPECT_EQ(t.Scale, 250);
    EXPECT_EQ(t.Tracks.size(), 0u);
    EXPECT_TRUE(t.Tracks.empty());
    EXPECT_EQ(t.AxisY, "");
    EXPECT_FALSE(t.Loaded);
    EXPECT_EQ(t.GetName(), "");
    EXPECT_EQ(t.GetId(), ItemId::None);

    const TemplateTrack track;
    EXPECT_EQ(track.PosX, 0);
    EXPECT_EQ(track.PosY, 0);
    EXPECT_EQ(track.Width, 100);
    EXPECT_EQ(track.Curves.size(), 0u);
    EXPECT_EQ(track.Areas.size(), 0u);
    EXPECT_TRUE(track.Curves.empty() && track.Areas.empty());

    const TemplateArea area;
    EXPECT_EQ(area.CurveLeft, "");
    EXPECT_EQ(area.CurveRight, "");
    EXPECT_EQ(area.Color, "rgb(0,0,255)");
}

TEST(TemplateModel, NewCurveIsABlackDottedLineWithMacroGridsAndTakesTheDepthColumn)
{
    PlotTemplate t;
    t.AxisY = "DEPT";
    const TemplateCurve curve = t.NewCurve();
    t.AxisY = "TVD"; // later changes leave existing curves alone
    EXPECT_EQ(curve.NameY, "DEPT");
    EXPECT_EQ(t.NewCurve().NameY, "TVD");
    EXPECT_EQ(curve.NameX, "");
    EXPECT_EQ(curve.Color, "rgb(0,0,0)");
    EXPECT_EQ(curve.LineWidth, 1);
    EXPECT_EQ(curve.LineType, 1);
    EXPECT_FALSE(curve.Logaritmic);
    EXPECT_FALSE(curve.Reverse);
    EXPECT_EQ(curve.ScaleXMin, 0);
    EXPECT_EQ(curve.ScaleXMax, 1);
    EXPECT_EQ(curve.ScaleYMin, 0);
    EXPECT_EQ(curve.ScaleYMax, 1);
    // Both axes start from the same grid, so one set of checks serves the two.
    for (const AxisGrid* grid : {&curve.GridX, &curve.GridY}) {
        EXPECT_FALSE(grid->MicroShown);
        EXPECT_EQ(grid->MicroStep, 1);
        EXPECT_EQ(grid->MicroLineType, 1);
        EXPECT_EQ(grid->MicroLineColor, "rgb(0,0,0)");
        EXPECT_EQ(grid->MicroLineWidth, 1);
        EXPECT_TRUE(grid->MicroLabelShown);
        EXPECT_TRUE(grid->MacroShown);
        EXPECT_EQ(grid->MacroStep, 1);
        EXPECT_EQ(grid->MacroLineType, 1);
        EXPECT_EQ(grid->MacroLineColor, "rgb(0,0,0)");
        EXPECT_EQ(grid->MacroLineWidth, 1);
        EXPECT_TRUE(grid->MacroLabelShown);
    }
}

TEST(TemplateModel, ACopyIsIndependentDownToTheGrids)
{
    const PlotTemplate source = DistinctTemplate();
    PlotTemplate copy = source;
    // The edits reach a string inside a grid, a whole vector and a plain member. Had the copy
    // shared storage at one of these depths, the source would no longer match the fresh template.
    copy.Tracks[0].Curves[0].GridY.MacroLineColor = "red";
    copy.Tracks[0].Areas.clear();
    copy.AxisY = "X";
    ExpectSameStoredFields(source, DistinctTemplate());
}

TEST(TemplateModel, AnUnknownLineTypeIsKeptAndWrittenAsItIs)
{
    PlotTemplate t;
    TemplateTrack track;
    track.Curves.push_back(t.NewCurve());
    track.Curves[0].LineType = 7;
    t.Tracks.push_back(track);
    ScratchDir dir;
    ASSERT_TRUE(t.Write(dir.File("t.template")));
    // The line ends on both sides pin the whole line, so LineType=70 would not match. Indexes
    // count from 0 in memory and from 1 in the file: Tracks[0].Curves[0] is Track1.Curve1.
    EXPECT_NE(ReadBytes(dir.File("t.template")).find("\r\nTrack1.Curve1.LineType=7\r\n"), std::string::npos);
    PlotTemplate read;
    read.Read(dir.File("t.template"));
    // at() throws when the track or curve is absent, which gtest reports as a failure, where []
    // would read past the end.
    EXPECT_EQ(read.Tracks.at(0).Curves.at(0).LineType, 7);
}
