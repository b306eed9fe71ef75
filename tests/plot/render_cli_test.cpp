// tovrel-cli render, run with no display, gives the very pixels RenderPlot
// gives for the same LAS file and template.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "las/las_reader.h"
#include "las/las_writer.h"
#include "plot/plot_image_test_util.h"
#include "plot/plot_paper.h"
#include "plot/plot_paper_test_util.h"
#include "support/files.h"

namespace {

// The exit status; what it said on stderr goes to `errors` when given.
int RunCli(const std::string& arguments, std::string* errors = nullptr)
{
    // The shell applies redirections from left to right, so stderr joins the pipe first and only
    // then is stdout thrown away; swapped, both would go to /dev/null. DISPLAY is removed for the
    // child alone. The arguments are pasted in as shell text, so a path that needs quoting must
    // arrive already quoted.
    const std::string command = "env -u DISPLAY '" TOVREL_CLI "' render " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    // The pipe is drained even when the caller wants no text, so a child with much to say can't
    // block on a full pipe while pclose waits for it.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        if (errors)
            errors->append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, which has to be extracted before a test can
    // compare it with 2. A child ended by a signal has no exit code and gives -1, as does a failed
    // popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Both pictures start from the same two files on disk: one is composed in this process, the other
// is written by the tool as PNG and decoded again. PNG is lossless, so the pixels can be compared
// exactly.
TEST(RenderCli, SamePixelsAsRenderPlot)
{
    ScratchDir dir;
    // Depths run from 1000 to 1500 in steps of 0.5. The two curves start empty and are filled by
    // column index below, where 0 is DEPT.
    LasData written = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 0.5, 1001)}, {"GR", {}}, {"ILD", {}}});
    std::vector<double> gr, ild;
    for (int i = 0; i < 1001; ++i) {
        // GR swings between 15 and 135. ILD runs from about 0.03 to 31.6, always positive as a
        // logarithmic scale needs, and dips below that scale's minimum of 0.2, so values off the
        // track are compared too.
        gr.push_back(75 + 60 * std::sin(i / 40.0));
        ild.push_back(std::pow(10.0, 1.5 * std::cos(i / 70.0)));
    }
    written.SetColumnValues(1, gr);
    written.SetColumnValues(2, ild);
    ASSERT_TRUE(WriteLasFile(written, dir.File("well.las")));
    PlotTemplate design = MakeTemplate({"GR", "ILD"}, 60, 80, 200, 250);
    design.Tracks[0].Curves[1].Logaritmic = true;
    design.Tracks[0].Curves[1].ScaleXMin = 0.2;
    design.Tracks[0].Curves[1].ScaleXMax = 2000;
    design.Tracks[0].Curves[0].Color = "rgb(0,128,0)";
    design.Tracks[0].Areas.push_back({"GR", "$RIGHT_BORDER", "rgb(255,255,0)"});
    ASSERT_TRUE(design.Write(dir.File("plot.tovrel++")));

    // The expected picture is made from the files read back, not from `written` and `design`, so a
    // value rounded on its way through the LAS text can't show up as a pixel difference.
    const DatasetRead datasetRead = ReadLasFile(dir.File("well.las"));
    ASSERT_TRUE(datasetRead.Completed());
    const LasData& dataset = datasetRead.dataset;
    PlotTemplate plot;
    ASSERT_TRUE(plot.Read(dir.File("plot.tovrel++")));
    const wxImage expected = RenderForTest(dataset, plot).Compose();

    // Paths stand in single quotes because the command goes through a shell. The upper-case
    // extension must still select PNG.
    ASSERT_EQ(RunCli("'" + dir.File("well.las").ToStdString() + "' '" + dir.File("plot.tovrel++").ToStdString() +
                     "' '" + dir.File("out.PNG").ToStdString() + "'"),
              0);
    const std::string bytes = ReadBytes(dir.File("out.PNG"));
    wxMemoryInputStream in(bytes.data(), bytes.size());
    const wxImage rendered(in, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(rendered.IsOk());
    // The sizes must match before the bytes are compared: std::equal below takes its length from
    // `expected` alone and would run past the end of a smaller `rendered`.
    ASSERT_EQ(rendered.GetWidth(), expected.GetWidth());
    ASSERT_EQ(rendered.GetHeight(), expected.GetHeight());
    // wxImage keeps three bytes per pixel, red, green and blue, with no padding between rows.
    const std::size_t bytesCount = std::size_t(expected.GetWidth()) * expected.GetHeight() * 3;
    EXPECT_TRUE(std::equal(expected.GetData(), expected.GetData() + bytesCount, rendered.GetData()));
    // Two blank pictures would also be equal, so one pixel has to differ from white.
    EXPECT_NE(PixelText(rendered, 60, 200), "rgb(255,255,255)") << "the frame is drawn";
}

TEST(RenderCli, WritesNothingAndFailsOnAnUnknownImageType)
{
    ScratchDir dir;
    ASSERT_TRUE(WriteLasFile(MakeDataset("WELL-1", {{"DEPT", Depths(1000, 10, 51)}, {"GR", std::vector<double>(51, 75)}}),
                             dir.File("well.las")));
    ASSERT_TRUE(MakeTemplate({"GR"}).Write(dir.File("plot.tovrel++")));
    EXPECT_NE(RunCli(dir.File("well.las").ToStdString() + " " + dir.File("plot.tovrel++").ToStdString() + " " +
                     dir.File("plot.gif").ToStdString()),
              0);
    // The two names are the LAS file and the template, so not even a partial plot.gif was left
    // behind.
    EXPECT_EQ(dir.Names().size(), 2u);
    // Here the output type is a known one and the LAS file is what fails; again no output may
    // appear.
    EXPECT_NE(RunCli(dir.File("missing.las").ToStdString() + " " + dir.File("plot.tovrel++").ToStdString() + " " +
                     dir.File("plot.png").ToStdString()),
              0);
    EXPECT_EQ(dir.Names().size(), 2u);
}

