#pragma once

#include <wx/dialog.h>

class dlgCalculator : public wxDialog {
public:
    explicit dlgCalculator(wxWindow* parent, wxWindowID id = wxID_ANY);
    void LoadHistory(const wxString& path);
};
