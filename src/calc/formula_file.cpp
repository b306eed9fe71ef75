#include "calc/formula_file.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textfile.h>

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

    // The temporary file lives in the target's folder so the final rename
    // never crosses file systems.
    const wxString temporary = wxFileName::CreateTempFileName(
        (folder.empty() ? wxString(".") : folder) + wxFileName::GetPathSeparator() + ".formula");
    if (temporary.empty())
        return false;
    bool written = false;
    {
        wxFFile out(temporary, "wb");
        if (out.IsOpened()) {
            written = true;
            for (const wxString& line : lines) {
                const wxScopedCharBuffer utf8 = line.utf8_str();
                written = written && out.Write(utf8.data(), utf8.length()) == utf8.length()
                          && out.Write("\r\n", 2) == 2;
            }
            written = out.Close() && written;
        }
    }
    if (written && wxRenameFile(temporary, path, /*overwrite*/ true))
        return true;
    wxLogError("Cannot write the formula file '%s'.", path);
    wxRemoveFile(temporary);
    return false;
}
