// The plot image: a bound plot rendered without a display, probed pixel by
// pixel where a user would look.
#include <cmath>

#include <gtest/gtest.h>

#include "plot/draw_basics.h"
#include "plot/plot_image_test_util.h"

namespace {

// Compared as text with what PixelText returns, so the spelling must match it exactly, without
// spaces after the commas.
const std::string kWhite = "rgb(255,255,255)";
const std::string kRed = "rgb(255,0,0)";
const std::string kGreen = "rgb(0,255,0)";
const std::string kBlue = "rgb(0,0,255)";

// Depths 1000 to 1500 every 10 m with GR all 75; Scale 250 puts a depth d
// at y = PosY + (d - 1000) / 2.
LasData SteadyGr()
{
    // Both ends count, hence 51 samples: 1000 + 50 * 10 = 1500. DEPT is column 0 and GR column 1,
    // an order that SetColumnValues(1, ...) in the null test relies on. On a 200 pixel track from
    // x 10, GR 75 of 0 to 150 is drawn at 10 + 100 = 110.
    return MakeDataset("WELL-1", {{"DEPT", Depths(1000, 10, 51)}, {"GR", std::vector<double>(51, 75)}});
}

} // namespace

TEST(RenderPlot, SizingExampleGivesItsImageSize)
{
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 250);
    const PlotImage image = RenderForTest(SteadyGr(), plot);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 410);
    EXPECT_EQ(image.GetHeight(), 500);
    EXPECT_EQ(image.Strips().size(), 1u);
}

TEST(RenderPlot, FrameIsRedOnTheTrackRectangle)
{
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 250);
    Plain(plot.Tracks[0].Curves[0]);
    // The probes at y 170 and x 60 keep clear of the curve at x 110. Columns 9 and 211 lie just
    // outside the edges at 10 and 210, so a frame that is too wide or displaced by a pixel fails.
    const wxImage image = RenderForTest(SteadyGr(), plot).Compose();
    EXPECT_EQ(PixelText(image, 10, 170), kRed);  // left edge
    EXPECT_EQ(PixelText(image, 210, 170), kRed); // right edge
    EXPECT_EQ(PixelText(image, 60, 50), kRed);   // top edge
    EXPECT_EQ(PixelText(image, 60, 300), kRed);  // bottom edge
    EXPECT_EQ(PixelText(image, 60, 170), kWhite);
    EXPECT_EQ(PixelText(image, 9, 170), kWhite);
    EXPECT_EQ(PixelText(image, 211, 170), kWhite);
}

TEST(RenderPlot, HeadersStackTwentyPixelsAboveTheTrack)
{
    const char* const colors[] = {"rgb(255,0,0)", "rgb(0,255,0)", "rgb(0,0,255)"};
    LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 10, 51)},
                                   {"A", std::vector<double>(51, 20)},
                                   {"B", std::vector<double>(51, 40)},
                                   {"C", std::vector<double>(51, 60)}});
    PlotTemplate plot = MakeTemplate({"A", "B", "C"}, 10, 100, 200, 250);
    for (int i = 0; i < 3; ++i)
        Plain(plot.Tracks[0].Curves[i], colors[i]);
    const wxImage image = RenderForTest(dataset, plot).Compose();
    // The track's top is at y 100, and curve i has its header line at 100 - 20 * (i + 1): 80, 60,
    // 40. The first curve is nearest to the track.
    const int rows[] = {80, 60, 40};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(colors[i]);
        EXPECT_EQ(PixelText(image, 50, rows[i]), colors[i]);
        EXPECT_EQ(PixelText(image, 170, rows[i]), colors[i]);
        // Five pixels under the line must be blank, which catches a line that is too thick or a
        // header put on the wrong row.
        EXPECT_EQ(PixelText(image, 50, rows[i] + 5), kWhite);
    }
}

