/*
 * Carries out the LAS commands: they ask through dialogs, check the answers, change the project or
 * write a file, and report refusals in message boxes. Imports and partial logs enter the project
 * as new datasets through Project::Do, while renaming and deleting a column alter the shown
 * dataset in place and must then call MarkChanged and refresh the page themselves. A modal dialog
 * runs an event loop of its own, so the commands on the shown dataset look it up again after the
 * dialog closes. AddLasCommands ties the functions to the registry, with predicates on what the
 * project holds or shows.
 */
#include "las/las_commands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/filename.h>
#include <wx/utils.h>

#include "common/atomic_file.h"
#include "las/column_dialogs.h"
#include "las/column_name.h"
#include "las/curve_families.h"
#include "las/dataset_page.h"
#include "las/dataset_picker_dialog.h"
#include "las/dataset_formats.h"
#include "las/las_reader.h"
#include "las/las_writer.h"
#include "las/partial_log.h"
#include "las/partial_log_dialog.h"
#include "project/project_changes.h"
#include "ui/app_dialogs.h"
#include "ui/command.h"
#include "ui/workspace.h"
#include "ui/delayed_progress.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

namespace {

// What the import of one file reported.
struct FileReports {
    // Without its folder; Summary prints it as the heading over the reports.
    wxString fileName;
    std::vector<std::pair<Severity, wxString>> reports;
};

// Imports the file at `path` into the workspace, recording what it reports.
// Reads one file into the project. A read the progress cancelled adds
// nothing and tells nothing.
FileReports ImportOne(const wxString& path, Workspace& workspace, const ReadProgress& progress)
{
    FileReports file{wxFileName(path).GetFullName(), {}};
    // Collects instead of showing, so that the code below can still replace the reports and the
    // caller can choose between single boxes and one summary.
    const Reporter record = [&file](Severity severity, const wxString& message) {
        file.reports.emplace_back(severity, message);
    };
    if (!wxFileName::FileExists(path)) {
        record(Severity::error, "Cannot find the file " + path + ".");
        return file;
    }
    DatasetRead result = ReadDatasetFile(path, progress);
    TellRead(record, result);
    // Asked before the dataset is moved out, while the result is still whole.
    const bool read = result.Completed();
    LasData dataset = std::move(result.dataset);
    // A file that could not be read, or that holds no curves, is not added:
    // one message says why.
    const bool usable = read && dataset.GetColumnCount() > 0;
    // A readable file without curves drops whatever was recorded for the one message; a failed
    // read keeps just its last report. A usable file keeps all its reports, warnings included.
    if (read && !usable)
        file.reports = {{Severity::error, NoCurvesMessage(path)}};
    else if (!read && !file.reports.empty())
        file.reports = {file.reports.back()}; // the reason of the failure
    if (usable) {
        // The names are gathered anew for each file. When a batch holds two files that give the
        // same name, the first is already in the project by the time the second is named.
        std::vector<wxString> taken;
        for (const LasData& other : workspace.GetProject().datasets)
            taken.push_back(other.GetName());
        dataset.SetName(UniqueDatasetName(dataset.GetName(), wxFileName(path).GetName(), taken));
        // Copied beforehand because the next statement moves the dataset away in the same argument
        // list that builds the title.
        const wxString name = dataset.GetName();
        workspace.GetProject().Do(AddItemChange(std::move(dataset), "Import " + name));
    }
    return file;
}

// The reports of several files in one message, each under its file's name.
wxString Summary(const std::vector<FileReports>& files)
{
    wxString summary;
    for (const FileReports& file : files) {
        // A file with nothing to tell gets no heading, so the result is empty when no file
        // reported anything, and the caller then shows no box.
        if (file.reports.empty())
            continue;
        // Two files give "a.las:", its messages on a line each, an empty line, then "b.las:" and
        // its messages.
        if (!summary.empty())
            summary += "\n\n";
        summary += file.fileName + ":";
        for (const auto& report : file.reports)
            summary += "\n" + report.second;
    }
    return summary;
}

} // namespace

