#include "las/partial_log_dialog.h"

dlgPartialLog::dlgPartialLog(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "wxID_ANY");
}