TEST(RenderPlot, NullSampleLeavesAGapInTheLine)
{
    LasData dataset = SteadyGr();
    std::vector<double> gr(51, 75);
    // One null cuts both segments that meet at it, from 1240 to 1250 m and from 1250 to 1260 m, so
    // the gap spans y 170 to 180. The probe at y 175 is in its middle; those at 100 and 250 show
    // that the line goes on at both sides.
    gr[25] = dataset.GetNullValue(); // depth 1250, y 175
    dataset.SetColumnValues(1, gr);
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 250);
    Plain(plot.Tracks[0].Curves[0], "rgb(0,0,255)");
    const wxImage image = RenderForTest(dataset, plot).Compose();
    // GR 75 on 0 to 150 across 200 pixels: x = 110.
    EXPECT_EQ(PixelText(image, 110, 100), kBlue);
    EXPECT_EQ(PixelText(image, 110, 175), kWhite);
    EXPECT_EQ(PixelText(image, 110, 250), kBlue);
    EXPECT_EQ(PixelText(image, 10, 175), kRed) << "no spike to the left edge";
    EXPECT_EQ(PixelText(image, 11, 175), kWhite);
}

TEST(RenderPlot, LinearValueGridLinesInsideTheScale)
{
    // The clear columns are chosen between the expected lines, so a wrong step or a grid counted
    // from the wrong end puts ink on them or misses a line. Step 40 is the telling one: it does
    // not divide 150, so its lines are at 50, 90, 130, but at 120, 80, 40 when reversed.
    struct Case {
        bool reverse;
        double step;
        std::vector<int> lines;  // x of the grid lines
        std::vector<int> clear;  // x with no line
    };
    // Track at x 10, 150 pixels for 0 to 150: a value v at 10 + v, reversed at 160 - v.
    const Case cases[] = {
        {false, 50, {60, 110}, {35, 85, 135}},
        {true, 50, {110, 60}, {35, 85, 135}},
        {false, 40, {50, 90, 130}, {30, 70, 120}},
        {true, 40, {120, 80, 40}, {50, 90, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reverse " << c.reverse << " step " << c.step);
        // GR 0 keeps the curve at the zero end of the scale, x 10, or x 160 when reversed, where
        // it shares the frame's red and cannot cover a grid line under test.
        LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 10, 51)}, {"GR", std::vector<double>(51, 0)}});
        PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 150, 250);
        TemplateCurve& curve = Plain(plot.Tracks[0].Curves[0], "rgb(255,0,0)");
        curve.Reverse = c.reverse;
        curve.GridX.MacroShown = true;
        curve.GridX.MacroStep = c.step;
        curve.GridX.MacroLineType = kLineSolid;
        curve.GridX.MacroLineColor = "rgb(0,255,0)";
        const wxImage image = RenderForTest(dataset, plot).Compose();
        for (int x : c.lines)
            EXPECT_EQ(PixelText(image, x, 170), kGreen) << "x " << x;
        for (int x : c.clear)
            EXPECT_EQ(PixelText(image, x, 170), kWhite) << "x " << x;
        // No line at the ends: the frame stays red there (the curve is at one end).
        EXPECT_EQ(PixelText(image, 10, 170), kRed);
        EXPECT_EQ(PixelText(image, 160, 170), kRed);
    }
}