// The template asks for GR, ILD and RHOB, while the dataset holds DEPTH, GAMN and IDID. Three
// names are matched through their family; RHOB has no counterpart and is reported, yet the exit
// status stays 0.
TEST(RenderCli, NotesTheCurvesDrawnThroughTheirFamily)
{
    ScratchDir dir;
    ASSERT_TRUE(WriteLasFile(MakeDataset("WELL-1", {{"DEPTH", Depths(1000, 10, 51)},
                                                    {"GAMN", std::vector<double>(51, 75)},
                                                    {"IDID", std::vector<double>(51, 20)}}),
                             dir.File("well.las")));
    ASSERT_TRUE(MakeTemplate({"GR", "ILD", "RHOB"}).Write(dir.File("plot.tovrel++")));
    std::string errors;
    EXPECT_EQ(RunCli(dir.File("well.las").ToStdString() + " " + dir.File("plot.tovrel++").ToStdString() + " " +
                         dir.File("plot.PNG").ToStdString(),
                     &errors),
              0);
    // The whole of stderr is compared, so the order counts, missing curves before substitutions,
    // and any extra line fails the test.
    EXPECT_EQ(errors, "tovrel-cli: The following curves are not exist in log dataset: \n- RHOB\n\n"
                      "tovrel-cli: DEPT drawn from DEPTH (depth)\n"
                      "tovrel-cli: GR drawn from GAMN (gamma ray)\n"
                      "tovrel-cli: ILD drawn from IDID (deep resistivity)\n");
}

TEST(RenderCli, WritesPdfAtTheScaleAndPaperAskedAndSvg)
{
    ScratchDir dir;
    // The writer names the well after the dataset.
    const LasData written =
        MakeDataset("NORTH STAR 7", {{"DEPT", Depths(1000, 0.5, 2001)}, {"GR", std::vector<double>(2001, 75)}});
    ASSERT_TRUE(WriteLasFile(written, dir.File("well.las")));
    ASSERT_TRUE(MakeTemplate({"GR"}).Write(dir.File("plot.tovrel++")));
    const std::string files = "'" + dir.File("well.las").ToStdString() + "' '" +
                              dir.File("plot.tovrel++").ToStdString() + "' ";
    // pdfinfo is a separate command-line program that has to be installed where the tests run; the
    // expected strings below follow the column spacing of its output.
    const auto pdfinfo = [&](const char* name) { return CommandOutput("pdfinfo '" + dir.File(name).ToStdString() + "'"); };

    // 1000 m at 1:500 is 2 m of paper: 8 or more A4 pages; 4 or more at 1:1000.
    ASSERT_EQ(RunCli(files + "'" + dir.File("a4.pdf").ToStdString() + "' --scale 1:500 --paper A4"), 0);
    // A4 is 210 x 297 mm, and at 72 points to the inch 210 / 25.4 * 72 gives 595.276.
    const std::string a4 = pdfinfo("a4.pdf");
    EXPECT_NE(a4.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << a4;
    EXPECT_NE(a4.find("Title:           NORTH STAR 7"), std::string::npos) << a4;
    // The page count comes from the same layout code at the same scale and paper, so a layout
    // change needs no new number here. The newline after the count keeps 1 from matching 12.
    const PaperPlot paper = BindPlotForPaper(written, MakeTemplate({"GR"}), {500, PaperKind::A4}, {});
    EXPECT_NE(a4.find("Pages:           " + std::to_string(paper.layout.pages.size()) + "\n"), std::string::npos) << a4;
    // The same options in other forms: paper in lower case, the scale without "1:", and the order
    // reversed.
    ASSERT_EQ(RunCli(files + "'" + dir.File("letter.PDF").ToStdString() + "' --paper letter --scale 1000"), 0);
    EXPECT_NE(pdfinfo("letter.PDF").find("Page size:       612 x 792 pts (letter)"), std::string::npos);
    ASSERT_EQ(RunCli(files + "'" + dir.File("roll.Pdf").ToStdString() + "' --paper Continuous"), 0);
    EXPECT_NE(pdfinfo("roll.Pdf").find("Pages:           1\n"), std::string::npos);
    // A <text element shows that lettering is stored as text and not only as drawn shapes.
    ASSERT_EQ(RunCli(files + "'" + dir.File("plot.SVG").ToStdString() + "'"), 0);
    EXPECT_NE(ReadBytes(dir.File("plot.SVG")).find("<text"), std::string::npos);

    // Wrong options write nothing.
    const std::size_t before = dir.Names().size();
    // Status 2 answers each bad option: a zero scale, an unknown paper, an option without its
    // value, and a paper scale asked of a PNG.
    EXPECT_EQ(RunCli(files + "'" + dir.File("bad.pdf").ToStdString() + "' --scale 1:0"), 2);
    EXPECT_EQ(RunCli(files + "'" + dir.File("bad.pdf").ToStdString() + "' --paper B5"), 2);
    EXPECT_EQ(RunCli(files + "'" + dir.File("bad.pdf").ToStdString() + "' --scale"), 2);
    EXPECT_EQ(RunCli(files + "'" + dir.File("bad.png").ToStdString() + "' --scale 1:500"), 2);
    EXPECT_EQ(dir.Names().size(), before);
}
