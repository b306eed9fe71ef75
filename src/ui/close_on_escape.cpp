#include "ui/close_on_escape.h"

#include <wx/dialog.h>

void CloseOnEscape(wxDialog* dialog)
{
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            dialog->Close(); // a modal dialog ends with wxID_CANCEL
        else
            event.Skip();
    });
}
