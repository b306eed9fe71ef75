// The changes of the project tree's items, each undoable: an item added (an
// import, a new template or plot, a copy, a partial log), removed or renamed.
#pragma once

#include <memory>

#include <wx/string.h>

#include "project/project.h"

// Adds `item` at the end of its list under a new id; `name` is what the Edit
// menu calls the step ("Import Scorpio E1").
std::unique_ptr<Change> AddItemChange(Project::AnyItem item, const wxString& name);
// Removes item `index` of `kind` ("Delete LogPlot1"). Only for an item no
// plot uses (Project::FirstPlotUsing).
std::unique_ptr<Change> RemoveItemChange(const Project& project, ItemKind kind, int index);
// Gives item `index` of `kind` the name `name` ("Rename ILD to RT").
std::unique_ptr<Change> RenameItemChange(const Project& project, ItemKind kind, int index, const wxString& name);
// Adds a copy of item `index` of `kind` named DuplicateName ("Duplicate T1").
std::unique_ptr<Change> DuplicateItemChange(const Project& project, ItemKind kind, int index);
