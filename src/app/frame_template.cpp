// Template commands: new, import, export, and the template page's Save and Save As.
#include "app/main_frame.h"

void OrvaneFrame::OnNewTemplate(wxCommandEvent&) {}
void OrvaneFrame::OnImportTemplate(wxCommandEvent&) {}
void OrvaneFrame::OnExportTemplate(wxCommandEvent&) {}
void OrvaneFrame::OnSaveTemplate(wxCommandEvent&) {}
void OrvaneFrame::OnSaveTemplateAs(wxCommandEvent&) {}
