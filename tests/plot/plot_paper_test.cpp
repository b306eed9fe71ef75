// Log plots as PDF pages and as SVG, checked with the poppler tools a
// reader of the files would use: pdfinfo, pdftotext, pdftoppm.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "las/las_reader.h"
#include "plot/plot_image_test_util.h"
#include "plot/plot_paper.h"
#include "plot/plot_paper_test_util.h"
#include "support/files.h"

namespace {

// A kilometre of gamma ray, a yellow fill from the track's left edge to
// the curve, depth labels every 10 m.
LasData KilometreLog()
{
    // GR swings between 25 and 125, well inside its 0 to 150 scale, with one wave about every 44 m
    // (2 pi times 7).
    std::vector<double> gr;
    for (int i = 0; i <= 1000; ++i)
        gr.push_back(75 + 50 * std::sin(i / 7.0));
    LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 1, 1001)}, {"GR", gr}});
    // The entry is copied, given its unit and written back; the unit is what makes a depth label
    // read "1000 M" and not "1000".
    LasHeaderEntry depth = dataset.CurveLine(0);
    depth.unit = "M";
    dataset.SetCurveLine(0, depth);
    dataset.InsertHeaderEntry({"COMP", "", "ACME OIL", "COMPANY", LasSection::Well});
    return dataset;
}

PlotTemplate GammaRayTemplate()
{
    // Scale 25: 5 pixels a metre, a depth line every 50 pixels in the image.
    PlotTemplate plot = MakeTemplate({"GR"}, 60, 80, 200, 25);
    // Plain switches off the curve's grids, so it has to run before the depth grid is switched on
    // again below.
    TemplateCurve& gr = Plain(plot.Tracks[0].Curves[0], "rgb(0,128,0)");
    gr.LineWidth = 3;
    gr.GridY.MacroShown = true;
    gr.GridY.MacroStep = 10;
    gr.GridY.MacroLabelShown = true;
    gr.GridY.MicroLabelShown = false;
    plot.Tracks[0].Areas.push_back({"$LEFT_BORDER", "GR", "rgb(255,255,0)"});
    return plot;
}

// A word pdftotext -bbox found: its text and box in points.
struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

// Has pdftotext write one page to its standard output, then scans that by hand: each "<word " tag
// gives a box, and the characters up to "</word>" give the text, with entities left undecoded. A
// command that prints nothing gives an empty list.
std::vector<Word> WordsOnPage(const wxString& pdf, int page)
{
    const std::string out = CommandOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                pdf.ToStdString() + "' -");
    std::vector<Word> words;
    std::size_t at = 0;
    while ((at = out.find("<word ", at)) != std::string::npos) {
        // Zeroed, so a tag that sscanf cannot read leaves a box of zeros and not stray values.
        Word w{};
        const std::size_t close = out.find('>', at), end = out.find("</word>", at);
        std::sscanf(out.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.xMin, &w.yMin,
                    &w.xMax, &w.yMax);
        w.text = out.substr(close + 1, end - close - 1);
        words.push_back(w);
        at = end;
    }
    return words;
}

// Gives the first word equal to the whole text, or null. The pointer goes into the caller's
// vector, which must outlive it unchanged.
const Word* FindWord(const std::vector<Word>& words, const std::string& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

} // namespace

