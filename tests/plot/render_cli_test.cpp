// tovrel-cli render, run with no display, gives the very pixels RenderPlot
// gives for the same LAS file and template.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "plot/plot_image_test_util.h"
#include "support/files.h"

namespace {

int RunCli(const std::string& arguments)
{
    const std::string command = "env -u DISPLAY '" TOVREL_CLI "' render " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(RenderCli, SamePixelsAsRenderPlot)
{
    ScratchDir dir;
    LasData written = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 0.5, 1001)}, {"GR", {}}, {"ILD", {}}});
    std::vector<double> gr, ild;
    for (int i = 0; i < 1001; ++i) {
        gr.push_back(75 + 60 * std::sin(i / 40.0));
        ild.push_back(std::pow(10.0, 1.5 * std::cos(i / 70.0)));
    }
    written.SetColumnValues(1, gr);
    written.SetColumnValues(2, ild);
    ASSERT_TRUE(written.WriteLas(dir.File("well.las")));
    PlotTemplate design = MakeTemplate({"GR", "ILD"}, 60, 80, 200, 250);
    design.Tracks[0].Curves[1].Logaritmic = true;
    design.Tracks[0].Curves[1].ScaleXMin = 0.2;
    design.Tracks[0].Curves[1].ScaleXMax = 2000;
    design.Tracks[0].Curves[0].Color = "rgb(0,128,0)";
    design.Tracks[0].Areas.push_back({"GR", "$RIGHT_BORDER", "rgb(255,255,0)"});
    design.Tracks[0].nArea = 1;
    ASSERT_TRUE(design.Write(dir.File("plot.tovrel++")));

    LasData dataset;
    ASSERT_TRUE(dataset.ReadLas(dir.File("well.las")));
    PlotTemplate plot;
    ASSERT_TRUE(plot.Read(dir.File("plot.tovrel++")));
    const wxImage expected = RenderForTest(dataset, plot).Compose();

    ASSERT_EQ(RunCli("'" + dir.File("well.las").ToStdString() + "' '" + dir.File("plot.tovrel++").ToStdString() +
                     "' '" + dir.File("out.PNG").ToStdString() + "'"),
              0);
    const std::string bytes = ReadBytes(dir.File("out.PNG"));
    wxMemoryInputStream in(bytes.data(), bytes.size());
    const wxImage rendered(in, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(rendered.IsOk());
    ASSERT_EQ(rendered.GetWidth(), expected.GetWidth());
    ASSERT_EQ(rendered.GetHeight(), expected.GetHeight());
    const std::size_t bytesCount = std::size_t(expected.GetWidth()) * expected.GetHeight() * 3;
    EXPECT_TRUE(std::equal(expected.GetData(), expected.GetData() + bytesCount, rendered.GetData()));
    EXPECT_NE(PixelText(rendered, 60, 200), "rgb(255,255,255)") << "the frame is drawn";
}

TEST(RenderCli, WritesNothingAndFailsOnAnUnknownImageType)
{
    ScratchDir dir;
    ASSERT_TRUE(MakeDataset("WELL-1", {{"DEPT", Depths(1000, 10, 51)}, {"GR", std::vector<double>(51, 75)}})
                    .WriteLas(dir.File("well.las")));
    ASSERT_TRUE(MakeTemplate({"GR"}).Write(dir.File("plot.tovrel++")));
    EXPECT_NE(RunCli(dir.File("well.las").ToStdString() + " " + dir.File("plot.tovrel++").ToStdString() + " " +
                     dir.File("plot.gif").ToStdString()),
              0);
    EXPECT_EQ(dir.Names().size(), 2u);
    EXPECT_NE(RunCli(dir.File("missing.las").ToStdString() + " " + dir.File("plot.tovrel++").ToStdString() + " " +
                     dir.File("plot.png").ToStdString()),
              0);
    EXPECT_EQ(dir.Names().size(), 2u);
}
