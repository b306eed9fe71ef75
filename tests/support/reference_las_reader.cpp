/*
 * Reads a LAS file in plain passes over all its lines: it refuses what is not text, finds the
 * sections, keeps their header entries and then converts the data rows. The order of the passes
 * matters. The version section comes first, because its VERS and DLM values decide how later lines
 * are read, and the null value must be known before the data, because it fills gaps and unreadable
 * fields. Line parsing, number conversion and warning texts come from helpers called here.
 */
#include "support/reference_las_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <memory>
#include <string_view>
#include <vector>

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

#include "common/item_name.h"
#include "las/las_reader.h"
#include "las/las_text.h"

namespace {

wxString Trimmed(wxString s)
{
    return s.Trim(true).Trim(false);
}

// Adds one value to each column, so all columns stay equally long. There must be at least as many
// columns as slots.
void StoreRow(std::vector<std::vector<double>>& columns, const std::vector<double>& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        columns[i].push_back(slots[i]);
}

} // namespace

namespace {

// UTF-16 whose last odd byte, half a character, is left out: a file cut
// short or with a stray byte appended still reads its whole characters.
template <class Utf16>
class WholeUnits : public Utf16 {
public:
    // Clearing the lowest bit rounds an odd length down, so 7 bytes convert as 6. wxNO_LEN is a
    // marker for text that ends in a null character and not a length; it is passed on untouched,
    // since rounding would turn it into a huge length.
    std::size_t ToWChar(wchar_t* dst, std::size_t dstLen, const char* src,
                        std::size_t srcLen = wxNO_LEN) const override
    {
        return Utf16::ToWChar(dst, dstLen, src, srcLen == wxNO_LEN ? srcLen : srcLen & ~std::size_t(1));
    }
    // Has to return this class: a copy of the plain base converter would lose the rounding.
    wxMBConv* Clone() const override { return new WholeUnits; }
};

} // namespace

// UTF-16 without a byte-order mark gets that converter; every other file
// the toolkit's automatic one.
std::unique_ptr<wxMBConv> ConverterFor(const wxString& path)
{
    char start[64];
    wxFile file(path);
    const ssize_t got = file.IsOpened() ? file.Read(start, sizeof start) : 0;
    // A file that cannot be opened or read counts as having no bytes, since Read reports an error
    // as a negative number.
    switch (DetectUnmarkedUtf16(std::string_view(start, got > 0 ? static_cast<std::size_t>(got) : 0))) {
    case ByteOrder::Little: return std::make_unique<WholeUnits<wxMBConvUTF16LE>>();
    case ByteOrder::Big: return std::make_unique<WholeUnits<wxMBConvUTF16BE>>();
    default: return std::make_unique<wxConvAuto>();
    }
}

namespace {

// The marker kind of a line beginning with "~", from its title.
LasMarker MarkerOfLine(const wxString& line)
{
    wxString title;
    for (std::size_t i = 1; i < line.length(); ++i) {
        const wxUniChar c = line[i];
        if (c == ' ' || c == '\t' || c == '|')
            break;
        // Lower-cases ASCII letters and turns all other characters into "?", so the title is pure
        // ASCII and its first character fits the char of the switch below. "~Curve Information"
        // gives "curve".
        title += c.IsAscii() ? wxUniChar(c >= 'A' && c <= 'Z' ? c.GetValue() + 32 : c.GetValue()) : wxUniChar('?');
    }
    if (title.empty())
        return LasMarker::None;
    if (title.Contains("_")) {
        // An index in brackets is cut off: "~Log_Definition[1]" has the suffix "definition" and is
        // the log's own, while "~Core_Data" belongs to another set. A title with some other suffix
        // is judged by its first letter below.
        const wxString suffix = title.AfterLast('_').BeforeFirst('[');
        if (suffix == "parameter" || suffix == "definition" || suffix == "data") {
            if (title.BeforeFirst('_') != "log")
                return LasMarker::OtherSet;
            return suffix == "parameter" ? LasMarker::LogParameter
                   : suffix == "definition" ? LasMarker::LogDefinition : LasMarker::Data;
        }
    }
    switch (static_cast<char>(title[0].GetValue())) {
    case 'v': return LasMarker::Version;
    case 'w': return LasMarker::Well;
    case 'c': return LasMarker::Curve;
    case 'p': return LasMarker::Parameter;
    case 'o': return LasMarker::Other;
    case 'a': return LasMarker::Data;
    default: return LasMarker::None;
    }
}

// A section as a half-open range of 0-based line indexes; `end` is -1 until the next marker or the
// end of the header is known.
struct RefSection {
    LasMarker kind;
    long first;  // first line after the marker
    long end;    // the next "~" line
};

// The part before the underscore, in lower case: "~Core_Definition" and "~Core_Data" both give
// "core", so the sections of one set can be counted as one.
wxString DataSetName(const wxString& markerLine)
{
    return markerLine.Mid(1).BeforeFirst('|').BeforeFirst(' ').BeforeFirst('\t').Lower().BeforeFirst('_');
}

} // namespace

