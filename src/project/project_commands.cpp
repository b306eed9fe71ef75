#include "project/project_commands.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "common/item_name.h"
#include "project/project_archive.h"
#include "project/project_workspace.h"
#include "project/rename_dialog.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

namespace {

const char* const kProjectWildcard = "Tovrel++ Project File|*.pro++";

bool Ask(wxWindow* parent, const wxString& question)
{
    return wxMessageBox(question, "Tovrel++", wxYES_NO | wxCENTRE, parent) == wxYES;
}

// A progress dialog that appears only once the work has taken longer than
// `kDelay`, so quick saves and opens do not flash one. The window repaints
// while it shows.
class ArchiveProgressDialog {
public:
    ArchiveProgressDialog(wxWindow* parent, const wxString& title, const wxString& verb, bool cancellable)
        : parent_(parent), title_(title), verb_(verb), cancellable_(cancellable),
          start_(std::chrono::steady_clock::now())
    {
    }

    ArchiveProgress Callback()
    {
        return [this](const wxString& item, double fraction) { return Update(item, fraction); };
    }

private:
    static constexpr std::chrono::milliseconds kDelay{300};
    static constexpr int kSteps = 1000;

    bool Update(const wxString& item, double fraction)
    {
        if (!dialog_) {
            if (std::chrono::steady_clock::now() - start_ < kDelay)
                return true;
            dialog_ = std::make_unique<wxProgressDialog>(
                title_, verb_, kSteps, parent_,
                wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME |
                    (cancellable_ ? wxPD_CAN_ABORT : 0));
            dialog_->SetName("projectProgressDialog");
        }
        const int step = std::clamp(static_cast<int>(fraction * kSteps), 0, kSteps - 1);
        const wxString message = item.empty() ? verb_ : verb_ + " " + item + "...";
        return dialog_->Update(step, message);
    }

    wxWindow* parent_;
    wxString title_;
    wxString verb_;
    bool cancellable_;
    std::chrono::steady_clock::time_point start_;
    std::unique_ptr<wxProgressDialog> dialog_;
};

bool WriteTo(wxWindow* parent, ProjectWorkspace& workspace, const wxString& path)
{
    ProjectSaveResult saved;
    {
        wxBusyCursor busy;
        ArchiveProgressDialog progress(parent, "Tovrel++", "Saving", /*cancellable*/ true);
        saved = WriteProject(path, workspace.GetProject(), progress.Callback());
    }
    if (saved)
        workspace.MarkSaved(path);
    else if (!saved.cancelled)
        wxMessageBox(saved.reason, "Tovrel++", wxOK | wxCENTRE, parent);
    return saved.saved;
}

} // namespace

void NewProject(wxWindow* parent, ProjectWorkspace& workspace, const ResetProjectFn& reset)
{
    if (!workspace.GetProject().changed || Ask(parent, "Are you sure to close existing project?"))
        reset();
}

void OpenProject(wxWindow* parent, ProjectWorkspace& workspace, const ResetProjectFn& reset)
{
    const wxString path = AskForPath(FileRequest{parent, "Open Project", kProjectWildcard, false}).Path();
    if (path.empty())
        return;
    if (workspace.GetProject().changed &&
        !Ask(parent, "Are you sure to close existing project and open " + wxFileName(path).GetName() + "?"))
        return;
    reset();
    MessageBoxReporter reports(parent);
    {
        wxBusyCursor busy;
        ArchiveProgressDialog progress(parent, "Tovrel++", "Opening", /*cancellable*/ false);
        ProjectContent content = ReadProject(path, reports.Get(), progress.Callback());
        wxWindowUpdateLocker frozen(workspace.Tree());
        for (LasData& dataset : content.datasets)
            workspace.AddDataset(std::move(dataset));
        for (PlotTemplate& plotTemplate : content.templates)
            workspace.AddTemplate(std::move(plotTemplate));
        for (LogPlot& plot : content.plots)
            workspace.AddPlot(std::move(plot));
        workspace.MarkSaved(content.complete ? path : wxString());
    }
    reports.Show();
}

bool SaveProject(wxWindow* parent, ProjectWorkspace& workspace)
{
    const wxString file = workspace.GetProject().projectFile;
    if (file.empty())
        return SaveProjectAs(parent, workspace);
    return WriteTo(parent, workspace, file);
}

bool SaveProjectAs(wxWindow* parent, ProjectWorkspace& workspace)
{
    const wxString path = AskForPath(FileRequest{parent, "Save Project As", kProjectWildcard, true}).Path();
    if (path.empty() || !ConfirmOverwrite(parent, path))
        return false;
    return WriteTo(parent, workspace, path);
}

bool ConfirmExit(wxWindow* parent, ProjectWorkspace& workspace)
{
    if (!workspace.GetProject().changed)
        return true;
    const int answer = wxMessageBox("Do you want to save existing project and exit Tovrel++?", "Tovrel++",
                                    wxYES_NO | wxCANCEL | wxCENTRE, parent);
    if (answer == wxCANCEL)
        return false;
    return answer == wxNO || SaveProject(parent, workspace);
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
        wxMessageBox("Unspecified new name.", "Message", wxOK | wxCENTRE, parent);
        return;
    }
    // Index and plot files hold one name per line.
    if (ReplaceControlCharacters(name) != name) {
        wxMessageBox("Invalid Name!", "Message", wxOK | wxCENTRE, parent);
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
    if (wxMessageBox(question, "Tovrel++", wxYES_NO | wxCENTRE, parent) != wxYES)
        return false;
    const int user = project.FirstPlotUsing(kind, index);
    if (user >= 0) {
        wxMessageBox("This data is still used in " + project.plots[user].GetName() +
                         ". Unloading data is not allowed.",
                     "Tovrel++", wxOK | wxCENTRE, parent);
        return false;
    }
    return workspace.Remove(kind, index);
}
