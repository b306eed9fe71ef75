// The one place where the program asks the user for a file path. Window tests
// replace the prompt with a scripted answer: under GTK a scripted native file
// dialog confirms but hands back no path.
#pragma once

#include <functional>

#include <wx/string.h>

class wxWindow;

struct FileRequest {
    wxWindow* parent = nullptr;
    wxString message;   // the dialog's title
    wxString wildcard;  // e.g. "Las File|*.LAS"
    bool save = false;  // a save dialog, otherwise an open dialog
};

// Shows the file dialog (window name "filedlg") and answers the chosen path,
// or an empty text when the user cancelled.
wxString AskForPath(const FileRequest& request);

// Whether a save to `path` may go ahead: yes when no file is there, else the
// user's answer to "File already exists. Overwrite file?". The old file is
// replaced only once the new one is complete, so nothing is deleted here.
bool ConfirmOverwrite(wxWindow* parent, const wxString& path);

using FilePrompt = std::function<wxString(const FileRequest&)>;
// Replaces the prompt (tests); an empty function restores the file dialog.
void SetFilePrompt(FilePrompt prompt);