TEST(RenderPlot, AreasFillBetweenTheirBoundaries)
{
    // The empty filledBelow of the A to B case has a meaning: nothing may be filled where the
    // right boundary has crossed to the left of the left one. The loop at the end of the test then
    // probes the whole row for white.
    struct Case {
        const char* left;
        const char* right;
        std::vector<int> filled; // x filled at y 100 (A left of B) ...
        std::vector<int> clear;
        std::vector<int> filledBelow; // ... and at y 250 (B left of A)
    };
    // A is 75 (x 110) all along; B is 120 (x 170) above 1250 m and 30 (x 50) below.
    const Case cases[] = {
        {"$LEFT_BORDER", "A", {20, 100}, {120, 200}, {20, 100}},
        {"A", "$RIGHT_BORDER", {120, 200}, {20, 100}, {120, 200}},
        {"A", "B", {120, 160}, {20, 100, 180}, {}},
        {"a", "A", {20, 100}, {120, 200}, {20, 100}}, // wrong case: the left edge
    };
    std::vector<double> b(51, 120);
    // Index 26 is 1260 m, so B crosses A between y 175 and 180. The probed rows, 100 (1100 m) and
    // 250 (1400 m), are well away from the slanted piece.
    std::fill(b.begin() + 26, b.end(), 30);
    const LasData dataset =
        MakeDataset("WELL-1", {{"DEPT", Depths(1000, 10, 51)}, {"A", std::vector<double>(51, 75)}, {"B", b}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " to " << c.right);
        PlotTemplate plot = MakeTemplate({"A", "B"}, 10, 50, 200, 250);
        Plain(plot.Tracks[0].Curves[0]);
        Plain(plot.Tracks[0].Curves[1]);
        plot.Tracks[0].Areas.push_back({c.left, c.right, "rgb(0,255,0)"});
        const wxImage image = RenderForTest(dataset, plot).Compose();
        for (int x : c.filled)
            EXPECT_EQ(PixelText(image, x, 100), kGreen) << "x " << x;
        for (int x : c.clear)
            EXPECT_EQ(PixelText(image, x, 100), kWhite) << "x " << x;
        for (int x : c.filledBelow)
            EXPECT_EQ(PixelText(image, x, 250), kGreen) << "below, x " << x;
        // Of these columns, 80 matters most: it lies between B at x 50 and A at x 110, where a
        // fill that ignored the order of its boundaries would show.
        if (c.filledBelow.empty()) {
            for (int x : {20, 80, 140, 200})
                EXPECT_EQ(PixelText(image, x, 250), kWhite) << "below, x " << x;
        }
    }
}

TEST(RenderPlot, TallPlotIsDrawnInStripsThatJoin)
{
    // 500 m at Scale 1: 62,500 pixels of track, two strips.
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 1);
    // Blue tells the curve from the red frame, as both are followed across the join below.
    Plain(plot.Tracks[0].Curves[0], "rgb(0,0,255)");
    const PlotImage image = RenderForTest(SteadyGr(), plot);
    ASSERT_TRUE(image.IsOk());
    ASSERT_EQ(image.Strips().size(), 2u);
    EXPECT_EQ(image.StripTop(1), kMaxSurfaceSide);
    // Three rows on each side of the join: rows 0 to 2 come from the first strip and 3 to 5 from
    // the second. SubImage gives just these rows, without composing the full picture of more than
    // 62,500 rows.
    const wxImage border = image.SubImage(wxRect(0, kMaxSurfaceSide - 3, image.GetWidth(), 6));
    ASSERT_TRUE(border.IsOk());
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(PixelText(border, 10, y), kRed) << "left frame, row " << y;
        EXPECT_EQ(PixelText(border, 110, y), kBlue) << "curve, row " << y;
        EXPECT_EQ(PixelText(border, 60, y), kWhite) << "row " << y;
    }
    const wxImage bottom = image.SubImage(wxRect(0, 50 + 62500, image.GetWidth(), 1));
    EXPECT_EQ(PixelText(bottom, 60, 0), kRed) << "the frame's bottom edge in the second strip";
}

TEST(RenderPlot, ProgressHearsEachStripAndCanStopTheDrawing)
{
    // Two strips: fractions before each and 1 at the end.
    const LasData dataset = SteadyGr();
    const BoundPlot bound = BindPlot(dataset, MakeTemplate({"GR"}, 10, 50, 200, 1), {});
    // A double on purpose: with an integer height, kMaxSurfaceSide / height would be cut to 0 and
    // the expected list below would be wrong.
    const double height = bound.binding.imageHeight;
    std::vector<double> heard;
    EXPECT_TRUE(RenderPlot(bound, {}, [&](double fraction) {
                    heard.push_back(fraction);
                    return true;
                }).IsOk());
    // The comparison is exact, so the expected middle fraction is written as the same quotient.
    // The outer parentheses stop the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(heard, (std::vector<double>{0, kMaxSurfaceSide / height, 1}));

    // The callback returns false on call number stopAt, counted from 0, and the count must then
    // stay at stopAt + 1. With stopAt 2 it refuses the closing report of 1: both strips are
    // already drawn, yet the result must still not be OK.
    for (std::size_t stopAt = 0; stopAt < 3; ++stopAt) {
        std::size_t calls = 0;
        EXPECT_FALSE(RenderPlot(bound, {}, [&](double) { return calls++ != stopAt; }).IsOk()) << stopAt;
        EXPECT_EQ(calls, stopAt + 1) << "nothing is drawn after a stop";
    }
}

