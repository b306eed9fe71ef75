// The dataset page: its two views and the column commands.
#include "app/main_frame.h"

void OrvaneFrame::FillValueGrid(const LasData&) {}
void OrvaneFrame::FillColumnTree(const LasData&) {}
void OrvaneFrame::OnEditColumnName(wxCommandEvent&) {}
void OrvaneFrame::OnDeleteColumn(wxCommandEvent&) {}
void OrvaneFrame::OnCreatePartialLog(wxCommandEvent&) {}
