// Reading and writing template files. One file holds one template as lines
// of key=value: the five general keys, then per track its five keys followed
// by 35 keys per curve and 3 per area. The same visitors walk a curve's and
// an area's fields for the reader and the writer, so both keep one order.
#include "template/template_file.h"

#include <algorithm>
#include <climits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <cstdint>
#include <cstdlib>

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/file.h>

#include "common/atomic_file.h"
#include "common/function.h"
#include "common/item_name.h"
#include "common/shown_path.h"
#include "common/unicode_text.h"
#include "template/plot_template.h"

void TemplateKeyTable::AddLine(wxString line)
{
    ReplaceNonCharacters(line);
    line.Trim(true).Trim(false);
    if (!line.StartsWith("All.") && !line.StartsWith("Track"))
        return;
    const std::size_t first = line.find('=');
    const std::string key = line.substr(0, first).utf8_string();
    std::string value;
    if (first != wxString::npos) {
        const std::size_t second = line.find('=', first + 1);
        value = line.substr(first + 1, second == wxString::npos ? wxString::npos : second - first - 1).utf8_string();
    }
    entries_.push_back({text_.size(), key.size(), value.size()});
    text_ += key;
    text_ += value;
    sorted_ = false;
}

std::optional<wxString> TemplateKeyTable::Lookup(const wxString& key) const
{
    if (!sorted_) {
        // Stable: of two equal keys the earlier line stays first and wins.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [this](const Entry& a, const Entry& b) { return a.Key(text_) < b.Key(text_); });
        sorted_ = true;
    }
    const std::string wanted = key.utf8_string();
    const std::string_view sought(wanted);
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), sought,
                                        [this](const Entry& e, std::string_view k) { return e.Key(text_) < k; });
    if (found == entries_.end() || found->Key(text_) != sought)
        return std::nullopt;
    return wxString::FromUTF8(text_.data() + found->at + found->keyLength, found->valueLength);
}

void MissingKeys::Add(const wxString& key)
{
    if (shown_.size() < kShown)
        shown_.push_back(key);
    ++count_;
}

void MissingKeys::Report(const Reporter& reporter) const
{
    if (count_ == 0 || !reporter)
        return;
    wxString text = "The following keys are missing in the template file:";
    for (const wxString& key : shown_)
        text += "\n" + key;
    if (count_ > shown_.size())
        text += "\n" + AndMore(count_ - shown_.size());
    reporter(Severity::information, text);
}

double ReadTemplateReal(const wxString& value)
{
    const wxScopedCharBuffer bytes = value.utf8_str();
    return std::strtod(bytes.data(), nullptr);
}

int ReadTemplateInt(const wxString& value)
{
    const wxScopedCharBuffer bytes = value.utf8_str();
    // strtol saturates at the limits of long; a template count or width
    // beyond an int is clamped rather than wrapped into a negative number.
    const long number = std::strtol(bytes.data(), nullptr, 10);
    if (number > INT_MAX)
        return INT_MAX;
    if (number < INT_MIN)
        return INT_MIN;
    return static_cast<int>(number);
}

bool ReadTemplateBool(const wxString& value)
{
    return value.IsSameAs("true", false) || value.IsSameAs("yes", false) || value == "1";
}

