// The one place where the program asks the user for file paths. Window tests
// replace the prompt with a scripted answer: under GTK a scripted native file
// dialog confirms but hands back no path.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

class wxWindow;

struct FileRequest {
    wxWindow* parent = nullptr;
    wxString message;      // the dialog's title
    wxString wildcard;     // e.g. "Las File|*.LAS"; AskForPath widens it (FileWildcard)
    bool save = false;     // a save dialog, otherwise an open dialog
    bool multiple = false; // an open dialog that accepts several files
};

struct FileAnswer {
    std::vector<wxString> paths; // none when the user cancelled
    int filterIndex = 0;         // the filter chosen in the dialog

    // The first path, or an empty text when the user cancelled.
    wxString Path() const { return paths.empty() ? wxString() : paths.front(); }
};

// The wildcard a file dialog is given for `wildcard`: GTK matches patterns
// case-sensitively, so each pattern is offered in upper and lower case
// ("Las File|*.LAS" gives "Las File|*.LAS;*.las"), and an open dialog ends
// with "All files|*".
wxString FileWildcard(const wxString& wildcard, bool save);

// `path` with the extension of filter `filterIndex`'s first pattern appended
// when its name has none (a save of "t1" under "*.template" gives
// "t1.template"); unchanged otherwise.
wxString WithFilterExtension(const wxString& path, const wxString& wildcard, int filterIndex);

// Shows the file dialog (window name "filedlg") with the widened wildcard and
// answers the chosen paths; a save path carries its filter's extension. An
// open dialog's path that names no file is told ("Cannot find PATH") and
// left out of the answer.
FileAnswer AskForPath(const FileRequest& request);

// Whether a save to `path` may go ahead: yes when no file is there, else the
// user's answer to "File already exists. Overwrite file?". The old file is
// replaced only once the new one is complete, so nothing is deleted here.
bool ConfirmOverwrite(wxWindow* parent, const wxString& path);

// The replaceable part of AskForPath: shows the dialog for a request whose
// wildcard is already widened.
using FilePrompt = std::function<FileAnswer(const FileRequest&)>;
// Replaces the prompt (tests); an empty function restores the file dialog.
void SetFilePrompt(FilePrompt prompt);
