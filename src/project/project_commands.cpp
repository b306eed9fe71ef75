#include "project/project_commands.h"

#include <wx/msgdlg.h>

#include "common/item_name.h"
#include "project/project_workspace.h"
#include "project/rename_dialog.h"

void RenameItem(wxWindow* parent, ProjectWorkspace& workspace, dlgRenameTree& dialog)
{
    const Project& project = workspace.GetProject();
    const ItemKind kind = project.menuKind;
    const int index = project.menuIndex;
    if (index < 0 || index >= project.CountOf(kind))
        return;
    dialog.SetItemName(project.NameOf(kind, index));
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString name = dialog.GetNewName();
    name.Trim(true).Trim(false);
    if (name.empty()) {
        wxMessageBox("Unspecified new name.", "Message", wxOK | wxCENTRE, parent);
        return;
    }
    // Index and plot files hold one name per line.
    if (ReplaceControlCharacters(name) != name) {
        wxMessageBox("Invalid Name!", "Message", wxOK | wxCENTRE, parent);
        return;
    }
    workspace.Rename(kind, index, name);
}

void DuplicateItem(ProjectWorkspace& workspace)
{
    const Project& project = workspace.GetProject();
    workspace.Duplicate(project.menuKind, project.menuIndex);
}

bool DeleteItem(wxWindow* parent, ProjectWorkspace& workspace)
{
    const Project& project = workspace.GetProject();
    const ItemKind kind = project.menuKind;
    const int index = project.menuIndex;
    if (index < 0 || index >= project.CountOf(kind))
        return false;
    const wxString question = "Are you sure to remove " + project.NameOf(kind, index) + " from project?";
    if (wxMessageBox(question, "Tovrel++", wxYES_NO | wxCENTRE, parent) != wxYES)
        return false;
    const int user = project.FirstPlotUsing(kind, index);
    if (user >= 0) {
        wxMessageBox("This data is still used in " + project.plots[user].GetName() +
                         ". Unloading data is not allowed.",
                     "Tovrel++", wxOK | wxCENTRE, parent);
        return false;
    }
    return workspace.Remove(kind, index);
}
