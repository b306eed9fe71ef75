// Numbers of the ~A section. Every token must give exactly what the C
// library's wcstod gives for it (ConvertLasNumber): the common plain
// decimals take a short exact road, std::from_chars takes the other plain
// decimal forms, and anything unusual ("+", "inf", "nan", "0x..", non-ASCII
// characters, a locale whose decimal separator is not a period) goes to
// wcstod itself.
#pragma once

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstring>
#include <string>

#include "las/las_reader.h"

// Whether a token starts like a plain decimal ("-", a digit or a period) and
// is not a hexadecimal form, the tokens std::from_chars reads as wcstod does.
bool PlainDecimalStart(const char* begin, const char* end);

// The plain decimal at begin: at most 19 digits forming an integer M below
// 2^53, at most 22 decimals and no exponent. Sets `stop` to the first
// character after it. False for anything else.
bool ConvertSimpleDecimal(const char* begin, const char* end, double& value, const char*& stop);

// Source gives the text of a range as wide characters: Wide(begin, end).
template <typename Source, typename Ch>
class NumberReader {
public:
    explicit NumberReader(const Source& source) : source_(source)
    {
        const char* point = std::localeconv()->decimal_point;
        periodDecimal_ = point && std::strcmp(point, ".") == 0;
    }

    // Converts the trimmed token [begin, end); false when it is no number.
    bool Convert(const Ch* begin, const Ch* end, double& value) const
    {
        if (begin == end)
            return false;
        if (!periodDecimal_)
            return Slow(begin, end, value);
        char narrow[64];
        const char* b;
        const char* e;
        if constexpr (sizeof(Ch) == 1) {
            b = begin;
            e = end;
        } else {
            const std::size_t n = static_cast<std::size_t>(end - begin);
            if (n > sizeof narrow || !std::all_of(begin, end, [](Ch c) { return c > 0 && c < 0x80; }))
                return Slow(begin, end, value);
            std::transform(begin, end, narrow, [](Ch c) { return static_cast<char>(c); });
            b = narrow;
            e = narrow + n;
        }
        if (PlainDecimalStart(b, e)) {
            const char* stop;
            if (ConvertSimpleDecimal(b, e, value, stop))
                return true;
            double v;
            if (std::from_chars(b, e, v).ec == std::errc()) {
                value = v;
                return true;
            }
        }
        return Slow(begin, end, value);
    }

    // Converts the token that starts at p (not a space, before the end of
    // the trimmed line) into value when it is a number, and answers the end
    // of the token. A plain decimal followed by a space or the line's end is
    // read in one pass; any other token is cut out and converted as a whole.
    const Ch* ConvertToken(const Ch* p, const Ch* end, double& value) const
    {
        if constexpr (sizeof(Ch) == 1) {
            const char* stop;
            double v;
            if (periodDecimal_ && PlainDecimalStart(p, end) && ConvertSimpleDecimal(p, end, v, stop) &&
                (stop == end || *stop == ' ')) {
                value = v;
                return stop;
            }
        }
        const Ch* tokenEnd = p;
        while (tokenEnd < end && *tokenEnd != ' ')
            ++tokenEnd;
        // Trim the token's own ends (tabs and the like; never a space).
        const Ch* b = p;
        const Ch* e = tokenEnd;
        while (b < e && IsTokenSpace(*b))
            ++b;
        while (e > b && IsTokenSpace(e[-1]))
            --e;
        Convert(b, e, value);
        return tokenEnd;
    }

private:
    static bool IsTokenSpace(Ch c) { return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

    bool Slow(const Ch* begin, const Ch* end, double& value) const
    {
        const std::wstring wide = source_.Wide(begin, end);
        return ConvertLasNumber(wide.c_str(), value);
    }

    const Source& source_;
    bool periodDecimal_ = true;
};
