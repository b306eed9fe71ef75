// LAS import and export commands.
#include "app/main_frame.h"

void OrvaneFrame::OnImportLas(wxCommandEvent&) {}
void OrvaneFrame::OnExportLas(wxCommandEvent&) {}
