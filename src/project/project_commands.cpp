#include "project/project_commands.h"

#include <wx/filename.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "common/item_name.h"
#include "project/project_archive.h"
#include "project/project_workspace.h"
#include "project/rename_dialog.h"
#include "ui/delayed_progress.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

namespace {

const char* const kProjectWildcard = "Tovrel++ Project File|*.pro++";

bool Ask(wxWindow* parent, const wxString& question)
{
    return AskYesNo(parent, question);
}

bool WriteTo(wxWindow* parent, ProjectWorkspace& workspace, const wxString& path)
{
    ProjectSaveResult saved;
    {
        wxBusyCursor busy;
        DelayedProgressDialog progress(parent, "Saving", /*cancellable*/ true, "projectProgressDialog");
        saved = WriteProject(path, workspace.GetProject(), progress.Callback());
    }
    if (saved)
        workspace.MarkSaved(path);
    else if (!saved.cancelled)
        ShowReport(parent, Severity::error, saved.reason);
    return saved.saved;
}

} // namespace

void NewProject(wxWindow* parent, ProjectWorkspace& workspace, const ResetProjectFn& reset)
{
    if (!workspace.GetProject().changed || Ask(parent, "Are you sure to close existing project?"))
        reset();
}

wxString OpenProject(wxWindow* parent, ProjectWorkspace& workspace, const ResetProjectFn& reset,
                     const wxString& path)
{
    const wxString chosen =
        path.empty() ? AskForPath(FileRequest{parent, "Open Project", kProjectWildcard, false}).Path() : path;
    if (chosen.empty())
        return {};
    if (workspace.GetProject().changed &&
        !Ask(parent, "Are you sure to close existing project and open " + wxFileName(chosen).GetName() + "?"))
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
        DelayedProgressDialog progress(parent, "Opening", /*cancellable*/ false, "projectProgressDialog");
        ProjectContent content = ReadProject(path, reports.Get(), progress.Callback());
        wxWindowUpdateLocker frozen(workspace.Tree());
        for (LasData& dataset : content.datasets)
            workspace.AddDataset(std::move(dataset));
        for (PlotTemplate& plotTemplate : content.templates)
            workspace.AddTemplate(std::move(plotTemplate));
        for (LogPlot& plot : content.plots)
            workspace.AddPlot(std::move(plot));
        complete = content.complete;
        workspace.MarkSaved(complete ? path : wxString());
    }
    reports.Show();
    return complete;
}

wxString SaveProject(wxWindow* parent, ProjectWorkspace& workspace)
{
    const wxString file = workspace.GetProject().projectFile;
    if (file.empty())
        return SaveProjectAs(parent, workspace);
    return WriteTo(parent, workspace, file) ? file : wxString();
}

wxString SaveProjectAs(wxWindow* parent, ProjectWorkspace& workspace)
{
    const wxString path = AskForPath(FileRequest{parent, "Save Project As", kProjectWildcard, true}).Path();
    if (path.empty() || !ConfirmOverwrite(parent, path))
        return {};
    return WriteTo(parent, workspace, path) ? path : wxString();
}

bool ConfirmExit(wxWindow* parent, ProjectWorkspace& workspace)
{
    if (!workspace.GetProject().changed)
        return true;
    const int answer = AskYesNoCancel(parent, "Do you want to save existing project and exit Tovrel++?");
    if (answer == wxCANCEL)
        return false;
    return answer == wxNO || !SaveProject(parent, workspace).empty();
}

void RenameItem(wxWindow* parent, ProjectWorkspace& workspace, RenameDialog& dialog)
{
    const Project& project = workspace.GetProject();
    const ItemKind kind = workspace.MenuKind();
    const int index = workspace.MenuIndex();
    if (index < 0 || index >= project.CountOf(kind))
        return;
    dialog.SetItemName(project.NameOf(kind, index));
    if (dialog.ShowModal() != wxID_OK)
        return;
    const NameCheck name = CheckItemName(dialog.GetNewName());
    if (!name.Accepted()) {
        ShowReport(parent, name.severity, name.refusal);
        return;
    }
    workspace.Rename(kind, index, name.name);
}

void DuplicateItem(ProjectWorkspace& workspace)
{
    wxBusyCursor busy; // a log of a million rows is copied whole
    workspace.Duplicate(workspace.MenuKind(), workspace.MenuIndex());
}

bool DeleteItem(wxWindow* parent, ProjectWorkspace& workspace)
{
    const Project& project = workspace.GetProject();
    const ItemKind kind = workspace.MenuKind();
    const int index = workspace.MenuIndex();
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
