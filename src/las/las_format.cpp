#include "las/las_format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPowers[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// A value that is the decimal m / 10^d with m below 10^14 reads back from
// that decimal: the division m / 10^d of two exact doubles is correctly
// rounded, so comparing it with the value proves it. No shorter text reads
// back to the same double: two decimals of at most 15 significant digits
// never round to the same double.
//
// Only the largest d whose m stays below 10^14 is tried: a decimal with
// fewer places is also one with d places (append zeros), and the product
// value * 10^d lies within 0.02 of its m, so rounding finds it.
int FormatShortDecimal(char* out, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e14))
        return -1;
    int d = 6;
    while (magnitude * kPowers[d] >= 1e14)
        --d;  // ends by d == 0, as the magnitude is below 1e14
    const double m = std::nearbyint(magnitude * kPowers[d]);
    if (m >= 1e14 || m / kPowers[d] != magnitude)
        return -1;
    // Digits of m, right to left, dropping the fraction's trailing zeros.
    unsigned long long digits = static_cast<unsigned long long>(m);
    while (d > 0 && digits % 10 == 0) {
        digits /= 10;
        --d;
    }
    // Two digits at a time from the right: fraction, period, integer part.
    char text[24];
    char* const end = text + sizeof text;
    char* p = end;
    const auto pair = [&p](unsigned long long twoDigits) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * twoDigits, 2);
    };
    for (int places = d; places > 0; places -= 2) {
        if (places == 1) {
            *--p = static_cast<char>('0' + digits % 10);
            digits /= 10;
            break;
        }
        pair(digits % 100);
        digits /= 100;
    }
    if (d > 0)
        *--p = '.';
    for (; digits >= 100; digits /= 100)
        pair(digits % 100);
    if (digits >= 10)
        pair(digits);
    else
        *--p = static_cast<char>('0' + digits);
    int length = 0;
    if (value < 0)
        out[length++] = '-';
    std::memcpy(out + length, p, static_cast<std::size_t>(end - p));
    return length + static_cast<int>(end - p);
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
    // Without a precision, std::to_chars gives the shortest text that reads
    // back to the same double (C locale).
    const std::to_chars_result r = std::to_chars(buffer, buffer + 32, value);
    return static_cast<int>(r.ptr - buffer);
}

wxString FormatLasNumber(double value)
{
    char text[32];
    return wxString(text, static_cast<std::size_t>(FormatLasValue(text, value)));
}

wxString FormatLasStep(double step)
{
    if (!std::isfinite(step))
        return FormatLasNumber(step);
    char text[32];
    for (int digits = 1; digits < 17; ++digits) {
        const std::to_chars_result r = std::to_chars(text, text + sizeof text, step, std::chars_format::general, digits);
        double back = 0;
        std::from_chars(text, r.ptr, back);
        if (std::fabs(back - step) <= 1e-9 * std::fabs(step))
            return FormatLasNumber(back);  // 100, not 1e+02
    }
    return FormatLasNumber(step);
}

double DepthStep(const std::vector<double>& depths)
{
    if (depths.size() < 2)
        return 0;
    const double step = depths[1] - depths[0];
    for (std::size_t i = 2; i < depths.size(); ++i) {
        if (std::fabs(depths[i] - depths[i - 1] - step) > 1e-9 * std::fabs(step))
            return 0;
    }
    return step;
}
