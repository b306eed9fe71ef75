/*
 * Builds the main window around one project and routes every command through a single table. The
 * constructor registers the commands, lays out the project tree beside a stack of pages, makes the
 * menus from the same command names and binds one id range to one handler. A menu item or page
 * button then runs its command by id with the shared context, and the menus are refreshed at once.
 * The window also listens to the project, so a removed item is cleared from its page before
 * anything can read it again.
 */
#include "app/main_frame.h"

#include <wx/accel.h>
#include <wx/config.h>
#include <wx/dnd.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/iconbndl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include "app/about_dialog.h"
#include "app/recent_project_list.h"
#include "app/welcome_page.h"
#include "calc/calc_commands.h"
#include "common/program_files.h"
#include "las/dataset_page.h"
#include "las/las_commands.h"
#include "plot/plot_commands.h"
#include "plot/plot_page.h"
#include "plot/plot_view.h"
#include "project/project_commands.h"
#include "template/template_commands.h"
#include "template/template_page.h"
#include "ui/help_dialog.h"
#include "ui/message_box_reporter.h"
#include "ui/status_bar.h"


namespace {

// Files dropped anywhere on the main window are imported as LAS files.
class LasDropTarget : public wxFileDropTarget {
public:
    explicit LasDropTarget(MainFrame* frame) : frame_(frame) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override
    {
        // The toolkit's string array is copied into the vector that the import command takes.
        frame_->ImportLasFiles(std::vector<wxString>(names.begin(), names.end()));
        return true;
    }

private:
    // Not owned. The frame owns this target once SetDropTarget has taken it, so the pointer holds
    // for as long as files can be dropped.
    MainFrame* frame_;
};

} // namespace

MainFrame::MainFrame(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel ++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           "mainFrame");
    SetClientSize(wxSize(500, 500));
    // The order of these steps matters: the pages take the workspace and the command table in
    // BuildLayout, the menus look commands up by name, and ConnectEvents binds the id range the
    // table has by then.
    dialogs_ = std::make_unique<AppDialogs>(this);
    workspace_ = std::make_unique<Workspace>(project_);
    RegisterCommands();
    BuildLayout();
    BuildMenus();
    // Fits the window to its sizer and sets its minimum size, which can change the size set above;
    // that is why the client size is set again below.
    GetSizer()->SetSizeHints(this);
    ConnectEvents();
    SetClientSize(wxSize(500, 500));

    {
        wxLogNull quiet; // a missing icon file leaves the toolkit's default icon
        const wxString iconPath = ProgramFile("Images/logo.ico");
        if (wxFileExists(iconPath)) {
            wxIconBundle icons(iconPath, wxBITMAP_TYPE_ICO);
            if (icons.IsOk())
                SetIcons(icons);
        }
    }
    // A popup menu that is never attached to the menu bar, so this class keeps it and deletes it.
    // The empty name is a separator.
    itemMenu_ = MakeMenu(commands_, {"item/rename", "item/duplicate", "", "item/delete"});

    // Listening starts before the reset below, so a change the reset reports already reaches this
    // window.
    project_.AddListener(this);
    // Filled only now because it copies the page pointers, which BuildLayout sets. The two
    // callbacks let commands reset the project or note a recent path without knowing this class.
    context_ = CommandContext{this,       workspace_.get(), dialogs_.get(), datasetPage_, templatePage_, plotPage_,
                              [this] { ResetProject(); },
                              [this](const wxString& path) { NoteRecentProject(path); }};
    ResetProject();
    // Must follow the context: the update handler asks each command whether it can run in it.
    DoMenuUpdates();
    SetDropTarget(new LasDropTarget(this));
}

// Each subsystem registers its own commands; the main window's are these.
void MainFrame::RegisterCommands()
{
    AddProjectCommands(commands_);
    commands_.Add({"app/quit", "Quit", "Quit the application", "Ctrl+Q", {"Alt+F4"},
                   // Every way of closing (Quit, Alt-F4, the close box) ends in the close event.
                   [](CommandContext& c) { c.frame->Close(); }});
    AddLasCommands(commands_);
    AddCalcCommands(commands_);
    AddTemplateCommands(commands_);
    AddPlotCommands(commands_);
    commands_.Add({"help/how-to", "How to...", "", "F1", {},
                   [](CommandContext& c) { ShowHelp(*c.dialogs->help, ProgramFile("Doc/Help.htm")); }});
    commands_.Add({"help/about", "About", "Show info about this application", "", {},
                   [](CommandContext& c) { c.dialogs->about->ShowModal(); }});
    // Registered here because it needs this window to choose what is shown after the removal. It
    // is disabled while the item menu has no item.
    commands_.Add({"item/delete", "Delete", "", "", {}, [this](CommandContext&) { OnItemDelete(); },
                   [](const CommandContext& c) { return c.workspace->MenuKind() != ItemKind::None; }});
}

// The leading :: selects the free function; inside the class the plain name would find this member
// instead.
void MainFrame::ImportLasFiles(const std::vector<wxString>& paths)
{
    ::ImportLasFiles(this, *workspace_, paths);
}

