#include "las/las_commands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "common/unicode_text.h"
#include "las/column_dialogs.h"
#include "las/dataset_page.h"
#include "las/dataset_picker_dialog.h"
#include "las/las_reader.h"
#include "las/partial_log.h"
#include "las/partial_log_dialog.h"
#include "project/project_workspace.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

namespace {

// What the import of one file reported.
struct FileReports {
    wxString fileName;
    std::vector<std::pair<wxString, wxString>> reports; // message, caption
};

// Imports the file at `path` into the workspace, recording what it reports.
FileReports ImportOne(const wxString& path, ProjectWorkspace& workspace)
{
    FileReports file{wxFileName(path).GetFullName(), {}};
    const Reporter record = [&file](const wxString& message, const wxString& caption) {
        file.reports.emplace_back(message, caption);
    };
    if (!wxFileName::FileExists(path)) {
        record("Cannot find the file " + path + ".", "Tovrel++");
        return file;
    }
    LasData dataset;
    const bool read = dataset.ReadLas(path, record);
    // A file that could not be read, or that holds no curves, is not added:
    // one message says why.
    const bool usable = read && dataset.GetColumnCount() > 0;
    if (read && !usable)
        file.reports = {{NoCurvesMessage(path), kLasCaption}};
    else if (!read && !file.reports.empty())
        file.reports = {file.reports.back()}; // the reason of the failure
    if (usable) {
        std::vector<wxString> taken;
        for (const LasData& other : workspace.GetProject().datasets)
            taken.push_back(other.GetName());
        dataset.SetName(UniqueDatasetName(dataset.GetName(), wxFileName(path).GetName(), taken));
        workspace.AddDataset(std::move(dataset));
    }
    return file;
}

// The reports of several files in one message, each under its file's name.
wxString Summary(const std::vector<FileReports>& files)
{
    wxString summary;
    for (const FileReports& file : files) {
        if (file.reports.empty())
            continue;
        if (!summary.empty())
            summary += "\n\n";
        summary += file.fileName + ":";
        for (const auto& report : file.reports)
            summary += "\n" + report.first;
    }
    return summary;
}

} // namespace

void ImportLas(wxWindow* parent, ProjectWorkspace& workspace)
{
    FileRequest request{parent, "Import Las File", "Las File|*.LAS", false};
    request.multiple = true;
    std::vector<wxString> paths = AskForPath(request).paths;
    // The dialog offers only files that are there.
    std::erase_if(paths, [](const wxString& path) { return !wxFileName::FileExists(path); });
    ImportLasFiles(parent, workspace, paths);
}

void ImportLasFiles(wxWindow* parent, ProjectWorkspace& workspace, const std::vector<wxString>& paths)
{
    std::vector<FileReports> files;
    {
        wxBusyCursor busy;
        for (const wxString& path : paths)
            files.push_back(ImportOne(path, workspace));
    }
    // One file tells its reports as they are; several gather theirs into one
    // message, so a batch is not interrupted box after box.
    if (files.size() == 1) {
        MessageBoxReporter reports(parent);
        for (const auto& [message, caption] : files.front().reports)
            reports.Get()(message, caption);
        return;
    }
    const wxString summary = Summary(files);
    if (!summary.empty())
        wxMessageBox(summary, "Tovrel++", wxOK | wxCENTRE, parent);
}

void ExportLas(wxWindow* parent, const Project& project, DatasetPickerDialog& list)
{
    list.Fill(project.NamesOf(ItemKind::Dataset));
    if (list.ShowModal() != wxID_OK)
        return;
    const int index = list.GetSelectedIndex();
    if (index < 0 || index >= static_cast<int>(project.datasets.size())) {
        wxMessageBox("Please select las data!", "Message", wxOK | wxCENTRE, parent);
        return;
    }
    const wxString path = AskForPath(FileRequest{parent, "Export Las", "LAS File|*.LAS", true}).Path();
    if (path.empty() || !ConfirmOverwrite(parent, path))
        return;
    // A failure is reported through the toolkit's log.
    wxBusyCursor busy;
    project.datasets[index].WriteLas(path);
}

namespace {

// Shows a column dialog filled with the shown dataset's columns; the dataset,
// looked up again once the dialog is closed with OK, else null.
template <typename Dialog>
LasData* AskAboutShownColumns(ProjectWorkspace& workspace, Dialog& dialog)
{
    if (workspace.ShownDataset() == nullptr)
        return nullptr;
    dialog.Fill(workspace.ShownDataset()->GetColumnNames());
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    return workspace.ShownDataset();
}

} // namespace

void EditColumnName(wxWindow* parent, ProjectWorkspace& workspace, ColumnRenameDialog& dialog,
                    DatasetPanel& page)
{
    LasData* const shown = AskAboutShownColumns(workspace, dialog);
    if (shown == nullptr)
        return;
    LasData& dataset = *shown;
    const int column = dialog.GetSelectedColumn();
    if (column < 0 || column >= dataset.GetColumnCount()) {
        wxMessageBox("Invalid Column!", "Tovrel++", wxOK | wxCENTRE, parent);
        return;
    }
    wxString name = dialog.GetNewName();
    name.Trim(true).Trim(false);
    if (name.empty() || !IsWritableColumnName(name)) {
        wxMessageBox("Invalid Column Name!", "Tovrel++", wxOK | wxCENTRE, parent);
        return;
    }
    const int existing = dataset.FindColumn(name);
    if (existing >= 0 && existing != column) {
        wxMessageBox(kColumnNameTaken, "Message", wxOK | wxCENTRE, parent);
        return;
    }
    dataset.RenameColumn(column, name);
    workspace.MarkChanged();
    page.FillColumnTree(dataset);
    page.RelabelColumn(column, name);
}

void DeleteColumn(ProjectWorkspace& workspace, ColumnDeleteDialog& dialog, DatasetPanel& page)
{
    LasData* const shown = AskAboutShownColumns(workspace, dialog);
    if (shown == nullptr)
        return;
    LasData& dataset = *shown;
    const int column = dialog.GetSelectedColumn();
    if (column >= 0) {
        dataset.DeleteColumn(column);
        workspace.MarkChanged();
    }
    page.ShowDataset(dataset);
}

void CreatePartialLog(ProjectWorkspace& workspace, PartialLogDialog& dialog)
{
    const LasData* source = workspace.ShownDataset();
    if (source == nullptr)
        return;
    dialog.SetLogName(source->GetName() + "_PART");
    dialog.SetColumns(source->GetColumnNames());
    // The row count is that of the first column; at least 1, the control's minimum.
    dialog.SetLastRow(std::max(1, source->GetRowCount(0)));
    if (dialog.ShowModal() != wxID_OK || workspace.ShownDataset() == nullptr)
        return;
    wxBusyCursor busy;
    workspace.AddDataset(BuildPartialLog(*workspace.ShownDataset(), dialog.GetLogName(),
                                         dialog.GetFirstRow(), dialog.GetLastRow(),
                                         dialog.GetTickedColumns()));
}
