#include "template/template_commands.h"

#include <wx/filename.h>

#include "common/atomic_file.h"
#include "common/program_files.h"
#include "template/template_picker_dialog.h"
#include "project/project_changes.h"
#include "ui/app_dialogs.h"
#include "ui/command.h"
#include "ui/workspace.h"
#include "template/template_editor.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

namespace {

// The default template shipped with the program.
const char* const kDefaultTemplatePath = "data/template.tovrel++";
// Templates are exported as .template; the one shipped is a .tovrel++.
const char* const kTemplateWildcard = "Tovrel++ Template|*.template;*.tovrel++";

// Asks for the export path and, if the file is there, whether to replace
// it; empty when the user stopped.
wxString AskForExportPath(wxWindow* parent)
{
    const wxString path =
        AskForPath(FileRequest{parent, "Save Template As", "Tovrel++ Template|*.template", true}).Path();
    return !path.empty() && ConfirmOverwrite(parent, path) ? path : wxString();
}

// Reads the template at `path`, its reports shown once it is read.
PlotTemplate ReadTemplate(wxWindow* parent, const wxString& path)
{
    MessageBoxReporter reports(parent);
    PlotTemplate plotTemplate;
    plotTemplate.Read(path, reports.Get());
    return plotTemplate;
}

} // namespace

void NewTemplate(wxWindow* parent, Workspace& workspace)
{
    // A missing default file leaves the defaults of a new template, not loaded.
    PlotTemplate plotTemplate = ReadTemplate(parent, ProgramFile(kDefaultTemplatePath));
    plotTemplate.SetName("New Template");
    workspace.GetProject().Do(AddItemChange(std::move(plotTemplate), "New Template"));
}

void ImportTemplate(wxWindow* parent, Workspace& workspace)
{
    const wxString path =
        AskForPath(FileRequest{parent, "Import Template", kTemplateWildcard, false}).Path();
    if (path.empty() || !wxFileName::FileExists(path))
        return;
    // Whatever Read answers, the template is added: a refused count has been
    // told and leaves a template that is not loaded, which no plot binds.
    workspace.GetProject().Do(
        AddItemChange(ReadTemplate(parent, path), "Import Template " + wxFileName(path).GetName()));
}

void ExportTemplate(wxWindow* parent, const Project& project, TemplatePickerDialog& list)
{
    list.Fill(project.NamesOf(ItemKind::Template));
    if (list.ShowModal() != wxID_OK)
        return;
    const int index = list.GetSelectedIndex();
    if (index < 0 || index >= static_cast<int>(project.templates.size())) {
        ShowReport(parent, Severity::information, "Please select template data!");
        return;
    }
    const wxString path = AskForExportPath(parent);
    if (!path.empty() && !project.templates[index].Write(path))
        ShowReport(parent, Severity::error, LastWriteFailure());
}

void SaveTemplate(Workspace& workspace, const TemplateEditor& editor)
{
    PlotTemplate* stored = workspace.ShownTemplate();
    if (stored == nullptr)
        return;
    // The tree item and the choices show the project's name, which a rename
    // may have changed since the page was opened: keep it, and the item's id,
    // so the model never disagrees with what the tree shows.
    PlotTemplate edited = editor.GetEditedTemplate();
    edited.SetName(stored->GetName());
    edited.SetId(stored->GetId());
    *stored = std::move(edited);
    workspace.MarkChanged();
}

void SaveTemplateAs(wxWindow* parent, Workspace& workspace)
{
    if (workspace.ShownTemplate() == nullptr)
        return;
    const wxString path = AskForExportPath(parent);
    if (!path.empty() && workspace.ShownTemplate() != nullptr)
        workspace.ShownTemplate()->Write(path);
}

void AddTemplateCommands(CommandRegistry& registry)
{
    registry.Add({"template/new", "New Template", "Add a template of one empty track", "", {},
                  [](CommandContext& c) { NewTemplate(c.frame, *c.workspace); }});
    registry.Add({"template/import", "Import Template", "Add a template from a template file", "", {},
                  [](CommandContext& c) { ImportTemplate(c.frame, *c.workspace); }});
    registry.Add({"template/export", "Export Template", "Write a template of the project to a file", "", {},
                  [](CommandContext& c) {
                      ExportTemplate(c.frame, c.workspace->GetProject(), *c.dialogs->templateList);
                  },
                  [](const CommandContext& c) { return c.workspace->GetProject().CountOf(ItemKind::Template) > 0; }});
}