// The path joins the recent projects only after a successful read, so a failed one leaves the list
// as it was.
void MainFrame::OpenProjectFile(const wxString& path)
{
    if (ReadProjectInto(this, *workspace_, path))
        NoteRecentProject(path);
}

void MainFrame::SetCurveFamilies(const CurveFamilies& families)
{
    plotPage_->SetCurveFamilies(families);
    datasetPage_->SetCurveFamilies(families);
    templatePage_->SetCurveFamilies(families);
}

// Without the explicit call the children would be destroyed by the base class, after project_ and
// the other members are already gone.
MainFrame::~MainFrame()
{
    // The pages listen to the project: they go before it does.
    DestroyChildren();
    project_.RemoveListener(this);
    // No menu bar or window owns the popup menu, so it is deleted by hand.
    delete itemMenu_;
}

void MainFrame::StateChanged()
{
    SetTitle(ProjectTitle(project_));
}

// Compares ids and ignores the index, since indexes shift when an item leaves the list. Removing
// an item that is not the shown one of its kind changes nothing here.
void MainFrame::ItemRemoved(ItemKind kind, int, ItemId id)
{
    if (workspace_->Selection().ShownOf(kind) != id)
        return;
    // Forgotten first, so the selection no longer names the removed item while the pages are being
    // cleared.
    workspace_->Selection().Show(kind, ItemId::None);
    if (kind == ItemKind::Dataset)
        datasetPage_->Clear(); // the value grid reads the project's datasets in place
    if (kind == ItemKind::Plot)
        plotPage_->Reset();
    // The welcome page replaces only a visible page of the same kind. If the shown dataset is
    // deleted while a plot is on screen, the dataset page is emptied but the plot stays up.
    if ((kind == ItemKind::Dataset && datasetPage_->IsShown()) || (kind == ItemKind::Plot && plotPage_->IsShown()) ||
        (kind == ItemKind::Template && templatePage_->IsShown()))
        ShowPage(ItemKind::None);
}

// The tree keeps its width of 200 (proportion 0) and the page container takes the rest (proportion
// 1). The pages share one vertical sizer, where a hidden window takes no room, so the one ShowPage
// leaves visible fills the container.
void MainFrame::BuildLayout()
{
    auto* frameBox = new wxBoxSizer(wxHORIZONTAL);
    projectTree_ = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1),
                                  wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxBORDER_NONE |
                                      wxTR_SINGLE,
                                  wxDefaultValidator, "projectTree");
    projectTree_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
    projectTree_->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    frameBox->Add(projectTree_, 0, wxEXPAND, 0);

    container_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                             "pageContainer");
    auto* pages = new wxBoxSizer(wxVERTICAL);
    tree_ = std::make_unique<ProjectTree>(projectTree_, project_);
    plotPage_ = new PlotPanel(container_);
    plotPage_->SetWorkspace(*workspace_);
    datasetPage_ = new DatasetPanel(container_, *workspace_, commands_);
    templatePage_ = new TemplatePanel(container_, *workspace_);
    for (wxPanel* page : {static_cast<wxPanel*>(plotPage_), static_cast<wxPanel*>(datasetPage_),
                          static_cast<wxPanel*>(templatePage_)})
        pages->Add(page, 1, wxEXPAND, 0);

    welcomePage_ = MakeWelcomePage(container_);
    pages->Add(welcomePage_, 1, wxALL | wxEXPAND, 5);

    container_->SetSizer(pages);
    pages->Fit(container_);
    pages->SetSizeHints(container_);
    frameBox->Add(container_, 1, wxALL | wxEXPAND, 5);
    SetSizer(frameBox);
}

namespace {

// The menu bar: each menu's title and its commands by name, "" for a
// separator.
struct MenuLayout {
    const char* title;
    std::vector<const char*> commands;
};

// File has to stay first: BuildMenus hands menu 0 to the recent project list.
const MenuLayout kMenus[] = {
    // The recent projects go between the last separator and Quit (RecentProjectList).
    {"&File", {"project/new", "project/open", "project/save", "project/save-as", "", "app/quit"}},
    {"&Edit", {"edit/undo", "edit/redo"}},
    {"&ASCI File", {"dataset/import", "dataset/export"}},
    {"&Template", {"template/new", "template/import", "template/export"}},
    {"&Log Plot",
     {"plot/new", "plot/export", "plot/print", "plot/print-preview", "", "plot/zoom-in", "plot/zoom-out",
      "plot/refresh", "", "plot/readout"}},
    {"&Help", {"help/how-to", "help/about"}},
};

} // namespace

