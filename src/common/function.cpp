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

double ScaleToPixel(double v, double s0, double s1, double p0, double length, bool logarithmic)
{
    if (s1 == s0)
        return p0;
    if (!logarithmic)
        return p0 + (v - s0) / (s1 - s0) * length;
    if (v <= 0)
        return p0;
    return p0 + (std::log10(v) - std::log10(s0)) / (std::log10(s1) - std::log10(s0)) * length;
}

std::vector<double> ScaleValuesToPixels(const std::vector<double>& values, double s0, double s1,
                                        double p0, double length, bool logarithmic)
{
    std::vector<double> pixels;
    pixels.reserve(values.size());
    for (double v : values)
        pixels.push_back(ScaleToPixel(v, s0, s1, p0, length, logarithmic));
    return pixels;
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
