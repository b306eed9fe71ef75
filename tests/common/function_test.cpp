/*
 * Pins the number formatting, the mapping from values to pixels and the stepping of logarithmic
 * grids, mostly with worked values. ScaleToPixel and AxisMap are held against the same direct
 * formula, so the two cannot drift apart. The grid functions are also tried at the ends of the
 * double range, where a step that fails to grow would keep a loop over grid lines from ending.
 * Exact comparison is used where the last bit matters, a tolerance where rounding adds up.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "common/function.h"

TEST(FormatInteger, PlainDecimal)
{
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(12), "12");
    EXPECT_EQ(FormatInteger(-7), "-7");
}

TEST(FormatNumber, FourteenSignificantDigits)
{
    // Fourteen digits are the border: 12345678901234 is still written out, while 123456789012345
    // has fifteen and turns to an exponent, its final 5 being a tie that goes to the even 4. Small
    // values switch as well, as 0.00001 does.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {250.0, "250"},
        {0.5, "0.5"},
        {-999.25, "-999.25"},
        {0.1, "0.1"},
        {0.00001, "1e-05"},
        {1234567.5, "1234567.5"},
        {12345678901234.0, "12345678901234"},
        {123456789012345.0, "1.2345678901234e+14"},
        {1.0 / 3.0, "0.33333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(ScaleToPixel, LinearLogarithmicAndDegenerate)
{
    EXPECT_DOUBLE_EQ(ScaleToPixel(5, 0, 10, 100, 50, false), 125);
    EXPECT_DOUBLE_EQ(ScaleToPixel(5, 10, 0, 100, 50, false), 125);
    EXPECT_DOUBLE_EQ(ScaleToPixel(2, 0, 10, 100, 50, false), 110);
    // A scale may run backwards: 100 + (2 - 10) / (0 - 10) * 50 = 140.
    EXPECT_DOUBLE_EQ(ScaleToPixel(2, 10, 0, 100, 50, false), 140);
    EXPECT_DOUBLE_EQ(ScaleToPixel(10, 1, 100, 0, 200, true), 100);
    // Zero and negative values have no logarithm and land on the first pixel. So does any value
    // when both ends of the scale are equal, where the formula would divide by zero.
    EXPECT_DOUBLE_EQ(ScaleToPixel(0, 1, 100, 0, 200, true), 0);
    EXPECT_DOUBLE_EQ(ScaleToPixel(-1, 1, 100, 0, 200, true), 0);
    EXPECT_DOUBLE_EQ(ScaleToPixel(7, 3, 3, 40, 90, false), 40);
    EXPECT_DOUBLE_EQ(ScaleToPixel(7, 3, 3, 40, 90, true), 40);
    // Nothing is clipped: 10 + (-999.25 / 150) * 100 lies far outside the axis.
    EXPECT_NEAR(ScaleToPixel(-999.25, 0, 150, 10, 100, false), -656.17, 0.01);
}

TEST(AxisMap, MapsEachValueAsScaleToPixelDoes)
{
    const AxisMap map(0, 10, 100, 50, false);
    std::vector<double> pixels;
    for (double v : {0, 5, 10})
        pixels.push_back(map(v));
    EXPECT_EQ(pixels, (std::vector<double>{100, 125, 150}));
}

// The direct formula both mappings replaced, to the last bit: taking the
// logarithms of the scale's ends once moves no pixel.
TEST(AxisMap, SameAsTheDirectFormula)
{
    // The equal ends are tested first because both formulas below divide by their difference.
    const auto direct = [](double v, double s0, double s1, double p0, double length, bool logarithmic) {
        if (s1 == s0)
            return p0;
        if (!logarithmic)
            return p0 + (v - s0) / (s1 - s0) * length;
        if (v <= 0)
            return p0;
        return p0 + (std::log10(v) - std::log10(s0)) / (std::log10(s1) - std::log10(s0)) * length;
    };
    const struct {
        double s0, s1, p0, length;
        bool logarithmic;
    } scales[] = {{0, 150, 10, 300, false}, {150, 0, 10, 300, false}, {0.2, 2000, 10, 300, true},
                  {2000, 0.2, 10, 300, true}, {3, 3, 40, 90, false}, {3, 3, 40, 90, true}};
    for (const auto& s : scales) {
        const AxisMap map(s.s0, s.s1, s.p0, s.length, s.logarithmic);
        for (double v : {-999.25, -1.0, 0.0, 0.3, 1.0, 50.0, 149.9, 1e6}) {
            const double expected = direct(v, s.s0, s.s1, s.p0, s.length, s.logarithmic);
            // EXPECT_EQ and not EXPECT_DOUBLE_EQ, which would let a few last-place units pass.
            EXPECT_EQ(map(v), expected) << s.s0 << " " << v;
            EXPECT_EQ(ScaleToPixel(v, s.s0, s.s1, s.p0, s.length, s.logarithmic), expected) << s.s0 << " " << v;
        }
    }
}

// A power of ten gives the next one, not itself. Zero and negative values start at 1e-20, and from
// 1e20 on the answer is 0, meaning there is no next power.
TEST(NextPowerOfTen, StrictlyGreater)
{
    EXPECT_EQ(NextPowerOfTen(5), 10);
    EXPECT_EQ(NextPowerOfTen(10), 100);
    EXPECT_EQ(NextPowerOfTen(9.99), 10);
    EXPECT_EQ(NextPowerOfTen(0.05), 0.1);
    EXPECT_EQ(NextPowerOfTen(0), 1e-20);
    EXPECT_EQ(NextPowerOfTen(-3), 1e-20);
    EXPECT_EQ(NextPowerOfTen(1e20), 0);
}

TEST(DecadeStep, OwnDecadeExactly)
{
    EXPECT_EQ(DecadeStep(5), 1);
    EXPECT_EQ(DecadeStep(10), 10);
    EXPECT_EQ(DecadeStep(250), 100);
    EXPECT_EQ(DecadeStep(0.05), 0.01);
    EXPECT_EQ(DecadeStep(0.5), 0.1);
    EXPECT_EQ(DecadeStep(1e20), 0);
}

TEST(NextLogGridValue, Examples)
{
    const double cases[][2] = {{1, 2}, {2, 3}, {9, 10}, {10, 20}, {0.5, 0.6},
                               {0.3, 0.4}, {95, 100}, {0.7, 0.8}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NextLogGridValue(c[0]), c[1]) << c[0];
}

TEST(NextLogGridValue, RepeatedFromPointTwoClimbsThroughTheDecades)
{
    const double expected[] = {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};
    double v = 0.2;
    for (double next : expected) {
        v = NextLogGridValue(v);
        // Each result is the next input, so rounding errors accumulate; the tolerance is relative
        // to suit every decade.
        EXPECT_NEAR(v, next, next * 1e-12);
    }
}

TEST(NextLogGridValue, JustBelowAPowerOfTenStillMovesUp)
{
    // So close below 100 the step may pass over the power of ten itself; what has to hold is that
    // the value grows.
    EXPECT_EQ(NextLogGridValue(99.5), 200);
    EXPECT_GT(NextLogGridValue(0.995), 0.995);
}

TEST(NextLogGridValue, LargerForEveryFinitePositiveValue)
{
    const double cases[][2] = {{1e20, 2e20}, {9.95e19, 2e20}, {3e25, 4e25}, {1e-25, 2e-21}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NextLogGridValue(c[0]), c[1]) << c[0];
    EXPECT_GT(NextLogGridValue(4.9e-324), 4.9e-324);
    // The factor 1.37 visits many different leading digits. The last product stays below 1.37e308,
    // so v never becomes infinite.
    for (double v = 1e-300; v < 1e308; v *= 1.37)
        ASSERT_GT(NextLogGridValue(v), v) << v;
    EXPECT_GT(NextLogGridValue(1.7e308), 1.7e308);
}
