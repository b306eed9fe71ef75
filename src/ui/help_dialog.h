// A resizable window showing one HTML document: the program's help page and
// the calculator's formula guide.
#pragma once

#include <wx/dialog.h>

class wxHtmlWindow;

class HelpDialog : public wxDialog {
public:
    explicit HelpDialog(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Shows the document at `path` (relative to the working folder) in place
    // of the current one. A document that cannot be opened is reported by the
    // HTML window through wxLog and leaves the old page; answers success.
    bool LoadPage(const wxString& path);

    wxHtmlWindow* GetHtmlWindow() const { return html_; }

private:
    wxHtmlWindow* html_ = nullptr;
};

// Shows the document at `path` in `dialog`, loaded on every use so an
// edited page shows without a restart.
void ShowHelp(HelpDialog& dialog, const wxString& path);