void ImportLas(wxWindow* parent, Workspace& workspace)
{
    FileRequest request{parent, "Import Las File", ImportWildcard(), false};
    request.multiple = true;
    std::vector<wxString> paths = AskForPath(request).paths;
    // The dialog offers only files that are there.
    std::erase_if(paths, [](const wxString& path) { return !wxFileName::FileExists(path); });
    ImportLasFiles(parent, workspace, paths);
}

void ImportLasFiles(wxWindow* parent, Workspace& workspace, const std::vector<wxString>& paths)
{
    // An empty list of paths runs straight through: no file is read, the summary stays empty and
    // no message appears.
    std::vector<FileReports> files;
    {
        // The block ends the busy cursor and the progress dialog before any message box opens
        // below.
        wxBusyCursor busy;
        DelayedProgressDialog progress(parent, "Importing", /*cancellable*/ true, "importProgressDialog");
        bool cancelled = false;
        for (std::size_t k = 0; k < paths.size() && !cancelled; ++k) {
            const wxString name = wxFileName(paths[k]).GetFullName();
            const auto told = [&](double fraction) {
                // Each file takes an equal share of the bar: in a batch of 4, half way through the
                // third file (k = 2) gives (2 + 0.5) / 4 = 0.625. Once cancelled, the flag stays
                // set and Update is not called again.
                cancelled = cancelled || !progress.Update(name, (static_cast<double>(k) + fraction) /
                                                                    static_cast<double>(paths.size()));
                return !cancelled;
            };
            FileReports file = ImportOne(paths[k], workspace, told);
            // Files imported before the cancel stay in the project, and their reports are still
            // shown below.
            if (cancelled)
                break; // the file being read was not added
            // A file that failed is kept here too, since its reports tell the reason.
            files.push_back(std::move(file));
            told(1.0); // a cancel now stops before the next file
        }
    }
    // One file tells its reports as they are; several gather theirs into one
    // message, so a batch is not interrupted box after box.
    if (files.size() == 1) {
        // The size counts the files finished, not those asked for: a batch of five cancelled
        // during the second file has one here and is told this way.
        MessageBoxReporter reports(parent);
        for (const auto& [severity, message] : files.front().reports)
            reports.Get()(severity, message);
        return;
    }
    // The gathered message has a single severity, warning, whatever the severities of the reports
    // in it.
    const wxString summary = Summary(files);
    if (!summary.empty())
        ShowReport(parent, Severity::warning, summary);
}

void ExportLas(wxWindow* parent, const Project& project, DatasetPickerDialog& list)
{
    // The selected index is used directly on project.datasets below, so NamesOf must list the
    // datasets in that same order.
    list.Fill(project.NamesOf(ItemKind::Dataset));
    if (list.ShowModal() != wxID_OK)
        return;
    const int index = list.GetSelectedIndex();
    // OK may come without a usable selection; the index is checked before it reaches the vector.
    if (index < 0 || index >= static_cast<int>(project.datasets.size())) {
        ShowReport(parent, Severity::information, "Please select las data!");
        return;
    }
    const wxString path = AskForPath(FileRequest{parent, "Export Las", "LAS File|*.LAS", true}).Path();
    // No path or a declined overwrite ends the export without a message, before anything is
    // written.
    if (path.empty() || !ConfirmOverwrite(parent, path))
        return;
    bool written = false;
    {
        wxBusyCursor busy;
        written = WriteLasFile(project.datasets[index], path);
    }
    // Told after the block, so the box does not open under the busy cursor.
    if (!written)
        ShowReport(parent, Severity::error, LastWriteFailure());
}

namespace {

// Shows a column dialog filled with the shown dataset's columns; the dataset,
// looked up again once the dialog is closed with OK, else null.
template <typename Dialog>
LasData* AskAboutShownColumns(Workspace& workspace, Dialog& dialog)
{
    if (workspace.ShownDataset() == nullptr)
        return nullptr;
    // Fills the dialog on every call, so its list matches the columns as they are now and the
    // selected position can serve as a column index.
    dialog.Fill(workspace.ShownDataset()->GetColumnNames());
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    // The dataset shown before the dialog ran may be gone by now, so the pointer is fetched again
    // and can be null.
    return workspace.ShownDataset();
}

} // namespace

