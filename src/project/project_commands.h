// The project tree's item menu commands: Rename, Duplicate and Delete of the
// item the menu was opened on (the project's menuKind and menuIndex).
#pragma once

class ProjectWorkspace;
class dlgRenameTree;
class wxWindow;

void RenameItem(wxWindow* parent, ProjectWorkspace& workspace, dlgRenameTree& dialog);
void DuplicateItem(ProjectWorkspace& workspace);
// Asks first, and refuses a dataset or template a plot still uses; answers
// whether the item was removed.
bool DeleteItem(wxWindow* parent, ProjectWorkspace& workspace);