TEST(RenderPlot, DepthGridsFollowTheirAnchor)
{
    // Macro depths are multiples of their step, while micro depths go by 20 from the track's top
    // taken down to a ten: 1000, 1040 and 1010. So a top at 1013 expects 1030, 1070 and 1090 but
    // not 1040. Where both grids fall on one depth, such as 1100 in the first case, the macro
    // colour must win.
    struct Case {
        double first, last, macro;
        std::vector<double> macroDepths, microDepths, clearDepths;
    };
    const Case cases[] = {
        // Lines on the track's top and bottom edges (1500 and 1040 below)
        // lie under the red frame, drawn last.
        {1000, 1500, 100, {1100, 1200, 1300, 1400}, {1020, 1040, 1080, 1120, 1480}, {1010, 1050, 1490}},
        {1040, 1540, 50, {1050, 1100, 1150}, {1060, 1080, 1120}, {1070, 1090}},
        {1013, 1513, 50, {1050, 1100}, {1030, 1070, 1090}, {1020, 1040, 1060}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.first);
        // The extra one is for the last depth: 1000 to 1500 by the metre is 501 samples. GR is 0
        // throughout, which leaves the curve at x 10, far from the probed column 100.
        const int rows = int(c.last - c.first) + 1;
        const LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(c.first, 1, rows)}, {"GR", std::vector<double>(rows, 0)}});
        // Scale 125: a metre a pixel, depth d at y = 50 + d - first.
        PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 125);
        TemplateCurve& curve = Plain(plot.Tracks[0].Curves[0], "rgb(255,0,0)");
        curve.GridY.MacroShown = curve.GridY.MicroShown = true;
        curve.GridY.MacroStep = c.macro;
        curve.GridY.MicroStep = 20;
        curve.GridY.MacroLineColor = "rgb(0,0,255)";
        curve.GridY.MicroLineColor = "rgb(0,255,0)";
        const wxImage image = RenderForTest(dataset, plot).Compose();
        const auto row = [&](double depth) { return int(50 + depth - c.first); };
        for (double d : c.macroDepths)
            EXPECT_EQ(PixelText(image, 100, row(d)), kBlue) << "macro " << d;
        for (double d : c.microDepths)
            EXPECT_EQ(PixelText(image, 100, row(d)), kGreen) << "micro " << d;
        for (double d : c.clearDepths)
            EXPECT_EQ(PixelText(image, 100, row(d)), kWhite) << "none at " << d;
        EXPECT_EQ(PixelText(image, 100, row(c.first)), kRed) << "the frame over the grid";
        EXPECT_EQ(PixelText(image, 100, row(c.last)), kRed) << "the frame over the grid";
    }
}