TEST(PlotPdf, PagesHoldTheirSizeTextsAndTheDepthScale)
{
    ScratchDir dir;
    const LasData dataset = KilometreLog();
    // The sizes are in points, as pdfinfo prints them: A4 is 210 mm wide, and 210 / 25.4 × 72 =
    // 595.276.
    for (const auto& [paperKind, size] : {std::pair{PaperKind::A4, "595.276 x 841.89 pts (A4)"},
                                          std::pair{PaperKind::Letter, "612 x 792 pts (letter)"}}) {
        SCOPED_TRACE(PaperName(paperKind).ToStdString());
        const PaperPlot paper = BindPlotForPaper(dataset, GammaRayTemplate(), {500, paperKind}, {});
        ASSERT_TRUE(paper.Ok());
        const std::size_t pages = paper.layout.pages.size();
        // 1000 m at 1:500 take 2000 mm of paper, so even sheets 297 mm tall need at least seven.
        // The looser bound still makes the first and last pages different ones.
        ASSERT_GT(pages, 4u);
        const wxString pdf = dir.File("well." + PaperName(paperKind) + ".PDF");
        Recorder recorder;
        ASSERT_TRUE(SavePlotPdf(paper, pdf, recorder.Report()));
        EXPECT_TRUE(recorder.told.empty());

        const std::string info = CommandOutput("pdfinfo '" + pdf.ToStdString() + "'");
        // The line feed ends the number; without it a search for 7 pages would also match 70.
        EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Page size:       " + std::string(size)), std::string::npos) << info;
        EXPECT_NE(info.find("Title:           WELL-1"), std::string::npos) << info;

        const std::string first = CommandOutput("pdftotext -layout -f 1 -l 1 '" + pdf.ToStdString() + "' -");
        for (const char* text : {"Well:", "Company:", "ACME OIL", "Depth unit:", "WELL-1", "GR", "1000 M", "1010 M",
                                 "1:500", "Page 1 of"})
            EXPECT_NE(first.find(text), std::string::npos) << text << " on page 1:\n" << first;
        const std::string last = CommandOutput("pdftotext -layout -f " + std::to_string(pages) + " -l " + std::to_string(pages) +
                                     " '" + pdf.ToStdString() + "' -");
        // Headers repeat on the last page; its footer ends the log.
        for (const std::string& text : {std::string("WELL-1"), std::string("GR"),
                                        "- 2000 M 1:500 Page " + std::to_string(pages) + " of " + std::to_string(pages)})
            EXPECT_NE(last.find(text), std::string::npos) << text << " on the last page:\n" << last;
        // The company belongs to the well header of the first page, which must not repeat along
        // with the curve headers.
        EXPECT_EQ(last.find("Company:"), std::string::npos);

        // 10 m of depth are 20 mm on paper: the labels of 1010 m and 1020 m,
        // each centred on its line, lie 56.69 points apart.
        const std::vector<Word> words = WordsOnPage(pdf, 1);
        // A label such as "1010 M" comes out as two words, so the number is looked up alone.
        const Word* a = FindWord(words, "1010");
        const Word* b = FindWord(words, "1020");
        ASSERT_TRUE(a && b);
        // Comparing two box centres cancels any constant shift between a label and its line. The
        // 0.2 points allowed are about 0.07 mm.
        EXPECT_NEAR((b->yMin + b->yMax) / 2 - (a->yMin + a->yMax) / 2, 20 * kPointsPerMillimetre, 0.2);
    }
}

