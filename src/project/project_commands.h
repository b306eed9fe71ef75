// The project's commands: the project-file commands of the File menu and the
// exit prompt, and the project tree's item-menu commands (Rename, Duplicate
// and Delete of the item the menu was opened on, the project's menuKind and
// menuIndex).
#pragma once

#include <functional>

class Project;
class ProjectWorkspace;
class RenameDialog;
class wxWindow;

// Empties the project and every page (the main window's ResetProject).
using ResetProjectFn = std::function<void()>;

// "New Project": asks first when the project has unsaved changes; No
// changes nothing.
void NewProject(wxWindow* parent, ProjectWorkspace& workspace, const ResetProjectFn& reset);
// "Open Project": asks for an archive and, when the project has unsaved
// changes, whether to close it; then reads the archive into an empty
// project under a progress dialog. The project keeps the archive's path
// only when every member was read, so a damaged archive is never saved over
// without asking for a name.
void OpenProject(wxWindow* parent, ProjectWorkspace& workspace, const ResetProjectFn& reset);
// "Save Project": writes to the project's file without a question, or asks
// for one as "Save As Project" does when it has none. A completed "Save As
// Project" makes the file the project's own. Both answer whether the
// archive was written; they show a progress dialog with Cancel, and a
// cancelled or failed save keeps the old file byte for byte (a failure
// tells the user why).
bool SaveProject(wxWindow* parent, ProjectWorkspace& workspace);
bool SaveProjectAs(wxWindow* parent, ProjectWorkspace& workspace);
// The exit prompt: answers whether the main window may close. Asks only
// when the project has unsaved changes; Yes closes only once the project is
// saved, a cancelled or failed save keeps it open.
bool ConfirmExit(wxWindow* parent, ProjectWorkspace& workspace);

void RenameItem(wxWindow* parent, ProjectWorkspace& workspace, RenameDialog& dialog);
void DuplicateItem(ProjectWorkspace& workspace);
// Asks first, and refuses a dataset or template a plot still uses; answers
// whether the item was removed.
bool DeleteItem(wxWindow* parent, ProjectWorkspace& workspace);
