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
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include "app/about_dialog.h"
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
        frame_->ImportLasFiles(std::vector<wxString>(names.begin(), names.end()));
        return true;
    }

private:
    MainFrame* frame_;
};

// File lists this many projects last opened or saved, kept in this group of
// the user's configuration.
constexpr int kRecentProjectCount = 9;
const char* const kRecentProjectsGroup = "/RecentProjects";

} // namespace

MainFrame::MainFrame(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel ++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           "mainFrame");
    SetClientSize(wxSize(500, 500));
    dialogs_ = std::make_unique<AppDialogs>(this);
    BuildLayout();
    BuildMenus();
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
    itemMenu_ = new wxMenu;
    itemMenu_->Append(ids_.itemRename, "Rename");
    itemMenu_->Append(ids_.itemDuplicate, "Duplicate");
    itemMenu_->AppendSeparator();
    itemMenu_->Append(ids_.itemDelete, "Delete");

    // The title names the project and shows "*" while it has unsaved changes.
    workspace_->SetStateListener([this] { SetTitle(ProjectTitle(GetProject())); });
    // Hook for the recent-projects list: every archive opened or saved whole.
    workspace_->Reset();
    ShowPage(ItemKind::None);
    SetDropTarget(new LasDropTarget(this));
}

void MainFrame::ImportLasFiles(const std::vector<wxString>& paths)
{
    ::ImportLasFiles(this, *workspace_, paths);
}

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

MainFrame::~MainFrame()
{
    delete itemMenu_;
}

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
    plotPage_ = new PlotPanel(container_);
    workspace_ = std::make_unique<ProjectWorkspace>(projectTree_, plotPage_->DatasetChoice(),
                                                    plotPage_->TemplateChoice());
    plotPage_->SetWorkspace(*workspace_);
    datasetPage_ = new DatasetPanel(container_, *workspace_, dialogs_->ForDatasetPage());
    templatePage_ = new TemplatePanel(container_, *workspace_);
    for (wxPanel* page : {static_cast<wxPanel*>(plotPage_), static_cast<wxPanel*>(datasetPage_),
                          static_cast<wxPanel*>(templatePage_)})
        pages->Add(page, 1, wxEXPAND, 0);

    welcomePage_ = new wxPanel(container_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxTAB_TRAVERSAL, "welcomePage");
    auto* welcomeBox = new wxBoxSizer(wxHORIZONTAL);
    auto* welcome = new wxStaticText(welcomePage_, wxID_ANY, "Welcome to Tovrel++ 2011.1",
                                     wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL,
                                     "welcomeText");
    welcome->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT));
    welcome->SetFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                            false, "Californian FB"));
    welcomeBox->Add(welcome, 1, wxALL | wxALIGN_TOP, 5);
    welcomePage_->SetSizer(welcomeBox);
    welcomeBox->Fit(welcomePage_);
    welcomeBox->SetSizeHints(welcomePage_);
    pages->Add(welcomePage_, 1, wxALL | wxEXPAND, 5);

    container_->SetSizer(pages);
    pages->Fit(container_);
    pages->SetSizeHints(container_);
    frameBox->Add(container_, 1, wxALL | wxEXPAND, 5);
    SetSizer(frameBox);
}