namespace {

// The same scene with every curve line and area drawn through all of its
// samples instead of the reduced ones (one curve, one area from the left
// edge to it, no nulls).
PlotScene UnreducedScene(const LasData& dataset, const PlotTemplate& plot, const PlotBinding& binding,
                         PlotScene scene)
{
    // Uses the first track and its first curve, so the plot must have at least one of each. The
    // axes come from the same binding as the reduced scene; otherwise the two drawings would
    // differ by position and not just by their number of points.
    const DrawnTrack track = DrawnTracks(plot, binding).front();
    const AxisMap toX = ValueAxis(track, track.Curves()[0]);
    const AxisMap toY = DepthAxis(track);
    const std::vector<double>& depths = dataset.GetColumns()[0].values;
    const std::vector<double>& values = dataset.GetColumns()[1].values;
    PlotPath line, ring;
    // The line takes each sample in depth order, and the ring at the same time goes down the
    // track's left edge at the same depths.
    for (std::size_t k = 0; k < depths.size(); ++k) {
        line.points.push_back({toX(values[k]), toY(depths[k])});
        ring.points.push_back({track.left, toY(depths[k])});
    }
    // Appended backwards so that the outline closes without crossing itself: for three samples it
    // runs L0, L1, L2 down the edge, then P2, P1, P0 up the curve. In forward order the outline
    // would jump from the bottom of the edge to the top of the curve.
    ring.points.insert(ring.points.end(), line.points.rbegin(), line.points.rend());
    // One entry equal to the number of points makes the list a single unbroken run: 25,000 for the
    // line and 50,000 for the ring in the test below.
    line.ends = {line.points.size()};
    ring.ends = {ring.points.size()};
    // Replaces the path of every polyline and fill but leaves their pens, colours and order, so
    // the points are the one difference between the scenes. A second curve or area would wrongly
    // get the first one's shape. The scene is a by-value parameter, so the caller's reduced one is
    // untouched.
    for (SceneItem& item : scene.items) {
        if (auto* polyline = std::get_if<ScenePolyline>(&item.primitive))
            polyline->path = line;
        if (auto* fill = std::get_if<SceneFill>(&item.primitive))
            fill->path = ring;
    }
    return scene;
}

} // namespace

TEST(RenderPlot, ReducedLineAndAreaInkTheSamePixelsAsAllTheirSamples)
{
    // 25,000 samples of a fast zigzag over 250 pixel rows: a hundred a row.
    const int count = 25000;
    // The values stay within 75 - 65 = 10 and 75 + 65 = 140, inside the scale of 0 to 150. The
    // fast sine turns about every four samples and the slow one takes some 3,000 samples, or 30
    // rows, so the zigzag's envelope changes from row to row.
    std::vector<double> gr(count);
    for (int i = 0; i < count; ++i)
        gr[i] = 75 + 40 * std::sin(i * 0.0021) + 25 * std::sin(i * 1.7);
    const LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 0.02, count)}, {"GR", gr}});
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 250);
    Plain(plot.Tracks[0].Curves[0], "rgb(0,0,255)");
    plot.Tracks[0].Areas.push_back({"$LEFT_BORDER", "GR", "rgb(255,255,0)"});

    const PlotBinding binding = BindPlotData(dataset, plot, {});
    ASSERT_TRUE(binding.ready);
    const PlotScene reducedScene = BuildPlotScene(dataset, plot, binding, {});
    // Guards the test itself: without a real reduction, to under 5,000 points here, both pictures
    // would come from nearly the same path and their agreement would prove nothing.
    std::size_t reducedPoints = 0;
    for (const SceneItem& item : reducedScene.items)
        if (const auto* polyline = std::get_if<ScenePolyline>(&item.primitive))
            reducedPoints = polyline->path.points.size();
    EXPECT_LT(reducedPoints, std::size_t(count / 5)) << "the line is reduced";

    const wxImage reduced = RenderPlot(reducedScene, binding.imageWidth, binding.imageHeight).Compose();
    const wxImage full =
        RenderPlot(UnreducedScene(dataset, plot, binding, reducedScene), binding.imageWidth, binding.imageHeight).Compose();
    ASSERT_TRUE(reduced.IsOk() && full.IsOk());
    // Must hold before the loops, since both buffers are indexed with the width of the full
    // picture.
    ASSERT_EQ(reduced.GetSize(), full.GetSize());
    // Antialiased edges may shade a little differently; no pixel that either
    // drawing inks clearly is left white, or a different colour, by the other.
    int inked = 0, different = 0;
    for (int y = 0; y < full.GetHeight(); ++y) {
        for (int x = 0; x < full.GetWidth(); ++x) {
            // The largest difference over red, green and blue decides, not their sum. White
            // against blue differs by 255 in red, and white against yellow by 255 in blue, so lost
            // ink is far past the threshold of 96.
            int largest = 0;
            for (int c = 0; c < 3; ++c) {
                const int a = full.GetData()[(y * full.GetWidth() + x) * 3 + c];
                const int b = reduced.GetData()[(y * full.GetWidth() + x) * 3 + c];
                largest = std::max(largest, std::abs(a - b));
            }
            inked += PixelText(full, x, y) != kWhite;
            different += largest > 96;
        }
    }
    // The track is 200 x 250 pixels, 50,000 in all; asking for more than 4,000 inked ones keeps
    // two blank pictures from passing as equal.
    EXPECT_GT(inked, 200 * 20) << "the fill and the line cover much of the track";
    EXPECT_EQ(different, 0);
}

