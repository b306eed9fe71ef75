/*
 * Checks the step that ties a plot template to a log dataset: finding the depth and curve columns,
 * working out the pixel sizes of the plot and its image, and telling what does not fit. A typical
 * test builds a small dataset and a template, spoils one of them, binds them with a Recorder as
 * the reporter, and compares the binding and the recorded messages. DrawnTracks then joins
 * template and binding into tracks measured in pixels. Later tests cover the memory a whole image
 * needs and the depth scale on the screen, and the last one binds the shipped template to whole
 * LAS logs.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <wx/dir.h>

#include "las/curve_families.h"
#include "las/las_reader.h"
#include "plot/plot_binding.h"
#include "plot_core_test_util.h"

namespace {

// DEPT is column 0 and GR column 1, the indexes that the bindings below are compared with. The
// depths span 500 units, which at Scale 250 makes a track 250 pixels tall.
LasData WellOf1000To1500()
{
    return MakeDataset("WELL-1", {{"DEPT", {1000, 1250, 1500}}, {"GR", {10, 20, 30}}});
}

} // namespace

// The sizes follow from a track at 10, 50 that is 200 wide. A depth range of 500 at Scale 250 is
// 250 pixels, half a pixel a unit. The plot is 50 + 250 + 100 = 400 tall and 10 + 200 + 100 = 310
// wide, and the image adds another 100 each way, giving 410 x 500.
TEST(BindPlotData, SizesTheExamplePlot)
{
    const LasData dataset = WellOf1000To1500();
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 250);
    Recorder recorder;
    const PlotBinding binding = BindPlotData(dataset, plot, recorder.Report());

    EXPECT_TRUE(recorder.told.empty());
    EXPECT_TRUE(binding.ready);
    EXPECT_TRUE(binding.hasTracks);
    EXPECT_EQ(binding.depthColumn, 0);
    EXPECT_EQ(binding.depthMin, 1000);
    EXPECT_EQ(binding.depthMax, 1500);
    EXPECT_EQ(binding.tracksHeight, 250);
    EXPECT_EQ(binding.plotHeight, 400);
    EXPECT_EQ(binding.plotWidth, 310);
    EXPECT_EQ(binding.imageWidth, 410);
    EXPECT_EQ(binding.imageHeight, 500);
    // One track with one curve: its values come from column 1 and its depths from column 0.
    EXPECT_EQ(binding.curveColumns, (std::vector<std::vector<CurveColumns>>{{{1, 0}}}));

    // The template itself is left as it was: the binding holds what it found.
    const DrawnTrack track = DrawnTracks(plot, binding, 2).front();
    // The drawn track points into the template, so the template has to outlive it.
    EXPECT_EQ(track.track, &plot.Tracks[0]);
    EXPECT_EQ(track.columns, (std::vector<CurveColumns>{{1, 0}}));
    // At zoom 2 position, width and height are doubled, while the depths stay as they are.
    EXPECT_EQ(track.left, 20);
    EXPECT_EQ(track.top, 100);
    EXPECT_EQ(track.width, 400);
    EXPECT_EQ(track.height, 500);
    EXPECT_EQ(track.depthTop, 1000);
    EXPECT_EQ(track.depthBottom, 1500);
}

TEST(BindPlotData, NothingLoadedIsAQuietWhiteArea)
{
    // In the first pass the dataset is unloaded and the template loaded, in the second the
    // reverse. Either way the binding is not ready and no message is told.
    for (bool templateLoaded : {false, true}) {
        LasData dataset = WellOf1000To1500();
        dataset.SetLoaded(templateLoaded); // exactly one of the two is loaded
        PlotTemplate plot = MakeTemplate({"GR"});
        plot.Loaded = !templateLoaded;
        Recorder recorder;
        EXPECT_FALSE(BindPlotData(dataset, plot, recorder.Report()).ready);
        EXPECT_TRUE(recorder.told.empty());
    }
}

// Each row spoils or alters one thing in a plot that otherwise binds, then gives the message
// expected and whether the plot may still be drawn. In this table information and warning go with
// a ready binding, and error with one that is not ready.
TEST(BindPlotData, TellsWhatIsWrongOnceAndSaysWhetherToDraw)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double null = kDefaultNullValue;
    const wxString heading = "The following curves are not exist in log dataset: \n";
    const wxString cannot = "Cannot draw the plot: ";
    // Thirty-two names that the dataset lacks, of which the message is to list C1 to C30 and only
    // count the other two.
    std::vector<wxString> many;
    wxString thirty;
    for (int i = 1; i <= 32; ++i) {
        many.push_back(wxString::Format("C%d", i));
        if (i <= 30)
            thirty << "- C" << i << "\n";
    }
    const struct {
        const char* name;
        // Applied to a fresh dataset and template just before binding. Some of the lambdas capture
        // the locals above by reference, so those must stay alive through the loop.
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
             // Both curves get the same absent name, so a list without duplicates shows it once.
             for (TemplateCurve& c : p.Tracks[0].Curves)
                 c.NameX = "ILD";
         },
         heading + "- ILD\n", Severity::warning, true},
        {"at most thirty names",
         [&](LasData&, PlotTemplate& p) {
             // The two GR curves already in the track are found in the dataset, so they do not
             // count towards the thirty.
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
    // The size limits are reached by plain arithmetic. PosX 40000 gives a width of 40000 + 200 +
    // 100 + 100 = 40400. Scale 0.0078125 is 1/128, so 500 depth units become 500 x 125 x 128 =
    // 8000000 pixels, and the 250 around them push the image over the limit. The depths -1e308 and
    // 1e308 are finite, but their difference overflows a double to infinity.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LasData dataset = WellOf1000To1500();
        // Two GR curves let a row change one of them and leave the other bound.
        PlotTemplate plot = MakeTemplate({"GR", "GR"});
        c.change(dataset, plot);
        Recorder recorder;
        const PlotBinding binding = BindPlotData(dataset, plot, recorder.Report());
        EXPECT_EQ(binding.ready, c.ready);
        if (c.message.empty()) {
            EXPECT_TRUE(recorder.told.empty());
            continue;
        }
        // One message and no more for each spoiled plot. Stopping here also keeps told[0] from
        // being read out of an empty vector.
        ASSERT_EQ(recorder.told.size(), 1u);
        EXPECT_EQ(recorder.told[0].first, c.message);
        EXPECT_EQ(recorder.told[0].second, c.severity);
        // A plot that may be drawn has an image of positive size, even without a track or a depth
        // range.
        if (binding.ready) {
            EXPECT_GT(binding.imageWidth, 0);
            EXPECT_GT(binding.imageHeight, 0);
        }
    }
}

// A small family table of the tests' own, not the program's file.
CurveFamilies SmallFamilies()
{
    CurveFamilies families;
    // Bars separate the fields, and the last field lists the family's mnemonics. Their order
    // counts: when a log holds several columns of one family, the earlier mnemonic wins, so GAMN
    // is preferred to SGR.
    families.Parse("depth | M | 0 | 0 | linear | rgb(0,0,0) | DEPT DEPTH MD\n"
                   "gamma ray | GAPI | 0 | 150 | linear | rgb(0,128,0) | GR GRC GAMN SGR\n"
                   "deep resistivity | OHMM | 0.2 | 2000 | log | rgb(255,0,0) | ILD RDEP IDID\n",
                   "families", {});
    return families;
}

// A name found among the columns is bound directly. Otherwise its family is looked up, and the
// first of the family's mnemonics that the dataset holds is used. With the columns SGR and GRC,
// the curve SGR keeps its own column 1 while GR takes column 2, since GRC comes before SGR in the
// family.
TEST(BindPlotData, NamesTheDatasetLacksAreBoundThroughTheirFamily)
{
    const wxString heading = "The following curves are not exist in log dataset: \n";
    const struct {
        const char* name;
        std::vector<wxString> columns; // DEPTH and depths first when named so
        std::vector<const char*> curves;
        // Column 0 holds the depths, so a curve's first possible column is 1; -1 marks a curve for
        // which no column was found.
        std::vector<int> drawn;         // each curve's ColumnX
        int depth;                      // DepthColumn
        const char* matches;            // FamilyMatchText
        wxString missing;               // the one message told; empty: none
    } cases[] = {
        {"an exact name wins", {"DEPT", "GAMN", "GR"}, {"GR"}, {2}, 0, "", ""},
        {"aliases in order of preference", {"DEPT", "SGR", "GAMN"}, {"GR"}, {2}, 0, "GR drawn from GAMN", ""},
        {"letter case ignored", {"DEPT", "gamn"}, {"Gr"}, {1}, 0, "Gr drawn from gamn", ""},
        {"two gamma-ray columns: each name takes its own",
         {"DEPT", "SGR", "GRC"}, {"GR", "SGR"}, {2, 1}, 0, "GR drawn from GRC", ""},
        {"the same name matched once", {"DEPT", "SGR"}, {"GR", "GR"}, {1, 1}, 0, "GR drawn from SGR", ""},
        {"a family named instead of a mnemonic", {"DEPT", "GAMN"}, {"gamma ray"}, {1}, 0,
         "gamma ray drawn from GAMN", ""},
        {"the depth axis through its family", {"DEPTH", "GR"}, {"GR"}, {1}, 0, "DEPT drawn from DEPTH", ""},
        {"only what no family found is missing", {"DEPT", "GAMN"}, {"GR", "ILD", "XYZ"}, {1, -1, -1}, 0,
         "GR drawn from GAMN", heading + "- ILD\n- XYZ\n"},
        {"another family's column is not taken", {"DEPT", "RDEP"}, {"GR"}, {-1}, 0, "", heading + "- GR\n"},
    };
    const CurveFamilies families = SmallFamilies();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NamedColumns columns;
        // The first column holds the depths whatever its name, and the others begin with their own
        // index, so their data differ.
        for (std::size_t i = 0; i < c.columns.size(); ++i)
            columns.push_back({c.columns[i], i == 0 ? std::vector<double>{1000, 1250, 1500}
                                                    : std::vector<double>{double(i), 2, 3}});
        const LasData dataset = MakeDataset("WELL-1", columns);
        // AxisY stays at DEPT, which is why a dataset whose depths are named DEPTH has to go
        // through the depth family.
        PlotTemplate plot = MakeTemplate({});
        for (const char* name : c.curves) {
            TemplateCurve curve = plot.NewCurve();
            curve.NameX = name;
            plot.Tracks[0].Curves.push_back(curve);
        }
        // A copy taken before binding and compared at the end: matches belong in the binding and
        // must not be written into the template.
        const PlotTemplate before = plot;
        Recorder recorder;
        const PlotBinding binding = BindPlotData(dataset, plot, recorder.Report(), &families);
        // Missing curves do not stop a plot, so each row must be ready, including those that
        // expect a message.
        ASSERT_TRUE(binding.ready);
        EXPECT_EQ(binding.depthColumn, c.depth);
        EXPECT_EQ(binding.depthMin, 1000);
        EXPECT_EQ(binding.depthMax, 1500);
        std::vector<int> drawn;
        // The depth column is set for each curve, also for one whose own column is -1. The loop
        // variable hides the outer columns.
        for (const CurveColumns& columns : binding.curveColumns[0]) {
            drawn.push_back(columns.x);
            EXPECT_EQ(columns.y, c.depth);
        }
        EXPECT_EQ(drawn, c.drawn);
        // Matches are listed by name and not by curve: two GR curves drawn from SGR give a single
        // entry.
        EXPECT_EQ(FamilyMatchText(binding.familyMatches), c.matches);
        if (c.missing.empty()) {
            EXPECT_TRUE(recorder.told.empty());
        } else {
            // ILD has a family but no column of it here, and XYZ has no family at all; both end up
            // in the same message.
            ASSERT_EQ(recorder.told.size(), 1u);
            EXPECT_EQ(recorder.told[0].first, c.missing);
        }
        // The names stay the template's own.
        EXPECT_EQ(plot.AxisY, before.AxisY);
        for (std::size_t i = 0; i < c.curves.size(); ++i)
            EXPECT_EQ(plot.Tracks[0].Curves[i].NameX, before.Tracks[0].Curves[i].NameX);
    }
}

// The match of the depth axis comes first and those of the curves follow. Each holds the
// template's name, the dataset's column and the family that joined them.
TEST(BindPlotData, AMatchNamesItsFamilyAndWithoutFamiliesOnlyExactNamesBind)
{
    LasData dataset = MakeDataset("WELL-1", {{"DEPTH", {1000, 1500}}, {"IDID", {1, 2}}});
    // The unit belongs to DEPTH while the template asks for DEPT, so DepthUnit has to go by the
    // bound column index to find FT.
    dataset.InsertHeaderEntry({"DEPTH", "FT", "", "", LasSection::Curve});
    const CurveFamilies families = SmallFamilies();
    PlotTemplate plot = MakeTemplate({"ILD"});
    const PlotBinding binding = BindPlotData(dataset, plot, {}, &families);
    ASSERT_EQ(binding.familyMatches.size(), 2u);
    EXPECT_EQ(binding.familyMatches[0].family, "depth");
    EXPECT_EQ(binding.familyMatches[1].name, "ILD");
    EXPECT_EQ(binding.familyMatches[1].column, "IDID");
    EXPECT_EQ(binding.familyMatches[1].family, "deep resistivity");
    EXPECT_EQ(FamilyMatchText(binding.familyMatches), "DEPT drawn from DEPTH, ILD drawn from IDID");
    EXPECT_EQ(DepthUnit(dataset, plot, binding.depthColumn), "FT"); // the depth column drawn

    PlotTemplate exactOnly = MakeTemplate({"ILD"});
    Recorder recorder;
    // Without the families argument neither DEPT nor ILD is found, which gives two messages, the
    // one about the depth column first.
    const PlotBinding unmatched = BindPlotData(dataset, exactOnly, recorder.Report());
    EXPECT_TRUE(unmatched.familyMatches.empty());
    EXPECT_EQ(unmatched.depthColumn, -1);
    EXPECT_EQ(unmatched.curveColumns[0][0].x, -1);
    ASSERT_EQ(recorder.told.size(), 2u);
    EXPECT_EQ(recorder.told[0].first, "Cannot find DEPT in log data.");

    // A message about the depth names the column its family chose.
    const LasData single = MakeDataset("WELL-1", {{"DEPTH", {1200, 1200}}, {"IDID", {1, 2}}});
    // Both rows are at depth 1200, so the smallest and largest depth coincide. The message must
    // say DEPTH, the dataset's column, and not the template's DEPT.
    PlotTemplate again = MakeTemplate({"ILD"});
    Recorder told;
    EXPECT_TRUE(BindPlotData(single, again, told.Report(), &families).ready);
    ASSERT_EQ(told.told.size(), 1u);
    EXPECT_EQ(told.told[0].first, "The depth column DEPTH holds a single depth, 1200: the tracks have no height.");
}

// Without a depth column the tracks get height 0, yet the plot still counts as ready. The image
// keeps the 50 pixels above the track and two margins of 100, which makes 250.
TEST(BindPlotData, MissingDepthColumnDrawsTracksOfNoHeight)
{
    const LasData dataset = WellOf1000To1500();
    PlotTemplate plot = MakeTemplate({"GR"});
    plot.AxisY = "TVD";
    // The reporter is empty although a missing depth column has a message to tell, so the binding
    // has to cope with having nobody to tell.
    const PlotBinding binding = BindPlotData(dataset, plot, {});
    EXPECT_TRUE(binding.ready && binding.hasTracks);
    EXPECT_EQ(binding.depthColumn, -1);
    EXPECT_EQ(binding.tracksHeight, 0);
    EXPECT_EQ(binding.imageHeight, 50 + 100 + 100);
}

// Removing the only track also removes its position and width from the sums, so the width is just
// the two margins of 100. The height still contains the 250 pixels of the depth range.
TEST(BindPlotData, TemplateWithoutTracksGivesAWhiteImage)
{
    const LasData dataset = WellOf1000To1500();
    PlotTemplate plot = MakeTemplate({});
    plot.Tracks.clear();
    const PlotBinding binding = BindPlotData(dataset, plot, {});
    EXPECT_TRUE(binding.ready);
    EXPECT_FALSE(binding.hasTracks);
    EXPECT_EQ(binding.imageWidth, 200);
    EXPECT_EQ(binding.imageHeight, 250 + 100 + 100);
}

TEST(PlotImageMemoryProblem, RefusesAWholeImageHalfTheMemoryCannotHold)
{
    // 3,000 m at Scale 0.25: a plot 1.5 million pixels tall, 410 wide. The
    // binding draws it part by part whatever the memory; only its whole
    // image is refused.
    const LasData dataset = MakeDataset("WELL-1", {{"DEPT", {1000, 4000}}, {"GR", {1, 2}}});
    // The track's 1,500,000 pixels, 50 above it and two margins of 100 add up to the 1500250 used
    // below.
    const BoundPlot bound = BindPlot(dataset, MakeTemplate({"GR"}, 10, 50, 200, 0.25), {});
    ASSERT_TRUE(bound.Drawable());
    // This is about 4.36 GB, so the limit lies near 8.72 GB of available memory. A million bytes
    // less is refused and a million more accepted, which brackets the limit without relying on
    // what happens exactly at it.
    const double bytes = PlotImageMemoryBytes(410, 1500250);
    EXPECT_EQ(PlotImageMemoryProblem(bound, std::uint64_t(bytes * 2 - 1e6)),
              wxString::Format("The plot would be 410 x 1500250 pixels and need about %.1f GB of memory, "
                               "more than half of the %.1f GB available. "
                               "Raise the template's Scale (now 0.25) to draw it smaller.",
                               bytes / 1e9, (bytes * 2 - 1e6) / 1e9));
    EXPECT_EQ(PlotImageMemoryProblem(bound, std::uint64_t(bytes * 2 + 1e6)), "");
    EXPECT_EQ(PlotImageMemoryProblem(bound, 0), "") << "memory not known";
}

// The drawing surface is capped at 32767 rows. An image of 410 x 500 counts 11 bytes a pixel,
// 2,255,000 in all; one of 100 x 100000 counts 70,000,000 for the image and 13,106,800 for the
// strip's surface.
TEST(PlotImageMemoryBytes, CountsWholeImageStripsAndOneSurface)
{
    // Small: the whole image 7 bytes a pixel, plus a drawing surface of it.
    EXPECT_EQ(PlotImageMemoryBytes(410, 500), 410.0 * 500 * (7 + 4));
    // Tall: one strip's surface beyond the whole image.
    EXPECT_EQ(PlotImageMemoryBytes(100, 100000), 100.0 * 100000 * 7 + 100.0 * 32767 * 4);
}

// The ratio is a real length divided by its length on the screen. At 96 dots an inch a pixel is
// 0.0254 / 96 m, so half a pixel is about 0.0001323 m, and one metre divided by that is about
// 7559. For feet the ratio is 0.3048 of this, 2304. Scale 5 draws 25 pixels a metre, fifty times
// as many, and so has a fiftieth of the ratio.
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
        // The inverse must give back the zoom that was put in. The table's ratios are rounded to
        // two decimals, so the result can only be close to it.
        EXPECT_NEAR(ZoomForDepthScaleRatio(c.ratio, c.scale, c.dpi, c.unit), c.zoom, 1e-4);
    }
}

// The shipped default template over whole LAS logs, with the shipped family
// file: every curve whose family a log holds is bound and so drawn, whatever
// mnemonic the log gives it.
TEST(BindPlot, TheDefaultTemplateDrawsEveryCurveWhoseFamilyAWholeLogHolds)
{
    CurveFamilies families;
    std::vector<wxString> problems;
    families.Read(wxString(TOVREL_RESOURCES_DIR) + "/data/curve-families.txt",
                  [&](Severity, const wxString& message) { problems.push_back(message); });
    // A problem in the family file stops the test here, before it could show up as wrong counts
    // further down.
    ASSERT_TRUE(problems.empty()) << problems.front();
    PlotTemplate plot;
    ASSERT_TRUE(plot.Read(wxString(TOVREL_RESOURCES_DIR) + "/data/template.tovrel++"));
    wxArrayString files;
    wxDir::GetAllFiles(TOVREL_LAS_CASES, &files, "*.las");
    // The totals at the end are worked out for exactly these six logs, so adding or removing one
    // means counting again.
    ASSERT_EQ(files.size(), 6u);
    files.Sort();
    // A yardstick apart from the binding: does some column share the family of this name? It does
    // not say which column, so the loop below checks that a curve is found and not which column
    // was chosen for it.
    const auto holds = [&](const LasData& dataset, const wxString& name) {
        for (const wxString& column : dataset.GetColumnNames())
            if (families.FamilyOf(column) == families.FamilyOf(name))
                return true;
        return false;
    };
    int drawn = 0, matchedByFamily = 0;
    for (const wxString& path : files) {
        SCOPED_TRACE(path);
        const DatasetRead datasetRead = ReadLasFile(path);
        ASSERT_TRUE(datasetRead.Completed());
        const LasData& dataset = datasetRead.dataset;
        const BoundPlot bound = BindPlot(dataset, plot, {}, &families);
        ASSERT_TRUE(bound.Drawable());
        const bool depthHeld = holds(dataset, plot.AxisY);
        EXPECT_EQ(bound.binding.depthColumn >= 0, depthHeld);
        for (const DrawnTrack& track : DrawnTracks(bound.plot, bound.binding)) {
            for (std::size_t c = 0; c < track.Curves().size(); ++c) {
                const TemplateCurve& curve = track.Curves()[c];
                // A curve needs both its own column and a depth column. In the log by time y is
                // negative, so nothing there counts as drawn, whatever the curve's own column.
                const bool found = track.columns[c].x >= 0 && track.columns[c].y >= 0;
                EXPECT_EQ(found, depthHeld && holds(dataset, curve.NameX)) << curve.NameX;
                drawn += found;
            }
        }
        matchedByFamily += int(bound.binding.familyMatches.size());
    }
    // Of the six logs one is by time (nothing drawn); three hold all five
    // curves' families, the wrapped one naming deep and medium resistivity
    // RESD and RESM (two matches) and the one with API codes its depth DEPTH
    // (one match); two hold no medium resistivity (four curves drawn).
    EXPECT_EQ(drawn, 3 * 5 + 2 * 4);
    EXPECT_EQ(matchedByFamily, 3);
}
