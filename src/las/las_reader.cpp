// ReadLasFile: a tolerant LAS 1.2, 2.0 and 3.0 reader. Sections are
// found by the first two characters of a line ("~V", "~W", "~C", "~P", "~O",
// "~A", any letter case) or, for LAS 3.0 data sets, by their names
// (las_header.cpp); header lines follow MNEM.UNIT VALUE : DESCRIPTION; the ~A
// part holds numbers separated by runs of spaces and tabs, one row per line
// or, with WRAP YES, rows running across lines. A token that is not wholly a
// finite number, and a slot a short line leaves empty, store the null value.
//
// LAS 3.0: the log data set is ~Log_Parameter, ~Log_Definition (the curves)
// and ~Log_Data, delimited by the ~Version section's DLM (SPACE, COMMA or
// TAB); with COMMA or TAB an empty field is a gap and a quoted string is one
// field. The log data ends at the next "~" line; the other data sets are
// kept in the ~Other section as text.
//
// The file is read once and walked in place (see las_text.h); nothing is
// built per line or per value. Every token gives exactly the number the C
// library's wcstod gives (las_number.h).
//
// What it reads past is answered as warning records, each with the line it
// concerns. A read either completes or loads nothing: a file that cannot be
// read in full, or whose columns would need more memory than the machine has
// available, is refused with a message that says why.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cmath>
#include <string>
#include <limits>
#include <new>
#include <vector>

#include <wx/filename.h>
#include <wx/log.h>

#include "common/item_name.h"
#include "common/system_memory.h"
#include "las/las_format.h"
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
    const wchar_t* Position() const { return p_; }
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

template <typename Ch>
std::string TitleOf(Span<Ch> line)
{
    std::string title;
    for (const Ch* p = line.begin + 1; p < line.end && *p != ' ' && *p != '\t' && *p != '|'; ++p)
        title.push_back(*p > 0 && *p < 0x80 ? static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p | 0x20 : *p) : '?');
    return title;
}

