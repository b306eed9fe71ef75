/*
 * Builds a form with two choices, depth scale and paper, and turns the selections back into
 * PaperSettings. The scale is read back by its position in the list and the paper by its displayed
 * name. The order in which the constructor adds the scales must therefore stay that of kRatios,
 * with the on-screen entry last.
 */
#include "plot/paper_dialog.h"

#include <cmath>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// A ratio that is not finite or not positive is replaced by 500, because the layout later divides
// by it.
PaperDialog::PaperDialog(wxWindow* parent, double screenRatio, bool continuous)
    : wxDialog(parent, wxID_ANY, "Plot on Paper", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "paperDialog"),
      screenRatio_(std::isfinite(screenRatio) && screenRatio > 0 ? screenRatio : 500)
{
    wxArrayString scales;
    for (int ratio : kRatios)
        scales.Add(DepthScaleText(ratio));
    // Only the label is rounded: a screen ratio of 347.6 is listed as 348, but Settings answers
    // 347.6.
    scales.Add("As on screen (" + DepthScaleText(std::round(screenRatio_)) + ")");
    wxArrayString papers;
    for (PaperKind paper : {PaperKind::A4, PaperKind::Letter, PaperKind::Continuous})
        if (continuous || paper != PaperKind::Continuous)
            papers.Add(PaperName(paper));

    scaleChoice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, scales, 0, wxDefaultValidator,
                                "scaleChoice");
    // Position 1 is kRatios[1], so 1:500 is preselected.
    scaleChoice_->SetSelection(1);
    paperChoice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, papers, 0, wxDefaultValidator,
                                "paperChoice");
    paperChoice_->SetSelection(0);

    auto* grid = new wxFlexGridSizer(2, 5, 10);
    grid->Add(new wxStaticText(this, wxID_ANY, "Depth scale", wxDefaultPosition, wxDefaultSize, 0, "scaleLabel"), 0,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(scaleChoice_, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Paper", wxDefaultPosition, wxDefaultSize, 0, "paperLabel"), 0,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(paperChoice_, 1, wxEXPAND);
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(grid, 0, wxALL | wxEXPAND, 10);
    box->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(box);
    Centre();
}

PaperSettings PaperDialog::Settings() const
{
    PaperSettings settings;
    const int scale = scaleChoice_->GetSelection();
    // Position 3, just past the three ratios, is the on-screen entry. No selection (-1) gives the
    // screen ratio too.
    settings.ratio = scale >= 0 && scale < int(std::size(kRatios)) ? kRatios[scale] : screenRatio_;
    settings.paper = PaperFromName(paperChoice_->GetStringSelection()).value_or(PaperKind::A4);
    return settings;
}
