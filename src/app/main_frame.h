// The single main window: project tree on the left, one of four pages on the
// right, the menu bar and the status bar. It is a switchboard: each page
// handles its own buttons, each menu command calls a subsystem's command
// function, and the workspace keeps the tree and choices in step with the
// project.
#pragma once

#include <memory>
#include <vector>

#include <wx/frame.h>

#include "app/app_dialogs.h"
#include "project/project_workspace.h"

class CurveFamilies;
class DatasetPanel;
class PlotPanel;
class TemplatePanel;
class wxCloseEvent;
class wxFileHistory;
class wxMenu;
class wxMenuItem;
class wxMouseEvent;
class wxPanel;
class wxTreeCtrl;
class wxTreeEvent;

class MainFrame : public wxFrame {
public:
    explicit MainFrame(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~MainFrame() override;

    // Shows exactly one page: the page of that kind of item, the welcome
    // page for None.
    void ShowPage(ItemKind kind);
    // Empties the project and every page.
    void ResetProject();
    // Imports LAS files named on the command line or dropped on the window,
    // as "Import Las File" does with several chosen files.
    void ImportLasFiles(const std::vector<wxString>& paths);
    // Opens the project archive named on the command line or dropped on the
    // window into the empty project, without a question.
    void OpenProjectFile(const wxString& path);
    // Puts `path` at the top of File's recent projects, after it was opened
    // or saved, and keeps the list in the user's configuration.
    void NoteRecentProject(const wxString& path);
    // The recent projects, newest first.
    std::vector<wxString> RecentProjects() const;
    // The program's curve families, loaded at start, for the pages that bind
    // plots or offer curve names; they must outlive the window.
    void SetCurveFamilies(const CurveFamilies& families);

    ProjectWorkspace& GetWorkspace() { return *workspace_; }
    Project& GetProject() { return workspace_->GetProject(); }

    // Menu command identifiers, allocated at start-up (tests send them).
    struct MenuIds {
        int newProject, openProject, saveProject, saveAsProject, quit;
        int importLas, exportLas;
        int newTemplate, importTemplate, exportTemplate;
        int newLogPlot, exportLogPlot, zoomIn, zoomOut, refreshPlot, readout;
        int printLogPlot, printPreview;
        int howTo, about;
        int itemRename, itemDuplicate, itemDelete;
    };
    const MenuIds& Ids() const { return ids_; }
    // The menu command of recent project `n` (0 the newest).
    static int RecentProjectId(int n);

private:
    void BuildLayout();
    void BuildMenus();
    void ConnectEvents();
    void OnClose(wxCloseEvent& event);
    void OnRecentProject(int n);
    void ToggleReadout();
    void SaveRecentProjects();
    void ShowRecentProjects();

    // frame_project.cpp: the project tree and the item menu.
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnTreeItemRightClick(wxTreeEvent& event);
    void OnTreeRightDown(wxMouseEvent& event);
    void OnTreeSelectionChanging(wxTreeEvent& event);
    void OnItemDelete();
    // Shows item `index` of `kind` on its page and makes it the current one.
    void ShowItem(ItemKind kind, int index);

    std::unique_ptr<AppDialogs> dialogs_;
    std::unique_ptr<ProjectWorkspace> workspace_;
    std::unique_ptr<wxFileHistory> recentProjects_;
    MenuIds ids_{};
    // Set while the tree handles a right mouse press, which must not move
    // its selection.
    bool treeRightDown_ = false;

    wxTreeCtrl* projectTree_ = nullptr;
    wxPanel* container_ = nullptr;
    PlotPanel* plotPage_ = nullptr;
    DatasetPanel* datasetPage_ = nullptr;
    TemplatePanel* templatePage_ = nullptr;
    wxPanel* welcomePage_ = nullptr;
    wxMenu* itemMenu_ = nullptr;
    wxMenuItem* recentSeparator_ = nullptr;
};
