// Saving the plot image: the type by the extension, JPEG's size limit, and
// a failed write that says so and keeps the old file.
#include <string>

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "plot/plot_image_test_util.h"
#include "support/files.h"

namespace {

// The track runs from x 10 to 210 with its top at y 50; 500 m at Scale 250 is 250 pixels, so the
// frame ends at y 300. Pixel (10, 170), probed after saving, is therefore on the left edge.
PlotImage SmallPlot()
{
    LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 10, 51)}, {"GR", std::vector<double>(51, 75)}});
    PlotTemplate plot = MakeTemplate({"GR"}, 10, 50, 200, 250);
    Plain(plot.Tracks[0].Curves[0]);
    return RenderForTest(dataset, plot);
}

// Tells the format from the leading bytes, so a wrong encoder behind a right extension shows.
// Searching with rfind from position 0 can match at the start alone, which makes it a prefix test.
// The text <missing> passes through so that a failed comparison prints it instead of "other".
std::string Magic(const std::string& bytes)
{
    if (bytes.rfind("\x89PNG", 0) == 0)
        return "PNG";
    if (bytes.rfind("\xFF\xD8\xFF", 0) == 0)
        return "JPEG";
    if (bytes.rfind("BM", 0) == 0)
        return "BMP";
    return bytes == "<missing>" ? bytes : "other";
}

// Decodes by content, not by file name; bytes that no installed handler can read give an image
// whose IsOk is false. The stream reads the caller's buffer in place, so decoding has to end
// before that string goes away, as it does here.
wxImage Load(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return wxImage(in);
}

} // namespace

TEST(SavePlotImage, TypeFollowsTheExtensionIgnoringCase)
{
    const struct {
        const char* name;
        const char* type;
    } cases[] = {{"plot.PNG", "PNG"},   {"plot.png", "PNG"},   {"plot.jpg", "JPEG"}, {"plot.JPEG", "JPEG"},
                 {"plot.Jpeg", "JPEG"}, {"plot.bmp", "BMP"},   {"plot.BMP", "BMP"}};
    const PlotImage image = SmallPlot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each name, because Names() below must list this case's file alone.
        ScratchDir dir;
        Recorder told;
        EXPECT_TRUE(SavePlotImage(image, dir.File(c.name), told.Report()));
        EXPECT_TRUE(told.told.empty());
        const std::string bytes = ReadBytes(dir.File(c.name));
        EXPECT_EQ(Magic(bytes), c.type);
        const wxImage saved = Load(bytes);
        ASSERT_TRUE(saved.IsOk());
        EXPECT_EQ(saved.GetWidth(), 410);
        EXPECT_EQ(saved.GetHeight(), 500);
        // The frame, saved: exactly, or close enough after JPEG's compression.
        if (std::string(c.type) == "JPEG")
            EXPECT_TRUE(saved.GetRed(10, 170) > saved.GetGreen(10, 170) + 60 && saved.GetRed(10, 170) > saved.GetBlue(10, 170) + 60) << PixelText(saved, 10, 170);
        else
            EXPECT_EQ(PixelText(saved, 10, 170), "rgb(255,0,0)");
        EXPECT_EQ(dir.Names(), std::vector<wxString>{c.name}) << "no temporary file left";
    }
}

TEST(SavePlotImage, UnknownExtensionIsRefusedAndNothingWritten)
{
    const PlotImage image = SmallPlot();
    for (const char* name : {"plot.gif", "plot", "plot.png.txt", "plot.tif"}) {
        SCOPED_TRACE(name);
        ScratchDir dir;
        Recorder told;
        EXPECT_FALSE(SavePlotImage(image, dir.File(name), told.Report()));
        ASSERT_EQ(told.told.size(), 1u);
        EXPECT_EQ(told.told[0].first, "Unknown image type. Use a name ending in .PNG, .JPEG or .BMP.");
        EXPECT_EQ(told.told[0].second, Severity::error);
        EXPECT_TRUE(dir.Names().empty());
    }
}

TEST(SavePlotImage, JpegTallerThanItsLimitIsRefusedPngIsWrittenWhole)
{
    // One row over the 65500 limit, with an empty scene since size alone decides here. Four pixels
    // of width keep the data small: 4 x 65501 x 3 is 786,012 bytes.
    const PlotImage tall = RenderPlot(PlotScene{}, 4, 65501);
    ASSERT_TRUE(tall.IsOk());
    ASSERT_EQ(tall.Strips().size(), 2u);
    ScratchDir dir;
    WriteBytes(dir.File("plot.jpg"), "old picture");
    Recorder told;
    EXPECT_FALSE(SavePlotImage(tall, dir.File("plot.jpg"), told.Report()));
    ASSERT_EQ(told.told.size(), 1u);
    EXPECT_EQ(told.told[0].first, "The plot is 4 x 65501 pixels: JPEG holds at most 65500 pixels a side. "
                                  "Save it as PNG or BMP, or raise the template's Scale.");
    EXPECT_EQ(ReadBytes(dir.File("plot.jpg")), "old picture");

    // The same Recorder serves both saves, so a count still at 1 at the end means the PNG save
    // reported nothing.
    EXPECT_TRUE(SavePlotImage(tall, dir.File("plot.png"), told.Report()));
    const wxImage saved = Load(ReadBytes(dir.File("plot.png")));
    ASSERT_TRUE(saved.IsOk());
    EXPECT_EQ(saved.GetWidth(), 4);
    EXPECT_EQ(saved.GetHeight(), 65501);
    EXPECT_EQ(told.told.size(), 1u);
}

TEST(SavePlotImage, FailedWriteNamesTheFileAndReasonAndKeepsTheOldFile)
{
    const PlotImage image = SmallPlot();
    ScratchDir dir;
    const wxString path = dir.File("plot.bmp"); // 410 x 500 x 3 bytes: far past the limit
    WriteBytes(path, "old picture");
    Recorder told;
    {
        // The picture needs 615,000 bytes and the limit is 16,384, so the write cannot finish. The
        // inner braces end the limit's life before the checks below.
        FileSizeLimit limit(16 * 1024);
        EXPECT_FALSE(SavePlotImage(image, path, told.Report()));
    }
    ASSERT_EQ(told.told.size(), 1u);
    EXPECT_EQ(told.told[0].first.ToStdString(), ("Cannot write \"" + path + "\": File too large.").ToStdString());
    EXPECT_EQ(told.told[0].second, Severity::error);
    EXPECT_EQ(ReadBytes(path), "old picture");
    EXPECT_EQ(dir.Names(), std::vector<wxString>{"plot.bmp"});
}
