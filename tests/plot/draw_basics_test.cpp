// The drawing library's basics, drawn on an image with no display.
#include <cstdlib>

#include <gtest/gtest.h>

#include "plot/draw_basics.h"
#include "template/plot_template.h"

namespace {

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

TEST(DrawBasics, AOnePixelLineCoversExactlyItsPixelColumn)
{
    wxImage image(40, 30);
    image.SetRGB(wxRect(0, 0, 40, 30), 255, 255, 255);
    {
        std::unique_ptr<wxGraphicsContext> context = CreateImageContext(image);
        ASSERT_NE(context, nullptr);
        context->SetPen(wxPen(*wxRED, 1, PenStyleFromLineType(0)));
        context->StrokeLine(10, 0, 10, 30);
    } // the drawing reaches the image here
    EXPECT_TRUE(IsColour(image, 10, 15, *wxRED));
    EXPECT_TRUE(IsColour(image, 9, 15, *wxWHITE));
    EXPECT_TRUE(IsColour(image, 11, 15, *wxWHITE));
}

TEST(DrawBasics, NoContextOnAnEmptyImage)
{
    wxImage none;
    EXPECT_EQ(CreateImageContext(none), nullptr);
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
    EXPECT_EQ(PenStyleFromLineType(PlotTemplate().NewCurve().LineType), wxPENSTYLE_DOT);
}
