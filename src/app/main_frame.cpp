#include "app/main_frame.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/iconbndl.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "app/about_dialog.h"
#include "ui/help_dialog.h"
#include "calc/calculator_dialog.h"
#include "las/column_dialogs.h"
#include "las/las_list_dialog.h"
#include "las/partial_log_dialog.h"
#include "plot/plot_view.h"
#include "project/rename_dialog.h"
#include "template/template_editor.h"

namespace {

int NewId()
{
    return wxWindow::NewControlId();
}

wxButton* MakeButton(wxWindow* parent, const wxString& label, const char* name)
{
    return new wxButton(parent, NewId(), label, wxDefaultPosition, wxDefaultSize, 0,
                        wxDefaultValidator, name);
}

} // namespace

OrvaneFrame::OrvaneFrame(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, "Tovrel ++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           "id");
    SetClientSize(wxSize(500, 500));
    BuildLayout();
    BuildMenus();
    GetSizer()->SetSizeHints(this);
    ConnectEvents();
    SetClientSize(wxSize(500, 500));

    {
        wxLogNull quiet; // a missing icon file leaves the toolkit's default icon
        if (wxFileExists("./Images/logo.ico")) {
            wxIconBundle icons("./Images/logo.ico", wxBITMAP_TYPE_ICO);
            if (icons.IsOk())
                SetIcons(icons);
        }
    }
    LoadButtonPicture(saveTemplateButton_, "./Images/7.ico");
    LoadButtonPicture(saveTemplateAsButton_, "./Images/8.ico");

    itemMenu_ = new wxMenu;
    itemMenu_->Append(ids_.itemRename, "Rename");
    itemMenu_->Append(ids_.itemDuplicate, "Duplicate");
    itemMenu_->AppendSeparator();
    itemMenu_->Append(ids_.itemDelete, "Delete");

    ResetTree();
    project_.projectFile.clear();
    project_.currentPlot = -1;
    project_.currentDataset = -1;
    project_.currentTemplate = -1;
    project_.menuIndex = -1;
    ShowPage(ItemKind::None);

    partialLogDialog_ = new dlgPartialLog(this);
    lasList_ = new dlgLasList(this);
    templateList_ = new dlgTemplateList(this);
    columnRenameDialog_ = new dlgLasColumnRename(this);
    calculator_ = new dlgCalculator(this);
    calculator_->LoadHistory(kFormulaHistoryPath);
    columnDeleteDialog_ = new dlgLasColumnDelete(this);
    renameDialog_ = new dlgRenameTree(this);
    aboutDialog_ = new dlgAboutMe(this);
    helpDialog_ = new dlgHelp(this);
}

OrvaneFrame::~OrvaneFrame()
{
    delete itemMenu_;
}

