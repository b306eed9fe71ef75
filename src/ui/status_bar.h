// The main window's status bar. The toolkit's own repaints a changed text at
// once (for a text shown before a long operation); the depth cursor changes
// it on every mouse move, where a forced repaint costs more than the whole
// reading. This one repaints with the window's next repaint.
#pragma once

#include <wx/statusbr.h>

class StatusBar : public wxStatusBar {
public:
    StatusBar(wxWindow* parent, const wxString& name) : wxStatusBar(parent, wxID_ANY, 0, name) {}

protected:
    void DoUpdateStatusText(int field) override
    {
        wxRect rect;
        if (GetFieldRect(field, rect))
            RefreshRect(rect);
    }
};
