#include "ui/help_dialog.h"

#include <wx/filesys.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/stream.h>

#include "ui/close_on_escape.h"

namespace {

// The HTML window picks the parser by MIME type. The calculator's guide is
// HTML with the extension ".zzo", which no MIME table knows, and the desktop
// MIME database may map ".htm" to application/xhtml+xml rather than
// text/html (Debian's shared-mime-info does). Either way the window would
// show the markup as plain text. This filter, consulted after the toolkit's
// own HTML filter, hands such files to the HTML parser by their extension.
class HtmlByExtensionFilter : public wxHtmlFilter {
public:
    bool CanRead(const wxFSFile& file) const override
    {
        const wxString location = file.GetLocation().Lower();
        return location.EndsWith(".zzo") || location.EndsWith(".htm") || location.EndsWith(".html");
    }

    wxString ReadFile(const wxFSFile& file) const override
    {
        wxInputStream* in = file.GetStream();
        if (in == nullptr)
            return {};
        std::string data;
        char buffer[4096];
        while (in->CanRead()) {
            in->Read(buffer, sizeof buffer);
            const size_t got = in->LastRead();
            if (got == 0)
                break;
            data.append(buffer, got);
        }
        const wxString text = wxString::FromUTF8(data.data(), data.size());
        // Not UTF-8: take the bytes as Latin-1 rather than show nothing.
        return !text.empty() || data.empty() ? text : wxString(data.data(), wxConvISO8859_1, data.size());
    }
};

void RegisterHtmlFilter()
{
    static bool registered = false;
    if (!registered) {
        wxHtmlWindow::AddFilter(new HtmlByExtensionFilter); // the toolkit owns and deletes it
        registered = true;
    }
}

} // namespace

HelpDialog::HelpDialog(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
           "helpDialog");
    CloseOnEscape(this);
    RegisterHtmlFilter();
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    html_ = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(600, 300), wxHW_SCROLLBAR_AUTO,
                             "helpPage");
    box->Add(html_, 1, wxALL | wxEXPAND, 5);
    SetSizer(box);
    box->Fit(this);
    box->SetSizeHints(this);
}

bool HelpDialog::LoadPage(const wxString& path)
{
    return html_->LoadPage(path);
}

void ShowHelp(HelpDialog& dialog, const wxString& path)
{
    dialog.LoadPage(path);
    dialog.ShowModal();
}