TEST(RenderPlot, LogarithmicGridLinesFallOnTheirDecadesAndDigits)
{
    // 0.2 to 2000 over 200 pixels from x 10: 50 pixels a decade, v at
    // 10 + 50 * log10(v / 0.2).
    LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 10, 51)}, {"ILD", std::vector<double>(51, 0.2)}});
    PlotTemplate plot = MakeTemplate({"ILD"}, 10, 50, 200, 250);
    TemplateCurve& curve = Plain(plot.Tracks[0].Curves[0], "rgb(255,0,0)");
    curve.Logaritmic = true;
    // The minimum has to be above zero, as the logarithm of 0 is not finite. The curve's value is
    // this same 0.2, which keeps it on the left edge and off the grid lines.
    curve.ScaleXMin = 0.2;
    curve.ScaleXMax = 2000;
    curve.GridX.MicroShown = curve.GridX.MacroShown = true;
    curve.GridX.MicroLineType = curve.GridX.MacroLineType = kLineSolid;
    curve.GridX.MicroLineColor = "rgb(0,255,0)";
    curve.GridX.MacroLineColor = "rgb(0,0,255)";
    const wxImage image = RenderForTest(dataset, plot).Compose();
    // A line at a fractional x shades two columns; the nearer one mostly.
    const auto x = [](double v) { return int(std::lround(10 + 50 * std::log10(v / 0.2))); };
    // Names the colour of a partly covered pixel. Blue at coverage c over white has red and green
    // at 255 * (1 - c), so the bound of 128 asks for just over half coverage. Pure white is
    // required for "white", so even a faint shade counts as ink.
    const auto shade = [&](int at) {
        const int r = image.GetRed(at, 170), g = image.GetGreen(at, 170), b = image.GetBlue(at, 170);
        return r == 255 && g == 255 && b == 255 ? "white"
               : b > 200 && r < 128 && g < 128 ? "blue"
               : g > 200 && r < 128 && b < 128 ? "green"
                                                : "other";
    };
    // By the formula, 1 is at 10 + 50 * log10(5) = 44.95, so column 45, and each further decade
    // adds 50: 95, 145, 195.
    for (double v : {1.0, 10.0, 100.0, 1000.0})
        EXPECT_STREQ(shade(x(v)), "blue") << "decade " << v;
    for (double v : {0.3, 0.5, 0.9, 2.0, 3.0, 5.0, 9.0, 20.0, 50.0, 90.0, 200.0, 500.0, 900.0})
        EXPECT_STREQ(shade(x(v)), "green") << "digit " << v;
    // None between 0.2 and 0.3, between 1 and 2, or at 2000 (the frame is red there).
    for (int free : {x(0.2) + 4, x(1.0) + 5, x(1.0) + 10})
        EXPECT_STREQ(shade(free), "white") << "x " << free;
    EXPECT_EQ(PixelText(image, 210, 170), kRed);
}

