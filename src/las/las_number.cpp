/*
 * Reads plain decimals by gathering their digits into an integer and dividing once by a power of
 * ten. A false answer means that another conversion must be tried, not that the token is no
 * number. Reading ends at the first character that does not fit, so the caller must check `stop`
 * against the token's end.
 */
#include "las/las_number.h"

#include <cstdint>

bool PlainDecimalStart(const char* b, const char* e)
{
    if (b < e && *b == '-')
        ++b;
    if (b == e)
        return false;
    // The length test guards b[1], and OR with 0x20 makes "0X" match as "0x" does.
    if (*b == '0')
        return b + 1 == e || (b[1] | 0x20) != 'x';
    return (*b >= '1' && *b <= '9') || *b == '.';
}

// M and 10^k are exact doubles, so M / 10^k is the correctly rounded value of
// the decimal, which is what the C library's conversion answers.
bool ConvertSimpleDecimal(const char* b, const char* e, double& value, const char*& stop)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                         1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool negative = b < e && *b == '-';
    if (negative)
        ++b;
    const char* p = b;
    while (p < e && isDigit(*p))
        ++p;
    const char* integerEnd = p;
    const char* fraction = p;
    if (p < e && *p == '.') {
        fraction = ++p;
        while (p < e && isDigit(*p))
            ++p;
    }
    const std::ptrdiff_t integerDigits = integerEnd - b;
    const std::ptrdiff_t decimals = p - fraction;
    // Nineteen digits stay below 2^64, so the mantissa cannot overflow, and `decimals` stays
    // within the 20 powers.
    if (integerDigits + decimals == 0 || integerDigits + decimals > 19)
        return false;
    if (p < e && (*p == 'e' || *p == 'E'))
        return false;  // an exponent: not this road
    std::uint64_t mantissa = 0;
    for (const char* q = b; q < integerEnd; ++q)
        mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    for (const char* q = fraction; q < p; ++q)
        mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    if (mantissa > (std::uint64_t(1) << 53))
        return false;
    // "-12.50" gives 1250 / 100 = 12.5, negated last, so "-0" keeps its sign.
    const double v = static_cast<double>(mantissa) / kPowers[decimals];
    value = negative ? -v : v;
    stop = p;
    return true;
}
