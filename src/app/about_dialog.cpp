#include "app/about_dialog.h"

dlgAboutMe::dlgAboutMe(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id");
}
