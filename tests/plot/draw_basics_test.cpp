// The drawing library's basics, drawn on an image with no display.
#include <cstdlib>

#include <gtest/gtest.h>

#include "plot/draw_basics.h"
#include "template/plot_template.h"

namespace {

// Compares red, green and blue and leaves alpha out; x and y must lie inside the image.
bool IsColour(const wxImage& image, int x, int y, const wxColour& colour)
{
    return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
           image.GetBlue(x, y) == colour.Blue();
}

} // namespace

TEST(DrawBasics, RunsWithoutADisplay)
{
    EXPECT_EQ(std::getenv("DISPLAY"), nullptr) << "ctest runs this binary with DISPLAY unset";
}

TEST(DrawBasics, AOnePixelLineCoversExactlyItsPixelColumnOnWhite)
{
    ImageCanvas canvas(40, 30);
    ASSERT_TRUE(canvas.IsOk());
    canvas.Context().SetPen(wxPen(wxColour(200, 100, 50), 1, PenStyleFromLineType(0)));
    // The line runs down the whole height at x = 10. The neighbours at 9 and 11 must be pure
    // white, which a line smeared over two columns by anti-aliasing would break, and the corner at
    // 39, 29 shows that the background is white.
    canvas.Context().StrokeLine(10, 0, 10, 30);
    const wxImage image = canvas.Finish();
    ASSERT_TRUE(image.IsOk());
    ASSERT_EQ(image.GetSize(), wxSize(40, 30));
    EXPECT_TRUE(IsColour(image, 10, 15, wxColour(200, 100, 50)));
    EXPECT_TRUE(IsColour(image, 9, 15, *wxWHITE));
    EXPECT_TRUE(IsColour(image, 11, 15, *wxWHITE));
    EXPECT_TRUE(IsColour(image, 39, 29, *wxWHITE));
}

TEST(DrawBasics, NoCanvasWithoutPixels)
{
    for (const wxSize size : {wxSize(0, 10), wxSize(10, 0), wxSize(-5, 10)}) {
        ImageCanvas canvas(size.x, size.y);
        EXPECT_FALSE(canvas.IsOk());
        // Finish may be called on a canvas that is not Ok; it then gives an invalid image.
        EXPECT_FALSE(canvas.Finish().IsOk());
    }
}

TEST(PenStyleFromLineType, CodesAndFallback)
{
    EXPECT_EQ(PenStyleFromLineType(0), wxPENSTYLE_SOLID);
    EXPECT_EQ(PenStyleFromLineType(1), wxPENSTYLE_DOT);
    EXPECT_EQ(PenStyleFromLineType(2), wxPENSTYLE_LONG_DASH);
    EXPECT_EQ(PenStyleFromLineType(3), wxPENSTYLE_SHORT_DASH);
    EXPECT_EQ(PenStyleFromLineType(4), wxPENSTYLE_DOT_DASH);
    EXPECT_EQ(PenStyleFromLineType(5), wxPENSTYLE_SOLID);
    EXPECT_EQ(PenStyleFromLineType(-1), wxPENSTYLE_SOLID);
    // An unknown code a template file keeps draws solid; a new curve dotted.
    EXPECT_EQ(PenStyleFromLineType(7), wxPENSTYLE_SOLID);
    // New curves carry a known code, the dotted one, so they do not start out as the solid
    // fallback.
    EXPECT_EQ(PenStyleFromLineType(PlotTemplate().NewCurve().LineType), wxPENSTYLE_DOT);
}