void MainFrame::BuildMenus()
{
    auto id = [] { return wxWindow::NewControlId(); };
    ids_ = MenuIds{id(), id(), id(), id(), id(), id(), id(), id(), id(), id(),
                   id(), id(), id(), id(), id(), id(), id(), id(), id(), id(), id(), id(), id()};
    auto* menuBar = new wxMenuBar;

    auto* file = new wxMenu;
    file->Append(ids_.newProject, "New Project\tCtrl+N", "");
    file->Append(ids_.openProject, "Open Project\tCtrl+O", "");
    file->Append(ids_.saveProject, "Save Project\tCtrl+S", "");
    file->Append(ids_.saveAsProject, "Save As Project\tCtrl+Shift+S", "");
    file->AppendSeparator();
    // The recent projects go here, between two separators (ShowRecentProjects).
    file->Append(ids_.quit, "Quit\tCtrl+Q", "Quit the application");
    menuBar->Append(file, "&File");

    auto* asci = new wxMenu;
    asci->Append(ids_.importLas, "Import Las File\tCtrl+I", "");
    asci->Append(ids_.exportLas, "Export Las file", "");
    menuBar->Append(asci, "&ASCI File");

    auto* templates = new wxMenu;
    templates->Append(ids_.newTemplate, "New Template", "");
    templates->Append(ids_.importTemplate, "Import Template", "");
    templates->Append(ids_.exportTemplate, "Export Template", "");
    menuBar->Append(templates, "&Template");

    auto* plots = new wxMenu;
    plots->Append(ids_.newLogPlot, "New Log Plot", "");
    plots->Append(ids_.exportLogPlot, "Export Log plot", "");
    plots->Append(ids_.printLogPlot, "Print...", "Print the log plot at a depth scale");
    plots->Append(ids_.printPreview, "Print Preview", "Show the printed pages of the log plot");
    plots->AppendSeparator();
    plots->Append(ids_.zoomIn, "Zoom +\tCtrl++", "");
    plots->Append(ids_.zoomOut, "Zoom -\tCtrl+-", "");
    plots->Append(ids_.refreshPlot, "Refresh\tF5", "");
    plots->AppendSeparator();
    plots->AppendCheckItem(ids_.readout, "Readout", "Show or hide the values read at the depth cursor");
    plots->Check(ids_.readout, plotPage_->ReadoutShown());
    menuBar->Append(plots, "&Log Plot");

    auto* help = new wxMenu;
    help->Append(ids_.howTo, "How to...\tF1", "");
    help->Append(ids_.about, "About", "Show info about this application");
    menuBar->Append(help, "&Help");
    SetMenuBar(menuBar);

    // The zoom keys once more (under GTK the menu's "Ctrl+-" alone never
    // reached Zoom -), and the other keys people press for these commands:
    // Alt-F4 without a window manager, Ctrl+= (plus without Shift), the keypad.
    wxAcceleratorEntry otherKeys[] = {
        {wxACCEL_ALT, WXK_F4, ids_.quit},
        {wxACCEL_CTRL, '+', ids_.zoomIn},
        {wxACCEL_CTRL | wxACCEL_SHIFT, '+', ids_.zoomIn},
        {wxACCEL_CTRL, '-', ids_.zoomOut},
        {wxACCEL_CTRL, '=', ids_.zoomIn},
        {wxACCEL_CTRL, WXK_NUMPAD_ADD, ids_.zoomIn},
        {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, ids_.zoomOut},
    };
    SetAcceleratorTable(wxAcceleratorTable(std::size(otherKeys), otherKeys));

    recentProjects_ = std::make_unique<wxFileHistory>(kRecentProjectCount, RecentProjectId(0));
    wxConfigBase* config = wxConfigBase::Get();
    if (config != nullptr) {
        wxConfigPathChanger group(config, wxString(kRecentProjectsGroup) + "/");
        recentProjects_->Load(*config);
    }
    ShowRecentProjects();

    auto* statusBar = new StatusBar(this, "statusBar");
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

    ProjectWorkspace& workspace = *workspace_;
    const AppDialogs& dialogs = *dialogs_;
    const std::pair<int, std::function<void()>> commands[] = {
        // Every way of closing (Quit, Alt-F4, the close box) ends in the close event.
        {ids_.newProject, [this] { NewProject(this, *workspace_, [this] { ResetProject(); }); }},
        {ids_.openProject, [this, &workspace] { NoteRecentProject(OpenProject(this, workspace, [this] { ResetProject(); })); }},
        {ids_.saveProject, [this, &workspace] { NoteRecentProject(SaveProject(this, workspace)); }},
        {ids_.saveAsProject, [this, &workspace] { NoteRecentProject(SaveProjectAs(this, workspace)); }},
        {ids_.quit, [this] { Close(); }},
        {ids_.importLas, [this, &workspace] { ImportLas(this, workspace); }},
        {ids_.exportLas, [this, &workspace, &dialogs] { ExportLas(this, workspace.GetProject(), *dialogs.lasList); }},
        {ids_.newTemplate, [this, &workspace] { NewTemplate(this, workspace); }},
        {ids_.importTemplate, [this, &workspace] { ImportTemplate(this, workspace); }},
        {ids_.exportTemplate, [this, &workspace, &dialogs] { ExportTemplate(this, workspace.GetProject(), *dialogs.templateList); }},
        {ids_.newLogPlot, [&workspace] { NewLogPlot(workspace); }},
        {ids_.exportLogPlot, [this] { ExportLogPlot(this, *plotPage_->View()); }},
        {ids_.printLogPlot, [this] { PrintLogPlot(this, *plotPage_->View()); }},
        {ids_.printPreview, [this] { PreviewLogPlot(this, *plotPage_->View()); }},
        {ids_.zoomIn, [this] { ZoomPlot(*plotPage_->View(), +1); }},
        {ids_.zoomOut, [this] { ZoomPlot(*plotPage_->View(), -1); }},
        {ids_.refreshPlot, [this] { plotPage_->RefreshPlot(); }},
        {ids_.readout, [this] { ToggleReadout(); }},
        {ids_.howTo, [&dialogs] { ShowHelp(*dialogs.help, ProgramFile("Doc/Help.htm")); }},
        {ids_.about, [&dialogs] { dialogs.about->ShowModal(); }},
        {ids_.itemRename, [this, &workspace, &dialogs] { RenameItem(this, workspace, *dialogs.rename); }},
        {ids_.itemDuplicate, [&workspace] { DuplicateItem(workspace); }},
        {ids_.itemDelete, [this] { OnItemDelete(); }},
    };
    for (const auto& [id, command] : commands)
        Bind(wxEVT_MENU, [command](wxCommandEvent&) { command(); }, id);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnRecentProject(event.GetId() - RecentProjectId(0)); },
         RecentProjectId(0), RecentProjectId(kRecentProjectCount - 1));
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
}