namespace {

const char* const kCurvePrefix = "Curve";
const char* const kAreaPrefix = "Area";

template <typename Visitor, typename Grid>
void VisitGrid(Visitor& v, const wxString& p, Grid& grid)
{
    v.Bool(p + "MicroShown", grid.MicroShown);
    v.Real(p + "MicroStep", grid.MicroStep);
    v.Int(p + "MicroLineType", grid.MicroLineType);
    v.Text(p + "MicroLineColor", grid.MicroLineColor);
    v.Int(p + "MicroLineWidth", grid.MicroLineWidth);
    v.Bool(p + "MicroLabelShown", grid.MicroLabelShown);
    v.Bool(p + "MacroShown", grid.MacroShown);
    v.Real(p + "MacroStep", grid.MacroStep);
    v.Int(p + "MacroLineType", grid.MacroLineType);
    v.Text(p + "MacroLineColor", grid.MacroLineColor);
    v.Int(p + "MacroLineWidth", grid.MacroLineWidth);
    v.Bool(p + "MacroLabelShown", grid.MacroLabelShown);
}

template <typename Visitor, typename Curve>
void VisitCurve(Visitor& v, const wxString& p, Curve& curve)
{
    v.Text(p + "NameX", curve.NameX);
    v.Text(p + "NameY", curve.NameY);
    v.Text(p + "Color", curve.Color);
    v.Int(p + "LineWidth", curve.LineWidth);
    v.Int(p + "LineType", curve.LineType);
    v.Bool(p + "Logaritmic", curve.Logaritmic);
    v.Bool(p + "Reverse", curve.Reverse);
    v.Real(p + "ScaleXMin", curve.ScaleXMin);
    v.Real(p + "ScaleXMax", curve.ScaleXMax);
    v.Real(p + "ScaleYMin", curve.ScaleYMin);
    v.Real(p + "ScaleYMax", curve.ScaleYMax);
    VisitGrid(v, p + "GridX.", curve.GridX);
    VisitGrid(v, p + "GridY.", curve.GridY);
}

template <typename Visitor, typename Area>
void VisitArea(Visitor& v, const wxString& p, Area& area)
{
    v.Text(p + "CurveLeft", area.CurveLeft);
    v.Text(p + "CurveRight", area.CurveRight);
    v.Text(p + "Color", area.Color);
}

wxString TrackPrefix(std::size_t track)
{
    return "Track" + FormatInteger(static_cast<long>(track + 1)) + ".";
}

wxString ElementPrefix(const wxString& trackPrefix, const char* kind, std::size_t index)
{
    return trackPrefix + kind + FormatInteger(static_cast<long>(index + 1)) + ".";
}

// Fills fields from the key table, one lookup per key. A key the file lacks
// leaves its field at the default of a new element and is noted as missing.
class FieldReader {
public:
    FieldReader(const TemplateKeyTable& keys, std::size_t lines, const Reporter& reporter)
        : keys_(keys), lines_(static_cast<std::int64_t>(lines)), reporter_(reporter)
    {
    }

    void Text(const wxString& key, wxString& field)
    {
        if (const auto value = Find(key))
            field = *value;
    }
    void Real(const wxString& key, double& field)
    {
        if (const auto value = Find(key))
            field = ReadTemplateReal(*value);
    }
    void Int(const wxString& key, int& field)
    {
        if (const auto value = Find(key))
            field = ReadTemplateInt(*value);
    }
    void Bool(const wxString& key, bool& field)
    {
        if (const auto value = Find(key))
            field = ReadTemplateBool(*value);
    }

    // Every track, curve and area stands for lines of its own, so no file
    // holds more of them than it has lines. A count that takes the elements
    // asked for so far past the file's line count is refused with one
    // message instead of building millions of defaulted elements. Counts of
    // 0 or less ask for nothing.
    bool Claim(const wxString& key, int count)
    {
        if (count <= 0)
            return true;
        asked_ += count;
        if (asked_ <= lines_)
            return true;
        if (reporter_)
            reporter_(Severity::information, "Variable - " + key + " - asks for " + FormatInteger(count) +
                                                 ", more than the file holds. The template was not read completely.");
        return false;
    }

    void ReportMissing() const { missing_.Report(reporter_); }

private:
    std::optional<wxString> Find(const wxString& key)
    {
        std::optional<wxString> value = keys_.Lookup(key);
        if (!value)
            missing_.Add(key);
        return value;
    }

