#include "project/project_commands.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include "common/item_name.h"
#include "common/program_files.h"
#include "project/project_archive.h"
#include "project/project_workspace.h"
#include "project/rename_dialog.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

namespace {

const char* const kProjectWildcard = "Tovrel++ Project File|*.pro++";

bool Ask(wxWindow* parent, const wxString& question)
{
    return AskYesNo(parent, question);
}

bool WriteTo(wxWindow* parent, const Project& project, const wxString& path)
{
    ProjectSaveResult saved;
    {
        wxBusyCursor busy;
        saved = WriteProject(path, project, ProgramWriteFolder());
    }
    if (!saved)
        ShowReport(parent, Severity::error, saved.reason);
    return saved.saved;
}

} // namespace

void NewProject(wxWindow* parent, const ResetProjectFn& reset)
{
    if (Ask(parent, "Are you sure to close existing project?"))
        reset();
}

wxString OpenProject(wxWindow* parent, ProjectWorkspace& workspace, const ResetProjectFn& reset,
                     const wxString& path)
{
    const wxString chosen =
        path.empty() ? AskForPath(FileRequest{parent, "Open Project", kProjectWildcard, false}).Path() : path;
    if (chosen.empty())
        return {};
    if (!Ask(parent, "Are you sure to close existing project and open " + wxFileName(chosen).GetName() + "?"))
        return {};
    reset();
    return ReadProjectInto(parent, workspace, chosen) ? chosen : wxString();
}

bool ReadProjectInto(wxWindow* parent, ProjectWorkspace& workspace, const wxString& path)
{
    MessageBoxReporter reports(parent);
    bool complete = false;
    {
        wxBusyCursor busy;
        ProjectContent content = ReadProject(path, reports.Get(), ProgramWriteFolder());
        for (LasData& dataset : content.datasets)
            workspace.AddDataset(std::move(dataset));
        for (PlotTemplate& plotTemplate : content.templates)
            workspace.AddTemplate(std::move(plotTemplate));
        for (LogPlot& plot : content.plots)
            workspace.AddPlot(std::move(plot));
        complete = content.complete;
        workspace.GetProject().projectFile = complete ? path : wxString();
    }
    reports.Show();
    return complete;
}

wxString SaveProject(wxWindow* parent, const Project& project)
{
    if (project.projectFile.empty())
        return SaveProjectAs(parent, project);
    return WriteTo(parent, project, project.projectFile) ? project.projectFile : wxString();
}

wxString SaveProjectAs(wxWindow* parent, const Project& project)
{
    const wxString path = AskForPath(FileRequest{parent, "Save Project As", kProjectWildcard, true}).Path();
    if (path.empty() || !ConfirmOverwrite(parent, path))
        return {};
    return WriteTo(parent, project, path) ? path : wxString();
}

bool ConfirmExit(wxWindow* parent, const Project& project)
{
    const int answer = AskYesNoCancel(parent, "Do you want to save existing project and exit Tovrel++?");
    if (answer == wxCANCEL)
        return false;
    return answer == wxNO || !SaveProject(parent, project).empty();
}

void RenameItem(wxWindow* parent, ProjectWorkspace& workspace, RenameDialog& dialog)
{
    const Project& project = workspace.GetProject();
    const ItemKind kind = project.menuKind;
    const int index = project.menuIndex;
    if (index < 0 || index >= project.CountOf(kind))
        return;
    dialog.SetItemName(project.NameOf(kind, index));
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString name = dialog.GetNewName();
    name.Trim(true).Trim(false);
    if (name.empty()) {
        ShowReport(parent, Severity::information, "Unspecified new name.");
        return;
    }
    // Index and plot files hold one name per line.
    if (ReplaceControlCharacters(name) != name) {
        ShowReport(parent, Severity::information, "Invalid Name!");
        return;
    }
    workspace.Rename(kind, index, name);
}

void DuplicateItem(ProjectWorkspace& workspace)
{
    const Project& project = workspace.GetProject();
    wxBusyCursor busy; // a log of a million rows is copied whole
    workspace.Duplicate(project.menuKind, project.menuIndex);
}

bool DeleteItem(wxWindow* parent, ProjectWorkspace& workspace)
{
    const Project& project = workspace.GetProject();
    const ItemKind kind = project.menuKind;
    const int index = project.menuIndex;
    if (index < 0 || index >= project.CountOf(kind))
        return false;
    const wxString question = "Are you sure to remove " + project.NameOf(kind, index) + " from project?";
    if (!AskYesNo(parent, question))
        return false;
    const int user = project.FirstPlotUsing(kind, index);
    if (user >= 0) {
        ShowReport(parent, Severity::error,
                   "This data is still used in " + project.plots[user].GetName() + ". Unloading data is not allowed.");
        return false;
    }
    return workspace.Remove(kind, index);
}
