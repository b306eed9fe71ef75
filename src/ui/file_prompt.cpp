/*
 * Asks the user for file paths and tidies the answer before the caller sees it. AskForPath widens
 * the wildcard in a copy of the request, hands that copy to the installed prompt or, when none is
 * set, to the native dialog, and then either completes save names or drops open paths that name no
 * file. The chosen filter's index is read against the same widened wildcard, so both sides count
 * filters alike. ConfirmOverwrite is a separate step that AskForPath does not take.
 */
#include "ui/file_prompt.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "common/atomic_file.h"
#include "ui/message_box_reporter.h"

namespace {

// A function-local static is built on first use, whatever the order of static initialization; the
// reference lets SetFilePrompt assign through it.
FilePrompt& Prompt()
{
    static FilePrompt prompt;
    return prompt;
}

FileAnswer ShowFileDialog(const FileRequest& request)
{
    long style = request.save ? wxFD_SAVE : wxFD_OPEN;
    // wxFD_MULTIPLE belongs to open dialogs only, so a save request ignores the flag.
    if (request.multiple && !request.save)
        style |= wxFD_MULTIPLE;
    wxFileDialog dialog(request.parent, request.message, wxEmptyString, wxEmptyString,
                        request.wildcard, style, wxDefaultPosition, wxDefaultSize, "filedlg");
    FileAnswer answer;
    if (dialog.ShowModal() != wxID_OK)
        return answer;
    wxArrayString paths;
    dialog.GetPaths(paths);
    answer.paths.assign(paths.begin(), paths.end());
    answer.filterIndex = dialog.GetFilterIndex();
    return answer;
}

// "*.LAS;*.Las" gives "*.LAS;*.las;*.Las": each pattern, then its other
// cases, without repeating one.
wxString BothCases(const wxString& patterns)
{
    wxArrayString all;
    for (const wxString& pattern : wxSplit(patterns, ';', '\0')) {
        // "*.las" gives "*.las;*.LAS": its lower case is already listed. The comparison must
        // respect case, or the variants would count as repeats.
        for (const wxString& variant : {pattern, pattern.Upper(), pattern.Lower()})
            if (!variant.empty() && all.Index(variant, /*bCase*/ true) == wxNOT_FOUND)
                all.Add(variant);
    }
    return wxJoin(all, ';', '\0');
}

} // namespace

void SetFilePrompt(FilePrompt prompt)
{
    Prompt() = std::move(prompt);
}

wxString FileWildcard(const wxString& wildcard, bool save)
{
    const wxArrayString parts = wxSplit(wildcard, '|', '\0');
    wxString widened;
    // Parts alternate: a filter's label, then its patterns.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            widened += '|';
        widened += i % 2 == 1 ? BothCases(parts[i]) : parts[i];
    }
    // Added last, so the caller's own filters keep their indexes.
    if (!save)
        widened += "|All files|*";
    return widened;
}

wxString WithFilterExtension(const wxString& path, const wxString& wildcard, int filterIndex)
{
    if (path.empty() || wxFileName(path).HasExt())
        return path;
    const wxArrayString parts = wxSplit(wildcard, '|', '\0');
    // Filter n's patterns stand at 2n + 1: filter 1 of "A|*.a|B|*.b" is part 3. A negative index
    // counts as filter 0.
    const std::size_t patternsAt = 2 * static_cast<std::size_t>(std::max(filterIndex, 0)) + 1;
    if (patternsAt >= parts.size())
        return path;
    const wxString first = parts[patternsAt].BeforeFirst(';');
    // Only a plain "*.ext" names an extension; "*" or "data*" do not.
    if (!first.StartsWith("*.") || first.find_first_of("*?", 2) != wxString::npos)
        return path;
    return path + first.Mid(1);
}

FileAnswer AskForPath(const FileRequest& request)
{
    FileRequest shown = request;
    shown.wildcard = FileWildcard(request.wildcard, request.save);
    FileAnswer answer = Prompt() ? Prompt()(shown) : ShowFileDialog(shown);
    if (request.save) {
        for (wxString& path : answer.paths)
            path = WithFilterExtension(path, shown.wildcard, answer.filterIndex);
        return answer;
    }
    // A name typed into an open dialog may name nothing: say so, and go on
    // with the files that are there.
    std::erase_if(answer.paths, [&](const wxString& path) {
        // An empty path is dropped without a message; an existing file stays.
        if (path.empty() || wxFileName::FileExists(path))
            return path.empty();
        ShowReport(request.parent, Severity::error, "Cannot find " + path);
        return true;
    });
    return answer;
}

bool ConfirmOverwrite(wxWindow* parent, const wxString& path)
{
    if (!wxFileExists(path))
        return true;
    if (!AskYesNo(parent, "File already exists. Overwrite file?"))
        return false;
    // The writer keeps a read-only file unless the user says it may go.
    if (IsReadOnlyFile(path)) {
        if (!AskYesNo(parent, "\"" + path + "\" is read-only. Replace it anyway?"))
            return false;
        // Reached only after Yes to both questions.
        AllowReplacingReadOnly(path);
    }
    return true;
}
