#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "plot/plot_binding.h"
#include "plot_core_test_util.h"

namespace {

constexpr std::uint64_t kPlenty = 16ull << 30;

LasData WellOf1000To1500()
{
    return MakeDataset("WELL-1", {{"DEPT", {1000, 1250, 1500}}, {"GR", {10, 20, 30}}});
}

} // namespace

TEST(BindPlotData, SizesTheExamplePlot)
{
    const LasData dataset = WellOf1000To1500();
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 250);
    Recorder recorder;
    const PlotBinding binding = BindPlotData(dataset, plot, recorder.Report(), kPlenty);

    EXPECT_TRUE(recorder.told.empty());
    EXPECT_TRUE(binding.ready);
    EXPECT_TRUE(binding.hasTracks);
    EXPECT_EQ(plot.DepthColumn, 0);
    EXPECT_EQ(plot.DepthMin, 1000);
    EXPECT_EQ(plot.DepthMax, 1500);
    EXPECT_EQ(plot.Tracks[0].Height, 250);
    EXPECT_EQ(plot.Height, 400);
    EXPECT_EQ(plot.Width, 310);
    EXPECT_EQ(binding.imageWidth, 410);
    EXPECT_EQ(binding.imageHeight, 500);
    const TemplateCurve& curve = plot.Tracks[0].Curves[0];
    EXPECT_EQ(curve.ColumnX, 1);
    EXPECT_EQ(curve.ColumnY, 0);
    EXPECT_EQ(curve.ScaleYMin, 1000);
    EXPECT_EQ(curve.ScaleYMax, 1500);
}

TEST(BindPlotData, NothingLoadedIsAQuietWhiteArea)
{
    for (bool templateLoaded : {false, true}) {
        LasData dataset = WellOf1000To1500();
        dataset.loaded = templateLoaded; // exactly one of the two is loaded
        PlotTemplate plot = MakeTemplate({"GR"});
        plot.Loaded = !templateLoaded;
        Recorder recorder;
        EXPECT_FALSE(BindPlotData(dataset, plot, recorder.Report(), kPlenty).ready);
        EXPECT_TRUE(recorder.told.empty());
    }
}

TEST(BindPlotData, TellsWhatIsWrongOnceAndSaysWhetherToDraw)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double null = kDefaultNullValue;
    const wxString heading = "The following curves are not exist in log dataset: \n";
    const wxString cannot = "Cannot draw the plot: ";
    std::vector<wxString> many;
    wxString thirty;
    for (int i = 1; i <= 32; ++i) {
        many.push_back(wxString::Format("C%d", i));
        if (i <= 30)
            thirty << "- C" << i << "\n";
    }
    const struct {
        const char* name;
        std::function<void(LasData&, PlotTemplate&)> change;
        wxString message; // told with the severity below; empty: nothing told
        Severity severity;
        bool ready;
    } cases[] = {
        {"depth column missing", [](LasData&, PlotTemplate& p) { p.AxisY = "TVD"; },
         "Cannot find TVD in log data.", Severity::information, true},
        {"depth name trimmed and in another case",
         [](LasData& d, PlotTemplate&) { d.RenameColumn(0, " dept "); }, "", Severity::information, true},
        {"missing curve", [](LasData&, PlotTemplate& p) { p.Tracks[0].Curves[1].NameX = "ILD"; },
         heading + "- ILD\n", Severity::warning, true},
        {"missing name listed once",
         [](LasData&, PlotTemplate& p) {
             for (TemplateCurve& c : p.Tracks[0].Curves)
                 c.NameX = "ILD";
         },
         heading + "- ILD\n", Severity::warning, true},
        {"at most thirty names",
         [&](LasData&, PlotTemplate& p) {
             for (const wxString& name : many) {
                 TemplateCurve c = p.NewCurve();
                 c.NameX = name;
                 p.Tracks[0].Curves.push_back(c);
             }
         },
         heading + thirty + wxString::FromUTF8("\xE2\x80\xA6 and 2 more\n"), Severity::warning, true},
        {"no track", [](LasData&, PlotTemplate& p) { p.Tracks.clear(); },
         "Template is not containing any track. Plot might not complete.", Severity::warning, true},
        {"Scale 0", [](LasData&, PlotTemplate& p) { p.Scale = 0; },
         cannot + "the template's Scale is 0; it must be more than 0.", Severity::error, false},
        {"Scale negative", [](LasData&, PlotTemplate& p) { p.Scale = -250; },
         cannot + "the template's Scale is -250; it must be more than 0.", Severity::error, false},
        {"depth column of nulls only",
         [&](LasData& d, PlotTemplate&) { d.SetColumnValues(0, std::vector<double>{null, null, null}); },
         cannot + "the depth column DEPT holds no depth values.", Severity::error, false},
        {"infinite depth", [&](LasData& d, PlotTemplate&) { d.SetColumnValues(0, std::vector<double>{1000, 1200, inf}); },
         cannot + "the depth column DEPT holds an infinite depth.", Severity::error, false},
        {"depth range too tall for any number",
         [](LasData& d, PlotTemplate&) { d.SetColumnValues(0, std::vector<double>{-1e308, 0, 1e308}); },
         cannot + "the depths -1e+308 to 1e+308 at Scale 250 are too tall to draw. Raise the template's Scale.",
         Severity::error, false},
        {"a single depth", [&](LasData& d, PlotTemplate&) { d.SetColumnValues(0, std::vector<double>{1200, null, 1200}); },
         "The depth column DEPT holds a single depth, 1200: the tracks have no height.", Severity::warning, true},
        {"track position not a number", [](LasData&, PlotTemplate& p) { p.Tracks[0].PosX = NAN; },
         cannot + "track 1 has a position or width that is not a number.", Severity::error, false},
        {"wider than a drawing surface", [](LasData&, PlotTemplate& p) { p.Tracks[0].PosX = 40000; },
         "The plot would be 40400 pixels wide; a plot can be at most 32767 pixels wide. "
         "Move the tracks to the left (their PosX and Width).",
         Severity::error, false},
        {"taller than cairo's coordinates", [](LasData&, PlotTemplate& p) { p.Scale = 0.0078125; },
         "The plot would be 410 x 8000250 pixels; a plot can be at most 8000000 pixels tall. "
         "Raise the template's Scale (now 0.0078125) to draw it smaller.",
         Severity::error, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LasData dataset = WellOf1000To1500();
        PlotTemplate plot = MakeTemplate({"GR", "GR"});
        c.change(dataset, plot);
        Recorder recorder;
        const PlotBinding binding = BindPlotData(dataset, plot, recorder.Report(), kPlenty);
        EXPECT_EQ(binding.ready, c.ready);
        if (c.message.empty()) {
            EXPECT_TRUE(recorder.told.empty());
            continue;
        }
        ASSERT_EQ(recorder.told.size(), 1u);
        EXPECT_EQ(recorder.told[0].first, c.message);
        EXPECT_EQ(recorder.told[0].second, c.severity);
        if (binding.ready) {
            EXPECT_GT(binding.imageWidth, 0);
            EXPECT_GT(binding.imageHeight, 0);
        }
    }
}

