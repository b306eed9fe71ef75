// The single main window: project tree on the left, one of four pages on the
// right, the menu bar and the status bar. It is a switchboard: handlers read
// their inputs, call the subsystem that does the work and show the result.
// The handlers of each subsystem live in their own frame_*.cpp file.
#pragma once

#include <wx/frame.h>
#include <wx/treectrl.h>

#include "project/project.h"

class wxButton;
class wxChoice;
class wxGrid;
class wxMenu;
class wxMouseEvent;
class wxPanel;
class wxStaticText;
class wxStatusBar;
class wxTreeEvent;

class dlgAboutMe;
class dlgCalculator;
class dlgHelp;
class dlgLasColumnDelete;
class dlgLasColumnRename;
class dlgLasList;
class dlgPartialLog;
class dlgRenameTree;
class dlgTemplateList;
class editorTemplate;
class myTovrel;

class OrvaneFrame : public wxFrame {
public:
    explicit OrvaneFrame(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~OrvaneFrame() override;

    // Shows exactly one page: 0 welcome, 1 dataset, 2 template, 3 plot.
    void ShowPage(ItemKind kind);

    // Workspace (frame_project.cpp).
    void ResetTree();
    void ResetProject();
    void AddDataset(LasData dataset);
    void AddTemplate(PlotTemplate plotTemplate);
    void AddPlot(LogPlot plot);

    // Dataset page (frame_dataset.cpp).
    void FillValueGrid(const LasData& dataset);
    void FillColumnTree(const LasData& dataset);

    Project& GetProject() { return project_; }
    const Project& GetProject() const { return project_; }

    // Menu command identifiers, allocated at start-up (tests send them).
    struct MenuIds {
        int newProject, openProject, saveProject, saveAsProject, quit;
        int importLas, exportLas;
        int newTemplate, importTemplate, exportTemplate;
        int newLogPlot, exportLogPlot, zoomIn, zoomOut;
        int howTo, about;
        int itemRename, itemDuplicate, itemDelete;
    };
    const MenuIds& Ids() const { return ids_; }

private:
    void BuildLayout();
    void BuildMenus();
    void ConnectEvents();
    void LoadButtonPicture(wxButton* button, const wxString& path);

    // frame_project.cpp
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnTreeItemRightClick(wxTreeEvent& event);
    void OnTreeRightDown(wxMouseEvent& event);
    void OnTreeSelectionChanging(wxTreeEvent& event);
    void OnItemRename(wxCommandEvent& event);
    void OnItemDuplicate(wxCommandEvent& event);
    void OnItemDelete(wxCommandEvent& event);
    // Shows a plot on the plot page (for now: selects its dataset and template
    // in the page's choices).
    void BindPlot(const LogPlot& plot);
    // After a removal: the first remaining item of that kind becomes the
    // current one, or the welcome page shows when none is left.
    void ShowFirstItemAfterRemoval(ItemKind kind);
    // The plot page's choice that mirrors a kind's list; none for plots.
    wxChoice* ChoiceOf(ItemKind kind) const;
    // frame_dataset.cpp
    void OnEditColumnName(wxCommandEvent& event);
    void OnDeleteColumn(wxCommandEvent& event);
    void OnCreatePartialLog(wxCommandEvent& event);
    // frame_las.cpp
    void OnImportLas(wxCommandEvent& event);
    void OnExportLas(wxCommandEvent& event);
    // frame_template.cpp
    void OnNewTemplate(wxCommandEvent& event);
    void OnImportTemplate(wxCommandEvent& event);
    void OnExportTemplate(wxCommandEvent& event);
    void OnSaveTemplate(wxCommandEvent& event);
    void OnSaveTemplateAs(wxCommandEvent& event);
    // frame_calc.cpp
    void OnAdvanceLogCalculator(wxCommandEvent& event);
    void OnHowTo(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    // main_frame.cpp
    void OnQuit(wxCommandEvent& event);
    void OnCloseRequest(wxCloseEvent& event);

    Project project_;
    MenuIds ids_{};
    // Set while the tree handles a right mouse press, which must not move
    // its selection.
    bool treeRightDown_ = false;

    wxTreeCtrl* projectTree_ = nullptr;      // ID_TREECTRL1
    wxPanel* container_ = nullptr;           // ID_PANEL1
    wxPanel* plotPage_ = nullptr;            // ID_PANEL4
    wxPanel* datasetPage_ = nullptr;         // ID_PANEL5
    wxPanel* templatePage_ = nullptr;        // ID_PANEL3
    wxPanel* welcomePage_ = nullptr;         // ID_PANEL6
    wxChoice* datasetChoice_ = nullptr;      // ID_CHOICE1
    wxChoice* templateChoice_ = nullptr;     // ID_CHOICE2
    wxButton* refreshButton_ = nullptr;      // ID_BUTTON7
    myTovrel* plotView_ = nullptr;
    wxTreeCtrl* columnTree_ = nullptr;       // ID_TREECTRL2
    wxButton* editColumnButton_ = nullptr;   // ID_BUTTON1
    wxButton* deleteColumnButton_ = nullptr; // ID_BUTTON3
    wxButton* calculatorButton_ = nullptr;   // ID_BUTTON8
    wxButton* partialLogButton_ = nullptr;   // ID_BUTTON4
    wxGrid* valueGrid_ = nullptr;            // ID_GRID1
    editorTemplate* templateEditor_ = nullptr;
    wxButton* saveTemplateButton_ = nullptr;   // ID_BUTTON5
    wxButton* saveTemplateAsButton_ = nullptr; // ID_BUTTON6
    wxStaticText* welcomeText_ = nullptr;    // ID_STATICTEXT1
    wxStatusBar* statusBar_ = nullptr;       // ID_STATUSBAR1
    wxMenu* itemMenu_ = nullptr;

    dlgPartialLog* partialLogDialog_ = nullptr;
    dlgLasList* lasList_ = nullptr;
    dlgTemplateList* templateList_ = nullptr;
    dlgLasColumnRename* columnRenameDialog_ = nullptr;
    dlgCalculator* calculator_ = nullptr;
    dlgLasColumnDelete* columnDeleteDialog_ = nullptr;
    dlgRenameTree* renameDialog_ = nullptr;
    dlgAboutMe* aboutDialog_ = nullptr;
    dlgHelp* helpDialog_ = nullptr;
};

// Path of the formula history beside the program.
inline const char* const kFormulaHistoryPath = "./Data/formula.Tovrel++";
