// The question a PDF export, a print and a print preview ask first: the
// depth scale (1:200, 1:500, 1:1,000 or as the plot page shows it) and the
// paper (A4, Letter or, for a PDF, one continuous page).
#pragma once

#include <wx/dialog.h>

#include "plot/paper_layout.h"

class wxChoice;

class PaperDialog : public wxDialog {
public:
    // The ratios offered before "as on screen", as the N of 1:N.
    static constexpr int kRatios[] = {200, 500, 1000};

    // `screenRatio`: the N the plot page shows; `continuous`: whether one
    // continuous page is offered (a printer has sheets only).
    PaperDialog(wxWindow* parent, double screenRatio, bool continuous);

    PaperSettings Settings() const;
    wxChoice* ScaleChoice() const { return scaleChoice_; }
    wxChoice* PaperChoice() const { return paperChoice_; }

private:
    double screenRatio_;
    wxChoice* scaleChoice_ = nullptr;
    wxChoice* paperChoice_ = nullptr;
};
