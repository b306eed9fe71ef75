// The template page: the template editor above a preview of the edited
// template, beside the Save and Save As buttons.
#pragma once

#include <wx/panel.h>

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

private:
    Workspace& workspace_;
    TemplateEditor* editor_ = nullptr;
    TemplatePreview* preview_ = nullptr;
};
