#include "ui/file_prompt.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

namespace {
FilePrompt& Prompt()
{
    static FilePrompt prompt;
    return prompt;
}
} // namespace

void SetFilePrompt(FilePrompt prompt)
{
    Prompt() = std::move(prompt);
}

wxString AskForPath(const FileRequest& request)
{
    if (Prompt())
        return Prompt()(request);
    const long style = request.save ? wxFD_SAVE : wxFD_OPEN;
    wxFileDialog dialog(request.parent, request.message, wxEmptyString, wxEmptyString,
                        request.wildcard, style, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetPath();
}

bool ConfirmOverwrite(wxWindow* parent, const wxString& path)
{
    return !wxFileExists(path) ||
           wxMessageBox("File already exists. Overwrite file?", "Tovrel++", wxYES_NO | wxCENTRE, parent) == wxYES;
}
