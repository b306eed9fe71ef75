// The template page: the template editor above a preview of the edited
// template, beside the Save and Save As buttons.
#pragma once

#include <wx/panel.h>

class CurveFamilies;
class PlotTemplate;
class Workspace;
class TemplateEditor;
class TemplatePreview;

class TemplatePanel : public wxPanel {
public:
    TemplatePanel(wxWindow* parent, Workspace& workspace);

    // Loads a working copy of `plotTemplate` into the editor, dropping edits
    // not kept with Save.
    void ShowTemplate(const PlotTemplate& plotTemplate);
    const TemplateEditor& Editor() const { return *editor_; }
    // The program's curve families, which the editor offers as curve names
    // and the preview binds through; they must outlive the page.
    void SetCurveFamilies(const CurveFamilies& families);

private:
    Workspace& workspace_;
    TemplateEditor* editor_ = nullptr;
    TemplatePreview* preview_ = nullptr;
};
