/*
 * Turns plot bindings and lists of names into small text files and reads them back. Writing goes
 * through one UTF-8 helper that hands the bytes to the atomic writer; reading loads the whole
 * file, decodes it and cuts it into lines, from which the plot reader takes two indices and a
 * name. A file that cannot be opened or decoded is told to the caller's reporter, while a damaged
 * index line merely becomes -1.
 */
#include "project/project_files.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/stream.h>

#include "common/atomic_file.h"
#include "common/function.h"
#include "common/item_name.h"

namespace {

bool WriteUtf8(const wxString& text, const wxString& path)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return WriteFileAtomically(path, [&](wxOutputStream& out) {
        return out.WriteAll(bytes.data(), bytes.length());
    });
}

} // namespace

bool WriteTextFile(const wxString& text, const wxString& path)
{
    return WriteUtf8(text + "\r\n", path);
}

wxString PlotFileText(const StoredPlot& plot)
{
    return FormatInteger(plot.datasetIndex) + "\r\n" + FormatInteger(plot.templateIndex) + "\r\n" +
           ReplaceControlCharacters(plot.name) + "\r\n";
}

bool WritePlotFile(const StoredPlot& plot, const wxString& path)
{
    return WriteUtf8(PlotFileText(plot), path);
}

int ReadPlotIndex(const wxString& line)
{
    const wchar_t* text = line.wc_str();
    // wcstol answers 0 for text without a number, which would bind the plot to the first item, so
    // a digit is looked for first: "abc" gives -1, " 12x" gives 12.
    while (std::iswspace(*text))
        ++text;
    const wchar_t* digits = text + ((*text == '+' || *text == '-') ? 1 : 0);
    if (!std::iswdigit(*digits))
        return -1;
    errno = 0;
    const long value = std::wcstol(text, nullptr, 10);
    if (errno == ERANGE || value < -1 || value > INT_MAX)
        return -1;
    return static_cast<int>(value);
}

std::optional<StoredPlot> ReadPlotFile(const wxString& path, const Reporter& report)
{
    const std::optional<TextLines> text = ReadTextLines(path, 3, report);
    if (!text)
        return std::nullopt;
    const std::vector<wxString>& lines = text->lines;
    StoredPlot plot;
    plot.datasetIndex = lines.size() > 0 ? ReadPlotIndex(lines[0]) : -1;
    plot.templateIndex = lines.size() > 1 ? ReadPlotIndex(lines[1]) : -1;
    plot.name = lines.size() > 2 ? ReplaceControlCharacters(lines[2]) : wxString();
    return plot;
}

std::optional<TextLines> ReadTextLines(const wxString& path, std::size_t maxLines, const Reporter& report)
{
    wxFile file;
    bool opened;
    {
        wxLogNull quiet; // told below, with the reason
        // Cleared so that an old error is not reported as the reason; EIO stands in when the
        // failed open left none.
        errno = 0;
        opened = file.Open(path);
    }
    if (!opened) {
        Tell(report, Severity::error,
             wxString::Format("Can not open file '%s': %s.", path, std::strerror(errno != 0 ? errno : EIO)));
        return std::nullopt;
    }
    const wxFileOffset length = file.Length();
    if (length < 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        Tell(report, Severity::error, wxString::Format("Can not read file '%s'.", path));
        return std::nullopt;
    }
    const wxString content(bytes.data(), wxConvAuto(), bytes.size());
    // A conversion that fails yields an empty string, so no text from a file that has bytes is
    // taken as a decoding failure.
    if (content.empty() && !bytes.empty()) {
        Tell(report, Severity::error, wxString::Format("Can not decode file '%s'.", path));
        return std::nullopt;
    }
    bytes = {};

    // A line ends at LF, CR LF or CR; text after the last line end is a line too.
    TextLines result;
    const wxString::const_iterator end = content.end();
    wxString::const_iterator start = content.begin();
    for (wxString::const_iterator it = start; it != end; ++it) {
        const wxUniChar c = *it;
        if (c != '\n' && c != '\r')
            continue;
        // Lines past maxLines are still counted but not kept. The bytes A LF B LF CR LF give A, B
        // and an empty line: count 3, lastEmpty true.
        if (result.lines.size() < maxLines)
            result.lines.emplace_back(start, it);
        ++result.count;
        result.lastEmpty = it == start;
        // Steps over the LF of a CR LF pair, which would otherwise count as an empty line.
        if (c == '\r' && it + 1 != end && *(it + 1) == '\n')
            ++it;
        start = it + 1;
    }
    if (start != end) {
        if (result.lines.size() < maxLines)
            result.lines.emplace_back(start, end);
        ++result.count;
        result.lastEmpty = false;
    }
    return result;
}
