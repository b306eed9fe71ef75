#include "common/function.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

wxString FormatInteger(long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld", value);
    return wxString::FromAscii(buffer);
}

int FormatNumberTo(char* buffer, double value)
{
    return std::snprintf(buffer, 32, "%.14g", value);
}

wxString FormatNumber(double value)
{
    char buffer[32];
    FormatNumberTo(buffer, value);
    return wxString::FromAscii(buffer);
}

AxisMap::AxisMap(double s0, double s1, double p0, double length, bool logarithmic)
    : s0_(s0), s1_(s1), p0_(p0), length_(length), log0_(0), log1_(0), logarithmic_(logarithmic)
{
    if (logarithmic) {
        log0_ = std::log10(s0);
        log1_ = std::log10(s1);
    }
}

double ScaleToPixel(double v, double s0, double s1, double p0, double length, bool logarithmic)
{
    return AxisMap(s0, s1, p0, length, logarithmic)(v);
}

double NextPowerOfTen(double v)
{
    for (int k = -20; k <= 20; ++k) {
        const double power = std::pow(10.0, k);
        if (power > v)
            return power;
    }
    return 0;
}

double DecadeStep(double v)
{
    double d = NextPowerOfTen(v) * 0.1;
    if (d < 1) {
        // 0.1 * 0.1 is 0.010000000000000002: print it, drop the noisy tail
        // digits and read it back so the step is the decimal value itself.
        char text[32];
        FormatNumberTo(text, d);
        const std::size_t length = std::strlen(text);
        if (length > 6)
            text[length - 3] = '\0';
        d = std::strtod(text, nullptr);
    }
    return d;
}

namespace {

// The decade of v: DecadeStep, or from 1e20 on, where the power-of-ten table
// ends, the power of ten of v's own decade.
double DecadeOf(double v)
{
    const double d = DecadeStep(v);
    return d > 0 ? d : std::pow(10.0, std::floor(std::log10(v)));
}

} // namespace

double NextLogGridValue(double v)
{
    const double d = DecadeOf(v);
    for (int i = 2; i <= 10; ++i) {
        if (i * d > 1.01 * v)
            return i * d;
    }
    // Within 1 % below the next power of ten (99.5 with step 10): carry on into
    // the next decade so the result is still above v.
    const double next = DecadeOf(d * 10);
    for (int i = 2; i <= 10; ++i) {
        if (i * next > 1.01 * v)
            return i * next;
    }
    return 2 * next;
}
