#pragma once

#include <wx/dialog.h>

class dlgLasColumnRename : public wxDialog {
public:
    explicit dlgLasColumnRename(wxWindow* parent, wxWindowID id = wxID_ANY);
};

class dlgLasColumnDelete : public wxDialog {
public:
    explicit dlgLasColumnDelete(wxWindow* parent, wxWindowID id = wxID_ANY);
};
