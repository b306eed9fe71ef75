#include "calc/formula_file.h"

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/textfile.h>

#include "common/atomic_file.h"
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
    const wxFileName target(path);
    const wxString folder = target.GetPath();
    if (!folder.empty() && !wxDirExists(folder)
        && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        wxLogError("Cannot create the folder '%s'.", folder);
        return false;
    }
    return WriteFileAtomically(path, [&lines](wxOutputStream& out) {
        for (const wxString& line : lines) {
            const wxScopedCharBuffer utf8 = line.utf8_str();
            if (!out.WriteAll(utf8.data(), utf8.length()) || !out.WriteAll("\r\n", 2))
                return false;
        }
        return true;
    });
}
