// A plot on paper: depth scales, papers and the split of a log over pages.
#include <cmath>

#include <gtest/gtest.h>

#include "common/function.h"
#include "plot/paper_layout.h"
#include "plot/plot_core_test_util.h"

namespace {

// Depths 1000 to 2000 every metre; `unit` on the depth column's curve line.
LasData ThousandMetres(const char* unit = "M")
{
    // Both ends are included, so 1000 m at one value a metre take 1001 rows.
    LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 1, 1001)}, {"GR", std::vector<double>(1001, 75)}});
    LasHeaderEntry depth = dataset.CurveLine(0);
    depth.unit = unit;
    dataset.SetCurveLine(0, depth);
    return dataset;
}

PaperPlot OnPaper(const LasData& dataset, double ratio, PaperKind paper, Recorder* recorder = nullptr)
{
    // Without a recorder the reports go to this local one and are dropped with it; pass one to
    // check what was told.
    Recorder local;
    return BindPlotForPaper(dataset, MakeTemplate({"GR"}, 60, 80, 200, 250), {ratio, paper},
                            (recorder ? *recorder : local).Report());
}

// Points on paper between two depths, by page `k`'s rows.
double PointsBetween(const PageLayout& layout, std::size_t k, double metres)
{
    const PlotPage& p = layout.pages[k];
    // Pixel rows per unit of depth, times the depth, times the points one pixel takes on paper.
    // `metres` is in the dataset's depth unit, so it counts feet for a well in FT.
    return (p.rowBottom - p.rowTop) / (p.depthBottom - p.depthTop) * metres * layout.pixelPoints;
}

} // namespace

TEST(PaperLayout, PagesSplitTheLogWithoutGapOrOverlap)
{
    // minPages is a lower bound from the paper needed. At 1:500 the 1000 m take 2000 mm, and a 297
    // mm A4 sheet gives at least 7 pages before margins, headers and footers take their share, so
    // 8 is asked for.
    const struct {
        double ratio;
        PaperKind paper;
        std::size_t minPages;
    } cases[] = {
        {500, PaperKind::A4, 8},  {200, PaperKind::A4, 20},         {1000, PaperKind::A4, 4},
        {500, PaperKind::Letter, 8}, {500, PaperKind::Continuous, 1}, {1000, PaperKind::Continuous, 1},
    };
    const LasData dataset = ThousandMetres();
    for (const auto& c : cases) {
        SCOPED_TRACE(DepthScaleText(c.ratio) + " " + PaperName(c.paper));
        const PaperPlot paper = OnPaper(dataset, c.ratio, c.paper);
        ASSERT_TRUE(paper.Ok()) << paper.layout.problem;
        const PageLayout& layout = paper.layout;
        ASSERT_GE(layout.pages.size(), c.minPages);
        if (c.paper == PaperKind::Continuous) {
            EXPECT_EQ(layout.pages.size(), 1u);
        }
        EXPECT_EQ(layout.pages.front().depthTop, 1000);
        EXPECT_EQ(layout.pages.back().depthBottom, 2000);
        double spans = 0;
        for (std::size_t k = 0; k < layout.pages.size(); ++k) {
            const PlotPage& p = layout.pages[k];
            spans += p.depthBottom - p.depthTop;
            EXPECT_GT(p.depthBottom, p.depthTop) << k;
            if (k + 1 < layout.pages.size()) {
                // Exact equality: a depth or pixel row must belong to one page, and the next page
                // starts on the very number where this one ends.
                EXPECT_EQ(p.depthBottom, layout.pages[k + 1].depthTop) << k;
                EXPECT_EQ(p.rowBottom, layout.pages[k + 1].rowTop) << k;
                // A page ends on a round depth.
                EXPECT_EQ(std::fmod(p.depthBottom, 1), 0) << p.depthBottom;
            }
            // The data stays above the footer, and the page is used.
            const double dataBottom = p.dataTop + (p.rowBottom - p.rowTop) * layout.pixelPoints;
            // The 1e-9 allows for rounding in the conversion from pixel rows to points.
            EXPECT_LE(dataBottom, p.footerBaseline - kFooterHeight + 1e-9) << k;
            EXPECT_LE(p.footerBaseline, layout.pageHeight - kPageMargin + 1e-9) << k;
            if (c.paper != PaperKind::Continuous && k + 1 < layout.pages.size()) {
                // Ending on a round depth leaves some paper empty; up to 15 percent of the page
                // height is allowed. The last page may be shorter and is not checked.
                EXPECT_GT(dataBottom, p.footerBaseline - kFooterHeight - 0.15 * layout.pageHeight) << k;
            }
        }
        EXPECT_DOUBLE_EQ(spans, 1000);
        // The plot fits across the sheet.
        EXPECT_LE(layout.left + layout.plotWidth * layout.pixelPoints, layout.pageWidth - kPageMargin + 1e-9);
    }
}

TEST(PaperLayout, DepthScaleHoldsOnPaper)
{
    // 1:500 draws 10 m as 20 mm, 1:200 as 50 mm; 10 ft at 1:500 are 6.096 mm.
    const struct {
        // 10 ft are 3048 mm, so 1:500 gives 6.096 mm and 1:200 gives 15.24 mm. The depth numbers
        // stay the same; just the unit on the curve line changes the result, written M or m, FT or
        // F.
        const char* unit;
        double ratio;
        double millimetresFor10;
    } cases[] = {{"M", 500, 20}, {"m", 200, 50}, {"M", 1000, 10}, {"FT", 500, 6.096}, {"F", 200, 15.24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit + std::string(" ") + DepthScaleText(c.ratio).ToStdString());
        for (PaperKind kind : {PaperKind::A4, PaperKind::Continuous}) {
            const PaperPlot paper = OnPaper(ThousandMetres(c.unit), c.ratio, kind);
            ASSERT_TRUE(paper.Ok());
            EXPECT_NEAR(PointsBetween(paper.layout, 0, 10), c.millimetresFor10 * kPointsPerMillimetre, 1e-9);
        }
    }
}