void MainFrame::BuildMenus()
{
    auto* menuBar = new wxMenuBar;
    for (const MenuLayout& layout : kMenus)
        menuBar->Append(MakeMenu(commands_, layout.commands), layout.title);
    SetMenuBar(menuBar);
    SetAcceleratorTable(OtherKeysTable(commands_));
    // Needs the finished File menu, and finds its place there by the id of Quit.
    recentProjects_ = std::make_unique<RecentProjectList>(menuBar->GetMenu(0), CommandId("app/quit"));

    auto* statusBar = new StatusBar(this, "statusBar");
    // A negative width is a share of the free space, so the single field spans the whole bar.
    const int widths[] = {-1};
    const int styles[] = {wxSB_NORMAL};
    statusBar->SetFieldsCount(1, widths);
    statusBar->SetStatusStyles(1, styles);
    SetStatusBar(statusBar);
}

void MainFrame::ConnectEvents()
{
    projectTree_->Bind(wxEVT_TREE_ITEM_ACTIVATED, &MainFrame::OnTreeItemActivated, this);
    projectTree_->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &MainFrame::OnTreeItemRightClick, this);
    projectTree_->Bind(wxEVT_RIGHT_DOWN, &MainFrame::OnTreeRightDown, this);
    projectTree_->Bind(wxEVT_TREE_SEL_CHANGING, &MainFrame::OnTreeSelectionChanging, this);

    // Menu items, keys and the pages' command buttons all carry their
    // command's id.
    // The menus show at once what the command changed (a check item's
    // check, what can run now), whoever sent it: a click, a key or a test.
    const auto run = [this](wxCommandEvent& event) {
        // A command may change what others can do, so the menus are updated after it has run, not
        // before.
        commands_.RunById(event.GetId(), context_);
        DoMenuUpdates();
    };
    // The range is read once, here. A command registered later could fall outside it and would
    // never be run.
    Bind(wxEVT_MENU, run, commands_.FirstId(), commands_.LastId());
    Bind(wxEVT_BUTTON, run, commands_.FirstId(), commands_.LastId());
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateCommand, this, commands_.FirstId(), commands_.LastId());
    // Recent projects have their own id range, and subtracting the first id gives the list index:
    // the third entry has IdOf(2), so n is 2.
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnRecentProject(event.GetId() - RecentProjectList::IdOf(0)); },
         RecentProjectList::IdOf(0), RecentProjectList::IdOf(RecentProjectList::kCount - 1));
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
}

// Sets the state of any menu item or button that carries a command id; an id not in the table is
// left alone.
void MainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const Command* command = commands_.FindById(event.GetId());
    if (command == nullptr)
        return;
    event.Enable(command->CanRun(context_));
    // Only a check item is asked for its check state, and only a command with textNow gets a new
    // label; the others keep the one they were made with.
    if (command->IsCheckItem())
        event.Check(command->isChecked(context_));
    if (command->textNow)
        event.SetText(MenuLabel(*command, context_));
}

// The exit prompt; the toolkit's default handling then destroys the window.
void MainFrame::OnClose(wxCloseEvent& event)
{
    // Declining keeps the window open only if the event can be vetoed. A forced close goes on
    // whatever the answer.
    if (!ConfirmExit(this, *workspace_) && event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

// Each kind matches one of the four tests, so one page is shown and the other three are hidden.
// Showing a window does not lay out its parent, hence the two Layout calls.
void MainFrame::ShowPage(ItemKind kind)
{
    plotPage_->Show(kind == ItemKind::Plot);
    datasetPage_->Show(kind == ItemKind::Dataset);
    templatePage_->Show(kind == ItemKind::Template);
    welcomePage_->Show(kind == ItemKind::None);
    container_->Layout();
    Layout();
}

// Also run by the constructor, for the starting state. The selection is cleared before the
// project, so ItemRemoved would find no shown item to match during the reset; the pages are
// therefore emptied directly here.
void MainFrame::ResetProject()
{
    ShowPage(ItemKind::None);
    workspace_->ClearSelection();
    project_.Reset();
    plotPage_->Reset();
    datasetPage_->Clear(); // the value grid reads the project's datasets in place
}

// Counts from 0; the ids bound to the menu run up to kCount - 1.
int MainFrame::RecentProjectId(int n)
{
    return RecentProjectList::IdOf(n);
}

// An index into this list is the same n that OnRecentProject receives from the menu.
std::vector<wxString> MainFrame::RecentProjects() const
{
    return recentProjects_->Paths();
}

void MainFrame::NoteRecentProject(const wxString& path)
{
    recentProjects_->Note(path);
}

// A project that is gone is taken off the list, with a message, instead of
// failing to open.
void MainFrame::OnRecentProject(int n)
{
    // A local copy, so the path taken from it stays valid when the list is changed below.
    const std::vector<wxString> paths = recentProjects_->Paths();
    // The bound ids cover the full list length, but fewer projects may be noted: with three paths,
    // n = 3 is refused.
    if (n < 0 || n >= static_cast<int>(paths.size()))
        return;
    const wxString path = paths[n];
    if (!wxFileExists(path)) {
        recentProjects_->Remove(n);
        ShowReport(this, Severity::error, "Cannot find " + path + "\nIt is removed from the recent projects.");
        return;
    }
    // OpenProject gets the reset callback so that it can clear the current project itself, and the
    // path it returns is the one noted.
    NoteRecentProject(OpenProject(this, *workspace_, context_.resetProject, path));
}
