// LAS import and export commands.
#include <vector>

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/main_frame.h"
#include "common/file_prompt.h"
#include "las/las_list_dialog.h"
#include "las/las_reader.h"

void OrvaneFrame::OnImportLas(wxCommandEvent&)
{
    const wxString path = AskForPath(FileRequest{this, "Import Las File", "Las File|*.LAS", false});
    if (path.empty() || !wxFileName::FileExists(path))
        return;
    // The reader's warnings are shown once it has finished, not under the
    // busy cursor. A file that could not be read, or that holds no curves,
    // is not added: one message says why.
    std::vector<std::pair<wxString, wxString>> notices;
    LasData dataset;
    bool read = false;
    {
        wxBusyCursor busy;
        read = dataset.ReadLas(path, [&](const wxString& message, const wxString& caption) {
            notices.emplace_back(message, caption);
        });
    }
    if (read && dataset.GetColumnCount() == 0)
        notices = {{NoCurvesMessage(path), kLasCaption}};
    else if (!read && !notices.empty())
        notices = {notices.back()};  // the reason of the failure
    for (const auto& [message, caption] : notices)
        wxMessageBox(message, caption, wxOK | wxCENTRE, this);
    if (read && dataset.GetColumnCount() > 0)
        AddDataset(std::move(dataset));
}

void OrvaneFrame::OnExportLas(wxCommandEvent&)
{
    lasList_->Fill(project_.NamesOf(ItemKind::Dataset));
    if (lasList_->ShowModal() != wxID_OK)
        return;
    const int index = lasList_->GetSelectedIndex();
    if (index < 0 || index >= static_cast<int>(project_.datasets.size())) {
        wxMessageBox("Please select las data!", "Message", wxOK | wxCENTRE, this);
        return;
    }
    const wxString path = AskForPath(FileRequest{this, "Export Las", "LAS File|*.LAS", true});
    if (path.empty() || !ConfirmOverwrite(this, path))
        return;
    // The writer replaces the old file only once the new one is complete;
    // a failure is reported through the toolkit's log.
    wxBusyCursor busy;
    project_.datasets[index].WriteLas(path);
}
