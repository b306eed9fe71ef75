// The template commands: new, import, export, and the template page's Save
// and Save As.
#pragma once

class Project;
class ProjectWorkspace;
class TemplatePickerDialog;
class TemplateEditor;
class wxWindow;

void NewTemplate(wxWindow* parent, ProjectWorkspace& workspace);
void ImportTemplate(wxWindow* parent, ProjectWorkspace& workspace);
void ExportTemplate(wxWindow* parent, const Project& project, TemplatePickerDialog& list);
// Keeps the editor's working copy as the shown template.
void SaveTemplate(ProjectWorkspace& workspace, const TemplateEditor& editor);
// Writes the shown template (as last kept) to a file the user names.
void SaveTemplateAs(wxWindow* parent, ProjectWorkspace& workspace);