    const TemplateKeyTable& keys_;
    const std::int64_t lines_;
    const Reporter& reporter_;
    std::int64_t asked_ = 0;
    MissingKeys missing_;
};

// Reads one track with its curves and areas into `track`; false when one of
// its counts was refused (the track then has no curves and no areas).
bool ReadTrack(FieldReader& reader, const PlotTemplate& owner, const wxString& prefix,
               TemplateTrack& track)
{
    int curves = 0;
    int areas = 0;
    reader.Real(prefix + "PosX", track.PosX);
    reader.Real(prefix + "PosY", track.PosY);
    reader.Real(prefix + "Width", track.Width);
    reader.Int(prefix + "nCurve", curves);
    reader.Int(prefix + "nArea", areas);
    if (!reader.Claim(prefix + "nCurve", curves) || !reader.Claim(prefix + "nArea", areas))
        return false;
    for (int c = 0; c < curves; ++c) {
        TemplateCurve curve = owner.NewCurve();
        VisitCurve(reader, ElementPrefix(prefix, kCurvePrefix, c), curve);
        track.Curves.push_back(std::move(curve));
    }
    for (int a = 0; a < areas; ++a) {
        TemplateArea area;
        VisitArea(reader, ElementPrefix(prefix, kAreaPrefix, a), area);
        track.Areas.push_back(std::move(area));
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const wxString& path)
{
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t got; (got = file.Read(buffer, sizeof buffer)) != 0;) {
        if (got == wxInvalidOffset)
            return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// Control characters that no text file holds (tabs, line and page ends and
// the old end-of-file mark 0x1A are text).
bool IsBinaryControl(wxUint32 c)
{
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && c != 0x1A;
}

// Splits `text` into lines as wxTextFile does (a line ends at "\r\n", "\n"
// or a lone "\r"; a last line needs no end) and calls `take` with each.
template <typename Text, typename Take>
std::size_t ForEachLine(const Text& text, Take take)
{
    std::size_t lines = 0;
    std::size_t start = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        take(start, i - start);
        ++lines;
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size) {
        take(start, size - start);
        ++lines;
    }
    return lines;
}

// Decodes the file as wxConvAuto would (a byte-order mark, else UTF-8, else
// Latin-1) and adds its lines to `keys`. UTF-8 text, the usual case, is
// decoded a line at a time, so the read holds the file's bytes and the kept
// lines only. False when the content is not text: a NUL character, or
// control characters in more than one character of a hundred (random or
// binary data decodes as Latin-1 with about one in ten).
bool ReadKeyLines(std::string bytes, TemplateKeyTable& keys, std::size_t& lines)
{
    const auto startsWith = [&bytes](std::string_view mark) { return bytes.compare(0, mark.size(), mark) == 0; };
    const bool otherMark = startsWith("\xFF\xFE") || startsWith("\xFE\xFF") || startsWith(std::string_view("\0\0\xFE\xFF", 4));
    std::size_t skip = startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const bool utf8 = !otherMark && wxConvUTF8.ToWChar(nullptr, 0, bytes.data() + skip, bytes.size() - skip) !=
                                        wxCONV_FAILED;
    std::size_t controls = 0;
    std::size_t characters = 0;
    if (utf8) {
        const std::string_view text(bytes.data() + skip, bytes.size() - skip);
        for (const char c : text) {
            if (c == '\0')
                return false;
            controls += IsBinaryControl(static_cast<unsigned char>(c));
        }
        characters = text.size();
        if (controls * 100 > characters)
            return false;
        lines = ForEachLine(text, [&](std::size_t at, std::size_t length) {
            keys.AddLine(wxString::FromUTF8(text.data() + at, length));
        });
        return true;
    }
    const wxString text(bytes.data(), wxConvAuto(), bytes.size());
    if (text.empty() && !bytes.empty())
        return false; // a byte-order mark with what it does not decode
    std::string().swap(bytes);
    for (const wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        if (code == 0)
            return false;
        controls += IsBinaryControl(code);
    }
    characters = text.length();
    if (controls * 100 > characters)
        return false;
    const std::wstring_view wide(text.wc_str(), text.length());
    lines = ForEachLine(wide, [&](std::size_t at, std::size_t length) {
        keys.AddLine(wxString(wide.data() + at, length));
    });
    return true;
}

// Appends key=value lines with DOS line ends.
class FieldWriter {
public:
    void Text(const wxString& key, const wxString& value) { out_ << key << '=' << value << "\r\n"; }
    void Real(const wxString& key, double value) { Text(key, FormatNumber(value)); }
    void Int(const wxString& key, long value) { Text(key, FormatInteger(value)); }
    void Bool(const wxString& key, bool value) { Text(key, value ? "1" : "0"); }
    const wxString& Lines() const { return out_; }

private:
    wxString out_;
};

} // namespace

bool PlotTemplate::Read(const wxString& path, const Reporter& reporter)
{
    // Start from a new template's settings; the bookkeeping stays until the
    // file is known to be read.
    PlotTemplate fresh;
    fresh.Loaded = Loaded;
    fresh.Name = std::move(Name);
    fresh.Id = Id;
    *this = std::move(fresh);

    TemplateKeyTable keys;
    std::size_t lines = 0;
    try {
        std::optional<std::string> bytes;
        {
            // A missing or unreadable file is the caller's to handle, silently.
            wxLogNull quiet;
            if (!wxFileName::FileExists(path) || !(bytes = ReadWholeFile(path)))
                return false;
        }
        if (!ReadKeyLines(std::move(*bytes), keys, lines)) {
            if (reporter)
                reporter(Severity::error, "Cannot read the template \"" + ShownPath(path) +
                                              "\": it is not a text file (it holds NUL bytes or control characters).");
            return false;
        }
    } catch (const std::bad_alloc&) {
        if (reporter)
            reporter(Severity::error, "Not enough memory to read the template \"" + ShownPath(path) + "\".");
        return false;
    }
    Name = ReplaceControlCharacters(wxFileName(path).GetName());

    FieldReader reader(keys, lines, reporter);
    int tracks = 0;
    reader.Int("All.nTrack", tracks);
    reader.Real("All.PosX", PosX);
    reader.Real("All.PosY", PosY);
    reader.Real("All.Scale", Scale);
    reader.Text("All.AxisY", AxisY);
    if (!reader.Claim("All.nTrack", tracks))
        return false;
    for (int t = 0; t < tracks; ++t) {
        TemplateTrack track;
        const bool complete = ReadTrack(reader, *this, TrackPrefix(t), track);
        Tracks.push_back(std::move(track));
        if (!complete)
            return false;
    }
    reader.ReportMissing();
    Loaded = true;
    return true;
}

bool PlotTemplate::Write(const wxString& path) const
{
    // The counts written are the lengths of the lists, so the file always
    // describes exactly the elements that follow it.
    FieldWriter writer;
    writer.Real("All.PosX", PosX);
    writer.Real("All.PosY", PosY);
    writer.Real("All.Scale", Scale);
    writer.Int("All.nTrack", static_cast<long>(Tracks.size()));
    writer.Text("All.AxisY", AxisY);
    for (std::size_t t = 0; t < Tracks.size(); ++t) {
        const TemplateTrack& track = Tracks[t];
        const wxString prefix = TrackPrefix(t);
        writer.Real(prefix + "PosX", track.PosX);
        writer.Real(prefix + "PosY", track.PosY);
        writer.Real(prefix + "Width", track.Width);
        writer.Int(prefix + "nCurve", static_cast<long>(track.Curves.size()));
        writer.Int(prefix + "nArea", static_cast<long>(track.Areas.size()));
        for (std::size_t c = 0; c < track.Curves.size(); ++c)
            VisitCurve(writer, ElementPrefix(prefix, kCurvePrefix, c), track.Curves[c]);
        for (std::size_t a = 0; a < track.Areas.size(); ++a)
            VisitArea(writer, ElementPrefix(prefix, kAreaPrefix, a), track.Areas[a]);
    }

    const wxScopedCharBuffer utf8 = writer.Lines().utf8_str();
    return WriteFileAtomically(path, [&utf8](wxOutputStream& out) {
        return out.WriteAll(utf8.data(), utf8.length());
    });
}
