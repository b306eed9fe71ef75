// The LAS commands: import and export, and the dataset page's column
// commands. Each takes what it works on and the dialog it asks with.
#pragma once

#include <vector>

#include <wx/string.h>

class DatasetPanel;
class Project;
class ProjectWorkspace;
class ColumnDeleteDialog;
class ColumnRenameDialog;
class DatasetPickerDialog;
class PartialLogDialog;
class wxWindow;

// Asks for one or several LAS files and imports them (ImportLasFiles).
// The refusal of a column name the dataset already has: plots find their
// curves by name, so two columns of one name would be ambiguous.
inline const char* const kColumnNameTaken = "Column name already exists!";

void ImportLas(wxWindow* parent, ProjectWorkspace& workspace);
// Imports each file in turn as a dataset, under the busy cursor. The reports
// of one file are shown as they are; those of several are gathered into one
// message at the end, under each file's name.
void ImportLasFiles(wxWindow* parent, ProjectWorkspace& workspace, const std::vector<wxString>& paths);
void ExportLas(wxWindow* parent, const Project& project, DatasetPickerDialog& list);
// The column commands work on the dataset the dataset page shows.
void EditColumnName(wxWindow* parent, ProjectWorkspace& workspace, ColumnRenameDialog& dialog,
                    DatasetPanel& page);
void DeleteColumn(ProjectWorkspace& workspace, ColumnDeleteDialog& dialog, DatasetPanel& page);
void CreatePartialLog(ProjectWorkspace& workspace, PartialLogDialog& dialog);