TEST(PaperLayout, WidePlotShrinksAcrossOnlyAndKeepsTheDepthScale)
{
    PlotTemplate wide = MakeTemplate({"GR"}, 60, 80, 1500, 250);
    const PaperPlot paper = BindPlotForPaper(ThousandMetres(), wide, {500, PaperKind::A4}, {});
    ASSERT_TRUE(paper.Ok());
    // A smaller pixelPoints than on screen means the plot was shrunk to fit, ending exactly at the
    // right margin. Each pixel row is then shorter as well, so more rows per metre are needed to
    // keep 10 m at 20 mm.
    EXPECT_LT(paper.layout.pixelPoints, kScreenPixelPoints);
    EXPECT_NEAR(paper.layout.left + paper.layout.plotWidth * paper.layout.pixelPoints,
                paper.layout.pageWidth - kPageMargin, 1e-9);
    EXPECT_NEAR(PointsBetween(paper.layout, 0, 10), 20 * kPointsPerMillimetre, 1e-9);
}

TEST(PaperLayout, RefusesWhatCannotBeLaidOut)
{
    Recorder recorder;
    PlotTemplate tall = MakeTemplate({"GR"}, 60, 2000, 200, 250); // headers taller than a sheet
    EXPECT_FALSE(BindPlotForPaper(ThousandMetres(), tall, {500, PaperKind::A4}, recorder.Report()).Ok());
    ASSERT_EQ(recorder.told.size(), 1u);
    EXPECT_EQ(recorder.told[0].first,
              "The plot's title and curve headers leave no room for its data on A4 paper.");

    // Cleared so that the count of one below belongs to the second refusal alone.
    recorder.told.clear();
    // 1000 m of paper at 297 mm a sheet are more than 3300 pages, over the limit of 1000.
    EXPECT_FALSE(OnPaper(ThousandMetres(), 1, PaperKind::A4, &recorder).Ok()); // 1 km of paper
    ASSERT_EQ(recorder.told.size(), 1u);
    EXPECT_EQ(recorder.told[0].first, "At 1:1 the plot would need more than 1000 pages. Choose a smaller scale.");
}

TEST(PaperLayout, NamesAndScalesReadAsTyped)
{
    const struct {
        const char* text;
        double ratio; // 0: refused
    } scales[] = {{"1:500", 500}, {"1:1,000", 1000}, {" 200 ", 200}, {"1:2.5", 2.5},
                  {"1:0", 0},     {"1:-5", 0},       {"abc", 0},     {"", 0}, {"1:5e2", 0}, {"1:", 0}, {"1:1e400", 0}};
    for (const auto& s : scales) {
        const std::optional<double> ratio = DepthScaleFromText(s.text);
        // No accepted scale is 0, so value_or(0) can stand for a refusal in the same column.
        // Thousands commas and outer spaces are accepted; exponents are not, as 1:5e2 shows.
        EXPECT_EQ(ratio.value_or(0), s.ratio) << s.text;
    }
    EXPECT_EQ(DepthScaleText(500), "1:500");
    EXPECT_EQ(DepthScaleText(1000), "1:1,000");
    EXPECT_EQ(PaperFromName("a4"), PaperKind::A4);
    EXPECT_EQ(PaperFromName("LETTER"), PaperKind::Letter);
    EXPECT_EQ(PaperFromName("Continuous"), PaperKind::Continuous);
    EXPECT_EQ(PaperFromName("B5"), std::nullopt);
}

TEST(PaperLayout, HeaderBlockAndFooterTellTheWell)
{
    LasData dataset = ThousandMetres();
    const PlotTemplate plot = MakeTemplate({"GR"});
    using Fields = std::vector<std::pair<wxString, wxString>>;
    // Without a WELL line the block leaves the field empty, while WellName falls back to the
    // dataset's name.
    EXPECT_EQ(HeaderBlockFields(dataset, plot),
              (Fields{{"Well", ""}, {"Company", ""}, {"Field", ""}, {"Location", ""}, {"Date", ""}, {"Depth unit", "M"}}));
    EXPECT_EQ(WellName(dataset), "WELL-1");
    // The first element spells out std::pair to fix the type of the list; the plain braces after
    // it could not be deduced on their own.
    for (const auto& [mnemonic, value] : {std::pair{"WELL", "NORTH STAR 7"}, {"COMP", "ACME"}, {"FLD", "BLUE"},
                                          {"LOC", "12-34"}, {"DATE", "2011-03-01"}})
        dataset.InsertHeaderEntry({mnemonic, "", value, "", LasSection::Well});
    EXPECT_EQ(HeaderBlockFields(dataset, plot), (Fields{{"Well", "NORTH STAR 7"},
                                                       {"Company", "ACME"},
                                                       {"Field", "BLUE"},
                                                       {"Location", "12-34"},
                                                       {"Date", "2011-03-01"},
                                                       {"Depth unit", "M"}}));
    EXPECT_EQ(WellName(dataset), "NORTH STAR 7");
    const PaperPlot paper = OnPaper(dataset, 500, PaperKind::A4);
    ASSERT_TRUE(paper.Ok());
    const std::size_t count = paper.layout.pages.size();
    // The page argument counts from 0 and the text from 1.
    EXPECT_EQ(PageFooter("NORTH STAR 7", paper.layout, 0, "M"),
              "NORTH STAR 7   1000 - " + FormatNumber(paper.layout.pages[0].depthBottom) + " M   1:500   Page 1 of " +
                  FormatInteger(long(count)));
}
