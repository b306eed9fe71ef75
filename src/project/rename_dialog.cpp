#include "project/rename_dialog.h"

dlgRenameTree::dlgRenameTree(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id");
}