void EditColumnName(wxWindow* parent, Workspace& workspace, ColumnRenameDialog& dialog,
                    DatasetPanel& page)
{
    LasData* const shown = AskAboutShownColumns(workspace, dialog);
    if (shown == nullptr)
        return;
    LasData& dataset = *shown;
    const int column = dialog.GetSelectedColumn();
    const NameCheck checked = CheckColumnRename(dataset, column, dialog.GetNewName());
    if (!checked.Accepted()) {
        ShowReport(parent, checked.severity, checked.refusal);
        return;
    }
    // The name stored is the one the check hands back, not the text as typed.
    const wxString& name = checked.name;
    dataset.RenameColumn(column, name);
    workspace.MarkChanged();
    page.FillColumnTree(dataset);
    page.RelabelColumn(column, name);
    // RenameColumn changes the mnemonic of the ~Curve entry as well, so the header tables are
    // shown again along with the column tree.
    page.ShowHeader(dataset);
}

wxString DeleteColumnsQuestion(const std::vector<wxString>& columnNames, const wxString& datasetName)
{
    wxString names;
    for (const wxString& name : columnNames)
        names += (names.empty() ? "" : ", ") + name;
    return "Delete " + names + " from " + datasetName + "?";
}

wxString PlotUsingAsDepth(const Project& project, int dataset, const wxString& columnName,
                          const CurveFamilies* families)
{
    // The index is used unchecked: callers pass the position of an existing dataset.
    const LasData& shown = project.datasets[dataset];
    for (const LogPlot& plot : project.plots) {
        const PlotTemplate* plotTemplate = project.TemplateById(plot.plotTemplate);
        // A plot of another dataset does not matter here, and one whose template is not found has
        // no depth axis to compare.
        if (plot.dataset != shown.GetId() || plotTemplate == nullptr)
            continue;
        // The plot finds its depth column by name or through its curve family.
        const int depth = families != nullptr ? FindColumnOrFamily(shown, plotTemplate->AxisY, *families)
                                              : shown.FindColumn(plotTemplate->AxisY);
        // Compares column positions, not names, so a column found through its family or written in
        // another case still matches. The test for 0 or more keeps two failed lookups, both -1,
        // from counting as a match.
        if (depth >= 0 && shown.FindColumn(columnName) == depth)
            return plot.GetName();
    }
    return {};
}

void DeleteColumn(wxWindow* parent, Workspace& workspace, ColumnDeleteDialog& dialog,
                  DatasetPanel& page)
{
    LasData* shown = AskAboutShownColumns(workspace, dialog);
    if (shown == nullptr)
        return;
    const int column = dialog.GetSelectedColumn();
    // A selection outside the columns deletes nothing; the page is still shown again at the end.
    if (column >= 0 && column < shown->GetColumnCount()) {
        const wxString name = shown->GetColumnName(column);
        // Both refusals come before the question, so the user is not asked to confirm a deletion
        // that would then be turned down.
        if (const wxString refusal = ColumnDeletionRefusal(*shown, column); !refusal.empty()) {
            ShowReport(parent, Severity::error, refusal);
            return;
        }
        const wxString plot = PlotUsingAsDepth(workspace.GetProject(), workspace.ShownIndex(ItemKind::Dataset), name,
                                               page.GetCurveFamilies());
        if (!plot.empty()) {
            ShowReport(parent, Severity::error, "Cannot delete " + name + ": the plot " + plot + " uses it as its depth axis.");
            return;
        }
        if (!AskYesNo(parent, DeleteColumnsQuestion({name}, shown->GetName())))
            return;
        // The question ran a loop of its own: look the dataset up again.
        shown = workspace.ShownDataset();
        if (shown == nullptr)
            return;
        shown->DeleteColumn(column);
        workspace.MarkChanged();
    }
    // Shows the whole page again, because the columns after the deleted one have moved down one
    // position.
    page.ShowDataset(*shown);
}

