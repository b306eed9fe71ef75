#include "plot/plot_page.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "plot/log_plot.h"
#include "plot/plot_view.h"
#include "project/project_workspace.h"

PlotPanel::PlotPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL4")
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxFlexGridSizer(0, 7, 0, 0);
    const int centred = wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
    row->Add(new wxStaticText(this, wxID_ANY, "Las File", wxDefaultPosition, wxDefaultSize, 0,
                              "ID_STATICTEXT2"),
             1, centred, 5);
    datasetChoice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1), 0, nullptr,
                                  0, wxDefaultValidator, "ID_CHOICE1");
    row->Add(datasetChoice_, 1, centred, 5);
    row->Add(new wxStaticText(this, wxID_ANY, "Template", wxDefaultPosition, wxDefaultSize, 0,
                              "ID_STATICTEXT3"),
             1, centred, 5);
    templateChoice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1), 0,
                                   nullptr, 0, wxDefaultValidator, "ID_CHOICE2");
    row->Add(templateChoice_, 1, centred, 5);
    refreshButton_ = new wxButton(this, wxID_ANY, "Refresh", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "ID_BUTTON7");
    row->Add(refreshButton_, 1, centred, 5);
    box->Add(row, 0, wxEXPAND, 0);
    auto* viewBox = new wxBoxSizer(wxHORIZONTAL);
    view_ = new myTovrel(this);
    viewBox->Add(view_, 1, wxEXPAND, 0);
    box->Add(viewBox, 1, wxEXPAND, 0);
    SetSizer(box);
    box->Fit(this);
    box->SetSizeHints(this);
}

void PlotPanel::ShowPlot(const LogPlot& plot)
{
    SelectIfValid(datasetChoice_, plot.datasetIndex);
    SelectIfValid(templateChoice_, plot.templateIndex);
}

void PlotPanel::Reset()
{
    view_->ResetView();
}
