/*
 * Loads and saves lists of formulas as text lines, keeping a file that cannot be read (no value)
 * apart from an empty one (an empty list).
 */
#include "calc/formula_file.h"

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/textfile.h>

#include "common/atomic_file.h"
#include "common/program_files.h"
#include "common/unicode_text.h"

std::optional<std::vector<wxString>> ReadFormulaLines(const wxString& path)
{
    std::vector<wxString> lines;
    if (!wxFileExists(path))
        return std::nullopt;
    wxTextFile file;
    if (!file.Open(path, wxConvAuto()))
        return std::nullopt;
    lines.reserve(file.GetLineCount());
    for (size_t i = 0; i < file.GetLineCount(); ++i) {
        lines.push_back(file[i]);
        ReplaceNonCharacters(lines.back());
    }
    return lines;
}

bool WriteFormulaLines(const wxString& path, const std::vector<wxString>& lines)
{
    {
        // The inner block ends the silence before the write begins, so messages from the write
        // itself are still logged.
        wxLogNull quiet; // a folder that cannot be made fails the write, which says why
        MakeFolderFor(path);
    }
    return WriteFileAtomically(path, [&lines](wxOutputStream& out) {
        for (const wxString& line : lines) {
            const wxScopedCharBuffer utf8 = line.utf8_str();
            // The length is in bytes, not characters. The first failed write returns false, which
            // tells the atomic writer to give up.
            if (!out.WriteAll(utf8.data(), utf8.length()) || !out.WriteAll("\r\n", 2))
                return false;
        }
        return true;
    });
}
