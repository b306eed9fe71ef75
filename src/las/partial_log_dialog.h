#pragma once

#include <wx/dialog.h>

class dlgPartialLog : public wxDialog {
public:
    explicit dlgPartialLog(wxWindow* parent, wxWindowID id = wxID_ANY);
};