TEST(PlotPdf, ContinuousPageHasTheBitmapsFrameFillAndCurve)
{
    ScratchDir dir;
    const LasData dataset = KilometreLog();
    PlotTemplate plot = GammaRayTemplate();
    PaperSettings settings = DefaultPaperSettings(dataset, plot);
    settings.paper = PaperKind::Continuous;
    const PaperPlot paper = BindPlotForPaper(dataset, plot, settings, {});
    ASSERT_TRUE(paper.Ok());
    // The probes below need a plot pixel to be as large as a screen pixel; at another size,
    // shifting by dx and dy could not line the page up with the bitmap.
    EXPECT_EQ(paper.layout.pixelPoints, kScreenPixelPoints);
    const wxString pdf = dir.File("well.pdf");
    ASSERT_TRUE(SavePlotPdf(paper, pdf, {}));
    EXPECT_NE(CommandOutput("pdfinfo '" + pdf.ToStdString() + "'").find("Pages:           1\n"), std::string::npos);

    const wxImage bitmap = RenderForTest(dataset, plot).Compose();
    const wxImage page = RenderPdfPage(pdf, 1, 96, dir);
    ASSERT_TRUE(page.IsOk());
    // At 96 dpi a plot pixel is a pixel of the rendered page, the plot
    // shifted by the page's margin and header block.
    const double dx = paper.layout.left * 96 / 72, dy = paper.layout.pages[0].headsTop * 96 / 72;
    const TemplateTrack& track = plot.Tracks[0];
    int probes = 0;
    // Rows stay 20 pixels clear of the frame's top and bottom. Depth lines come every 50 pixels,
    // so a step of 97 moves each probe 3 pixels further against them and few rows land on one.
    for (int y = int(track.PosY) + 20; y < int(track.PosY + paper.bound.binding.tracksHeight) - 20; y += 97) {
        // GR stays at 25 or more, which puts the curve at least 33 pixels into the track (25 / 150
        // × 200). Three pixels in, a row therefore shows the fill unless a depth line covers it.
        if (PixelText(bitmap, int(track.PosX) + 3, y) != "rgb(255,255,0)")
            continue; // a depth line
        const int Y = int(std::lround(y + dy));
        // The frame's left edge, the fill just right of it, the curve where
        // the bitmap has it, white right of the track.
        EXPECT_TRUE(NearColour(page, int(std::lround(track.PosX + dx)), Y, wxColour(255, 0, 0)))
            << y << " " << PixelText(page, int(std::lround(track.PosX + dx)) - 1, Y) << " "
            << PixelText(page, int(std::lround(track.PosX + dx)), Y) << " "
            << PixelText(page, int(std::lround(track.PosX + dx)) + 1, Y);
        EXPECT_TRUE(NearColour(page, int(std::lround(track.PosX + 3 + dx)), Y, wxColour(255, 255, 0))) << y;
        // Finds the leftmost pixel of the curve's exact colour in the bitmap and probes the page
        // at that place, once a row.
        for (int x = int(track.PosX) + 1; x < int(track.PosX + track.Width); ++x) {
            if (PixelText(bitmap, x, y) != "rgb(0,128,0)")
                continue;
            EXPECT_TRUE(NearColour(page, int(std::lround(x + dx)), Y, wxColour(0, 128, 0))) << x << ", " << y;
            ++probes;
            break;
        }
        // Radius and tolerance of zero ask for pure white at this very pixel, 30 pixels outside
        // the track.
        EXPECT_TRUE(NearColour(page, int(std::lround(track.PosX + track.Width + 30 + dx)), Y, *wxWHITE, 0, 0)) << y;
    }
    // Fails if the loop found hardly any curve pixels and so compared next to nothing.
    EXPECT_GT(probes, 5);
}

