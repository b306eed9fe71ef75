#pragma once

#include <wx/dialog.h>

class dlgRenameTree : public wxDialog {
public:
    explicit dlgRenameTree(wxWindow* parent, wxWindowID id = wxID_ANY);
};
