#include "plot/plot_page.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <wx/utils.h>

#include "plot/log_plot.h"
#include "plot/plot_view.h"
#include "project/project_workspace.h"
#include "ui/message_box_reporter.h"

PlotPanel::PlotPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "plotPage")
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
    view_ = new PlotView(this);
    viewBox->Add(view_, 1, wxEXPAND, 0);
    box->Add(viewBox, 1, wxEXPAND, 0);
    SetSizer(box);
    box->Fit(this);
    box->SetSizeHints(this);

    datasetChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnDatasetChosen(); });
    templateChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTemplateChosen(); });
    refreshButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRefresh(); });
}

void PlotPanel::BindPlot(const LogPlot& plot)
{
    const Project& project = workspace_->GetProject();
    const bool hasDataset = plot.datasetIndex >= 0 && plot.datasetIndex < project.CountOf(ItemKind::Dataset);
    const bool hasTemplate = plot.templateIndex >= 0 && plot.templateIndex < project.CountOf(ItemKind::Template);
    MessageBoxReporter reports(this);
    wxBusyCursor busy;
    if (!hasDataset) {
        datasetChoice_->Set(project.NamesOf(ItemKind::Dataset));
        view_->ClearDataset();
    }
    if (!hasTemplate) {
        templateChoice_->Set(project.NamesOf(ItemKind::Template));
        view_->SetTemplateLoaded(false);
    }
    if (hasDataset) {
        datasetChoice_->SetSelection(plot.datasetIndex);
        view_->SetDataset(DesignatedDataset(project, plot.datasetIndex));
    }
    if (hasTemplate) {
        templateChoice_->SetSelection(plot.templateIndex);
        view_->SetTemplate(project.templates[plot.templateIndex]);
        view_->SetTemplateLoaded(true); // loaded whatever the project's copy says
    }
    view_->UpdatePlot(reports.Get());
}

void PlotPanel::OnDatasetChosen()
{
    LogPlot* plot = workspace_->ShownPlot();
    const int chosen = datasetChoice_->GetSelection();
    if (plot == nullptr || chosen < 0)
        return;
    plot->datasetIndex = chosen;
    view_->SetDataset(DesignatedDataset(workspace_->GetProject(), chosen));
    DrawAgain();
}

void PlotPanel::OnTemplateChosen()
{
    LogPlot* plot = workspace_->ShownPlot();
    const int chosen = templateChoice_->GetSelection();
    if (plot == nullptr || chosen < 0)
        return;
    plot->templateIndex = chosen;
    view_->SetTemplate(workspace_->GetProject().templates[chosen]);
    DrawAgain();
}

// Draws the chosen pair again (a dataset's or template's edits since the
// last binding show); the plot already holds both choices.
void PlotPanel::OnRefresh()
{
    const int dataset = datasetChoice_->GetSelection();
    const int plotTemplate = templateChoice_->GetSelection();
    if (dataset < 0 || plotTemplate < 0)
        return;
    MessageBoxReporter reports(this);
    wxBusyCursor busy;
    view_->SetDataset(DesignatedDataset(workspace_->GetProject(), dataset));
    view_->SetTemplate(workspace_->GetProject().templates[plotTemplate]);
    view_->UpdatePlot(reports.Get());
}

void PlotPanel::DrawAgain()
{
    MessageBoxReporter reports(this);
    view_->UpdatePlot(reports.Get());
}

void PlotPanel::Reset()
{
    view_->ResetView();
}
