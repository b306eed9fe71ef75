// The single main window: project tree on the left, one of four pages on the
// right, the menu bar and the status bar. It is a switchboard: it owns the
// project, builds its menus, keys and item menu from the registered commands
// and runs them; the tree, the plot page's choices and the title follow the
// project by listening to it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <wx/frame.h>

#include "app/project_tree.h"
#include "project/project.h"
#include "ui/app_dialogs.h"
#include "ui/command.h"
#include "ui/workspace.h"

class CurveFamilies;
class DatasetPanel;
class PlotPanel;
class RecentProjectList;
class TemplatePanel;
class wxCloseEvent;
class wxMenu;
class wxMenuItem;
class wxMouseEvent;
class wxPanel;
class wxTreeCtrl;
class wxTreeEvent;
class wxUpdateUIEvent;

class MainFrame : public wxFrame, private ProjectListener {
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

    Workspace& GetWorkspace() { return *workspace_; }
    Project& GetProject() { return project_; }
    ProjectTree& GetTree() { return *tree_; }

    // The registered commands and what they work on.
    const CommandRegistry& Commands() const { return commands_; }
    const CommandContext& Context() const { return context_; }
    // The window id of a command's menu item or button (tests send it).
    int CommandId(std::string_view name) const { return commands_.IdOf(name); }
    // Runs a command by name when it can run now; answers whether it ran.
    bool RunCommand(std::string_view name) { return commands_.Run(name, context_); }
    // The menu command of recent project `n` (0 the newest).
    static int RecentProjectId(int n);

private:
    void RegisterCommands();
    void BuildLayout();
    void BuildMenus();
    void ConnectEvents();
    // Greys and checks a command's menu item or button as it can run now.
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // ProjectListener: the title names the project and shows "*" while it
    // has unsaved changes.
    void StateChanged() override;
    // ProjectListener: an item a page shows leaves it (an undone import).
    void ItemRemoved(ItemKind kind, int index, ItemId id) override;
    void OnClose(wxCloseEvent& event);
    void OnRecentProject(int n);

    // frame_project.cpp: the project tree and the item menu.
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnTreeItemRightClick(wxTreeEvent& event);
    void OnTreeRightDown(wxMouseEvent& event);
    void OnTreeSelectionChanging(wxTreeEvent& event);
    void OnItemDelete();
    // Shows item `index` of `kind` on its page and makes it the current one.
    void ShowItem(ItemKind kind, int index);

    Project project_;
    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<ProjectTree> tree_;
    std::unique_ptr<AppDialogs> dialogs_;
    CommandRegistry commands_;
    CommandContext context_;
    std::unique_ptr<RecentProjectList> recentProjects_;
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
};
