// The project's commands: the project-file commands of the File menu and the
// exit prompt, and the project tree's item-menu commands (Rename, Duplicate
// and Delete of the item the menu was opened on, the workspace selection's
// menu item).
#pragma once

#include <functional>

#include <wx/string.h>

class CommandRegistry;
class Project;
class Workspace;
class RenameDialog;
class wxWindow;

// Empties the project and every page (the main window's ResetProject).
using ResetProjectFn = std::function<void()>;

// "New Project": when the project has unsaved changes, asks "Save changes
// to NAME?" (Save, Don't Save, Cancel) first; Cancel, or a save that did not
// happen, changes nothing.
void NewProject(wxWindow* parent, Workspace& workspace, const ResetProjectFn& reset);
// "Open Project": asks for an archive (unless `path` names one, as a recent
// project does) and, when the project has unsaved changes, whether to save
// it, as New Project does; then reads the archive into an empty project under a progress dialog.
// Answers the archive read whole, empty otherwise.
wxString OpenProject(wxWindow* parent, Workspace& workspace, const ResetProjectFn& reset,
                     const wxString& path = {});
// Reads the archive at `path` into the empty project, its reports shown once
// read. The project keeps the archive's path only when every member was read,
// so a damaged archive is never saved over without asking for a name; the
// answer is whether it was.
bool ReadProjectInto(wxWindow* parent, Workspace& workspace, const wxString& path);
// "Save Project": writes to the project's file without a question, or asks
// for one as "Save As Project" does when it has none. A completed "Save As
// Project" makes the file the project's own. Both answer the archive
// written, empty when none was; they show a progress dialog with Cancel, and
// a cancelled or failed save keeps the old file byte for byte (a failure
// tells the user why).
wxString SaveProject(wxWindow* parent, Workspace& workspace);
wxString SaveProjectAs(wxWindow* parent, Workspace& workspace);
// The exit prompt: answers whether the main window may close. Asks only
// when the project has unsaved changes; Yes closes only once the project is
// saved, a cancelled or failed save keeps it open.
bool ConfirmExit(wxWindow* parent, Workspace& workspace);

void RenameItem(wxWindow* parent, Workspace& workspace, RenameDialog& dialog);
void DuplicateItem(Workspace& workspace);
// Asks first, and refuses a dataset or template a plot still uses; answers
// whether the item was removed.
bool DeleteItem(wxWindow* parent, Workspace& workspace);

// Registers the project-file commands ("project/new", "project/open",
// "project/save", "project/save-as"), Edit's "edit/undo" and "edit/redo", and
// the item menu's "item/rename" and "item/duplicate".
void AddProjectCommands(CommandRegistry& registry);
