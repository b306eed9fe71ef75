/*
 * Carries out the commands that open, save and close a project and edit its items, and registers
 * them for the menus. Whatever would drop the current project asks about unsaved changes first,
 * and each save ends in WriteTo. The functions that return a path use an empty one for "not done",
 * and the prompts rely on that to keep the project when a save fell through. Item edits reach the
 * project as changes passed to Do, which is what lets Undo and Redo work on them.
 */
#include "project/project_commands.h"

#include <wx/filename.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "common/item_name.h"
#include "project/project_archive.h"
#include "project/project_changes.h"
#include "ui/app_dialogs.h"
#include "ui/command.h"
#include "ui/workspace.h"
#include "project/rename_dialog.h"
#include "ui/delayed_progress.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

namespace {

const char* const kProjectWildcard = "Tovrel++ Project File|*.pro++";

bool WriteTo(wxWindow* parent, Workspace& workspace, const wxString& path)
{
    // Declared outside the block so that the busy cursor and the progress dialog are gone before
    // an error is shown.
    ProjectSaveResult saved;
    {
        wxBusyCursor busy;
        DelayedProgressDialog progress(parent, "Saving", /*cancellable*/ true, "projectProgressDialog");
        saved = WriteProject(path, workspace.GetProject(), progress.Callback());
    }
    // Only a finished save marks the project as saved. A cancelled one stays silent, since the
    // user asked for it.
    if (saved)
        workspace.GetProject().MarkSaved(path);
    else if (!saved.cancelled)
        ShowReport(parent, Severity::error, saved.reason);
    return saved.saved;
}

// Asks "Save changes to NAME?" when the project has unsaved changes, so
// that no command closes work without offering to keep it; answers whether
// the project may go (saved, or Don't Save).
bool ConfirmClose(wxWindow* parent, Workspace& workspace)
{
    const Project& project = workspace.GetProject();
    if (!project.IsModified())
        return true;
    // GetName drops folder and extension, so "logs/well.pro++" is asked about as "well".
    const wxString name = project.File().empty() ? wxString("Untitled") : wxFileName(project.File()).GetName();
    switch (AskSaveChanges(parent, name)) {
    // Yes is not enough by itself: a failed write or a cancelled file dialog gives an empty path,
    // and the project stays open.
    case wxID_YES: return !SaveProject(parent, workspace).empty();
    case wxID_NO: return true;
    default: return false;
    }
}

} // namespace

void NewProject(wxWindow* parent, Workspace& workspace, const ResetProjectFn& reset)
{
    if (ConfirmClose(parent, workspace))
        reset();
}

wxString OpenProject(wxWindow* parent, Workspace& workspace, const ResetProjectFn& reset,
                     const wxString& path)
{
    const wxString chosen =
        path.empty() ? AskForPath(FileRequest{parent, "Open Project", kProjectWildcard, false}).Path() : path;
    if (chosen.empty())
        return {};
    // Asked once a file is chosen, so that backing out of the file dialog raises no question about
    // saving, and before the reset, which discards the current project.
    if (!ConfirmClose(parent, workspace))
        return {};
    // Must come before the reading, because AddContentTo appends to whatever the lists hold.
    reset();
    // After an incomplete read the answer is empty, although the items that could be read are in
    // the project.
    return ReadProjectInto(parent, workspace, chosen) ? chosen : wxString();
}

bool ReadProjectInto(wxWindow* parent, Workspace& workspace, const wxString& path)
{
    // Outlives the block below, so the collected reports appear after the progress dialog has
    // closed and the window redraws again.
    MessageBoxReporter reports(parent);
    bool complete = false;
    {
        wxBusyCursor busy;
        DelayedProgressDialog progress(parent, "Opening", /*cancellable*/ false, "projectProgressDialog");
        ProjectContent content = ReadProject(path, reports.Get(), progress.Callback());
        // Taken before content is moved into the project.
        complete = content.complete;
        // Holds back repainting of the window while the items are added, until the block ends.
        wxWindowUpdateLocker frozen(parent);
        AddContentTo(workspace.GetProject(), std::move(content));
        // An incomplete project gets no file, so the next Save goes through SaveProjectAs instead
        // of replacing the archive it came from.
        workspace.GetProject().MarkSaved(complete ? path : wxString());
    }
    reports.Show();
    return complete;
}

wxString SaveProject(wxWindow* parent, Workspace& workspace)
{
    const wxString file = workspace.GetProject().File();
    if (file.empty())
        return SaveProjectAs(parent, workspace);
    return WriteTo(parent, workspace, file) ? file : wxString();
}

wxString SaveProjectAs(wxWindow* parent, Workspace& workspace)
{
    const wxString path = AskForPath(FileRequest{parent, "Save Project As", kProjectWildcard, true}).Path();
    // Declining to overwrite ends the command; no other path is asked for.
    if (path.empty() || !ConfirmOverwrite(parent, path))
        return {};
    return WriteTo(parent, workspace, path) ? path : wxString();
}