TEST(RenderPlot, ALongSolidLineStrokedInPiecesLooksAsOneStroke)
{
    // 4,500 points zigzagging down two rows a point: the painter strokes
    // them in pieces, and a segment lost where two meet would leave a gap.
    const int count = 4500, width = 200, height = 2 * count + 20;
    PlotPath zigzag;
    // x stays between 30 and 170 and y ends at 10 + 2 * 4499 = 9008, inside the 200 x 9020
    // picture, so no piece of the line is clipped away.
    for (int i = 0; i < count; ++i)
        zigzag.points.push_back({100 + 40 * std::sin(i * 0.9) + 30 * std::sin(i * 0.01), 10 + 2.0 * i});
    zigzag.ends = {zigzag.points.size()};
    const PlotPen pen{"rgb(0,0,255)", 1, kLineSolid};
    PlotScene scene;
    scene.items.push_back({ScenePolyline{pen, zigzag}});
    const wxImage pieces = RenderPlot(scene, width, height).Compose();

    // The reference picture: the same points, colour, width and line type put in one path and
    // stroked with a single call on a canvas of the same size.
    ImageCanvas canvas(width, height);
    ASSERT_TRUE(canvas.IsOk());
    canvas.Context().SetPen(wxPen(*wxBLUE, 1, PenStyleFromLineType(kLineSolid)));
    wxGraphicsPath whole = canvas.Context().CreatePath();
    whole.MoveToPoint(zigzag.points[0].x, zigzag.points[0].y);
    for (const PlotPoint& p : zigzag.points)
        whole.AddLineToPoint(p.x, p.y);
    canvas.Context().StrokePath(whole);
    // Finish comes after the stroke and gives the picture that is compared below.
    const wxImage once = canvas.Finish();

    ASSERT_TRUE(pieces.IsOk() && once.IsOk());
    int inked = 0, different = 0;
    // Goes over bytes, not pixels: a solid blue pixel on white differs in red and green and so
    // counts twice. The floor of count * 20, 90,000 bytes, makes sure that the reference is not
    // blank.
    for (int i = 0; i < width * height * 3; ++i) {
        inked += once.GetData()[i] != 255;
        different += std::abs(int(once.GetData()[i]) - int(pieces.GetData()[i])) > 96;
    }
    EXPECT_GT(inked, count * 20);
    EXPECT_EQ(different, 0) << "the pieces join without a gap or a blot";
}

namespace {

// The bound of 230 passes over the faintest antialiased edges: (240,240,240) is not ink, while
// pure red is, as its green is 0. The position must lie inside the image.
bool IsInk(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 230 || image.GetGreen(x, y) < 230 || image.GetBlue(x, y) < 230;
}

} // namespace

TEST(RenderPlot, GridLinesLieUnderTheCurvesAndOverTheFills)
{
    // GR 75 on 0..150 across 150 pixels: a vertical blue line at x 85; a
    // green depth line at 1200 m (y 150) crosses it and the yellow fill.
    LasData dataset = MakeDataset("", {{"DEPT", Depths(1000, 10, 51)}, {"GR", std::vector<double>(51, 75)}});
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 150, 250);
    TemplateCurve& curve = Plain(plot.Tracks[0].Curves[0], "rgb(0,0,255)");
    // Three pixels of width cover x 84 to 86, so the probe at 85 reads the pure curve colour and
    // not a blend with the grid line beneath.
    curve.LineWidth = 3;
    curve.GridY.MacroShown = true;
    // Lines every 100 m are 50 pixels apart, which puts 1200 m at y 150; the fill is probed at y
    // 140, 1180 m, where no line runs.
    curve.GridY.MacroStep = 100;
    curve.GridY.MacroLineColor = "rgb(0,255,0)";
    curve.GridY.MacroLabelShown = false;
    plot.Tracks[0].Areas.push_back({"$LEFT_BORDER", "GR", "rgb(255,255,0)"});
    const wxImage image = RenderForTest(dataset, plot).Compose();
    EXPECT_EQ(PixelText(image, 85, 150), kBlue) << "the curve at the crossing";
    EXPECT_EQ(PixelText(image, 40, 150), kGreen) << "the grid line across the fill";
    EXPECT_EQ(PixelText(image, 40, 140), "rgb(255,255,0)") << "the fill";
    EXPECT_EQ(PixelText(image, 120, 150), kGreen) << "the grid line right of the curve";
}