TEST(BindPlotData, MissingDepthColumnDrawsTracksOfNoHeight)
{
    const LasData dataset = WellOf1000To1500();
    PlotTemplate plot = MakeTemplate({"GR"});
    plot.AxisY = "TVD";
    const PlotBinding binding = BindPlotData(dataset, plot, {}, kPlenty);
    EXPECT_TRUE(binding.ready && binding.hasTracks);
    EXPECT_EQ(plot.DepthColumn, -1);
    EXPECT_EQ(plot.Tracks[0].Height, 0);
    EXPECT_EQ(binding.imageHeight, 50 + 100 + 100);
}

TEST(BindPlotData, TemplateWithoutTracksGivesAWhiteImage)
{
    const LasData dataset = WellOf1000To1500();
    PlotTemplate plot = MakeTemplate({});
    plot.Tracks.clear();
    const PlotBinding binding = BindPlotData(dataset, plot, {}, kPlenty);
    EXPECT_TRUE(binding.ready);
    EXPECT_FALSE(binding.hasTracks);
    EXPECT_EQ(binding.imageWidth, 200);
    EXPECT_EQ(binding.imageHeight, 250 + 100 + 100);
}

TEST(BindPlotData, RefusesWhatHalfTheMemoryCannotHold)
{
    // 3,000 m at Scale 0.25: a plot 1.5 million pixels tall, 410 wide.
    const LasData dataset = MakeDataset("WELL-1", {{"DEPT", {1000, 4000}}, {"GR", {1, 2}}});
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 0.25);
    const double bytes = PlotImageMemoryBytes(410, 1500250);
    Recorder recorder;
    EXPECT_FALSE(BindPlotData(dataset, plot, recorder.Report(), std::uint64_t(bytes * 2 - 1e6)).ready);
    ASSERT_EQ(recorder.told.size(), 1u);
    EXPECT_EQ(recorder.told[0].first,
              wxString::Format("The plot would be 410 x 1500250 pixels and need about %.1f GB of memory, "
                               "more than half of the %.1f GB available. "
                               "Raise the template's Scale (now 0.25) to draw it smaller.",
                               bytes / 1e9, (bytes * 2 - 1e6) / 1e9));
    EXPECT_TRUE(BindPlotData(dataset, plot, {}, std::uint64_t(bytes * 2 + 1e6)).ready);
}

TEST(PlotImageMemoryBytes, CountsWholeImageStripsAndShownBitmaps)
{
    // Small: the whole image 7 bytes a pixel, plus a surface and the shown bitmaps of it.
    EXPECT_EQ(PlotImageMemoryBytes(410, 500), 410.0 * 500 * (7 + 4 + 4));
    // Tall: one strip's surface and two strips' bitmaps beyond the whole image.
    EXPECT_EQ(PlotImageMemoryBytes(100, 100000), 100.0 * 100000 * 7 + 100.0 * 32767 * 4 + 100.0 * 65534 * 4);
}

TEST(DepthScaleRatio, IsTheTemplatesScaleSeenOnTheScreen)
{
    const struct {
        double scale, zoom, dpi;
        const char* unit;
        double ratio;
    } cases[] = {
        {250, 1, 96, "M", 7559.06},  // 0.5 pixels a metre, 1/96 inch a pixel
        {250, 2, 96, "", 3779.53},   // twice as large: half the ratio
        {250, 1, 192, "m", 15118.11}, // a finer screen shows it smaller
        {250, 1, 96, "FT", 2304.0},  // a foot is 0.3048 m
        {5, 1, 96, "M", 151.18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.zoom << " " << c.dpi << " " << c.unit);
        EXPECT_NEAR(DepthScaleRatio(c.scale, c.zoom, c.dpi, c.unit), c.ratio, 0.01);
        EXPECT_NEAR(ZoomForDepthScaleRatio(c.ratio, c.scale, c.dpi, c.unit), c.zoom, 1e-4);
    }
}
