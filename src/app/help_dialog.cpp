#include "app/help_dialog.h"

#include <wx/filesys.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/stream.h>

namespace {

// The calculator's guide is an HTML document with the extension ".zzo",
// which no MIME table knows; without this the HTML window would show it as
// plain text. The filter hands such files to the HTML parser as they are.
class ZzoHtmlFilter : public wxHtmlFilter {
public:
    bool CanRead(const wxFSFile& file) const override
    {
        return file.GetLocation().Lower().EndsWith(".zzo");
    }

    wxString ReadFile(const wxFSFile& file) const override
    {
        wxInputStream* in = file.GetStream();
        if (in == nullptr)
            return {};
        wxString bytes;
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

void RegisterZzoFilter()
{
    static bool registered = false;
    if (!registered) {
        wxHtmlWindow::AddFilter(new ZzoHtmlFilter); // the toolkit owns and deletes it
        registered = true;
    }
}

} // namespace

dlgHelp::dlgHelp(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
           "id");
    RegisterZzoFilter();
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    html_ = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(600, 300), wxHW_SCROLLBAR_AUTO,
                             "ID_HTMLWINDOW1");
    box->Add(html_, 1, wxALL | wxEXPAND, 5);
    SetSizer(box);
    box->Fit(this);
    box->SetSizeHints(this);
}

bool dlgHelp::LoadPage(const wxString& path)
{
    return html_->LoadPage(path);
}
