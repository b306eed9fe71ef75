#include "app/main_frame.h"

#include <wx/dnd.h>
#include <wx/filefn.h>
#include <wx/iconbndl.h>
#include <wx/log.h>
#include <wx/menu.h>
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

} // namespace

MainFrame::MainFrame(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel ++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           "id");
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
    workspace_->SetSavedListener([](const wxString&) {});
    workspace_->Reset();
    ShowPage(ItemKind::None);
    SetDropTarget(new LasDropTarget(this));
}

void MainFrame::ImportLasFiles(const std::vector<wxString>& paths)
{
    ::ImportLasFiles(this, *workspace_, paths);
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
                             "ID_PANEL1");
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
                               wxTAB_TRAVERSAL, "ID_PANEL6");
    auto* welcomeBox = new wxBoxSizer(wxHORIZONTAL);
    auto* welcome = new wxStaticText(welcomePage_, wxID_ANY, "Welcome to Tovrel++ 2011.1",
                                     wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL,
                                     "ID_STATICTEXT1");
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
                   id(), id(), id(), id(), id(), id(), id(), id(), id()};
    auto* menuBar = new wxMenuBar;

    auto* file = new wxMenu;
    file->Append(ids_.newProject, "New Project", "");
    file->Append(ids_.openProject, "Open Project", "");
    file->Append(ids_.saveProject, "Save Project", "");
    file->Append(ids_.saveAsProject, "Save As Project", "");
    file->AppendSeparator();
    file->Append(ids_.quit, "Quit\tAlt-F4", "Quit the application");
    menuBar->Append(file, "&File");

    auto* asci = new wxMenu;
    asci->Append(ids_.importLas, "Import Las File", "");
    asci->Append(ids_.exportLas, "Export Las file", "");
    menuBar->Append(asci, "ASCI File");

    auto* templates = new wxMenu;
    templates->Append(ids_.newTemplate, "New Template", "");
    templates->Append(ids_.importTemplate, "Import Template", "");
    templates->Append(ids_.exportTemplate, "Export Template", "");
    menuBar->Append(templates, "Template");

    auto* plots = new wxMenu;
    plots->Append(ids_.newLogPlot, "New Log Plot", "");
    plots->Append(ids_.exportLogPlot, "Export Log plot", "");
    plots->AppendSeparator();
    plots->Append(ids_.zoomIn, "Zoom +", "");
    plots->Append(ids_.zoomOut, "Zoom -", "");
    menuBar->Append(plots, "Log Plot");

    auto* help = new wxMenu;
    help->Append(ids_.howTo, "How to...", "");
    help->Append(ids_.about, "About\tF1", "Show info about this application");
    menuBar->Append(help, "Help");
    SetMenuBar(menuBar);

    auto* statusBar = new wxStatusBar(this, wxID_ANY, 0, "ID_STATUSBAR1");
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
        {ids_.openProject, [this, &workspace] { OpenProject(this, workspace, [this] { ResetProject(); }); }},
        {ids_.saveProject, [this, &workspace] { SaveProject(this, workspace); }},
        {ids_.saveAsProject, [this, &workspace] { SaveProjectAs(this, workspace); }},
        {ids_.quit, [this] { Close(); }},
        {ids_.importLas, [this, &workspace] { ImportLas(this, workspace); }},
        {ids_.exportLas, [this, &workspace, &dialogs] { ExportLas(this, workspace.GetProject(), *dialogs.lasList); }},
        {ids_.newTemplate, [this, &workspace] { NewTemplate(this, workspace); }},
        {ids_.importTemplate, [this, &workspace] { ImportTemplate(this, workspace); }},
        {ids_.exportTemplate, [this, &workspace, &dialogs] { ExportTemplate(this, workspace.GetProject(), *dialogs.templateList); }},
        {ids_.newLogPlot, [&workspace] { NewLogPlot(workspace); }},
        {ids_.exportLogPlot, [this] { ExportLogPlot(this, *plotPage_->View()); }},
        {ids_.zoomIn, [this] { ZoomPlot(*plotPage_->View(), +1); }},
        {ids_.zoomOut, [this] { ZoomPlot(*plotPage_->View(), -1); }},
        {ids_.howTo, [&dialogs] { ShowHelp(*dialogs.help, ProgramFile("Doc/Help.htm")); }},
        {ids_.about, [&dialogs] { dialogs.about->ShowModal(); }},
        {ids_.itemRename, [this, &workspace, &dialogs] { RenameItem(this, workspace, *dialogs.rename); }},
        {ids_.itemDuplicate, [&workspace] { DuplicateItem(workspace); }},
        {ids_.itemDelete, [this] { OnItemDelete(); }},
    };
    for (const auto& [id, command] : commands)
        Bind(wxEVT_MENU, [command](wxCommandEvent&) { command(); }, id);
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