void CreatePartialLog(wxWindow* parent, Workspace& workspace, PartialLogDialog& dialog)
{
    const LasData* source = workspace.ShownDataset();
    if (source == nullptr)
        return;
    // The dialog is filled from the dataset as it is now: a suggested name, the columns, the
    // depths and the last row.
    dialog.SetLogName(source->GetName() + "_PART");
    dialog.SetColumns(source->GetColumnNames());
    // Column 0 serves as the depth column. In a dataset without columns these calls give no values
    // and an empty unit, so nothing here needs a check of its own.
    dialog.SetDepths(source->GetColumnValues(0), source->GetNullValue(), source->CurveLine(0).unit);
    // The row count is that of the first column; at least 1, the control's minimum.
    dialog.SetLastRow(std::max(1, source->GetRowCount(0)));
    // `source` is not used past this point; the dataset is looked up again after the dialog and
    // once more when the log is built.
    if (dialog.ShowModal() != wxID_OK || workspace.ShownDataset() == nullptr)
        return;
    const std::vector<wxString> ticked = dialog.GetTickedColumns();
    // With both faults at once, the missing columns are told first. Equal first and last rows are
    // accepted and make a log of one row.
    const wxString refusal = ticked.empty() ? wxString(kNoColumnTicked)
                             : dialog.GetFirstRow() > dialog.GetLastRow() ? wxString(kFirstRowAfterLast)
                                                                           : wxString();
    if (!refusal.empty()) {
        ShowReport(parent, Severity::error, refusal);
        return;
    }
    wxBusyCursor busy;
    // The partial log is added as a dataset of its own, in a change titled with its name, as an
    // import is.
    workspace.GetProject().Do(AddItemChange(BuildPartialLog(*workspace.ShownDataset(), dialog.GetLogName(),
                                                            dialog.GetFirstRow(), dialog.GetLastRow(), ticked),
                                            "Create Partial Log " + dialog.GetLogName()));
}

namespace {

// Export picks from a list of the project's datasets, so none has to be shown.
bool HasDataset(const CommandContext& context)
{
    return context.workspace->GetProject().CountOf(ItemKind::Dataset) > 0;
}

bool ShowsDataset(const CommandContext& context)
{
    return context.workspace->ShownDataset() != nullptr;
}

// Stricter than ShowsDataset: a shown dataset without columns would leave the rename and delete
// dialogs with nothing to list.
bool ShowsColumns(const CommandContext& context)
{
    const LasData* shown = context.workspace->ShownDataset();
    return shown != nullptr && shown->GetColumnCount() > 0;
}

} // namespace

void AddLasCommands(CommandRegistry& registry)
{
    // Import has no predicate, since it also works in an empty project.
    registry.Add({"dataset/import", "Import Las File", "Import one or several LAS files", "Ctrl+I", {},
                  [](CommandContext& c) { ImportLas(c.frame, *c.workspace); }});
    // The lambdas reach the dialogs, the page and the workspace through the context when the
    // command runs, so nothing is captured at registration.
    registry.Add({"dataset/export", "Export Las file", "Write a dataset of the project as a LAS file", "", {},
                  [](CommandContext& c) { ExportLas(c.frame, c.workspace->GetProject(), *c.dialogs->lasList); },
                  HasDataset});
    registry.Add({"dataset/edit-column-name", "Edit Column Name", "Rename a column of the dataset", "", {},
                  [](CommandContext& c) {
                      EditColumnName(c.frame, *c.workspace, *c.dialogs->columnRename, *c.datasetPage);
                  },
                  ShowsColumns});
    registry.Add({"dataset/delete-column", "Delete Column", "Delete columns of the dataset", "", {},
                  [](CommandContext& c) {
                      DeleteColumn(c.frame, *c.workspace, *c.dialogs->columnDelete, *c.datasetPage);
                  },
                  ShowsColumns});
    registry.Add({"dataset/partial-log", "Create Partial Log", "Make a new dataset of some columns and rows", "",
                  {}, [](CommandContext& c) { CreatePartialLog(c.frame, *c.workspace, *c.dialogs->partialLog); },
                  ShowsDataset});
}
