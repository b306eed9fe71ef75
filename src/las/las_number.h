// Numbers of the ~A section. A token is a number when the C library's wcstod
// reads all of it as a finite number (ConvertLasNumber), and it must give
// exactly what wcstod gives: the common plain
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

    // Converts the trimmed token [begin, end); false when it is not wholly a
    // finite number.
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
            if (ConvertSimpleDecimal(b, e, value, stop) && stop == e)
                return true;
            double v;
            const std::from_chars_result r = std::from_chars(b, e, v);
            if (r.ec == std::errc() && r.ptr == e) {
                value = v;
                return true;
            }
        }
        return Slow(begin, end, value);
    }

    // Converts the token that starts at p (not a separator, before the end
    // of the trimmed line) into value, and answers the end of the token.
    // Tokens are separated by spaces and tabs. A token that is not wholly a
    // finite number stores `null` and counts one in `bad`. A plain decimal followed
    // by a separator or the line's end is read in one pass; any other token
    // is cut out and converted as a whole.
    const Ch* ConvertToken(const Ch* p, const Ch* end, double& value, double null, std::size_t& bad) const
    {
        if constexpr (sizeof(Ch) == 1) {
            const char* stop;
            double v;
            if (periodDecimal_ && PlainDecimalStart(p, end) && ConvertSimpleDecimal(p, end, v, stop) &&
                (stop == end || IsSeparator(*stop))) {
                value = v;
                return stop;
            }
        }
        const Ch* tokenEnd = p;
        while (tokenEnd < end && !IsSeparator(*tokenEnd))
            ++tokenEnd;
        // Trim the token's own ends (line-end and page characters).
        const Ch* b = p;
        const Ch* e = tokenEnd;
        while (b < e && IsTokenSpace(*b))
            ++b;
        while (e > b && IsTokenSpace(e[-1]))
            --e;
        if (!Convert(b, e, value)) {
            value = null;
            ++bad;
        }
        return tokenEnd;
    }

    static bool IsSeparator(Ch c) { return c == ' ' || c == '\t'; }

private:
    static bool IsTokenSpace(Ch c) { return c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

    bool Slow(const Ch* begin, const Ch* end, double& value) const
    {
        const std::wstring wide = source_.Wide(begin, end);
        return ConvertLasNumber(wide.c_str(), value);
    }

    const Source& source_;
    bool periodDecimal_ = true;
};
