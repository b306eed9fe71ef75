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
#include "las/las_list_dialog.h"
#include "las/las_reader.h"
#include "las/partial_log.h"
#include "las/partial_log_dialog.h"
#include "project/project_workspace.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

void ImportLas(wxWindow* parent, ProjectWorkspace& workspace)
{
    const wxString path = AskForPath(FileRequest{parent, "Import Las File", "Las File|*.LAS", false});
    if (path.empty() || !wxFileName::FileExists(path))
        return;
    // A file that could not be read, or that holds no curves, is not added:
    // one message says why.
    std::vector<std::pair<wxString, wxString>> notices;
    LasData dataset;
    bool read = false;
    {
        wxBusyCursor busy;
        read = dataset.ReadLas(path, [&](const wxString& message, const wxString& caption) {
            notices.emplace_back(message, caption);
        });
    }
    const bool usable = read && dataset.GetColumnCount() > 0;
    if (read && !usable)
        notices = {{NoCurvesMessage(path), kLasCaption}};
    else if (!read && !notices.empty())
        notices = {notices.back()};  // the reason of the failure
    MessageBoxReporter reports(parent);
    for (const auto& [message, caption] : notices)
        reports.Get()(message, caption);
    reports.Show();
    if (usable)
        workspace.AddDataset(std::move(dataset));
}

void ExportLas(wxWindow* parent, const Project& project, dlgLasList& list)
{
    list.Fill(project.NamesOf(ItemKind::Dataset));
    if (list.ShowModal() != wxID_OK)
        return;
    const int index = list.GetSelectedIndex();
    if (index < 0 || index >= static_cast<int>(project.datasets.size())) {
        wxMessageBox("Please select las data!", "Message", wxOK | wxCENTRE, parent);
        return;
    }
    const wxString path = AskForPath(FileRequest{parent, "Export Las", "LAS File|*.LAS", true});
    if (path.empty() || !ConfirmOverwrite(parent, path))
        return;
    // A failure is reported through the toolkit's log.
    wxBusyCursor busy;
    project.datasets[index].WriteLas(path);
}

void EditColumnName(wxWindow* parent, ProjectWorkspace& workspace, dlgLasColumnRename& dialog,
                    DatasetPanel& page)
{
    if (workspace.ShownDataset() == nullptr)
        return;
    dialog.Fill(workspace.ShownDataset()->GetColumnNames());
    if (dialog.ShowModal() != wxID_OK)
        return;
    LasData& dataset = *workspace.ShownDataset();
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
    dataset.RenameColumn(column, name);
    page.FillColumnTree(dataset);
    page.RelabelColumn(column, name);
}

void DeleteColumn(ProjectWorkspace& workspace, dlgLasColumnDelete& dialog, DatasetPanel& page)
{
    if (workspace.ShownDataset() == nullptr)
        return;
    dialog.Fill(workspace.ShownDataset()->GetColumnNames());
    if (dialog.ShowModal() != wxID_OK)
        return;
    LasData& dataset = *workspace.ShownDataset();
    const int column = dialog.GetSelectedColumn();
    if (column >= 0)
        dataset.DeleteColumn(column);
    page.ShowDataset(dataset);
}

void CreatePartialLog(ProjectWorkspace& workspace, dlgPartialLog& dialog)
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
    workspace.AddDataset(BuildPartialLog(*workspace.ShownDataset(), dialog.GetLogName(),
                                         dialog.GetFirstRow(), dialog.GetLastRow(),
                                         dialog.GetTickedColumns()));
}
