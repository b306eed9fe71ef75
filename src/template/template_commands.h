// The template commands: new, import, export, and the template page's Save
// and Save As.
#pragma once

class Project;
class ProjectWorkspace;
class dlgTemplateList;
class editorTemplate;
class wxWindow;

void NewTemplate(wxWindow* parent, ProjectWorkspace& workspace);
void ImportTemplate(wxWindow* parent, ProjectWorkspace& workspace);
void ExportTemplate(wxWindow* parent, const Project& project, dlgTemplateList& list);
// Keeps the editor's working copy as the shown template.
void SaveTemplate(ProjectWorkspace& workspace, const editorTemplate& editor);
// Writes the shown template (as last kept) to a file the user names.
void SaveTemplateAs(wxWindow* parent, ProjectWorkspace& workspace);