bool ConfirmExit(wxWindow* parent, Workspace& workspace)
{
    if (!workspace.GetProject().IsModified())
        return true;
    const int answer = AskYesNoCancel(parent, "Do you want to save existing project and exit Tovrel++?");
    if (answer == wxCANCEL)
        return false;
    // Past the cancel check, any answer but No has to produce a saved file: choosing Yes and then
    // cancelling the file dialog keeps the window open.
    return answer == wxNO || !SaveProject(parent, workspace).empty();
}

void RenameItem(wxWindow* parent, Workspace& workspace, RenameDialog& dialog)
{
    const Project& project = workspace.GetProject();
    const ItemKind kind = workspace.MenuKind();
    const int index = workspace.MenuIndex();
    // The change is built from this index without a further check, so a position outside the list
    // has to stop here.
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
    // Uses the name as returned by CheckItemName, not the text typed into the dialog.
    workspace.GetProject().Do(RenameItemChange(workspace.GetProject(), kind, index, name.name));
}

void DuplicateItem(Workspace& workspace)
{
    wxBusyCursor busy; // a log of a million rows is copied whole
    Project& project = workspace.GetProject();
    const ItemKind kind = workspace.MenuKind();
    const int index = workspace.MenuIndex();
    if (index >= 0 && index < project.CountOf(kind))
        project.Do(DuplicateItemChange(project, kind, index));
}

// Answers true only when the item was removed; a stale index, a declined question or a plot still
// using the item gives false.
bool DeleteItem(wxWindow* parent, Workspace& workspace)
{
    const Project& project = workspace.GetProject();
    const ItemKind kind = workspace.MenuKind();
    const int index = workspace.MenuIndex();
    if (index < 0 || index >= project.CountOf(kind))
        return false;
    const wxString question = "Are you sure to remove " + project.NameOf(kind, index) + " from project?";
    if (!AskYesNo(parent, question))
        return false;
    // A result of 0 or more is the position of a plot that uses the item, so 2 names plots[2] in
    // the message. RemoveItemChange requires an unused item and does not check this itself.
    const int user = project.FirstPlotUsing(kind, index);
    if (user >= 0) {
        ShowReport(parent, Severity::error,
                   "This data is still used in " + project.plots[user].GetName() + ". Unloading data is not allowed.");
        return false;
    }
    workspace.GetProject().Do(RemoveItemChange(project, kind, index));
    return true;
}

namespace {

// "Undo Delete Column GR", or "Undo" alone when there is nothing to undo.
wxString StepText(const wxString& verb, const wxString& step)
{
    return step.empty() ? verb : verb + " " + step;
}

// Looks at the kind only; RenameItem and DuplicateItem check the index themselves.
bool HasMenuItem(const CommandContext& context)
{
    return context.workspace->MenuKind() != ItemKind::None;
}

} // namespace

// The entries are filled by position, so an empty {} holds the place of a field left out. Moving
// or dropping one would hand the later functions to the wrong fields.
void AddProjectCommands(CommandRegistry& registry)
{
    registry.Add({"project/new", "New Project", "", "Ctrl+N", {},
                  [](CommandContext& c) { NewProject(c.frame, *c.workspace, c.resetProject); }});
    registry.Add({"project/open", "Open Project", "", "Ctrl+O", {}, [](CommandContext& c) {
                      c.noteRecentProject(OpenProject(c.frame, *c.workspace, c.resetProject));
                  }});
    registry.Add({"project/save", "Save Project", "", "Ctrl+S", {},
                  [](CommandContext& c) { c.noteRecentProject(SaveProject(c.frame, *c.workspace)); }});
    registry.Add({"project/save-as", "Save As Project", "", "Ctrl+Shift+S", {},
                  [](CommandContext& c) { c.noteRecentProject(SaveProjectAs(c.frame, *c.workspace)); }});
    // The last function builds the label from the step's name, giving for example "Undo Rename ILD
    // to RT".
    registry.Add({"edit/undo", "Undo", "Take back the last change", "Ctrl+Z", {},
                  [](CommandContext& c) { c.workspace->GetProject().Undo(); },
                  [](const CommandContext& c) { return c.workspace->GetProject().CanUndo(); }, {},
                  [](const CommandContext& c) { return StepText("Undo", c.workspace->GetProject().UndoName()); }});
    registry.Add({"edit/redo", "Redo", "Make the change taken back again", "Ctrl+Y", {"Ctrl+Shift+Z"},
                  [](CommandContext& c) { c.workspace->GetProject().Redo(); },
                  [](const CommandContext& c) { return c.workspace->GetProject().CanRedo(); }, {},
                  [](const CommandContext& c) { return StepText("Redo", c.workspace->GetProject().RedoName()); }});
    registry.Add({"item/rename", "Rename", "", "", {},
                  [](CommandContext& c) { RenameItem(c.frame, *c.workspace, *c.dialogs->rename); }, HasMenuItem});
    registry.Add({"item/duplicate", "Duplicate", "", "", {}, [](CommandContext& c) { DuplicateItem(*c.workspace); },
                  HasMenuItem});
}