DatasetRead ReadLasReference(const wxString& path)
{
    DatasetRead read;
    LasData& dataset = read.dataset;
    dataset.SetName(wxFileName(path).GetName());
    const auto warn = [&read](ReadWarningKind kind, std::size_t line, std::size_t count, const wxString& message) {
        read.warnings.push_back({Severity::warning, kind, line, 0, count, {}, {}, message});
    };

    {
        // The block frees this first copy of the text before the lines are read again below.
        LasText text;
        if (text.Load(path) && CheckText(text) != NotText::No) {
            // A new result is returned, so the name already given to `read` does not go out with a
            // failure.
            DatasetRead failed;
            failed.failure = NotTextMessage(path, CheckText(text) == NotText::NulBytes) + " Nothing was loaded.";
            return failed;
        }
    }

    wxTextFile file;
    std::vector<wxString> lines;
    if (file.Open(path, *ConverterFor(path))) {
        // Trimming lets the tests for "~", "#" and empty lines work on indented lines too.
        for (std::size_t i = 0; i < file.GetLineCount(); ++i)
            lines.push_back(Trimmed(file[i]));
    }
    const long count = static_cast<long>(lines.size());

    // Sections up to the log's data marker.
    std::vector<RefSection> sections;
    long dataAt = -1;
    for (long i = 0; i < count; ++i) {
        if (!lines[i].StartsWith("~"))
            continue;
        if (!sections.empty() && sections.back().end < 0)
            sections.back().end = i;
        const LasMarker kind = MarkerOfLine(lines[i]);
        sections.push_back({kind, i + 1, -1});
        if (kind == LasMarker::Data) {
            dataAt = i;
            break;
        }
    }
    const long headerEnd = dataAt >= 0 ? dataAt : count;
    // The data marker's own section ends up empty: with the marker at index 40 it has first 41 and
    // end 40. Without a marker the last section runs to the end of the file.
    for (RefSection& s : sections)
        if (s.end < 0)
            s.end = headerEnd;
    // When a kind is repeated the last section wins. The pointer stays valid because `sections` no
    // longer grows.
    const auto last = [&](LasMarker kind) -> const RefSection* {
        const RefSection* found = nullptr;
        for (const RefSection& s : sections)
            if (s.kind == kind)
                found = &s;
        return found;
    };
    const RefSection* curve = last(LasMarker::LogDefinition) ? last(LasMarker::LogDefinition) : last(LasMarker::Curve);
    if (!last(LasMarker::Version) || !last(LasMarker::Well) || !curve || dataAt < 0)
        warn(ReadWarningKind::MissingSection, 0, 1, kMissingSectionWarning);

    // Runs parallel to the dataset's header and is later read with an index found there, so
    // entries must be added in the order the header holds them. The calls below therefore go by
    // section: version, well, curve, parameter, other.
    std::vector<long> entryLine;  // the file's line of each header entry
    const auto addEntry = [&](const LasHeaderEntry& entry, long line) {
        dataset.InsertHeaderEntry(entry);
        entryLine.push_back(line);
    };

    bool las12 = false;
    // Keeps the entries of one section. When `s` is null it reads from `from` up to the first
    // marker, which with 0 means the lines that stand before any section. For a given section
    // `from` and `to` are replaced, so callers may pass 0, 0. `las12` is captured by reference and
    // takes effect once the version is known.
    const auto keep = [&](const RefSection* s, LasSection section, bool freeText, long from, long to) {
        const bool marked = s != nullptr;
        if (s) {
            from = s->first;
            to = s->end;
        }
        for (long i = from; i < to; ++i) {
            if (lines[i].StartsWith("~"))
                break;
            if (lines[i].empty() || lines[i].StartsWith("#"))
                continue;
            const wxString kept = KeptHeaderText(lines[i]);
            // The added colon lets such a line pass as a header line. This is limited to a marked
            // curve section, so that loose text before the first marker does not become a curve.
            const bool withoutColon = section == LasSection::Curve && marked && !freeText &&
                                      IsCurveLineWithoutColon(kept);
            const wxString line = withoutColon ? kept + ":" : kept;
            // A line that is no header line is dropped, except in free text, where it is kept
            // whole as a description.
            if (!IsHeaderLine(line) || StartsWithMarker(line)) {
                if (freeText) {
                    LasHeaderEntry text;
                    text.description = kept;
                    text.section = section;
                    addEntry(text, i + 1);
                }
                continue;
            }
            LasHeaderEntry entry = ParseHeaderLine(line, HeaderRuleFor(section, las12));
            entry.section = section;
            // LAS 1.2 puts the value of many well lines after the colon, where later versions have
            // the description.
            if (las12 && section == LasSection::Well && HoldsLas12SwappedValue(entry))
                std::swap(entry.value, entry.description);
            // One column per curve entry, in order, repeated names included: the position of a
            // column is the position of its field in a data row.
            if (section == LasSection::Curve && !freeText)
                dataset.AddColumn(entry.mnemonic);
            addEntry(entry, i + 1);
        }
    };
    keep(last(LasMarker::Version), LasSection::Version, false, 0, headerEnd);
    double version = 0;
    wxString dlm;
    if (const int i = dataset.FindHeaderEntry("VERS", LasSection::Version); i >= 0)
        version = std::wcstod(dataset.GetHeader()[i].value.wc_str(), nullptr);
    if (const int i = dataset.FindHeaderEntry("DLM", LasSection::Version); i >= 0)
        dlm = dataset.GetHeader()[i].value.Upper();
    // Version 1.2 sets `las12`, 3.0 sets `las3`, and 2.0 sets neither. A missing or unreadable
    // VERS leaves 0, which is also treated as neither.
    const bool las3 = version >= 3;
    las12 = version > 0 && version < 2;
    keep(last(LasMarker::Well), LasSection::Well, false, 0, headerEnd);
    keep(curve, LasSection::Curve, false, 0, headerEnd);
    if (last(LasMarker::Parameter))
        keep(last(LasMarker::Parameter), LasSection::Parameter, false, 0, 0);
    // Unlike the other kinds, each log parameter section is kept and not just the last.
    for (const RefSection& s : sections)
        if (s.kind == LasMarker::LogParameter)
            keep(&s, LasSection::Parameter, false, 0, 0);
    if (last(LasMarker::Other))
        keep(last(LasMarker::Other), LasSection::Other, true, 0, 0);
    std::vector<wxString> otherSets;
    long firstOtherSetLine = 0;
    const auto keepSet = [&](const RefSection& s, bool counted) {
        LasHeaderEntry title;
        title.description = KeptHeaderText(lines[s.first - 1].Mid(1));
        title.section = LasSection::Other;
        // `first` is the 0-based index after the marker, and so also the marker's own 1-based line
        // number.
        addEntry(title, s.first);
        keep(&s, LasSection::Other, true, 0, 0);
        const wxString set = DataSetName(lines[s.first - 1]);
        if (counted && std::find(otherSets.begin(), otherSets.end(), set) == otherSets.end()) {
            if (otherSets.empty())
                firstOtherSetLine = s.first;
            otherSets.push_back(set);
        }
    };
    for (const RefSection& s : sections)
        if (s.kind == LasMarker::OtherSet)
            keepSet(s, true);

    if (const int i = dataset.FindHeaderEntry("NULL", LasSection::Well); i >= 0) {
        const double null = std::wcstod(dataset.GetHeader()[i].value.wc_str(), nullptr);
        // wcstod also accepts "nan" and "inf", and gives infinity for 1e999. The dataset then
        // keeps the null value it had.
        if (std::isfinite(null))
            dataset.SetNullValue(null);
        else
            warn(ReadWarningKind::BadNullValue, entryLine[i], 1,
                 NullNotANumberWarning(dataset.GetHeader()[i].value, dataset.GetNullValue()));
    }
    if (const int i = dataset.FindHeaderEntry("WRAP"); i >= 0)
        dataset.SetWrapped(dataset.GetHeader()[i].value == "YES");
    if (const int i = dataset.FindHeaderEntry("WELL", LasSection::Well); i >= 0 && !dataset.GetHeader()[i].value.empty())
        dataset.SetName(ReplaceControlCharacters(dataset.GetHeader()[i].value));

    // No ~A line: no data part. LAS 3.0 data ends at the next "~" line and
    // is delimited by DLM.
    const wxString delimiter = !las3 ? wxString() : dlm == "COMMA" ? wxString(",") : dlm == "TAB" ? wxString("\t") : wxString();
    const std::size_t curves = dataset.GetColumns().size();
    std::vector<std::vector<double>> values(curves);
    std::vector<double> slots(curves, dataset.GetNullValue());
    // `slot` lives outside the line loop because a wrapped row goes on over several lines.
    std::size_t slot = 0, bad = 0, firstBadLine = 0;
    const auto convert = [&](const wxString& token, double& into, long line) {
        if (ConvertLasNumber(Trimmed(token).wc_str(), into))
            return;
        into = dataset.GetNullValue();
        if (bad++ == 0)
            firstBadLine = static_cast<std::size_t>(line) + 1;
    };
    // The fields of a delimited line: blanks around them do not count, an
    // empty one is a gap, a quoted string is one field.
    const auto fieldsOf = [&](const wxString& line) {
        // For 1, "a,b",3 with a comma, the second field starts with a quote, so its text runs to
        // the closing quote and the next comma is looked for from there. The result is 1, a,b and
        // 3. Without a closing quote the field takes the rest of the line.
        std::vector<std::pair<wxString, bool>> fields;  // text, quoted
        std::size_t at = 0;
        for (;;) {
            wxString field;
            std::size_t next = line.find(delimiter, at);
            wxString raw = line.substr(at, next == wxString::npos ? wxString::npos : next - at);
            wxString lead = raw;
            lead.Trim(false);
            if (lead.StartsWith("\"")) {
                const std::size_t open = line.find('"', at);
                const std::size_t close = line.find('"', open + 1);
                field = line.substr(open + 1, close == wxString::npos ? wxString::npos : close - open - 1);
                next = close == wxString::npos ? wxString::npos : line.find(delimiter, close);
                fields.push_back({field, true});
            } else {
                fields.push_back({raw, false});
            }
            if (next == wxString::npos)
                break;
            at = next + 1;
        }
        return fields;
    };
    long afterData = count;
    // Without a data marker or without curves the loop does not run, and `afterData` stays at the
    // end of the file.
    for (long i = dataAt + 1; dataAt >= 0 && curves > 0 && i < count; ++i) {
        if (lines[i].empty() || lines[i].StartsWith("#"))
            continue;
        if (las3 && lines[i].StartsWith("~")) {
            afterData = i;
            break;
        }
        std::vector<std::pair<wxString, bool>> fields;
        if (!delimiter.empty()) {
            fields = fieldsOf(lines[i]);
        } else {
            // With blanks as delimiters the tokenizer skips runs of them, so no empty fields come
            // out.
            wxStringTokenizer tokens(lines[i], " \t");
            while (tokens.HasMoreTokens())
                fields.push_back({tokens.GetNextToken(), false});
        }
        const auto store = [&](const std::pair<wxString, bool>& field, double& into) {
            const wxString text = Trimmed(field.first);
            // An empty delimited field is a gap and does not count as a bad number.
            if (!delimiter.empty() && text.empty())
                into = dataset.GetNullValue();
            else
                convert(text, into, i);
        };
        // Unwrapped, a line is a row. With 3 curves, "1 2" gets the null value as its third, and
        // the 4 of "1 2 3 4" is ignored.
        if (!dataset.IsWrapped()) {
            for (slot = 0; slot < curves; ++slot) {
                if (slot < fields.size())
                    store(fields[slot], slots[slot]);
                else
                    slots[slot] = dataset.GetNullValue();
            }
            StoreRow(values, slots);
            continue;
        }
        // With 5 curves, a line of 2 values leaves `slot` at 2 and the next line of 3 completes
        // the row. Values at the end that do not fill a row are not stored.
        for (const auto& field : fields) {
            store(field, slots[slot]);
            if (++slot == curves) {
                StoreRow(values, slots);
                slot = 0;
            }
        }
    }
    for (std::size_t c = 0; c < curves; ++c)
        dataset.SetColumnValues(static_cast<int>(c), std::move(values[c]));
    if (bad > 0)
        warn(ReadWarningKind::NonNumericValue, firstBadLine, bad, NotNumbersWarning(bad, firstBadLine));
    if (las3 && dataAt >= 0 && curves > 0) {
        std::vector<RefSection> after;
        for (long i = afterData; i < count; ++i) {
            if (!lines[i].StartsWith("~"))
                continue;
            if (!after.empty())
                after.back().end = i;
            // Each section provisionally ends with the file, until the next marker shortens it.
            after.push_back({LasMarker::OtherSet, i + 1, count});
        }
        // All sections after the data are kept as text, but only those titled as another data set
        // add to the count.
        for (const RefSection& s : after)
            keepSet(s, MarkerOfLine(lines[s.first - 1]) == LasMarker::OtherSet);
    }
    // Comes after both passes over other sets, so a set found before and after the data is counted
    // once.
    if (!otherSets.empty())
        warn(ReadWarningKind::OtherDataSets, firstOtherSetLine, otherSets.size(), OtherDataSetsNotice(otherSets.size()));
    dataset.SetLoaded(true);
    return read;
}
