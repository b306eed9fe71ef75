/*
 * Stacks a template editor over a preview, puts two save buttons beside them and joins the parts.
 * A template enters through ShowTemplate, which hands the editor a dataset and then the template;
 * the editor's change listener passes both on to the preview, which is how the drawing follows
 * each edit. The buttons leave the saving to SaveTemplate and SaveTemplateAs.
 */
#include "template/template_page.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "common/program_files.h"
#include "ui/workspace.h"
#include "template/template_commands.h"
#include "template/template_editor.h"
#include "template/template_preview.h"
#include "ui/button_picture.h"

TemplatePanel::TemplatePanel(wxWindow* parent, Workspace& workspace)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(50, 50), wxTAB_TRAVERSAL, "templatePage"),
      workspace_(workspace)
{
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto* editing = new wxBoxSizer(wxVERTICAL);
    editor_ = new TemplateEditor(this);
    editing->Add(editor_, 1, wxEXPAND, 0);
    preview_ = new TemplatePreview(this);
    editing->Add(preview_, 1, wxTOP | wxEXPAND, 5);
    box->Add(editing, 1, wxTOP | wxBOTTOM | wxLEFT | wxEXPAND, 5);
    auto* saveBox = new wxBoxSizer(wxVERTICAL);
    auto* save = new wxButton(this, wxID_ANY, "Save", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "saveTemplateButton");
    auto* saveAs = new wxButton(this, wxID_ANY, "Save As", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "saveTemplateAsButton");
    saveBox->Add(save, 1, wxBOTTOM, 5);
    saveBox->Add(saveAs, 1, wxBOTTOM, 5);
    box->Add(saveBox, 0, wxALL, 5);
    SetSizer(box);
    // Fits the panel to its sizer and makes that size the minimum, so the 50 by 50 given to the
    // base class is only a starting value.
    box->SetSizeHints(this);
    LoadButtonPicture(save, ProgramFile("Images/7.ico"));
    LoadButtonPicture(saveAs, ProgramFile("Images/8.ico"));

    editor_->SetChangeListener([this] { preview_->ShowOver(editor_->GetDataset(), editor_->GetEditedTemplate()); });
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveTemplate(workspace_, *editor_); });
    saveAs->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveTemplateAs(wxGetTopLevelParent(this), workspace_); });
}

namespace {

// The dataset a template is edited for: the one on the dataset page, else
// the one the plot page draws, else the project's first.
int DatasetToEditFor(Workspace& workspace)
{
    const int shown = workspace.ShownIndex(ItemKind::Dataset);
    if (shown >= 0)
        return shown;
    if (const LogPlot* plot = workspace.ShownPlot(); plot != nullptr && plot->dataset != ItemId::None)
        return workspace.GetProject().IndexOf(ItemKind::Dataset, plot->dataset);
    // Also the answer for a project without datasets, so index 0 does not prove that one exists.
    return 0;
}

} // namespace

void TemplatePanel::SetCurveFamilies(const CurveFamilies& families)
{
    editor_->SetCurveFamilies(families);
    preview_->SetCurveFamilies(&families);
}

void TemplatePanel::ShowTemplate(const PlotTemplate& plotTemplate)
{
    // The dataset goes first because SetDataset only stores it, while SetEditedTemplate sets off
    // the change listener, which reads GetDataset; the other way round the preview would draw the
    // new template over the previous dataset.
    editor_->SetDataset(DesignatedDataset(workspace_.GetProject(), DatasetToEditFor(workspace_)));
    editor_->SetEditedTemplate(plotTemplate);
}