TEST(PlotSvg, ParsesAsXmlWithPathsAndTexts)
{
    ScratchDir dir;
    const LasData dataset = KilometreLog();
    const BoundPlot bound = BindPlot(dataset, GammaRayTemplate(), {}, 0);
    const wxString svg = dir.File("well.Svg");
    ASSERT_TRUE(SavePlotSvg(bound, svg, {}));
    wxXmlDocument document;
    ASSERT_TRUE(document.Load(svg));
    ASSERT_EQ(document.GetRoot()->GetName(), "svg");
    EXPECT_EQ(document.GetRoot()->GetAttribute("width"), wxString::Format("%dpx", bound.binding.imageWidth));
    std::size_t paths = 0;
    std::vector<wxString> texts;
    // An explicit stack reaches elements at whatever depth they are nested. The texts are not
    // gathered in document order, which the search below does not need.
    std::vector<wxXmlNode*> stack{document.GetRoot()};
    while (!stack.empty()) {
        wxXmlNode* node = stack.back();
        stack.pop_back();
        if (node->GetName() == "path")
            ++paths;
        if (node->GetName() == "text")
            texts.push_back(node->GetNodeContent());
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            stack.push_back(child);
    }
    EXPECT_GT(paths, 3u);
    // Texts are compared whole, so "0" has to be a text of its own and is not met by "1000 M".
    for (const char* text : {"WELL-1", "GR", "1000 M", "1500 M", "150", "0"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST(PlotPdf, RefusedPlotKeepsTheOldFile)
{
    ScratchDir dir;
    const wxString old = dir.File("old.pdf");
    WriteBytes(old, "old");
    Recorder recorder;
    // The track begins 2000 pixels down, which leaves the page no room below the headers. Binding
    // and saving share the recorder, so the two messages counted below are those of both calls
    // together.
    const PaperPlot tall = BindPlotForPaper(KilometreLog(), MakeTemplate({"GR"}, 60, 2000), {500, PaperKind::A4},
                                            recorder.Report());
    EXPECT_FALSE(SavePlotPdf(tall, old, recorder.Report()));
    EXPECT_EQ(ReadBytes(old), "old");
    ASSERT_EQ(recorder.told.size(), 2u);
    EXPECT_EQ(recorder.told[1].first, "The plot's title and curve headers leave no room for its data on A4 paper.");

    // This plot fits its paper, so the save fails on the missing folder. The recorder still holds
    // the earlier messages, hence the look at the last one.
    const PaperPlot fine = BindPlotForPaper(KilometreLog(), GammaRayTemplate(), {500, PaperKind::A4}, {});
    EXPECT_FALSE(SavePlotPdf(fine, dir.File("no such folder/plot.pdf"), recorder.Report()));
    EXPECT_TRUE(recorder.told.back().first.StartsWith("Cannot write")) << recorder.told.back().first;
    // The one name left is old.pdf: neither failed save may leave a partial or temporary file
    // behind.
    EXPECT_EQ(dir.Names().size(), 1u);
}

TEST(PlotPdf, AWholeLas12LogKeepsItsWellHeader)
{
    const DatasetRead datasetRead = ReadLasFile(wxString(TOVREL_LAS_CASES) + "/las12_unwrapped.las");
    ASSERT_TRUE(datasetRead.Completed());
    const LasData& dataset = datasetRead.dataset;
    const PlotTemplate plot = MakeTemplate({"DT", "RHOB"}, 60, 100);
    ScratchDir dir;
    // The log covers 845 to 845.5 m, and half a metre at 1:200 takes 2.5 mm, so one page holds it.
    const PaperPlot paper = BindPlotForPaper(dataset, plot, {200, PaperKind::A4}, {});
    ASSERT_TRUE(paper.Ok());
    const wxString pdf = dir.File("log.pdf");
    ASSERT_TRUE(SavePlotPdf(paper, pdf, {}));
    EXPECT_NE(CommandOutput("pdfinfo '" + pdf.ToStdString() + "'").find("Pages:           1\n"), std::string::npos);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf.ToStdString() + "' -");
    // In a LAS 1.2 well section the names stand after the colon, where LAS 2.0 has the
    // description, so these values reach the page just when the reader took them from that side.
    for (const char* expected : {"FALCON HOLLOW 3-9", "PRAIRIE FALCON RESOURCES", "OSPREY LAKE", "3-9-41-18W2",
                                 "17-JUN-1991", "DT (US/M)", "RHOB (K/M3)", "845 - 845.5 M 1:200 Page 1 of 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;

    const wxString svg = dir.File("log.svg");
    ASSERT_TRUE(SavePlotSvg(BindPlot(dataset, plot, {}, 0), svg, {}));
    wxXmlDocument document;
    ASSERT_TRUE(document.Load(svg));
    const std::string bytes = ReadBytes(svg);
    EXPECT_NE(bytes.find(">DT (US/M)</text>"), std::string::npos);
    EXPECT_NE(bytes.find("<path"), std::string::npos);
}
