#include "app/help_dialog.h"

dlgHelp::dlgHelp(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id");
}
