// Template commands: new, import, export, and the template page's Save and Save As.
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "app/main_frame.h"
#include "ui/file_prompt.h"
#include "las/las_list_dialog.h"
#include "template/template_editor.h"

namespace {

// The default template beside the program, relative to the working folder.
const char* const kDefaultTemplatePath = "./data/template.tovrel++";

// Shows each message of the template reader in its own box over `parent`.
Reporter MessageBoxReporter(wxWindow* parent)
{
    return [parent](const wxString& message, const wxString& caption) {
        wxMessageBox(message, caption, wxOK | wxCENTRE, parent);
    };
}

// Asks for the export path and, if the file is there, whether to replace
// it; empty when the user stopped.
wxString AskForExportPath(wxWindow* parent)
{
    const wxString path =
        AskForPath(FileRequest{parent, "Save Template As", "Tovrel++ Template|*.template", true});
    return !path.empty() && ConfirmOverwrite(parent, path) ? path : wxString();
}

} // namespace

void OrvaneFrame::OnNewTemplate(wxCommandEvent&)
{
    // A missing default file leaves the defaults of a new template, not loaded.
    PlotTemplate plotTemplate;
    plotTemplate.Read(kDefaultTemplatePath, MessageBoxReporter(this));
    plotTemplate.SetName("New Template");
    AddTemplate(std::move(plotTemplate));
}

void OrvaneFrame::OnImportTemplate(wxCommandEvent&)
{
    const wxString path =
        AskForPath(FileRequest{this, "Import Las File", "Tovrel++ Template|*.TEMPLATE", false});
    if (path.empty() || !wxFileName::FileExists(path))
        return;
    // Whatever Read answers, the template is added: a refused count has been
    // told and leaves a template that is not loaded, which no plot binds.
    PlotTemplate plotTemplate;
    plotTemplate.Read(path, MessageBoxReporter(this));
    AddTemplate(std::move(plotTemplate));
}

void OrvaneFrame::OnExportTemplate(wxCommandEvent&)
{
    templateList_->Fill(project_.NamesOf(ItemKind::Template));
    if (templateList_->ShowModal() != wxID_OK)
        return;
    const int index = templateList_->GetSelectedIndex();
    if (index < 0 || index >= static_cast<int>(project_.templates.size())) {
        wxMessageBox("Please select template data!", "Message", wxOK | wxCENTRE, this);
        return;
    }
    const wxString path = AskForExportPath(this);
    if (!path.empty())
        project_.templates[index].Write(path);
}

void OrvaneFrame::OnSaveTemplate(wxCommandEvent&)
{
    const int index = project_.currentTemplate;
    if (index < 0 || index >= static_cast<int>(project_.templates.size()))
        return;
    // The tree item and the choices show the project's name, which a rename
    // may have changed since the page was opened: keep both, so the model
    // never disagrees with what the tree shows.
    PlotTemplate& stored = project_.templates[index];
    PlotTemplate edited = templateEditor_->GetEditedTemplate();
    edited.SetName(stored.GetName());
    edited.SetTreeItem(stored.GetTreeItem());
    stored = std::move(edited);
}

void OrvaneFrame::OnSaveTemplateAs(wxCommandEvent&)
{
    const int index = project_.currentTemplate;
    if (index < 0 || index >= static_cast<int>(project_.templates.size()))
        return;
    const wxString path = AskForExportPath(this);
    if (!path.empty())
        project_.templates[index].Write(path);
}
