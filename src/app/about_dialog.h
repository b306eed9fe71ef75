// The About box: the program's name and version, what it is for, and credits.
#pragma once

#include <wx/dialog.h>

class AboutDialog : public wxDialog {
public:
    explicit AboutDialog(wxWindow* parent, wxWindowID id = wxID_ANY);
};
