// LasData::ReadLas: a tolerant LAS 2.0 reader. Sections are found by the
// first two characters of a line ("~V", "~W", "~C", "~P", "~O", "~A", any
// letter case); header lines follow MNEM.UNIT VALUE : DESCRIPTION; the ~A part
// holds numbers separated by runs of spaces and tabs, one row per line or,
// with WRAP YES, rows running across lines. A token that is not wholly a
// finite number, and a slot a short line leaves empty, store the null value.
//
// The file is read once and walked in place (see las_text.h); nothing is
// built per line or per value. Every token gives exactly the number the C
// library's wcstod gives (las_number.h).
//
// A read either completes or loads nothing: a file that cannot be read in
// full, or whose columns would need more memory than the machine has
// available, is refused with a message that says why.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <limits>
#include <new>
#include <vector>

#include <wx/filename.h>
#include <wx/log.h>

#include "common/item_name.h"
#include "common/system_memory.h"
#include "las/las_number.h"
#include "las/las_reader.h"
#include "las/las_text.h"

namespace {

template <typename Ch>
bool IsAsciiSpace(Ch c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <typename Ch>
struct Span {
    const Ch* begin;
    const Ch* end;
    bool empty() const { return begin == end; }
};

template <typename Ch>
Span<Ch> Trimmed(const Ch* b, const Ch* e)
{
    while (b < e && IsAsciiSpace(*b))
        ++b;
    while (e > b && IsAsciiSpace(e[-1]))
        --e;
    return {b, e};
}

// Lines end at CR LF, LF or CR; a last line without an end counts when it
// holds anything. Answers the untrimmed line and moves p past its end.
template <typename Ch>
bool NextLine(const Ch*& p, const Ch* end, Span<Ch>& line)
{
    if (p >= end)
        return false;
    const Ch* q = p;
    while (q < end && *q != '\n' && *q != '\r')
        ++q;
    line = {p, q};
    if (q < end) {
        if (*q == '\r' && q + 1 < end && q[1] == '\n')
            ++q;
        ++q;
    }
    p = q;
    return true;
}

// NextLine for the bulk of a byte file: memchr finds the next LF and the next
// CR, and each is remembered until passed, so a file with only one kind of
// line end is still scanned once.
class ByteLines {
public:
    ByteLines(const char* p, const char* end) : p_(p), end_(end) {}
    const char* Position() const { return p_; }
    bool Next(Span<char>& line)
    {
        if (p_ >= end_)
            return false;
        if (!lf_ || lf_ < p_)
            lf_ = Find('\n');
        if (!cr_ || cr_ < p_)
            cr_ = Find('\r');
        const char* q = std::min(lf_, cr_);
        line = {p_, q};
        if (q < end_)
            q += (q == cr_ && q + 1 == lf_) ? 2 : 1;
        p_ = q;
        return true;
    }

private:
    const char* Find(char c) const
    {
        const void* at = std::memchr(p_, c, static_cast<std::size_t>(end_ - p_));
        return at ? static_cast<const char*>(at) : end_;
    }

    const char* p_;
    const char* end_;
    const char* lf_ = nullptr;
    const char* cr_ = nullptr;
};

// The same interface over wide text.
class WideLines {
public:
    WideLines(const wchar_t* p, const wchar_t* end) : p_(p), end_(end) {}
    bool Next(Span<wchar_t>& line) { return NextLine(p_, end_, line); }

private:
    const wchar_t* p_;
    const wchar_t* end_;
};

template <typename Ch>
auto LinesOf(const Ch* p, const Ch* end)
{
    if constexpr (sizeof(Ch) == 1)
        return ByteLines(p, end);
    else
        return WideLines(p, end);
}

enum Marker { kVersion, kWell, kCurve, kParameter, kOther, kData, kMarkerCount };

template <typename Ch>
int MarkerOf(Span<Ch> line)
{
    if (line.end - line.begin < 2 || line.begin[0] != '~')
        return -1;
    switch (line.begin[1] | 0x20) {  // ASCII lower case; other characters never match
    case 'v': return kVersion;
    case 'w': return kWell;
    case 'c': return kCurve;
    case 'p': return kParameter;
    case 'o': return kOther;
    case 'a': return kData;
    default: return -1;
    }
}

// The characters of the file and the way to turn a range of them into text.
struct ByteSource {
    const LasText& text;
    std::wstring Wide(const char* b, const char* e) const { return text.Decode(b, e); }
};
struct WideSource {
    std::wstring Wide(const wchar_t* b, const wchar_t* e) const { return std::wstring(b, e); }
};

template <typename Ch>
bool IsSeparator(Ch c)
{
    return c == ' ' || c == '\t';
}

// Cuts a trimmed data line into tokens at runs of spaces and tabs. Used to
// sample the first lines; the data loop cuts tokens as it converts.
template <typename Ch>
struct Tokenizer {
    const Ch* p;
    const Ch* end;
    bool Next(Span<Ch>& token)
    {
        while (p < end && IsSeparator(*p))
            ++p;
        if (p == end)
            return false;
        const Ch* b = p;
        while (p < end && !IsSeparator(*p))
            ++p;
        token = Trimmed(b, p);
        return true;
    }
};

// The columns of a file would need more memory than the machine has.
struct TooLarge {
    std::size_t rows;
    std::size_t curves;
    double bytes;
    double available;
};

// Refuses, before a single allocation, columns of `rows` rows of `curves`
// values that would take more than the available memory beyond `held`.
void CheckMemory(std::size_t rows, std::size_t curves, double held)
{
    const double bytes = static_cast<double>(rows) * static_cast<double>(curves) * sizeof(double);
    const std::uint64_t told = AvailableMemoryBytes();
    const double available = told > 0 ? static_cast<double>(told) : std::numeric_limits<double>::infinity();
    if (bytes - held > available)
        throw TooLarge{rows, curves, bytes, available + held};
}

class RowSink {
public:
    RowSink(LasData& dataset, std::size_t rowEstimate)
        : columns_(dataset.columns), null_(dataset.nullValue), slots_(dataset.columns.size(), dataset.nullValue)
    {
        Reserve(rowEstimate);
    }
    std::size_t Width() const { return slots_.size(); }
    double& Slot(std::size_t i) { return slots_[i]; }
    void Store()
    {
        if (columns_[0].values.size() == columns_[0].values.capacity())
            Reserve(std::max<std::size_t>(64, columns_[0].values.capacity() * 2));
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const double v = slots_[i];
            LogColumn& column = columns_[i];
            column.values.push_back(v);
            if (v != null_) {
                if (v > column.maxValue)
                    column.maxValue = v;
                if (v < column.minValue)
                    column.minValue = v;
            }
        }
    }

private:
    // Every column grows to `rows` at once, after the memory check; a grown
    // column's old values are copied, so one column's worth is needed twice.
    void Reserve(std::size_t rows)
    {
        const std::size_t held = columns_[0].values.capacity();
        CheckMemory(rows + held / slots_.size(), slots_.size(),
                    static_cast<double>(held) * static_cast<double>(slots_.size()) * sizeof(double));
        for (LogColumn& column : columns_) {
            column.values.reserve(rows);
            AdviseHugePages(column.values.data(), column.values.capacity() * sizeof(double));
        }
    }

    std::vector<LogColumn>& columns_;
    double null_;
    std::vector<double> slots_;
};

struct RowEstimate {
    std::size_t asked;    // the rows the data part seems to hold
    std::size_t reserve;  // the rows to reserve at first
};

// Lines in the data part, estimated from the first lines' mean length
// (reserved but untouched memory costs nothing), times the mean number of
// tokens per line over the curves for wrapped data.
template <typename Ch>
RowEstimate EstimateRows(const Ch* p, const Ch* end, std::size_t curves, bool wrapped)
{
    std::size_t lines = 0, tokens = 0;
    const Ch* q = p;
    Span<Ch> line;
    while (lines < 256 && NextLine(q, end, line)) {
        ++lines;
        Tokenizer<Ch> tokenizer{line.begin, line.end};
        Span<Ch> token;
        while (tokenizer.Next(token))
            ++tokens;
    }
    if (lines == 0)
        return {0, 0};
    const double bytesPerLine = static_cast<double>(q - p) / lines;
    double estimate = static_cast<double>(end - p) / bytesPerLine;
    if (wrapped)
        estimate = estimate * tokens / lines / curves;
    estimate = estimate * 1.05 + 16;
    // A file whose first lines mislead gets no more than one value per byte
    // reserved; its columns grow from there as usual.
    const double cap = static_cast<double>(end - p) / curves + 16;
    return {static_cast<std::size_t>(estimate), static_cast<std::size_t>(std::min(estimate, cap))};
}

// What the data part held that was not a number.
struct BadTokens {
    std::size_t count = 0;
    std::size_t firstLine = 0;
};

// Reads the data part, whose first line is line `lineNumber` of the file.
template <typename Ch, typename Source>
BadTokens ReadData(LasData& dataset, const Ch* p, const Ch* end, const Source& source, std::size_t lineNumber)
{
    BadTokens bad;
    const std::size_t curves = dataset.columns.size();
    if (curves == 0 || p == end)
        return bad;  // nothing to fill; wrapped rows would never complete
    const NumberReader<Source, Ch> numbers(source);
    const RowEstimate estimate = EstimateRows(p, end, curves, dataset.wrapped);
    CheckMemory(estimate.asked, curves, 0);
    RowSink rows(dataset, estimate.reserve);
    const double null = dataset.nullValue;
    std::size_t slot = 0;
    Span<Ch> raw;
    auto lines = LinesOf(p, end);
    for (--lineNumber; lines.Next(raw);) {
        ++lineNumber;
        const Span<Ch> line = Trimmed(raw.begin, raw.end);
        if (line.empty() || *line.begin == '#')
            continue;  // blank and comment lines
        const std::size_t badBefore = bad.count;
        const Ch* q = line.begin;
        if (!dataset.wrapped) {
            for (slot = 0; slot < curves; ++slot) {
                while (q < line.end && IsSeparator(*q))
                    ++q;
                if (q == line.end)
                    break;
                q = numbers.ConvertToken(q, line.end, rows.Slot(slot), null, bad.count);
            }
            for (; slot < curves; ++slot)
                rows.Slot(slot) = null;  // a short line: the missing values are gaps
            rows.Store();
        } else {
            for (;;) {
                while (q < line.end && IsSeparator(*q))
                    ++q;
                if (q == line.end)
                    break;
                q = numbers.ConvertToken(q, line.end, rows.Slot(slot), null, bad.count);
                if (++slot == curves) {
                    rows.Store();
                    slot = 0;
                }
            }
        }
        if (bad.count != badBefore && bad.firstLine == 0)
            bad.firstLine = lineNumber;
    }
    return bad;
}

template <typename Ch, typename Source>
void ReadText(LasData& dataset, const Ch* begin, const Ch* end, const Source& source,
              const Reporter& report)
{
    // The lines up to the ~A line (all of them when there is none): the only
    // place where sections and header entries can be.
    std::vector<Span<Ch>> lines;
    std::array<long, kMarkerCount> markers;
    markers.fill(-1);
    const Ch* p = begin;
    const Ch* data = end;  // without a ~A line there are no rows
    Span<Ch> raw;
    while (NextLine(p, end, raw)) {
        lines.push_back(Trimmed(raw.begin, raw.end));
        const int marker = MarkerOf(lines.back());
        if (marker >= 0)
            markers[marker] = static_cast<long>(lines.size()) - 1;
        if (marker == kData) {
            data = p;
            break;
        }
    }

    if (markers[kVersion] < 0 || markers[kWell] < 0 || markers[kCurve] < 0 || markers[kData] < 0) {
        if (report)
            report(Severity::warning, kMissingSectionWarning);
    }

    // Version, Well and Curve always (from the first line when missing), then
    // Parameter and Other when present, whatever their order in the file.
    for (int section : {kVersion, kWell, kCurve, kParameter, kOther}) {
        if (markers[section] < 0 && (section == kParameter || section == kOther))
            continue;
        // Only a ~Curve section that the file marks takes lines without a colon.
        const bool curveLines = section == kCurve && markers[kCurve] >= 0;
        for (std::size_t i = static_cast<std::size_t>(markers[section] + 1); i < lines.size(); ++i) {
            const Span<Ch> line = lines[i];
            if (!line.empty() && line.begin[0] == '~')
                break;
            // The cheap tests on the raw characters first: most data lines of
            // a file without markers are no entries and need no decoding.
            if (line.empty() || line.begin[0] == '#' || std::find(line.begin, line.end, '.') == line.end)
                continue;
            const bool colon = std::find(line.begin, line.end, ':') != line.end;
            if (!colon && !curveLines)
                continue;
            wxString text(source.Wide(line.begin, line.end));
            if (!colon) {
                if (!IsCurveLineWithoutColon(text))
                    continue;
                text += ':';
            }
            if (!IsHeaderLine(text))
                continue;
            LasHeaderEntry entry = ParseHeaderLine(text);
            entry.section = static_cast<LasSection>(section);
            if (section == kCurve)
                dataset.AddColumn(entry.mnemonic);
            dataset.header.push_back(std::move(entry));
        }
    }
    const std::size_t firstDataLine = lines.size() + 1;
    lines = {};

    // NULL and WELL come from the ~Well section only, so that curves or
    // parameters of those names change neither. The null value is the
    // entry's leading number, 0 when it does not begin with one; an empty
    // WELL keeps the file's name.
    if (const int i = dataset.FindHeaderEntry("NULL", LasSection::Well); i >= 0)
        dataset.nullValue = std::wcstod(dataset.header[i].value.wc_str(), nullptr);
    if (const int i = dataset.FindHeaderEntry("WRAP"); i >= 0)
        dataset.wrapped = dataset.header[i].value == "YES";
    if (const int i = dataset.FindHeaderEntry("WELL", LasSection::Well); i >= 0 && !dataset.header[i].value.empty())
        dataset.name = ReplaceControlCharacters(dataset.header[i].value);

    const BadTokens bad = ReadData(dataset, data, end, source, firstDataLine);
    if (bad.count > 0 && report)
        report(Severity::warning, NotNumbersWarning(bad.count, bad.firstLine));
}

} // namespace