// The kind of a marker line ("~..."); None for any other line.
template <typename Ch>
LasMarker MarkerOf(Span<Ch> line)
{
    if (line.end - line.begin < 2 || line.begin[0] != '~')
        return LasMarker::None;
    return ClassifyMarkerTitle(TitleOf(line));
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

// The caller's progress asked the read to stop.
struct ReadCancelled {};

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

// The rows of the data part, column by column, handed to the dataset once
// read (which takes each column's extremes then).
class RowSink {
public:
    RowSink(std::size_t curves, double null, std::size_t rowEstimate) : columns_(curves), slots_(curves, null)
    {
        Reserve(rowEstimate);
    }
    std::size_t Width() const { return slots_.size(); }
    double& Slot(std::size_t i) { return slots_[i]; }
    void Store()
    {
        if (columns_[0].size() == columns_[0].capacity())
            Reserve(std::max<std::size_t>(64, columns_[0].capacity() * 2));
        for (std::size_t i = 0; i < slots_.size(); ++i)
            columns_[i].push_back(slots_[i]);
    }
    void MoveInto(LasData& dataset)
    {
        for (std::size_t i = 0; i < columns_.size(); ++i)
            dataset.SetColumnValues(static_cast<int>(i), std::move(columns_[i]));
    }

private:
    // Every column grows to `rows` at once, after the memory check; a grown
    // column's old values are copied, so one column's worth is needed twice.
    void Reserve(std::size_t rows)
    {
        const std::size_t held = columns_[0].capacity();
        CheckMemory(rows + held / slots_.size(), slots_.size(),
                    static_cast<double>(held) * static_cast<double>(slots_.size()) * sizeof(double));
        for (std::vector<double>& column : columns_) {
            column.reserve(rows);
            AdviseHugePages(column.data(), column.capacity() * sizeof(double));
        }
    }

    std::vector<std::vector<double>> columns_;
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

// How the data part is laid out.
struct DataFormat {
    char delimiter = 0;         // 0: runs of spaces and tabs; ',' or '\t': one character between fields
    bool endsAtMarker = false;  // LAS 3.0: a "~" line ends the data part
};

// One field of a delimited data line (LAS 3.0, DLM COMMA or TAB): blanks
// around a field do not count, an empty field is a gap, and a quoted string
// is one field whatever delimiters it holds.
template <typename Ch, typename Numbers>
struct FieldReader {
    const Numbers& numbers;
    char delimiter;
    double null;

    bool IsBlank(Ch c) const
    {
        return c != delimiter && (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f');
    }

    // Reads the field at q into value; answers the position after its
    // delimiter. `more` tells whether a delimiter followed (so another field,
    // perhaps empty, comes).
    const Ch* Read(const Ch* q, const Ch* end, double& value, std::size_t& bad, bool& more) const
    {
        while (q < end && IsBlank(*q))
            ++q;
        const Ch* b = q;
        const Ch* e;
        if constexpr (sizeof(Ch) == 1) {
            const char* stop;
            double v;
            if (PlainDecimalStart(q, end) && ConvertSimpleDecimal(q, end, v, stop) &&
                (stop == end || *stop == delimiter)) {
                value = v;
                more = stop < end;
                return more ? stop + 1 : stop;
            }
        }
        if (q < end && *q == '"') {
            b = ++q;
            while (q < end && *q != '"')
                ++q;
            e = q;
            while (q < end && *q != delimiter)
                ++q;  // anything between the closing quote and the delimiter is dropped
            while (b < e && IsBlank(*b))
                ++b;
        } else {
            while (q < end && *q != delimiter)
                ++q;
            e = q;
        }
        while (e > b && IsBlank(e[-1]))
            --e;
        more = q < end;
        if (b == e) {
            value = null;  // an empty field is a gap, not a fault
        } else if (!numbers.Convert(b, e, value)) {
            value = null;
            ++bad;
        }
        return more ? q + 1 : q;
    }
};

// Reads the data part, whose first line is line `lineNumber` of the file.
// Answers where it stopped: the end, or the "~" line that ended a LAS 3.0
// data part, whose line number goes into `stopLine`.
template <typename Ch, typename Source>
const Ch* ReadData(LasData& dataset, const Ch* p, const Ch* end, const Source& source, std::size_t lineNumber,
                   DataFormat format, BadTokens& bad, const ReadProgress& progress, std::size_t& stopLine)
{
    const Ch* const start = p;
    const std::size_t curves = static_cast<std::size_t>(dataset.GetColumnCount());
    if (curves == 0 || p == end)
        return end;  // nothing to fill; wrapped rows would never complete
    const double null = dataset.GetNullValue();
    const bool wrapped = dataset.IsWrapped();
    const NumberReader<Source, Ch> numbers(source);
    const FieldReader<Ch, NumberReader<Source, Ch>> fields{numbers, format.delimiter, null};
    const RowEstimate estimate = EstimateRows(p, end, curves, wrapped);
    CheckMemory(estimate.asked, curves, 0);
    RowSink rows(curves, null, estimate.reserve);
    const Ch* stop = end;
    std::size_t slot = 0;
    Span<Ch> raw;
    auto lines = LinesOf(p, end);
    for (--lineNumber;;) {
        const Ch* lineStart = lines.Position();
        if (!lines.Next(raw))
            break;
        ++lineNumber;
        constexpr std::size_t kLinesPerProgress = 1 << 16;
        if (progress && lineNumber % kLinesPerProgress == 0 &&
            !progress(static_cast<double>(raw.begin - start) / static_cast<double>(end - start)))
            throw ReadCancelled{};
        const Span<Ch> line = Trimmed(raw.begin, raw.end);
        if (line.empty() || *line.begin == '#')
            continue;  // blank and comment lines
        if (format.endsAtMarker && *line.begin == '~') {
            stop = lineStart;
            stopLine = lineNumber;
            break;
        }
        const std::size_t badBefore = bad.count;
        const Ch* q = line.begin;
        if (format.delimiter != 0) {
            bool more = true;
            if (!wrapped) {
                for (slot = 0; slot < curves && more; ++slot)
                    q = fields.Read(q, line.end, rows.Slot(slot), bad.count, more);
                for (; slot < curves; ++slot)
                    rows.Slot(slot) = null;  // a short line: the missing values are gaps
                rows.Store();
            } else {
                while (more) {
                    q = fields.Read(q, line.end, rows.Slot(slot), bad.count, more);
                    if (++slot == curves) {
                        rows.Store();
                        slot = 0;
                    }
                }
            }
        } else if (!wrapped) {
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
    rows.MoveInto(dataset);
    return stop;
}

constexpr std::size_t kOpen = static_cast<std::size_t>(-1);

// A section found by its marker line: its kind and where its lines start.
struct Section {
    LasMarker kind;
    std::size_t firstLine;  // index into the header lines, after the marker
    std::size_t endLine;    // before the next marker
};

// The header as it is read, with the file's line of each entry.
struct KeptHeader {
    LasData& dataset;
    std::vector<std::size_t> lineOf;  // beside the dataset's header

    // The sections come in file order, so each entry goes at the end.
    void Add(const LasHeaderEntry& entry, std::size_t line)
    {
        dataset.InsertHeaderEntry(entry);
        lineOf.push_back(line);
    }
};

// Lines of the file held as spans, `lines[i]` being line `firstNumber + i`.
template <typename Ch>
struct NumberedLines {
    std::vector<Span<Ch>> lines;
    std::size_t firstNumber = 1;
};

// Where a line the reader keeps (a header line, or a line of another LAS 3.0
// data set) goes.
template <typename Ch, typename Source>
void KeepLines(KeptHeader& kept, const NumberedLines<Ch>& numbered, std::size_t first, std::size_t end,
               LasSection section, HeaderRule rule, bool curveLines, bool addColumns, bool freeText,
               bool las12, const Source& source)
{
    const std::vector<Span<Ch>>& lines = numbered.lines;
    for (std::size_t i = first; i < end; ++i) {
        const Span<Ch> line = lines[i];
        if (!line.empty() && line.begin[0] == '~')
            break;
        if (line.empty() || line.begin[0] == '#')
            continue;
        // The cheap tests on the raw characters first: most data lines of
        // a file without markers are no entries and need no decoding.
        const bool period = std::find(line.begin, line.end, '.') != line.end;
        const bool colon = period && std::find(line.begin, line.end, ':') != line.end;
        if (!freeText && (!period || (!colon && !curveLines)))
            continue;
        // A control character (a NUL, a line break) kept in a name or text
        // would be written back into a file that reads as other lines, or
        // as no text at all.
        wxString text = KeptHeaderText(wxString(source.Wide(line.begin, line.end)));
        if (period && !colon && curveLines && IsCurveLineWithoutColon(text))
            text += ':';
        if (!IsHeaderLine(text) || StartsWithMarker(text)) {
            if (freeText) {
                LasHeaderEntry textOnly;
                textOnly.description = text;
                textOnly.section = section;
                kept.Add(textOnly, numbered.firstNumber + i);
            }
            continue;
        }
        LasHeaderEntry entry = ParseHeaderLine(text, rule);
        entry.section = section;
        if (las12 && HoldsLas12SwappedValue(entry))
            std::swap(entry.value, entry.description);
        if (addColumns)
            kept.dataset.AddColumn(entry.mnemonic);
        kept.Add(entry, numbered.firstNumber + i);
    }
}

// Keeps the lines of another LAS 3.0 data set's section in ~Other: its
// title, then its lines as entries or as text.
template <typename Ch, typename Source>
void KeepOtherSet(KeptHeader& kept, const NumberedLines<Ch>& numbered, const Section& section, const Source& source)
{
    const Span<Ch> marker = numbered.lines[section.firstLine - 1];
    LasHeaderEntry title;
    title.description = KeptHeaderText(wxString(source.Wide(marker.begin + 1, marker.end)));
    title.section = LasSection::Other;
    kept.Add(title, numbered.firstNumber + section.firstLine - 1);
    KeepLines(kept, numbered, section.firstLine, section.endLine, LasSection::Other,
              HeaderRuleFor(LasSection::Other, false), false, false, true, false, source);
}

// Splits text into trimmed lines and finds the markers among them, from
// `p` up to a data marker (not taken when `stopAtData` is false) or the end.
// Answers where it stopped: after the data marker, or the end.
template <typename Ch>
const Ch* ScanSections(const Ch* p, const Ch* end, std::vector<Span<Ch>>& lines, std::vector<Section>& sections,
                       bool stopAtData)
{
    Span<Ch> raw;
    while (NextLine(p, end, raw)) {
        lines.push_back(Trimmed(raw.begin, raw.end));
        const Span<Ch> line = lines.back();
        if (line.empty() || line.begin[0] != '~')
            continue;
        // Every "~" line ends the section before it, known kind or not.
        if (!sections.empty() && sections.back().endLine == kOpen)
            sections.back().endLine = lines.size() - 1;
        const LasMarker marker = MarkerOf(line);
        sections.push_back({marker, lines.size(), kOpen});
        if (stopAtData && marker == LasMarker::Data)
            return p;
    }
    return end;
}

// The records of what the reader reads past, with the texts the user sees.
ReadWarning MissingSectionsWarning(const std::vector<wxString>& missing)
{
    wxString names;
    for (const wxString& name : missing)
        names += (names.empty() ? "" : ", ") + name;
    ReadWarning warning;
    warning.kind = ReadWarningKind::MissingSection;
    warning.rule = "A LAS file holds the sections ~Version, ~Well, ~Curve and ~A.";
    warning.action = "Read on without " + names + ".";
    warning.message = kMissingSectionWarning;
    return warning;
}

ReadWarning BadNullWarning(const wxString& value, double kept, std::size_t line)
{
    ReadWarning warning;
    warning.kind = ReadWarningKind::BadNullValue;
    warning.line = line;
    warning.rule = "The NULL entry of ~Well is a number.";
    warning.action = "Kept the null value " + FormatLasNumber(kept) + ".";
    warning.message = NullNotANumberWarning(value, kept);
    return warning;
}

ReadWarning NonNumericWarning(const BadTokens& bad)
{
    ReadWarning warning;
    warning.kind = ReadWarningKind::NonNumericValue;
    warning.line = bad.firstLine;
    warning.count = bad.count;
    warning.rule = "Every value of the ~A section is a number.";
    warning.action = "Read as the null value.";
    warning.message = NotNumbersWarning(bad.count, bad.firstLine);
    return warning;
}

ReadWarning OtherDataSetsWarning(std::size_t count, std::size_t firstLine)
{
    ReadWarning warning;
    warning.kind = ReadWarningKind::OtherDataSets;
    warning.line = firstLine;
    warning.count = count;
    warning.rule = "Of a LAS 3.0 file, the log data set is imported.";
    warning.action = "Kept as text in the ~Other section.";
    warning.message = OtherDataSetsNotice(count);
    return warning;
}

template <typename Ch, typename Source>
void ReadText(LasData& dataset, const Ch* begin, const Ch* end, const Source& source, ReadWarnings& warnings,
              const ReadProgress& progress)
{
    // The lines up to the log's data marker (all of them when there is
    // none): the only place where sections and header entries can be, but
    // for the data sets that follow the data of a LAS 3.0 file.
    NumberedLines<Ch> head;
    std::vector<Section> sections;
    const Ch* data = ScanSections(begin, end, head.lines, sections, true);
    const bool dataMarked = !sections.empty() && sections.back().kind == LasMarker::Data;
    if (!dataMarked)
        data = end;  // without a ~A line there are no rows
    for (Section& section : sections)
        if (section.endLine == kOpen)
            section.endLine = head.lines.size();

    bool las12 = false;
    // One section of each LAS 2.0 kind: the last marker of it (the first
    // line of the file when there is none); every LAS 3.0 ~Log_Parameter and
    // ~Log_Definition; the other data sets in file order.
    const auto last = [&](LasMarker kind) -> const Section* {
        const Section* found = nullptr;
        for (const Section& section : sections)
            if (section.kind == kind)
                found = &section;
        return found;
    };
    const Section* logDefinition = last(LasMarker::LogDefinition);
    const Section* curve = logDefinition ? logDefinition : last(LasMarker::Curve);
    std::vector<wxString> missing;
    if (!last(LasMarker::Version))
        missing.push_back("~Version");
    if (!last(LasMarker::Well))
        missing.push_back("~Well");
    if (!curve)
        missing.push_back("~Curve");
    if (!dataMarked)
        missing.push_back("~A");
    if (!missing.empty())
        warnings.push_back(MissingSectionsWarning(missing));
    KeptHeader kept{dataset, {}};
    const Section wholeFile{LasMarker::None, 0, head.lines.size()};
    const auto keep = [&](const Section* section, LasSection into, bool columns) {
        const bool curveLines = into == LasSection::Curve && section != nullptr;
        if (!section)
            section = &wholeFile;
        // ~Other holds free text as well as entries: every line is kept.
        KeepLines(kept, head, section->firstLine, section->endLine, into, HeaderRuleFor(into, las12), curveLines,
                  columns, into == LasSection::Other, las12 && into == LasSection::Well, source);
    };
    keep(last(LasMarker::Version), LasSection::Version, false);
    // The version decides how the rest reads.
    double version = 0;
    wxString delimiterName;
    if (const int i = dataset.FindHeaderEntry("VERS", LasSection::Version); i >= 0)
        version = std::wcstod(dataset.GetHeader()[i].value.wc_str(), nullptr);
    if (const int i = dataset.FindHeaderEntry("DLM", LasSection::Version); i >= 0)
        delimiterName = dataset.GetHeader()[i].value.Upper();
    const bool las3 = version >= 3;
    las12 = version > 0 && version < 2;
    keep(last(LasMarker::Well), LasSection::Well, false);
    keep(curve, LasSection::Curve, true);
    if (const Section* parameter = last(LasMarker::Parameter))
        keep(parameter, LasSection::Parameter, false);
    for (const Section& section : sections)
        if (section.kind == LasMarker::LogParameter)
            keep(&section, LasSection::Parameter, false);
    if (const Section* other = last(LasMarker::Other))
        keep(other, LasSection::Other, false);
    std::vector<std::string> otherSets;
    std::size_t firstOtherSetLine = 0;
    const auto keepOtherSets = [&](const NumberedLines<Ch>& from, const std::vector<Section>& found) {
        for (const Section& section : found) {
            if (section.kind != LasMarker::OtherSet)
                continue;
            KeepOtherSet(kept, from, section, source);
            const std::string title = TitleOf(from.lines[section.firstLine - 1]);
            const std::string set = DataSetOfTitle(title);
            if (ClassifyMarkerTitle(title) == LasMarker::OtherSet &&
                std::find(otherSets.begin(), otherSets.end(), set) == otherSets.end()) {
                if (otherSets.empty())
                    firstOtherSetLine = from.firstNumber + section.firstLine - 1;
                otherSets.push_back(set);
            }
        }
    };
    keepOtherSets(head, sections);
    const std::size_t firstDataLine = head.lines.size() + 1;
    head.lines = {};

    // NULL and WELL come from the ~Well section only, so that curves or
    // parameters of those names change neither. The null value is the
    // entry's leading number, 0 when it does not begin with one; one that is
    // not finite would match no value, so the dataset keeps its own. An
    // empty WELL keeps the file's name.
    const std::vector<LasHeaderEntry>& header = dataset.GetHeader();
    if (const int i = dataset.FindHeaderEntry("NULL", LasSection::Well); i >= 0) {
        const double null = std::wcstod(header[i].value.wc_str(), nullptr);
        if (std::isfinite(null))
            dataset.SetNullValue(null);
        else
            warnings.push_back(BadNullWarning(header[i].value, dataset.GetNullValue(), kept.lineOf[i]));
    }
    if (const int i = dataset.FindHeaderEntry("WRAP"); i >= 0)
        dataset.SetWrapped(header[i].value == "YES");
    if (const int i = dataset.FindHeaderEntry("WELL", LasSection::Well); i >= 0 && !header[i].value.empty())
        dataset.SetName(ReplaceControlCharacters(header[i].value));

    DataFormat format;
    if (las3) {
        format.endsAtMarker = true;
        if (delimiterName == "COMMA")
            format.delimiter = ',';
        else if (delimiterName == "TAB")
            format.delimiter = '\t';
    }
    BadTokens bad;
    std::size_t stopLine = 0;
    const Ch* rest = ReadData(dataset, data, end, source, firstDataLine, format, bad, progress, stopLine);
    if (bad.count > 0)
        warnings.push_back(NonNumericWarning(bad));

    // The data sets after the log's data.
    if (las3 && rest < end) {
        NumberedLines<Ch> after{{}, stopLine};
        std::vector<Section> found;
        ScanSections(rest, end, after.lines, found, false);
        for (Section& section : found)
            if (section.endLine == kOpen)
                section.endLine = after.lines.size();
        for (Section& section : found)
            section.kind = LasMarker::OtherSet;  // whatever they are, kept as text
        keepOtherSets(after, found);
    }
    if (!otherSets.empty())
        warnings.push_back(OtherDataSetsWarning(otherSets.size(), firstOtherSetLine));
}

} // namespace

DatasetRead ReadLasFile(const wxString& path, const ReadProgress& progress)
{
    DatasetRead read;
    LasData& dataset = read.dataset;
    dataset.SetName(wxFileName(path).GetName());

    wxString failure;
    try {
        LasText text;
        if (!text.Load(path)) {
            failure = text.Error();
        } else if (const NotText notText = CheckText(text); notText != NotText::No) {
            failure = NotTextMessage(path, notText == NotText::NulBytes);
        } else if (text.Encoding() == LasEncoding::Wide) {
            const std::wstring_view wide = text.Wide();
            ReadText(dataset, wide.data(), wide.data() + wide.size(), WideSource{}, read.warnings, progress);
        } else {
            const std::string_view bytes = text.Bytes();
            ReadText(dataset, bytes.data(), bytes.data() + bytes.size(), ByteSource{text}, read.warnings, progress);
        }
    } catch (const std::bad_alloc&) {
        failure = wxString::Format("Not enough memory to read \"%s\".", path);
    } catch (const TooLarge& large) {
        failure = wxString::Format("\"%s\" asks for about %zu rows of %zu curves, which need %.1f GB of memory; "
                                   "%.1f GB are available.",
                                   path, large.rows, large.curves, large.bytes / 1e9, large.available / 1e9);
    } catch (const ReadCancelled&) {
        return {};
    }
    if (!failure.empty()) {
        DatasetRead failed;
        failed.failure = failure + " Nothing was loaded.";
        return failed;
    }
    dataset.SetLoaded(true);
    return read;
}
