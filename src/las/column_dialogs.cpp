#include "las/column_dialogs.h"

dlgLasColumnRename::dlgLasColumnRename(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id");
}

dlgLasColumnDelete::dlgLasColumnDelete(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id");
}
