// The calculator command and the Help menu.
#include "app/main_frame.h"

void OrvaneFrame::OnAdvanceLogCalculator(wxCommandEvent&) {}
void OrvaneFrame::OnHowTo(wxCommandEvent&) {}
void OrvaneFrame::OnAbout(wxCommandEvent&) {}
