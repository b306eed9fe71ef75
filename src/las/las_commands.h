// The LAS commands: import and export, and the dataset page's column
// commands. Each takes what it works on and the dialog it asks with.
#pragma once

#include <vector>

#include <wx/string.h>

class CommandRegistry;
class CurveFamilies;
class DatasetPanel;
class Project;
class Workspace;
class ColumnDeleteDialog;
class ColumnRenameDialog;
class DatasetPickerDialog;
class PartialLogDialog;
class wxWindow;

// Asks for one or several LAS files and imports them (ImportLasFiles).
void ImportLas(wxWindow* parent, Workspace& workspace);
// Imports each file in turn as a dataset, under the busy cursor. The reports
// of one file are shown as they are; those of several are gathered into one
// message at the end, under each file's name.
void ImportLasFiles(wxWindow* parent, Workspace& workspace, const std::vector<wxString>& paths);
void ExportLas(wxWindow* parent, const Project& project, DatasetPickerDialog& list);
// The column commands work on the dataset the dataset page shows.
void EditColumnName(wxWindow* parent, Workspace& workspace, ColumnRenameDialog& dialog,
                    DatasetPanel& page);
// Asks first, naming the column and the dataset; refuses the column a bound
// plot uses as its depth axis, naming the plot.
void DeleteColumn(wxWindow* parent, Workspace& workspace, ColumnDeleteDialog& dialog,
                  DatasetPanel& page);
// "Delete GR, NPHI from Scorpio E1?"
wxString DeleteColumnsQuestion(const std::vector<wxString>& columnNames, const wxString& datasetName);
// The name of the first plot bound to dataset `dataset` of `project` whose
// template takes column `columnName` as its depth axis, by name or through
// `families` as the plot binds it; empty when none does.
wxString PlotUsingAsDepth(const Project& project, int dataset, const wxString& columnName,
                          const CurveFamilies* families);

inline const char* const kNoColumnTicked = "No column is ticked: tick the columns the partial log takes.";
inline const char* const kFirstRowAfterLast = "The first row is after the last row.";
// Refuses a partial log of no column or of a first row after the last; the
// dialog offers the depths of the rows chosen.
void CreatePartialLog(wxWindow* parent, Workspace& workspace, PartialLogDialog& dialog);

// Registers the LAS commands ("dataset/import", "dataset/export") and the
// dataset page's column commands ("dataset/edit-column-name",
// "dataset/delete-column", "dataset/partial-log").
void AddLasCommands(CommandRegistry& registry);
