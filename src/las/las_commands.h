// The LAS commands: import and export, and the dataset page's column
// commands. Each takes what it works on and the dialog it asks with.
#pragma once

class DatasetPanel;
class Project;
class ProjectWorkspace;
class dlgLasColumnDelete;
class dlgLasColumnRename;
class dlgLasList;
class dlgPartialLog;
class wxWindow;

void ImportLas(wxWindow* parent, ProjectWorkspace& workspace);
void ExportLas(wxWindow* parent, const Project& project, dlgLasList& list);
// The column commands work on the dataset the dataset page shows.
void EditColumnName(wxWindow* parent, ProjectWorkspace& workspace, dlgLasColumnRename& dialog,
                    DatasetPanel& page);
void DeleteColumn(ProjectWorkspace& workspace, dlgLasColumnDelete& dialog, DatasetPanel& page);
void CreatePartialLog(ProjectWorkspace& workspace, dlgPartialLog& dialog);
