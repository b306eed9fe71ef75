/*
 * Checks the arithmetic that turns depths and values into pixels on a drawn track: value and depth
 * grid lines, the choice of depth labels, clipping to a box, thinning samples by quarter rows, and
 * the paths of curves and filled areas. The helpers build a DrawnTrack directly, without a
 * binding, and many expected numbers follow from its default of 300 x 250 pixels at 10, 100 over
 * depths 1000 to 1500. A DrawnTrack points at its TemplateTrack, so a test can change the style
 * later and the next call sees it, but the list of columns has to be kept in step by hand.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "common/function.h"
#include "plot/plot_geometry.h"
#include "plot_core_test_util.h"

namespace {

// Lives for the whole run, because a track made with the default argument keeps its address; a
// temporary would leave that pointer dangling.
const TemplateTrack kNoCurves;

// A track at x 10, y 100, 300 wide and 250 tall over depths 1000 to 1500,
// drawing the curves of `style` (which must outlive it), none found yet.
DrawnTrack Track(const TemplateTrack& style = kNoCurves)
{
    DrawnTrack track;
    track.track = &style;
    // One entry for each curve, at the same index. A test that adds or removes curves later has to
    // change the columns too.
    track.columns.resize(style.Curves.size());
    track.left = 10;
    track.top = 100;
    track.width = 300;
    track.height = 250;
    track.depthTop = 1000;
    track.depthBottom = 1500;
    return track;
}

// Sets only the scale; both grids keep their defaults until a test changes them.
TemplateCurve Curve(double min, double max, bool logarithmic = false, bool reverse = false)
{
    TemplateCurve curve;
    curve.ScaleXMin = min;
    curve.ScaleXMax = max;
    curve.Logaritmic = logarithmic;
    curve.Reverse = reverse;
    return curve;
}

std::vector<double> Xs(const DrawnTrack& track, const TemplateCurve& curve, const std::vector<double>& values)
{
    std::vector<double> xs;
    for (double v : values)
        xs.push_back(ValueGridX(track, curve, v));
    return xs;
}

// The tolerance is 1e-9 for numbers up to 1 and relative above that, so 1000 may be off by 1e-6. A
// wrong count ends only this helper and not the test that called it, because the assertion returns
// from the function it stands in.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::max(1.0, std::abs(expected[i]))) << "at " << i;
}

std::vector<double> DepthsOf(const std::vector<DepthGridLine>& lines)
{
    std::vector<double> depths;
    for (const DepthGridLine& line : lines)
        depths.push_back(line.depth);
    return depths;
}

// ends holds for each run the index one past its last point. With ends 2 and 4, run 0 is points 0
// and 1, and run 1 is points 2 and 3.
std::vector<PlotPoint> SubPath(const PlotPath& path, std::size_t k)
{
    const std::size_t begin = k == 0 ? 0 : path.ends[k - 1];
    return {path.points.begin() + begin, path.points.begin() + path.ends[k]};
}

} // namespace

// The second argument picks the micro grid when true and the macro grid when false. Lines on the
// ends of the scale are left out, so 0 to 150 by 50 gives just 50 and 100. Over 300 pixels these
// lie at 10 + 100 and 10 + 200; reversed, 50 moves to 310 - 100 = 210.
TEST(ValueGridValues, LinearLogarithmicAndReversed)
{
    const DrawnTrack track = Track();
    TemplateCurve linear = Curve(0, 150);
    linear.GridX.MacroStep = 50;
    linear.GridX.MicroStep = 0;
    EXPECT_EQ(ValueGridValues(linear, false, 300), (std::vector<double>{50, 100}));
    EXPECT_TRUE(ValueGridValues(linear, true, 300).empty()); // a step of 0 draws nothing
    ExpectNear(Xs(track, linear, {50, 100}), {110, 210});
    TemplateCurve reversed = linear;
    reversed.Reverse = true;
    ExpectNear(Xs(track, reversed, {50}), {10 + 300 * 2.0 / 3});

    // On this logarithmic scale the micro grid has a line at each whole multiple of a power of ten
    // and the macro grid one at each power of ten, both strictly between 0.2 and 2000.
    const TemplateCurve log = Curve(0.2, 2000, true);
    ExpectNear(ValueGridValues(log, true, 300), {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                                 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600,
                                                 700, 800, 900, 1000});
    EXPECT_EQ(ValueGridValues(log, false, 300), (std::vector<double>{1, 10, 100, 1000}));
    // Decade lines fall a quarter of the width apart: 0.2 to 2000 is four decades.
    ExpectNear(Xs(track, log, {1, 10, 100, 1000}),
               {10 + 75 * std::log10(5.0), 85 + 75 * std::log10(5.0), 160 + 75 * std::log10(5.0),
                235 + 75 * std::log10(5.0)});
    // Zero has no logarithm, so a logarithmic scale that starts there gets no lines.
    EXPECT_TRUE(ValueGridValues(Curve(0, 2000, true), true, 300).empty());
}

// A plain loop that keeps adding the step would run endlessly or far too long on scales like
// these. Near 1e20 neighbouring doubles are 16384 apart, so adding 1 changes nothing, and 5e-324
// to 1e300 spans more than 620 decades. The result must stay near one line a pixel, at most 304 on
// 300 pixels, rise strictly and stay below the maximum.
TEST(ValueGridValues, PathologicalStepsEndWithinTheTrackWidth)
{
    const struct {
        const char* name;
        TemplateCurve curve;
        double step;
    } cases[] = {
        {"tiny step", Curve(0, 150), 1e-300},
        {"step lost at 1e20", Curve(1e20, 2e20), 1},
        {"fine step", Curve(0, 150), 0.01},
        {"log up to 1e25", Curve(1, 1e25, true), 1},
        {"log from a denormal", Curve(5e-324, 1e300, true), 1},
    };
    for (const auto& c : cases) {
        TemplateCurve curve = c.curve;
        curve.GridX.MicroStep = curve.GridX.MacroStep = c.step;
        for (bool micro : {true, false}) {
            const std::vector<double> values = ValueGridValues(curve, micro, 300);
            EXPECT_LE(values.size(), 304u) << c.name;
            for (std::size_t i = 0; i < values.size(); ++i) {
                EXPECT_LT(values[i], curve.ScaleXMax) << c.name;
                if (i > 0) {
                    EXPECT_GT(values[i], values[i - 1]) << c.name;
                }
            }
        }
    }
    // A grid finer than a pixel keeps one line a pixel: 0.01 across 300 pixels
    // for 150 units is a line every 0.02 pixels.
    TemplateCurve fine = Curve(0, 150);
    fine.GridX.MacroStep = 0.01;
    const std::vector<double> values = ValueGridValues(fine, false, 300);
    // The last line must be near the right end: stopping as soon as enough lines are collected
    // would crowd them at the left. Half a unit is a pixel here, so about every 50th step stays,
    // some 300 lines.
    EXPECT_NEAR(values.back(), 150, 1);
    EXPECT_GE(values.size(), 290u);
}

// 1040 / 50 is 20.8, which rounds to 21 and gives 1050; 1013 / 50 is 20.26, which rounds to 20 and
// gives 1000. The anchor can therefore lie on either side of the top. In the last check it goes
// one step back, from 1040 to 1039.5.
TEST(DepthGridAnchor, RoundsTheQuotientAndLowersPastTheTop)
{
    EXPECT_EQ(DepthGridAnchor(1040, 50), 1050);
    EXPECT_EQ(DepthGridAnchor(1013, 50), 1000);
    EXPECT_EQ(DepthGridAnchor(1000, 100), 1000);
    EXPECT_EQ(DepthGridAnchor(1040, 0.5), 1039.5); // the quotient 2080 is above 1040
}

// Macro lines stop short of the bottom, so 1500 appears only as a micro line. A micro line that
// would fall on a macro line is left out: in the first row 1100 is missing between 1080 and 1120,
// in the third 1050 between 1030 and 1070. The third row's anchor 1000 is above its top 1013, so
// its first macro line is 1050.
TEST(DepthGridLines, MacroAndMicroDepths)
{
    const struct {
        const char* name;
        double top, macro, micro;
        std::vector<double> macroDepths, microStart;
        double lastMicro;
    } cases[] = {
        {"macro 100 micro 20", 1000, 100, 20, {1000, 1100, 1200, 1300, 1400},
         {1020, 1040, 1060, 1080, 1120, 1140, 1160, 1180, 1220}, 1500},
        {"anchor 1050", 1040, 50, 20, {1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450},
         {1040, 1060, 1080, 1120, 1140, 1160, 1180, 1220}, 1500},
        {"anchor 1000", 1013, 50, 20, {1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450},
         {1030, 1070, 1090, 1110, 1130, 1170, 1190, 1210}, 1490},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnTrack track = Track();
        track.depthTop = c.top;
        TemplateCurve curve = Curve(0, 150);
        curve.GridY.MacroStep = c.macro;
        curve.GridY.MicroStep = c.micro;
        curve.GridY.MicroShown = true;
        const DepthGrid grid = DepthGridLines(track, curve);
        EXPECT_EQ(DepthsOf(grid.macro), c.macroDepths);
        const std::vector<double> micro = DepthsOf(grid.micro);
        // Checked first, because the slice below would otherwise run past the end.
        ASSERT_GE(micro.size(), c.microStart.size());
        EXPECT_EQ(std::vector<double>(micro.begin(), micro.begin() + c.microStart.size()), c.microStart);
        EXPECT_EQ(micro.back(), c.lastMicro);
        // A line's y is the depth's share of the range times the height: in the first row 1100 is
        // a fifth of the way down, at 100 + 50 = 150.
        for (const DepthGridLine& line : grid.macro)
            EXPECT_DOUBLE_EQ(line.y, 100 + (line.depth - c.top) / (1500 - c.top) * 250);
    }
}

// One curve is changed step by step, so each block starts from the settings the block before it
// left.
TEST(DepthGridLines, EdgeCasesEndAndHideWhatTheyMust)
{
    const DrawnTrack track = Track();
    TemplateCurve curve = Curve(0, 150);
    curve.GridY.MicroShown = true;
    curve.GridY.MacroStep = 0; // a shown macro grid of step 0 hides the whole depth grid
    EXPECT_TRUE(DepthGridLines(track, curve).macro.empty() && DepthGridLines(track, curve).micro.empty());

    curve.GridY.MacroShown = false; // without macro depths, micro lines fall on every step
    curve.GridY.MacroStep = 100;
    curve.GridY.MicroStep = 20;
    // With no macro lines to skip, both ends and the steps between them count: 500 / 20 + 1.
    EXPECT_EQ(DepthsOf(DepthGridLines(track, curve).micro).size(), 26u); // 1000 to 1500 by 20

    curve.GridY.MacroShown = true; // a huge macro step before a fine micro step ends at once
    curve.GridY.MacroStep = 1e9;
    curve.GridY.MicroStep = 0.1;
    const DepthGrid far = DepthGridLines(track, curve);
    EXPECT_TRUE(far.macro.empty());
    // A step of 0.1 is a twentieth of a pixel, about 5000 lines if none were dropped. One line a
    // pixel over 250 rows leaves about 251, and as a pixel is 2 depth units, the last line may be
    // that far from the bottom.
    EXPECT_LE(far.micro.size(), 254u);
    EXPECT_GE(far.micro.front().depth, 1000);
    EXPECT_NEAR(far.micro.back().depth, 1500, 2.1);

    curve.GridY.MacroStep = 1e-300; // a step lost in the depth's last digit
    curve.GridY.MicroStep = 1e-300;
    const DepthGrid lost = DepthGridLines(track, curve);
    // Twice the bound of a single grid, 254 each for macro and micro.
    EXPECT_LE(lost.macro.size() + lost.micro.size(), 508u);

    DrawnTrack flat = track; // a zero-height depth range: only a micro depth at the top
    flat.height = 0;
    // Top and bottom are equal, so a depth's share of the range would be 0 / 0. The micro depth
    // 1040 is a multiple of 20 and sits on the top edge; the macro anchor 1050 is already past the
    // bottom.
    flat.depthTop = flat.depthBottom = 1040;
    curve.GridY.MacroStep = 50;
    curve.GridY.MicroStep = 20;
    const DepthGrid zero = DepthGridLines(flat, curve);
    EXPECT_TRUE(zero.macro.empty());
    EXPECT_EQ(zero.micro, (std::vector<DepthGridLine>{{1040, 100}}));
}

TEST(DepthGridLines, LinesThinnedToAPixelApartFallOnRoundDepths)
{
    // A step of 0.1 is 0.05 rows: every 20th line, the multiples of 2.
    for (const double top : {1000.0, 1001.3}) {
        SCOPED_TRACE(top);
        DrawnTrack track = Track();
        track.depthTop = top;
        TemplateCurve curve = Curve(0, 150);
        curve.GridY.MacroStep = 0.1;
        // The window's top is a pixel row: 230 is depth 1260 on the track that starts at 1000.
        // Both windows must keep multiples of 2, or a part drawn by itself would show other lines
        // than the whole track does.
        for (const double windowTop : {-1e9, 230.0}) { // the whole track, and a part further down
            const std::vector<double> depths = DepthsOf(DepthGridLines(track, curve, windowTop).macro);
            ASSERT_GE(depths.size(), 3u);
            // The remainder is the signed distance to the nearest multiple of 2, so depths a hair
            // above or below one both pass. A tolerance is needed because 0.1 has no exact double.
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(std::remainder(depths[k], 2.0), 0, 1e-6) << depths[k];
            EXPECT_NEAR(depths[1] - depths[0], 2.0, 1e-6);
        }
    }
}

TEST(LabelledDepthLines, ThinToRoundDepthsWhereLabelsWouldOverlap)
{
    // 250 rows over 500 depth units: a step of 10 is 5 rows.
    const DrawnTrack track = Track();
    // Builds grid lines by hand, placing them by the track's half pixel a depth unit.
    const auto linesFrom = [&](double first, double step) {
        std::vector<DepthGridLine> lines;
        for (double depth = first; depth <= 1500; depth += step)
            lines.push_back({depth, 100 + (depth - 1000) / 2});
        return lines;
    };
    const auto depths = [](const std::vector<DepthGridLine>& lines) {
        std::vector<double> out;
        for (const DepthGridLine& line : lines)
            out.push_back(line.depth);
        return out;
    };
    // step is the grid's own step, and lineStep the distance between the lines handed in, which is
    // larger when the grid has already been thinned.
    struct Case {
        double step, lineStep, first, labelRows;
        std::vector<double> firstKept;
    } cases[] = {
        {10, 10, 1000, 5, {1000, 1010, 1020}},  // far enough apart: all
        {10, 10, 1000, 16, {1000, 1050, 1100}}, // 16 rows: every 5th line, on depths of 50
        {10, 10, 1230, 16, {1250, 1300, 1350}}, // a part further down: the same lines
        {10, 10, 1000, 30, {1000, 1100, 1200}}, // 30 rows: every 10th
        {4, 4, 1000, 5, {1000, 1020, 1040}},    // 2 rows apart: every 5th, on depths of 20
        {1, 2, 1000, 16, {1000, 1050, 1100}},   // half a row apart, the grid showing every 2nd
    };
    // At 5 rows a line, a label of 16 rows would fit on every 4th line, but every 5th is taken so
    // that labels fall on multiples of 50. For 30 rows every 6th would do, and every 10th is
    // taken. The choice goes by round depths and not by position in the list, so lines starting at
    // 1230 are labelled at 1250, 1300 and 1350.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labelRows);
        const std::vector<double> kept =
            depths(LabelledDepthLines(track, c.step, linesFrom(c.first, c.lineStep), c.labelRows));
        ASSERT_GE(kept.size(), 3u);
        EXPECT_EQ(std::vector<double>(kept.begin(), kept.begin() + 3), c.firstKept);
        for (std::size_t k = 1; k < kept.size(); ++k)
            EXPECT_GE((kept[k] - kept[k - 1]) / 2, c.labelRows); // rows apart
    }
    // A step lost in the depth's last digit: no label, and an answer.
    EXPECT_TRUE(LabelledDepthLines(track, 1e-300, linesFrom(1000, 10), 16).empty());
}

TEST(ClipToBox, KeepsWhatIsInsideAndRunsTheRestAlongTheEdges)
{
    const PlotBox box{0, 0, 100, 100};
    // A spike far to the left: the segments keep their slopes up to the box.
    const std::vector<PlotPoint> spike = {{50, 10}, {-2e7, 20}, {50, 30}};
    // The last argument says whether the path is closed. Left open, the spike becomes four points:
    // the far one gives way to the place where the line leaves the box and the place where it
    // comes back, both at x 0.
    const std::vector<PlotPoint> clipped = ClipToBox(spike, box, false);
    ASSERT_EQ(clipped.size(), 4u);
    EXPECT_EQ(clipped[0], (PlotPoint{50, 10}));
    EXPECT_EQ(clipped[1].x, 0);
    // The first segment reaches x 0 after 50 of its 2e7 + 50 pixels across, so y has moved by only
    // that share of 10. Simply moving the far point to the edge would put it at y 20 and bend the
    // line.
    EXPECT_NEAR(clipped[1].y, 10 + 10 * 50 / (2e7 + 50), 1e-12);
    EXPECT_EQ(clipped[2].x, 0);
    EXPECT_EQ(clipped[3], (PlotPoint{50, 30}));
    // A closed square larger than the box becomes the box.
    const std::vector<PlotPoint> square = {{-1e9, -1e9}, {1e9, -1e9}, {1e9, 1e9}, {-1e9, 1e9}};
    for (const PlotPoint& p : ClipToBox(square, box, true))
        EXPECT_TRUE((p.x == 0 || p.x == 100) && (p.y == 0 || p.y == 100)) << p.x << " " << p.y;
    // A path wholly outside leaves nothing, not even a line along the edge.
    EXPECT_TRUE(ClipToBox({{-5, -5}, {-1, -9}}, box, false).empty());
}

// Reduces random samples and compares the result with groups worked out here from the same
// samples. A group is a stretch of consecutive samples in one quarter row; when y wanders back
// into an earlier quarter, a new group begins. The fixed seed makes a failure repeatable.
TEST(RowReducer, KeepsFirstLastAndExtremesOfEveryQuarterRowInDataOrder)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> any(-50, 50);
    for (int series : {1, 2}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<RowSample> samples(1 + random() % 400);
            double y = 0;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // Steps of up to one row either way let several samples share a quarter row and
                // still cross into others.
                y += any(random) * 0.02; // rows of several samples, up and down
                samples[i] = {i, y, {any(random), any(random)}};
            }
            RowReducer reducer(series);
            for (const RowSample& s : samples)
                reducer.Add(s.index, s.y, s.x[0], s.x[1]);
            const std::vector<RowSample> kept = reducer.Finish();
            // Compare group by group with the samples themselves.
            std::size_t k = 0;
            for (std::size_t begin = 0; begin < samples.size();) {
                std::size_t end = begin;
                // y can be negative, so this has to round down: cutting off the fraction would
                // merge the quarters on both sides of 0.
                const auto quarter = [&](std::size_t i) { return std::floor(samples[i].y * 4); };
                while (end < samples.size() && quarter(end) == quarter(begin))
                    ++end;
                std::vector<RowSample> group;
                // Takes the kept samples that lie before the group's end. One that is missing or
                // in the wrong place shows up in the checks of the first and last index.
                while (k < kept.size() && kept[k].index < end)
                    group.push_back(kept[k++]);
                ASSERT_FALSE(group.empty());
                EXPECT_EQ(group.front().index, begin);
                EXPECT_EQ(group.back().index, end - 1);
                // First, last, and a minimum and a maximum for each series. One sample can fill
                // several of these roles, so there may be fewer.
                EXPECT_LE(group.size(), 2u + 2u * series);
                for (int s = 0; s < series; ++s) {
                    double min = 1e9, max = -1e9, keptMin = 1e9, keptMax = -1e9;
                    for (std::size_t i = begin; i < end; ++i)
                        min = std::min(min, samples[i].x[s]), max = std::max(max, samples[i].x[s]);
                    for (std::size_t i = 0; i < group.size(); ++i) {
                        // A kept value must be the original sample's own, not an average of its
                        // neighbours.
                        EXPECT_EQ(group[i].x[s], samples[group[i].index].x[s]);
                        if (i > 0) {
                            EXPECT_LT(group[i - 1].index, group[i].index);
                        }
                        keptMin = std::min(keptMin, group[i].x[s]), keptMax = std::max(keptMax, group[i].x[s]);
                    }
                    // The extremes survive the thinning, so a spike only one sample wide is still
                    // drawn.
                    EXPECT_EQ(keptMin, min);
                    EXPECT_EQ(keptMax, max);
                }
                begin = end;
            }
            // No kept sample may be left over once the groups are used up.
            EXPECT_EQ(k, kept.size());
        }
    }
}

TEST(CurvePath, NullsBreakTheLineAndUnusableLogScalesDrawNone)
{
    const double null = kDefaultNullValue;
    // Depths 1000 to 1025 on a track 250 pixels tall: a sample every 10 pixels.
    const LasData dataset = MakeDataset("WELL-1", {{"DEPT", {1000, 1005, 1010, 1015, 1020, null, 1025}},
                                         {"GR", {0, 30, null, 60, 90, 120, 150}}});
    TemplateTrack style;
    style.Curves = {Curve(0, 150)};
    DrawnTrack track = Track(style);
    track.columns = {{1, 0}};
    track.depthBottom = 1025;
    // A depth unit is 10 pixels and a value unit 2, so the value 30 at 1005 lies at 10 + 60, 100 +
    // 50. The row at 1025 stands alone after the null depth.
    const PlotPath path = CurvePath(dataset, track, 0, TrackBox(track, 3));
    ASSERT_EQ(path.ends.size(), 2u); // the null value and the null depth each end a run; a lone sample draws nothing
    EXPECT_EQ(SubPath(path, 0), (std::vector<PlotPoint>{{10, 100}, {70, 150}}));
    EXPECT_EQ(SubPath(path, 1), (std::vector<PlotPoint>{{130, 250}, {190, 300}}));

    // The track sees this change through its pointer to style. Reversed, the value 0 moves from
    // the left edge at 10 to the right one at 310.
    style.Curves[0].Reverse = true;
    EXPECT_EQ(CurvePath(dataset, track, 0, TrackBox(track, 3)).points.front(), (PlotPoint{310, 100}));
    // The scale still starts at 0, which a logarithmic axis cannot show.
    style.Curves[0].Logaritmic = true;
    EXPECT_TRUE(CurvePath(dataset, track, 0, TrackBox(track, 3)).empty());
}

// A long log seen whole: 200,001 rows in a track 100 pixels tall, about 500
// rows to each quarter pixel row. The paths must keep exactly the samples
// that reducing every row one by one keeps.
TEST(CurvePath, ALogSeenWholeKeepsTheSamplesEveryRowReducedWouldKeep)
{
    const double null = kDefaultNullValue;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> any(-20, 3000);
    std::vector<double> depths, values;
    for (int k = 0; k <= 200000; ++k) {
        depths.push_back(1000 + k * 0.001);
        // A null every 7919 rows cuts the curve into runs, the first only 5 samples long. The
        // spacing is no multiple of the 500 rows in a quarter pixel row, so runs begin and end in
        // the middle of one. Values from -20 to 3000 overshoot the scale 0 to 150 at both ends.
        values.push_back(k % 7919 == 5 ? null : any(random));
    }
    // The value in this row is not null, as 123456 leaves 4671 when divided by 7919, so the depth
    // alone has to break the run.
    depths[123456] = null;
    const LasData dataset = MakeDataset("WELL-1", {{"DEPT", depths}, {"GR", values}});
    // The paths a reducer fed every row gives, run by run: the curve, or an
    // area between the track's left edge (x 10) and the curve, or between
    // the curve and the right edge (x 310).
    enum Shape { kLine, kFromLeftEdge, kToRightEdge };
    // The slow way, kept as the reference: each row goes through the reducer, and a null in either
    // column ends the run. The axis maps are made from the same track and curve as the path, so a
    // difference points to the choice of samples and not to the scaling.
    const auto everyRow = [&](const AxisMap& valueToX, const AxisMap& depthToY, Shape shape) {
        const bool area = shape != kLine;
        std::vector<std::vector<PlotPoint>> runs;
        RowReducer reducer(area ? 2 : 1);
        // One reducer serves all the runs, so Finish has to leave it empty for the next. Fewer
        // than two samples make no run.
        const auto end = [&] {
            const std::vector<RowSample> kept = reducer.Finish();
            if (kept.size() < 2)
                return;
            std::vector<PlotPoint>& run = runs.emplace_back();
            for (const RowSample& s : kept)
                run.push_back({s.x[0], s.y});
            // An area goes down its first boundary and back up the second in reverse order, which
            // makes one ring.
            if (area)
                for (auto s = kept.rbegin(); s != kept.rend(); ++s)
                    run.push_back({s->x[1], s->y});
        };
        for (std::size_t k = 0; k < depths.size(); ++k) {
            const double x = valueToX(values[k]), y = depthToY(depths[k]);
            if (values[k] == null || depths[k] == null) {
                end();
                continue;
            }
            // The second boundary is never left of the first. Where the curve lies left of x 10,
            // both are 10 and the area has no width; towards the right edge the same holds for a
            // curve beyond 310.
            if (shape == kLine)
                reducer.Add(k, y, x);
            else if (shape == kFromLeftEdge)
                reducer.Add(k, y, 10, std::max(x, 10.0));
            else
                reducer.Add(k, y, x, std::max(310.0, x));
        }
        // No null follows the last run, so it is ended here.
        end();
        return runs;
    };
    // Plain, reversed and logarithmic scales, and one whose minimum equals its maximum, so that a
    // value's share of the range would be a division by zero.
    const struct {
        double min, max;
        bool logarithmic, reverse;
    } scales[] = {{0, 150, false, false}, {0, 150, false, true}, {0.2, 2000, true, false}, {50, 50, false, false}};
    for (const auto& scale : scales) {
        SCOPED_TRACE(::testing::Message() << scale.min << " " << scale.max << " " << scale.logarithmic);
        TemplateTrack style;
        style.Curves = {Curve(scale.min, scale.max, scale.logarithmic, scale.reverse)};
        style.Curves[0].NameX = "GR";
        TemplateArea fromLeft, toRight;
        fromLeft.CurveLeft = "$LEFT_BORDER";
        fromLeft.CurveRight = "GR";
        toRight.CurveLeft = "GR";
        toRight.CurveRight = "$RIGHT_BORDER";
        DrawnTrack track = Track(style);
        track.columns = {{1, 0}};
        track.height = 100;
        track.depthBottom = 1200;
        // The box has to be far larger than the track, or clipping would change the points: on the
        // scale 0 to 150 the value 3000 lies at x 6010.
        const PlotBox everything{-1e6, -1e6, 1e6, 1e6};
        for (const Shape shape : {kLine, kFromLeftEdge, kToRightEdge}) {
            const PlotPath path = shape == kLine         ? CurvePath(dataset, track, 0, everything)
                                  : shape == kFromLeftEdge ? AreaPath(dataset, track, fromLeft, everything)
                                                           : AreaPath(dataset, track, toRight, everything);
            const auto expected = everyRow(ValueAxis(track, style.Curves[0]), DepthAxis(track), shape);
            ASSERT_EQ(path.ends.size(), expected.size()) << shape;
            // Compared without a tolerance, because the very same samples have to be kept and
            // placed in the same way.
            for (std::size_t r = 0; r < expected.size(); ++r)
                EXPECT_TRUE(SubPath(path, r) == expected[r]) << "shape " << shape << ", run " << r;
        }
    }
}

// The points run down the left boundary and back up the right one. Where the right curve lies left
// of the left one, it is moved onto it: from A to B at depth 1020, A is at 310 and B at 70, so
// both points are at 310. Names are compared with letter case, so the lower-case a is unknown, and
// an unknown name stands for the track's edge on that side.
TEST(AreaPath, BoundariesAndThePolygonRule)
{
    // Three depths 1000, 1010, 1020 at y 100, 200, 300; A crosses B.
    const LasData dataset = MakeDataset("WELL-1", {{"DEPT", {1000, 1010, 1020}}, {"A", {30, 90, 150}}, {"B", {90, 90, 30}}});
    TemplateTrack style;
    for (const char* name : {"A", "B"}) {
        TemplateCurve curve = Curve(0, 150);
        curve.NameX = name;
        style.Curves.push_back(curve);
    }
    DrawnTrack track = Track(style);
    track.height = 200;
    track.depthBottom = 1020;
    track.columns = {{1, 0}, {2, 0}};
    // x of A: 70, 190, 310; of B: 190, 190, 70. Edges at 10 and 310.
    const struct {
        const char* left;
        const char* right;
        std::vector<PlotPoint> ring;
    } cases[] = {
        {"$LEFT_BORDER", "A", {{10, 100}, {10, 200}, {10, 300}, {310, 300}, {190, 200}, {70, 100}}},
        {"A", "$RIGHT_BORDER", {{70, 100}, {190, 200}, {310, 300}, {310, 300}, {310, 200}, {310, 100}}},
        {"A", "B", {{70, 100}, {190, 200}, {310, 300}, {310, 300}, {190, 200}, {190, 100}}},
        {"B", "A", {{190, 100}, {190, 200}, {70, 300}, {310, 300}, {190, 200}, {190, 100}}},
        {"a", "B", {{10, 100}, {10, 200}, {10, 300}, {70, 300}, {190, 200}, {190, 100}}},
        {"NONE", "NONE", {{10, 100}, {10, 200}, {10, 300}, {310, 300}, {310, 200}, {310, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " to " + c.right);
        TemplateArea area;
        area.CurveLeft = c.left;
        area.CurveRight = c.right;
        const PlotPath path = AreaPath(dataset, track, area, TrackBox(track, 2));
        ASSERT_EQ(path.ends.size(), 1u);
        EXPECT_EQ(path.points, c.ring);
    }
}

TEST(AreaPath, LastMatchNullsMissingCurvesAndTracksWithoutCurves)
{
    const double null = kDefaultNullValue;
    const LasData dataset = MakeDataset("WELL-1", {{"DEPT", {1000, 1010, 1020, 1030, 1040}}, {"GR", {30, 60, null, 90, 120}}});
    TemplateCurve first = Curve(0, 300);
    first.NameX = "GR";
    TemplateCurve last = first;
    // On this scale 60 lies at 10 + 120 = 130, while the first curve's 0 to 300 would put it at
    // 70, so the expected points show which of the two was used.
    last.ScaleXMax = 150; // the last curve named GR bounds the area
    TemplateTrack style;
    style.Curves = {first, last};
    DrawnTrack track = Track(style);
    track.height = 400;
    track.depthBottom = 1040;
    track.columns = {{1, 0}, {1, 0}};
    TemplateArea area;
    area.CurveLeft = "$LEFT_BORDER";
    area.CurveRight = "GR";
    const PlotPath path = AreaPath(dataset, track, area, TrackBox(track, 2));
    ASSERT_EQ(path.ends.size(), 2u); // the null at 1020 leaves that depth unfilled
    EXPECT_EQ(SubPath(path, 0), (std::vector<PlotPoint>{{10, 100}, {10, 200}, {130, 200}, {70, 100}}));
    EXPECT_EQ(SubPath(path, 1), (std::vector<PlotPoint>{{10, 400}, {10, 500}, {250, 500}, {190, 400}}));

    // A curve missing from the dataset fills nothing (no data is no fill);
    // an unusable logarithmic one is the right edge: one run down the left
    // edge and back up the right one.
    const std::vector<PlotPoint> toRightEdge = {{10, 100}, {10, 200}, {10, 300}, {10, 400}, {10, 500},
                                                {310, 500}, {310, 400}, {310, 300}, {310, 200}, {310, 100}};
    // Only the last GR loses its column. The first still has one and must not step in for it.
    track.columns[1].x = -1;
    EXPECT_TRUE(AreaPath(dataset, track, area, TrackBox(track, 2)).empty());
    area.CurveLeft = "GR";
    area.CurveRight = "$RIGHT_BORDER";
    EXPECT_TRUE(AreaPath(dataset, track, area, TrackBox(track, 2)).empty());
    area.CurveLeft = "$LEFT_BORDER";
    area.CurveRight = "GR";
    // The column is given back, so the next case fails to use the curve only because of its scale.
    track.columns[1].x = 1;
    // The curve's values no longer matter then: the null at 1020 does not split the area, and all
    // five depths are in one run.
    style.Curves[1].Logaritmic = true;
    style.Curves[1].ScaleXMin = 0;
    EXPECT_EQ(AreaPath(dataset, track, area, TrackBox(track, 2)).points, toRightEdge);
    // Emptied together, since each entry in columns belongs to the curve at its index. Without
    // curves not even the left border gives an area.
    style.Curves.clear();
    track.columns.clear();
    EXPECT_TRUE(AreaPath(dataset, track, area, TrackBox(track, 2)).empty());
}