TEST(RenderPlot, HeaderTextsStayInsideTheirOwnTracks)
{
    // The default template's neighbours: ILM's 2000 ends where NPHI's 0.45
    // starts; and a name far too long for its narrow track.
    LasData dataset = MakeDataset("", {{"DEPT", Depths(1000, 10, 51)},
                                   {"ILM", std::vector<double>(51, 20)},
                                   {"NPHI", std::vector<double>(51, 0.2)},
                                   {"AVERYLONGCURVENAMEINDEED", std::vector<double>(51, 0.2)}});
    PlotTemplate plot = MakeTemplate({"ILM"}, 10, 100, 200, 250);
    // The scale is set through this reference before the push_back below, which may move the
    // tracks in memory; do not use it after that.
    TemplateCurve& ilm = Plain(plot.Tracks[0].Curves[0], "rgb(255,0,0)");
    ilm.ScaleXMin = 0.2;
    ilm.ScaleXMax = 2000;
    // Left at 210, which is the first track's right edge (10 + 200), so the end label of one scale
    // and the start label of the next meet there.
    plot.Tracks.push_back(MakeTemplate({"NPHI"}, 210, 100, 200, 250).Tracks[0]);
    TemplateCurve& nphi = Plain(plot.Tracks[1].Curves[0], "rgb(0,0,255)");
    // The minimum is above the maximum: this scale falls from left to right, so 0.45 is the text
    // at the track's left edge.
    nphi.ScaleXMin = 0.45;
    nphi.ScaleXMax = -0.15;
    plot.Tracks.push_back(MakeTemplate({"AVERYLONGCURVENAMEINDEED"}, 410, 100, 60, 250).Tracks[0]);
    Plain(plot.Tracks[2].Curves[0], "rgb(0,128,0)");
    const wxImage image = RenderForTest(dataset, plot).Compose();
    // The texts stand on the header line at y 80; look above it.
    int rightmostRed = -1, leftmostBlue = image.GetWidth(), inkOutsideNarrow = 0, inkInNarrow = 0;
    // Stops at row 78, short of the header lines at y 80, which run in the same colours and would
    // be taken for text.
    for (int y = 50; y < 79; ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!IsInk(image, x, y))
                continue;
            // The strongest channel tells whose text a pixel belongs to. That also works on soft
            // edges, where red over white, say (255,100,100), is still mostly red; a grey with
            // equal channels is counted for no track.
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            if (r > b && r > g)
                rightmostRed = std::max(rightmostRed, x);
            else if (b > r && b > g)
                leftmostBlue = std::min(leftmostBlue, x);
            else if (g > r && g > b)
                (x >= 410 && x <= 470 ? inkInNarrow : inkOutsideNarrow) += 1;
        }
    }
    EXPECT_LT(rightmostRed, 210);
    EXPECT_GT(leftmostBlue, 210);
    // A difference of 3 leaves two blank columns between the texts: with the last red at 208, the
    // first blue may be at 211.
    EXPECT_GE(leftmostBlue - rightmostRed, 3) << "no inked pixel within 2 pixels of the other track's";
    EXPECT_GT(inkInNarrow, 0);
    EXPECT_EQ(inkOutsideNarrow, 0);
}

TEST(RenderPlot, AreaOfACurveMissingFromTheDatasetIsNotPainted)
{
    PlotTemplate plot = MakeTemplate({"GR", "PR"}, 10, 50, 200, 250);
    Plain(plot.Tracks[0].Curves[0]);
    Plain(plot.Tracks[0].Curves[1]);
    // PR is in the template but has no data. One area has it as the right boundary and the other
    // as the left, and neither may fall back to a track edge, unlike the unknown name "a" in the
    // areas test.
    plot.Tracks[0].Areas.push_back({"$LEFT_BORDER", "PR", "rgb(0,255,0)"});
    plot.Tracks[0].Areas.push_back({"PR", "GR", "rgb(0,255,0)"});
    Recorder recorder;
    const wxImage image = RenderForTest(SteadyGr(), plot, &recorder).Compose();
    // The columns lie on both sides of GR at x 110 and the rows span the track from y 50 to 300,
    // so a fill towards either edge would be hit.
    for (int x : {20, 60, 100, 130, 200})
        for (int y : {60, 170, 290})
            EXPECT_EQ(PixelText(image, x, y), kWhite) << x << "," << y;
    // Stops the test before told[0] is read from an empty list.
    ASSERT_FALSE(recorder.told.empty());
    EXPECT_EQ(recorder.told[0].first, "The following curves are not exist in log dataset: \n- PR\n");
}
