/*
 * A resizable dialog that shows an HTML page and scrolls it.
 */
#pragma once

#include <wx/dialog.h>

class dlgHelp : public wxDialog {
public:
    explicit dlgHelp(wxWindow* parent, wxWindowID id = wxID_ANY);
};
