#include "las/las_format.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kPowers[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};

// A value that is the decimal m / 10^d with m below 10^14 is printed by
// "%.14g" as that decimal: such a decimal lies on the grid of 14-digit
// numbers, and the double is within half an ulp (about 1e-16 relative) of
// it, far closer than half the grid's step (at least 5e-15 relative). The
// division m / 10^d of two exact doubles is correctly rounded, so comparing
// it with the value proves that the decimal reads back as the value.
int FormatShortDecimal(char* out, double value)
{
    const double magnitude = std::fabs(value);
    // "%.14g" uses exponent form below 1e-4 and from 1e14.
    if (!(magnitude >= 1e-4 && magnitude < 1e14))
        return -1;
    for (int d = 0; d < 7; ++d) {
        const double m = magnitude * kPowers[d];
        if (m >= 1e14)
            return -1;
        if (m != std::trunc(m) || m / kPowers[d] != magnitude)
            continue;
        // Digits of m, right to left, dropping the fraction's trailing zeros.
        unsigned long long digits = static_cast<unsigned long long>(m);
        while (d > 0 && digits % 10 == 0) {
            digits /= 10;
            --d;
        }
        char text[24];
        int n = 0;
        for (int i = 0; digits != 0 || i <= d; ++i) {
            if (i == d && d > 0)
                text[n++] = '.';
            text[n++] = static_cast<char>('0' + digits % 10);
            digits /= 10;
        }
        int length = 0;
        if (value < 0)
            out[length++] = '-';
        while (n > 0)
            out[length++] = text[--n];
        return length;
    }
    return -1;
}

} // namespace

int FormatLasValue(char* buffer, double value)
{
    if (value == 0.0) {
        if (std::signbit(value)) {
            buffer[0] = '-';
            buffer[1] = '0';
            return 2;
        }
        buffer[0] = '0';
        return 1;
    }
    const int length = FormatShortDecimal(buffer, value);
    if (length > 0)
        return length;
    // std::to_chars with a precision is defined as printf's output in the C locale.
    const std::to_chars_result r = std::to_chars(buffer, buffer + 32, value, std::chars_format::general, 14);
    return static_cast<int>(r.ptr - buffer);
}