// The exit prompt; the toolkit's default handling then destroys the window.
void MainFrame::OnClose(wxCloseEvent& event)
{
    if (!ConfirmExit(this, *workspace_) && event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

// The menu item's check follows the page, whether the toolkit or a test
// sent the command.
void MainFrame::ToggleReadout()
{
    plotPage_->ShowReadout(!plotPage_->ReadoutShown());
    GetMenuBar()->Check(ids_.readout, plotPage_->ReadoutShown());
}

void MainFrame::ShowPage(ItemKind kind)
{
    plotPage_->Show(kind == ItemKind::Plot);
    datasetPage_->Show(kind == ItemKind::Dataset);
    templatePage_->Show(kind == ItemKind::Template);
    welcomePage_->Show(kind == ItemKind::None);
    container_->Layout();
    Layout();
}

void MainFrame::ResetProject()
{
    ShowPage(ItemKind::None);
    workspace_->Reset();
    plotPage_->Reset();
    datasetPage_->Clear(); // the value grid reads the project's datasets in place
}

int MainFrame::RecentProjectId(int n)
{
    return wxID_FILE1 + n;
}

std::vector<wxString> MainFrame::RecentProjects() const
{
    std::vector<wxString> paths;
    for (std::size_t n = 0; n < recentProjects_->GetCount(); ++n)
        paths.push_back(recentProjects_->GetHistoryFile(n));
    return paths;
}

void MainFrame::NoteRecentProject(const wxString& path)
{
    if (path.empty())
        return;
    wxFileName absolute(path);
    absolute.MakeAbsolute();
    recentProjects_->AddFileToHistory(absolute.GetFullPath());
    SaveRecentProjects();
}

// A project that is gone is taken off the list, with a message, instead of
// failing to open.
void MainFrame::OnRecentProject(int n)
{
    if (n < 0 || n >= static_cast<int>(recentProjects_->GetCount()))
        return;
    const wxString path = recentProjects_->GetHistoryFile(n);
    if (!wxFileExists(path)) {
        recentProjects_->RemoveFileFromHistory(n);
        SaveRecentProjects();
        ShowReport(this, Severity::error, "Cannot find " + path + "\nIt is removed from the recent projects.");
        return;
    }
    NoteRecentProject(OpenProject(this, *workspace_, [this] { ResetProject(); }, path));
}

void MainFrame::SaveRecentProjects()
{
    if (wxConfigBase* config = wxConfigBase::Get()) {
        config->DeleteGroup(kRecentProjectsGroup);
        wxConfigPathChanger group(config, wxString(kRecentProjectsGroup) + "/");
        recentProjects_->Save(*config);
        config->Flush();
    }
    ShowRecentProjects();
}

// File shows the list as "&1 PATH" ... above Quit, with a separator of its
// own, none when the list is empty.
void MainFrame::ShowRecentProjects()
{
    wxMenu* file = GetMenuBar()->GetMenu(0);
    for (int n = 0; n < kRecentProjectCount; ++n)
        if (file->FindItem(RecentProjectId(n)) != nullptr)
            file->Destroy(RecentProjectId(n));
    if (recentSeparator_ != nullptr) {
        file->Destroy(recentSeparator_);
        recentSeparator_ = nullptr;
    }
    const std::size_t count = recentProjects_->GetCount();
    if (count == 0)
        return;
    std::size_t at = 0;
    file->FindChildItem(ids_.quit, &at);
    for (std::size_t n = 0; n < count; ++n) {
        wxString path = recentProjects_->GetHistoryFile(n);
        path.Replace("&", "&&");
        file->Insert(at + n, RecentProjectId(static_cast<int>(n)), wxString::Format("&%d %s", static_cast<int>(n + 1), path),
                     "Open " + recentProjects_->GetHistoryFile(n));
    }
    recentSeparator_ = file->InsertSeparator(at + count);
}