void OrvaneFrame::BuildLayout()
{
    auto* frameBox = new wxBoxSizer(wxHORIZONTAL);
    projectTree_ = new wxTreeCtrl(this, NewId(), wxDefaultPosition, wxSize(200, -1),
                                  wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxBORDER_NONE |
                                      wxTR_SINGLE,
                                  wxDefaultValidator, "ID_TREECTRL1");
    projectTree_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
    projectTree_->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    frameBox->Add(projectTree_, 0, wxEXPAND, 0);

    container_ = new wxPanel(this, NewId(), wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                             "ID_PANEL1");
    auto* pages = new wxBoxSizer(wxVERTICAL);

    // Plot page: dataset and template choices above the plot view.
    plotPage_ = new wxPanel(container_, NewId(), wxDefaultPosition, wxDefaultSize,
                            wxTAB_TRAVERSAL, "ID_PANEL4");
    auto* plotBox = new wxBoxSizer(wxVERTICAL);
    auto* choiceRow = new wxFlexGridSizer(0, 7, 0, 0);
    choiceRow->Add(new wxStaticText(plotPage_, NewId(), "Las File", wxDefaultPosition,
                                    wxDefaultSize, 0, "ID_STATICTEXT2"),
                   1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    datasetChoice_ = new wxChoice(plotPage_, NewId(), wxDefaultPosition, wxSize(200, -1), 0,
                                  nullptr, 0, wxDefaultValidator, "ID_CHOICE1");
    choiceRow->Add(datasetChoice_, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    choiceRow->Add(new wxStaticText(plotPage_, NewId(), "Template", wxDefaultPosition,
                                    wxDefaultSize, 0, "ID_STATICTEXT3"),
                   1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    templateChoice_ = new wxChoice(plotPage_, NewId(), wxDefaultPosition, wxSize(200, -1), 0,
                                   nullptr, 0, wxDefaultValidator, "ID_CHOICE2");
    choiceRow->Add(templateChoice_, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    refreshButton_ = MakeButton(plotPage_, "Refresh", "ID_BUTTON7");
    choiceRow->Add(refreshButton_, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    plotBox->Add(choiceRow, 0, wxEXPAND, 0);
    auto* viewBox = new wxBoxSizer(wxHORIZONTAL);
    plotView_ = new myTovrel(plotPage_);
    viewBox->Add(plotView_, 1, wxEXPAND, 0);
    plotBox->Add(viewBox, 1, wxEXPAND, 0);
    plotPage_->SetSizer(plotBox);
    plotBox->Fit(plotPage_);
    plotBox->SetSizeHints(plotPage_);
    pages->Add(plotPage_, 1, wxEXPAND, 0);

    // Dataset page: column tree and its commands beside the value grid.
    datasetPage_ = new wxPanel(container_, NewId(), wxDefaultPosition, wxDefaultSize,
                               wxTAB_TRAVERSAL, "ID_PANEL5");
    auto* datasetBox = new wxBoxSizer(wxHORIZONTAL);
    auto* columnBox = new wxBoxSizer(wxVERTICAL);
    columnTree_ = new wxTreeCtrl(datasetPage_, NewId(), wxDefaultPosition, wxSize(200, 0),
                                 wxTR_DEFAULT_STYLE | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT,
                                 wxDefaultValidator, "ID_TREECTRL2");
    columnBox->Add(columnTree_, 1, wxALL | wxEXPAND, 5);
    editColumnButton_ = MakeButton(datasetPage_, "Edit Column Name", "ID_BUTTON1");
    deleteColumnButton_ = MakeButton(datasetPage_, "Delete Column", "ID_BUTTON3");
    calculatorButton_ = MakeButton(datasetPage_, "Advance Log Calculator", "ID_BUTTON8");
    partialLogButton_ = MakeButton(datasetPage_, "Create Partial Log", "ID_BUTTON4");
    for (wxButton* button :
         {editColumnButton_, deleteColumnButton_, calculatorButton_, partialLogButton_})
        columnBox->Add(button, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 5);
    datasetBox->Add(columnBox, 0, wxEXPAND, 0);
    valueGrid_ = new wxGrid(datasetPage_, NewId(), wxDefaultPosition, wxSize(100, 150),
                            wxWANTS_CHARS, "ID_GRID1");
    valueGrid_->CreateGrid(10, 5, wxGrid::wxGridSelectCells);
    valueGrid_->EnableEditing(true);
    valueGrid_->EnableGridLines(true);
    valueGrid_->SetDefaultCellFont(valueGrid_->GetFont());
    valueGrid_->SetDefaultCellTextColour(valueGrid_->GetForegroundColour());
    datasetBox->Add(valueGrid_, 1, wxTOP | wxBOTTOM | wxRIGHT | wxEXPAND, 5);
    datasetPage_->SetSizer(datasetBox);
    datasetBox->Fit(datasetPage_);
    datasetBox->SetSizeHints(datasetPage_);
    pages->Add(datasetPage_, 1, wxEXPAND, 0);

    // Template page: the editor beside its Save and Save As buttons.
    templatePage_ = new wxPanel(container_, NewId(), wxDefaultPosition, wxSize(50, 50),
                                wxTAB_TRAVERSAL, "ID_PANEL3");
    auto* templateBox = new wxBoxSizer(wxHORIZONTAL);
    templateEditor_ = new editorTemplate(templatePage_);
    templateBox->Add(templateEditor_, 1, wxTOP | wxBOTTOM | wxLEFT | wxEXPAND, 5);
    auto* saveBox = new wxBoxSizer(wxVERTICAL);
    saveTemplateButton_ = MakeButton(templatePage_, "Save", "ID_BUTTON5");
    saveTemplateAsButton_ = MakeButton(templatePage_, "Save As", "ID_BUTTON6");
    saveBox->Add(saveTemplateButton_, 1, wxBOTTOM, 5);
    saveBox->Add(saveTemplateAsButton_, 1, wxBOTTOM, 5);
    templateBox->Add(saveBox, 0, wxALL, 5);
    templatePage_->SetSizer(templateBox);
    templateBox->SetSizeHints(templatePage_);
    pages->Add(templatePage_, 1, wxEXPAND, 0);

    // Welcome page.
    welcomePage_ = new wxPanel(container_, NewId(), wxDefaultPosition, wxDefaultSize,
                               wxTAB_TRAVERSAL, "ID_PANEL6");
    auto* welcomeBox = new wxBoxSizer(wxHORIZONTAL);
    welcomeText_ = new wxStaticText(welcomePage_, NewId(), "Welcome to Tovrel++ 2011.1",
                                    wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL,
                                    "ID_STATICTEXT1");
    welcomeText_->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT));
    welcomeText_->SetFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                 wxFONTWEIGHT_NORMAL, false, "Californian FB"));
    welcomeBox->Add(welcomeText_, 1, wxALL | wxALIGN_TOP, 5);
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

void OrvaneFrame::BuildMenus()
{
    ids_ = MenuIds{NewId(), NewId(), NewId(), NewId(), NewId(), NewId(), NewId(),
                   NewId(), NewId(), NewId(), NewId(), NewId(), NewId(), NewId(),
                   NewId(), NewId(), NewId(), NewId(), NewId()};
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

    statusBar_ = new wxStatusBar(this, NewId(), 0, "ID_STATUSBAR1");
    const int widths[] = {-1};
    const int styles[] = {wxSB_NORMAL};
    statusBar_->SetFieldsCount(1, widths);
    statusBar_->SetStatusStyles(1, styles);
    SetStatusBar(statusBar_);
}

void OrvaneFrame::ConnectEvents()
{
    projectTree_->Bind(wxEVT_TREE_ITEM_ACTIVATED, &OrvaneFrame::OnTreeItemActivated, this);
    projectTree_->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &OrvaneFrame::OnTreeItemRightClick, this);
    projectTree_->Bind(wxEVT_RIGHT_DOWN, &OrvaneFrame::OnTreeRightDown, this);
    projectTree_->Bind(wxEVT_TREE_SEL_CHANGING, &OrvaneFrame::OnTreeSelectionChanging, this);
    editColumnButton_->Bind(wxEVT_BUTTON, &OrvaneFrame::OnEditColumnName, this);
    deleteColumnButton_->Bind(wxEVT_BUTTON, &OrvaneFrame::OnDeleteColumn, this);
    calculatorButton_->Bind(wxEVT_BUTTON, &OrvaneFrame::OnAdvanceLogCalculator, this);
    partialLogButton_->Bind(wxEVT_BUTTON, &OrvaneFrame::OnCreatePartialLog, this);
    saveTemplateButton_->Bind(wxEVT_BUTTON, &OrvaneFrame::OnSaveTemplate, this);
    saveTemplateAsButton_->Bind(wxEVT_BUTTON, &OrvaneFrame::OnSaveTemplateAs, this);

    Bind(wxEVT_MENU, &OrvaneFrame::OnQuit, this, ids_.quit);
    Bind(wxEVT_MENU, &OrvaneFrame::OnImportLas, this, ids_.importLas);
    Bind(wxEVT_MENU, &OrvaneFrame::OnExportLas, this, ids_.exportLas);
    Bind(wxEVT_MENU, &OrvaneFrame::OnNewTemplate, this, ids_.newTemplate);
    Bind(wxEVT_MENU, &OrvaneFrame::OnImportTemplate, this, ids_.importTemplate);
    Bind(wxEVT_MENU, &OrvaneFrame::OnExportTemplate, this, ids_.exportTemplate);
    Bind(wxEVT_MENU, &OrvaneFrame::OnHowTo, this, ids_.howTo);
    Bind(wxEVT_MENU, &OrvaneFrame::OnAbout, this, ids_.about);
    Bind(wxEVT_MENU, &OrvaneFrame::OnItemRename, this, ids_.itemRename);
    Bind(wxEVT_MENU, &OrvaneFrame::OnItemDuplicate, this, ids_.itemDuplicate);
    Bind(wxEVT_MENU, &OrvaneFrame::OnItemDelete, this, ids_.itemDelete);
    Bind(wxEVT_CLOSE_WINDOW, &OrvaneFrame::OnCloseRequest, this);
}

void OrvaneFrame::LoadButtonPicture(wxButton* button, const wxString& path)
{
    wxImage image;
    if (!wxFileExists(path))
        wxLogError("Cannot find the picture %s.", path);
    if (!wxFileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_ANY))
        return; // the loader has reported it; the button stays without a picture
    button->SetBitmap(wxBitmap(image.Scale(32, 32, wxIMAGE_QUALITY_NORMAL)), wxTOP);
    button->SetBitmapMargins(0, 0);
}

void OrvaneFrame::ShowPage(ItemKind kind)
{
    plotPage_->Show(kind == ItemKind::Plot);
    datasetPage_->Show(kind == ItemKind::Dataset);
    templatePage_->Show(kind == ItemKind::Template);
    welcomePage_->Show(kind == ItemKind::None);
    container_->Layout();
    Layout();
}

void OrvaneFrame::OnQuit(wxCommandEvent&)
{
    Close();
}

void OrvaneFrame::OnCloseRequest(wxCloseEvent& event)
{
    // Every way of closing (Quit, Alt-F4, the close box) arrives here. The
    // exit prompt that may save the project belongs to the project files.
    event.Skip();
}
