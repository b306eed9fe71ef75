#include "calc/calculator_dialog.h"

dlgCalculator::dlgCalculator(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id");
}

void dlgCalculator::LoadHistory(const wxString& path)
{
    (void)path;
}
