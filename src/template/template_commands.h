// The template commands: new, import, export, and the template page's Save
// and Save As.
#pragma once

class CommandRegistry;
class Project;
class Workspace;
class TemplatePickerDialog;
class TemplateEditor;
class wxWindow;

void NewTemplate(wxWindow* parent, Workspace& workspace);
void ImportTemplate(wxWindow* parent, Workspace& workspace);
void ExportTemplate(wxWindow* parent, const Project& project, TemplatePickerDialog& list);
// Keeps the editor's working copy as the shown template.
void SaveTemplate(Workspace& workspace, const TemplateEditor& editor);
// Writes the shown template (as last kept) to a file the user names.
void SaveTemplateAs(wxWindow* parent, Workspace& workspace);

// Registers "template/new", "template/import" and "template/export".
void AddTemplateCommands(CommandRegistry& registry);