bool LasData::ReadLas(const wxString& path, const Reporter& report)
{
    columns.clear();
    header.clear();
    name = wxFileName(path).GetName();
    wrapped = false;

    wxString failure;
    try {
        LasText text;
        if (!text.Load(path)) {
            failure = text.Error();
        } else if (text.Encoding() == LasEncoding::Wide) {
            const std::wstring_view wide = text.Wide();
            ReadText(*this, wide.data(), wide.data() + wide.size(), WideSource{}, report);
        } else {
            const std::string_view bytes = text.Bytes();
            ReadText(*this, bytes.data(), bytes.data() + bytes.size(), ByteSource{text}, report);
        }
    } catch (const std::bad_alloc&) {
        failure = wxString::Format("Not enough memory to read \"%s\".", path);
    } catch (const TooLarge& large) {
        failure = wxString::Format("\"%s\" asks for about %zu rows of %zu curves, which need %.1f GB of memory; "
                                   "%.1f GB are available.",
                                   path, large.rows, large.curves, large.bytes / 1e9, large.available / 1e9);
    }
    if (!failure.empty()) {
        columns = {};
        header = {};
        loaded = false;
        if (report)
            report(Severity::error, failure + " Nothing was loaded.");
        return false;
    }
    loaded = true;
    return true;
}
