/*
 * Builds drawing scenes from small in-memory logs and checks the list of primitives itself, with
 * no image rendered. A test makes a dataset and a template, binds the two, passes the result to
 * BuildPlotScene and inspects the items that come back. Kinds reduces a scene to a string of
 * letters that shows the drawing order, All picks out the primitives of one type, and PointsOf
 * turns a primitive into coordinates for range checks. Binding has to come before building, and a
 * Recorder collects the messages where a test checks them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "las/curve_families.h"
#include "plot/plot_binding.h"
#include "plot/plot_scene.h"
#include "plot_core_test_util.h"

namespace {

// Inherits the call operators of the lambdas it is made from, so std::visit picks one by the
// primitive's type. A primitive type that no lambda accepts fails to compile.
template <typename... F>
struct Overload : F... {
    using F::operator()...;
};

// One letter per primitive: Clip, Reset clip, Line, Box (rectangle),
// Polyline, Fill, Text, Underline, Header texts.
std::string Kinds(const PlotScene& scene)
{
    std::string kinds;
    // The letter is looked up by the variant's index, so the string must follow the order of the
    // variant's alternatives: index 0 gives C, index 4 gives P. Reordering them needs the same
    // change here.
    for (const SceneItem& item : scene.items)
        kinds += "CRLBPFTUH"[item.primitive.index()];
    return kinds;
}

// Boxes and clips are given by two opposite corners, which is enough for a range check. A title
// underline is placed at the title's top, and a clip reset has no points. Line widths and the size
// of texts are not counted.
std::vector<PlotPoint> PointsOf(const ScenePrimitive& primitive)
{
    return std::visit(
        Overload{[](const SceneClip& c) { return std::vector<PlotPoint>{{c.x, c.y}, {c.x + c.width, c.y + c.height}}; },
                 [](const SceneResetClip&) { return std::vector<PlotPoint>{}; },
                 [](const SceneLine& l) { return std::vector<PlotPoint>{l.from, l.to}; },
                 [](const SceneRectangle& r) { return std::vector<PlotPoint>{{r.x, r.y}, {r.x + r.width, r.y + r.height}}; },
                 [](const ScenePolyline& p) { return p.path.points; },
                 [](const SceneFill& f) { return f.path.points; },
                 [](const SceneText& t) { return std::vector<PlotPoint>{t.anchor}; },
                 [](const SceneTitleUnderline& u) { return std::vector<PlotPoint>{{u.x0, u.titleTop}, {u.x1, u.titleTop}}; },
                 [](const SceneHeader& h) { return std::vector<PlotPoint>{{h.x0, h.y}, {h.x1, h.y}}; }},
        primitive);
}

template <typename T>
std::vector<T> All(const PlotScene& scene)
{
    std::vector<T> found;
    for (const SceneItem& item : scene.items)
        if (const T* p = std::get_if<T>(&item.primitive))
            found.push_back(*p);
    return found;
}

struct Bound {
    LasData dataset;
    PlotTemplate plot;
    PlotBinding binding;
};

Bound BindQuietly(LasData dataset, PlotTemplate plot)
{
    Bound bound{std::move(dataset), std::move(plot), {}};
    // The parameters have been moved from by now, so the binding has to be made from the members.
    bound.binding = BindPlotData(bound.dataset, bound.plot, {});
    return bound;
}

// Depths 1000 to 1200 (a track 100 pixels tall at Scale 250), GR inside 0..150.
LasData SmallWell()
{
    return MakeDataset("WELL-1", {{"DEPT", {1000, 1100, 1200}}, {"GR", {10, 50, 100}}});
}

// The same depths and GR range in 200,001 rows: enough samples for the
// paths to be worked out on several cores.
LasData LongWell()
{
    std::vector<double> depths, gr;
    for (int k = 0; k <= 200000; ++k) {
        depths.push_back(1000 + k * 0.001);
        // GR stays between 10 and 100 as in SmallWell, and k = 200000 gives the same last depth,
        // 1200, so both wells should yield the same kinds of items.
        gr.push_back(55 + 45 * std::sin(k * 0.001));
    }
    return MakeDataset("WELL-1", {{"DEPT", depths}, {"GR", gr}});
}

void ShowOnlyMacroGrids(TemplateCurve& curve)
{
    // Sets the steps alone; which grids are shown stays as the curve has it. On SmallWell a depth
    // step of 100 labels 1000 and 1100.
    curve.GridX.MacroStep = 50;
    curve.GridY.MacroStep = 100;
}

} // namespace

TEST(BuildPlotScene, DrawsInThePlotsOrder)
{
    PlotTemplate plot = MakeTemplate({"GR", "ILD"}, 60, 100, 200);
    ShowOnlyMacroGrids(plot.Tracks[0].Curves[0]);
    TemplateArea area;
    area.CurveLeft = "$LEFT_BORDER";
    area.CurveRight = "GR";
    plot.Tracks[0].Areas = {area};
    TemplateTrack second = MakeTemplate({"GR"}, 300, 100, 100).Tracks[0];
    // With both grids off, the second track adds a curve, a frame and a header but no grid lines
    // or depth labels.
    second.Curves[0].GridX.MacroShown = false;
    second.Curves[0].GridY.MacroShown = false;
    plot.Tracks.push_back(second);
    // One expectation serves both wells: working the paths out on several cores must not change
    // what is drawn or its order.
    for (LasData well : {SmallWell(), LongWell()}) {
        SCOPED_TRACE(well.GetRowCount(0));
        Bound bound = BindQuietly(std::move(well), plot);
        ASSERT_TRUE(bound.binding.hasTracks);

        Recorder recorder;
        const PlotScene scene = BuildPlotScene(bound.dataset, bound.plot, bound.binding, recorder.Report());
        EXPECT_TRUE(recorder.told.empty());
        // Title and underline; then per track, clipped to it, its fills, the
        // found curves' grid lines (value, then depth), their lines and the
        // frame; then per track the headers (a line and the texts) and the depth
        // labels. ILD is missing and has nothing.
        EXPECT_EQ(Kinds(scene), std::string("TU") + "CFLLLLPBR" + "CPBR" + "LHTT" + "LH");
        const auto frames = All<SceneRectangle>(scene);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0].pen.color, kRedColorText);
        EXPECT_EQ((PlotPoint{frames[0].x, frames[0].y}), (PlotPoint{60, 100}));
        EXPECT_EQ((PlotPoint{frames[0].width, frames[0].height}), (PlotPoint{200, 100}));
        const auto clips = All<SceneClip>(scene);
        // The clip is a pixel wider and taller than the frame, which leaves room for the frame's
        // right and bottom lines.
        EXPECT_EQ((PlotPoint{clips[0].width, clips[0].height}), (PlotPoint{201, 101}));
        EXPECT_EQ(All<SceneFill>(scene)[0].color, kBlueColorText);
    }
}

TEST(BuildPlotScene, TitleHeadersAndLabelsAreAnchoredForMeasuring)
{
    PlotTemplate plot = MakeTemplate({"GR", "GR", "GR"}, 60, 100, 200);
    for (int i = 0; i < 3; ++i) {
        // The three curves share a name, so the checks below tell their headers apart by colour.
        plot.Tracks[0].Curves[i].Color = wxString::Format("rgb(%d,0,0)", i + 1);
        plot.Tracks[0].Curves[i].GridY.MacroShown = false;
    }
    plot.Tracks[0].Curves[1].Reverse = true;
    TemplateCurve& first = plot.Tracks[0].Curves[0];
    // A fresh grid undoes the MacroShown = false of the loop, so this one curve brings the depth
    // lines and labels.
    first.GridY = AxisGrid{};
    first.GridY.MacroStep = 100;
    first.GridY.MicroShown = true;
    first.GridY.MicroStep = 50;
    first.GridY.MacroLineWidth = 5; // width and type of depth lines are not used
    first.GridY.MacroLineType = 2;
    first.GridY.MacroLineColor = "rgb(0,128,0)";
    Bound bound = BindQuietly(SmallWell(), plot);
    const PlotScene scene = BuildPlotScene(bound.dataset, bound.plot, bound.binding, {});

    const auto texts = All<SceneText>(scene);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "WELL-1");
    EXPECT_EQ(texts[0].points, kTitleFontPoints);
    EXPECT_EQ(texts[0].anchor, (PlotPoint{bound.binding.plotWidth / 2, 10}));
    EXPECT_TRUE(texts[0].across == TextAcross::Centre && texts[0].down == TextDown::Top);
    const auto underline = All<SceneTitleUnderline>(scene).at(0);
    EXPECT_EQ((PlotPoint{underline.x0, underline.x1}), (PlotPoint{0, bound.binding.plotWidth}));
    EXPECT_EQ(underline.titleTop, 10);
    EXPECT_EQ(underline.title, "WELL-1");

    // Headers stack upward, 20 pixels a curve: a line and the texts each.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The track's top is at 100, so the header lines lie at 80, 60 and 40, the first curve
        // nearest the track.
        const double y = 100 - 20 * (i + 1);
        const std::string color = wxString::Format("rgb(%d,0,0)", i + 1).ToStdString();
        int lines = 0;
        for (const SceneLine& line : All<SceneLine>(scene))
            lines += line.from == PlotPoint{60, y} && line.to == PlotPoint{260, y} && line.pen.color == color;
        EXPECT_EQ(lines, 1);
        std::vector<SceneHeader> header;
        for (const SceneHeader& text : All<SceneHeader>(scene))
            if (text.y == y && text.color == color)
                header.push_back(text);
        ASSERT_EQ(header.size(), 1u);
        // The second curve is reversed, so the ends of its scale change sides.
        EXPECT_EQ(header[0].left, i == 1 ? "150" : "0");
        EXPECT_EQ(header[0].right, i == 1 ? "0" : "150");
        EXPECT_EQ(header[0].name, "GR");
        EXPECT_EQ((PlotPoint{header[0].x0, header[0].x1}), (PlotPoint{60, 260}));
        EXPECT_EQ(header[0].points, kHeaderFontPoints);
        EXPECT_EQ(header[0].minPoints, kMinHeaderFontPoints);
    }

    // Depth labels of the first curve: macro 1000 and 1100 in 10 points,
    // micro 1050, 1150 and 1200 in 8, right-aligned 2 pixels left of the track.
    std::vector<std::pair<wxString, int>> labels;
    for (const SceneText& text : texts)
        if (text.across == TextAcross::Right && text.down == TextDown::Middle) {
            EXPECT_EQ(text.anchor.x, 58);
            EXPECT_EQ(text.color, kBlackColorText);
            labels.emplace_back(wxString::FromUTF8(text.text), int(text.points));
        }
    // Macro labels come first. The micro step of 50 passes over 1000 and 1100, which have a macro
    // label already, yet it labels 1200, the last depth, where no macro label is set.
    EXPECT_EQ(labels, (std::vector<std::pair<wxString, int>>{
                          {"1000", 10}, {"1100", 10}, {"1050", 8}, {"1150", 8}, {"1200", 8}}));
    int green = 0;
    for (const SceneLine& line : All<SceneLine>(scene))
        if (line.pen.color == "rgb(0,128,0)") {
            EXPECT_TRUE(line.pen.width == 1 && line.pen.lineType == kLineSolid);
            ++green;
        }
    EXPECT_EQ(green, 2);
}

TEST(BuildPlotScene, LogarithmicScaleEndingAtZeroStopsThatCurvesGrids)
{
    // The scale starts at 0, which has no logarithm. With both grids shown the micro grid refuses
    // first and its message is the only one told; with neither shown there is no grid to refuse.
    const struct {
        bool micro, macro;
        const char* message;
    } cases[] = {
        {true, true, "Scale for logaritmic must be more than 0."},
        {false, true, "Scale for logaritmic must be positive."},
        {false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        PlotTemplate plot = MakeTemplate({"GR", "GR"}, 60, 100, 200);
        TemplateCurve& log = plot.Tracks[0].Curves[0];
        log.Logaritmic = true;
        log.GridX.MicroShown = c.micro;
        log.GridX.MacroShown = c.macro;
        log.GridY.MacroStep = 100;
        plot.Tracks[0].Curves[1].GridY.MacroShown = false;
        plot.Tracks[0].Curves[1].GridX.MacroShown = false;
        Bound bound = BindQuietly(SmallWell(), plot);
        Recorder recorder;
        const PlotScene scene = BuildPlotScene(bound.dataset, bound.plot, bound.binding, recorder.Report());
        // The log curve: header only, plus its depth lines and labels when
        // no grid refused; the next curve: line and header.
        if (*c.message) {
            ASSERT_EQ(recorder.told.size(), 1u);
            EXPECT_EQ(recorder.told[0], (std::pair<wxString, Severity>{c.message, Severity::information}));
            // The one P is the second curve's line. The refusal also drops the log curve's depth
            // lines and labels, while its header stays.
            EXPECT_EQ(Kinds(scene), "TU" "CPBR" "LHLH");
        } else {
            EXPECT_TRUE(recorder.told.empty());
            EXPECT_EQ(Kinds(scene), "TU" "CLLPBR" "LHLH" "TT");
        }
    }
}

TEST(BuildPlotScene, EveryCoordinateIsFiniteNearTheImageAndInsideItsExtent)
{
    const double null = kDefaultNullValue;
    LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 0.5, 401)}, {"GR", std::vector<double>(401, 5)}});
    dataset.SetValue(1, 7, null);
    dataset.SetValue(1, 8, -999.25e3); // far outside the scale, not null
    // Multiplied out over the first track, this value would reach 1e300 / 0.01 × 1e9 = 1e311,
    // beyond the largest double, so it puts the check for finite coordinates to use.
    dataset.SetValue(1, 9, 1e300);
    // The track is a billion pixels wide, but its right edge lands at x = 200, inside the image.
    PlotTemplate plot = MakeTemplate({"GR"}, -1e9, -5e8, 1e9 + 200); // a track reaching in from far away
    plot.Tracks[0].Curves[0].ScaleXMax = 0.01;
    plot.Tracks[0].Curves[0].GridX.MicroShown = true;
    plot.Tracks[0].Curves[0].GridY.MicroShown = true;
    TemplateArea area;
    area.CurveLeft = "GR";
    area.CurveRight = "$RIGHT_BORDER";
    plot.Tracks[0].Areas = {area};
    plot.Tracks.push_back(MakeTemplate({"GR"}, 250, 60, 150).Tracks[0]);
    plot.Tracks[1].Areas = {area};
    Bound bound = BindQuietly(dataset, plot);
    ASSERT_TRUE(bound.binding.hasTracks);
    const PlotScene scene = BuildPlotScene(bound.dataset, bound.plot, bound.binding, {});
    // Makes sure there is something to check, as the loops below would pass on an empty scene.
    ASSERT_GT(scene.items.size(), 10u);
    for (const SceneItem& item : scene.items) {
        for (const PlotPoint& p : PointsOf(item.primitive)) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            // A point may lie outside the image by kSceneMargin at most, so whatever reaches
            // farther has to be cut before it enters the scene.
            EXPECT_GE(p.x, -kSceneMargin);
            EXPECT_LE(p.x, bound.binding.imageWidth + kSceneMargin);
            EXPECT_GE(p.y, -kSceneMargin);
            EXPECT_LE(p.y, bound.binding.imageHeight + kSceneMargin);
            // The item's own vertical range must hold its points too.
            EXPECT_GE(p.y, item.top);
            EXPECT_LE(p.y, item.bottom);
        }
    }
}

TEST(BuildPlotScene, HeadersAndDepthLabelsCarryTheDatasetsUnits)
{
    LasData dataset = SmallWell();
    // Units come from the header's curve section: a curve header shows its unit in brackets, a
    // depth label after a space.
    dataset.InsertHeaderEntry({"DEPT", "M", "", "", LasSection::Curve});
    dataset.InsertHeaderEntry({"GR", "GAPI", "", "", LasSection::Curve});
    PlotTemplate plot = MakeTemplate({"GR"}, 60, 100, 200);
    ShowOnlyMacroGrids(plot.Tracks[0].Curves[0]);
    Bound bound = BindQuietly(dataset, plot);
    const PlotScene scene = BuildPlotScene(bound.dataset, bound.plot, bound.binding, {});
    ASSERT_EQ(All<SceneHeader>(scene).size(), 1u);
    EXPECT_EQ(All<SceneHeader>(scene)[0].name, "GR (GAPI)");
    std::vector<std::string> labels;
    for (const SceneText& text : All<SceneText>(scene))
        if (text.across == TextAcross::Right)
            labels.push_back(text.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"1000 M", "1100 M"}));
}

TEST(BuildPlotScene, AHeaderNamesTheColumnItsFamilyDrewWithThatColumnsUnit)
{
    LasData dataset = MakeDataset("WELL-1", {{"DEPTH", {1000, 1100, 1200}}, {"GAMN", {10, 50, 100}}});
    dataset.InsertHeaderEntry({"DEPTH", "FT", "", "", LasSection::Curve});
    dataset.InsertHeaderEntry({"GAMN", "API", "", "", LasSection::Curve});
    CurveFamilies families;
    // The template asks for GR, which the dataset lacks; the family that lists GR and GAMN
    // together lets GAMN be drawn for it. The families give the units GAPI and M, unlike the
    // columns' own API and FT.
    families.Parse("depth | M | 0 | 0 | linear | rgb(0,0,0) | DEPT DEPTH\n"
                   "gamma ray | GAPI | 0 | 150 | linear | rgb(0,128,0) | GR GAMN\n",
                   "families", {});
    PlotTemplate plot = MakeTemplate({"GR"}, 60, 100, 200);
    ShowOnlyMacroGrids(plot.Tracks[0].Curves[0]);
    const BoundPlot bound = BindPlot(dataset, plot, {}, &families);
    const PlotScene scene = BuildPlotScene(dataset, bound.plot, bound.binding, {});
    ASSERT_EQ(All<SceneHeader>(scene).size(), 1u);
    // Name and unit must be those of the column drawn, not the template's GR or the family's GAPI.
    EXPECT_EQ(All<SceneHeader>(scene)[0].name, "GAMN (API)");
    EXPECT_EQ(All<ScenePolyline>(scene).size(), 1u);
    std::vector<std::string> labels;
    for (const SceneText& text : All<SceneText>(scene))
        if (text.across == TextAcross::Right)
            labels.push_back(text.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"1000 FT", "1100 FT"}));
}

TEST(BuildPlotScene, APartHoldsOnlyWhatItsRowsShowAtItsZoom)
{
    // 10,001 rows over 1000 to 2000 m at Scale 1: 125,000 pixels of track.
    std::vector<double> gr(10001);
    for (std::size_t i = 0; i < gr.size(); ++i)
        gr[i] = 75 + 50 * std::sin(double(i));
    const LasData dataset = MakeDataset("", {{"DEPT", Depths(1000, 0.1, 10001)}, {"GR", gr}});
    PlotTemplate plot = MakeTemplate({"GR"}, 60, 100, 200, 1);
    plot.Tracks[0].Curves[0].GridX.MacroShown = false;
    plot.Tracks[0].Curves[0].GridY.MacroStep = 10;
    const BoundPlot bound = BindPlot(dataset, plot, {});
    ASSERT_TRUE(bound.binding.ready);
    const double zoom = 2;
    // The window is in zoomed pixels: 100 is the track's top, and 62500 pixels below it, at 125 a
    // metre, lies 1500 m. At zoom 2 it covers y from 125200 to 125700, two metres of the log.
    const SceneWindow window{zoom, 2 * (100 + 62500), 2 * (100 + 62500) + 500};
    const PlotScene part = BuildPlotScene(dataset, bound.plot, bound.binding, {}, window, &bound.index);
    std::size_t points = 0;
    for (const ScenePolyline& line : All<ScenePolyline>(part)) {
        points += line.path.points.size();
        // A point may lie off the window's middle by half the window's height, the scene margin
        // and two samples; a sample is 0.1 × 125 × 2 = 25 pixels here.
        for (const PlotPoint& p : line.path.points)
            EXPECT_NEAR(p.y, (window.top + window.bottom) / 2, 250 + kSceneMargin + 2 * 0.1 * 125 * zoom);
    }
    // The part's rows hold about 600 depths (a block of index rows either
    // side), far fewer than the 10,001 of the whole curve.
    EXPECT_GT(points, 50u);
    EXPECT_LT(points, 2 * DepthBlockIndex::kBlockRows + 1000);
    // Depth lines every 10 m: 2,500 pixels apart at zoom 2, so the part
    // shows the one of 1500 m only, with its label at twice the size.
    std::vector<std::string> labels;
    for (const SceneText& text : All<SceneText>(part))
        if (text.across == TextAcross::Right) {
            labels.push_back(text.text);
            EXPECT_EQ(text.points, kMacroLabelFontPoints * zoom);
            // Positions grow with the zoom as the font does: (60 - 2) × 2 = 116.
            EXPECT_EQ(text.anchor.x, (60 - 2) * zoom);
        }
    // 1500 m falls on the window's very top edge, y = 125200, and still counts as shown.
    EXPECT_EQ(labels, (std::vector<std::string>{"1500"}));
    EXPECT_TRUE(All<SceneHeader>(part).empty()) << "the headers lie far above the part";
}
