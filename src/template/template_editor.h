// The template page's editor of a working copy of one template.
// (The tree and property grid arrive with the editor work; for now it only
// keeps the working copy that "Save" takes back.)
#pragma once

#include <wx/panel.h>

#include "template/plot_template.h"

class editorTemplate : public wxPanel {
public:
    explicit editorTemplate(wxWindow* parent);
    void SetEditedTemplate(const PlotTemplate& plotTemplate) { working_ = plotTemplate; }
    PlotTemplate GetEditedTemplate() const { return working_; }

private:
    PlotTemplate working_;
};
