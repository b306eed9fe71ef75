// The main window's layout: how each control sits in its sizer, its fonts,
// colours and styles, the status bar, and the dialogs it creates at start-up.
#include <typeinfo>

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "app/about_dialog.h"
#include "ui/help_dialog.h"
#include "calc/calculator_dialog.h"
#include "support/gui_test.h"
#include "las/column_dialogs.h"
#include "las/dataset_picker_dialog.h"
#include "template/template_picker_dialog.h"
#include "las/partial_log_dialog.h"
#include "project/rename_dialog.h"

namespace {

using MainLayout = FrameTest;

// The three values a sizer item keeps for its window, as a plain aggregate so that a test can
// write its expectation as {0, wxEXPAND, 0}.
struct Placement {
    // 0 keeps the window's own size along the sizer's direction; 1 or more gives it that share of
    // the spare room.
    int proportion;
    int flags; // sides, wxEXPAND and alignment
    // In pixels, and applied only on the sides named in the flags.
    int border;
};

// How `window` sits in the sizer that holds it.
Placement PlacementOf(wxWindow* window)
{
    wxSizer* sizer = window->GetContainingSizer();
    // EXPECT is used because ASSERT returns without a value and would not compile in a function
    // that returns one. The early return therefore avoids the null pointer by hand, and its -1
    // values match no placement expected in these tests.
    EXPECT_NE(sizer, nullptr) << window->GetName();
    if (sizer == nullptr)
        return {-1, -1, -1};
    wxSizerItem* item = sizer->GetItem(window);
    return {item->GetProportion(), item->GetFlag(), item->GetBorder()};
}

// Compares the flags as a whole, so an extra flag fails just as a missing one does. Tests that
// care about some flags only mask the item's flags themselves.
void ExpectPlacement(wxWindow* window, const Placement& expected)
{
    const Placement got = PlacementOf(window);
    EXPECT_EQ(got.proportion, expected.proportion) << window->GetName();
    EXPECT_EQ(got.flags, expected.flags) << window->GetName();
    EXPECT_EQ(got.border, expected.border) << window->GetName();
}

} // namespace

TEST_F(MainLayout, ProjectTreeStyleFontAndColour)
{
    wxTreeCtrl* tree = ProjectTree();
    EXPECT_TRUE(tree->HasFlag(wxTR_HAS_BUTTONS));
    EXPECT_TRUE(tree->HasFlag(wxTR_LINES_AT_ROOT));
    EXPECT_FALSE(tree->HasFlag(wxTR_HIDE_ROOT));
    EXPECT_FALSE(tree->HasFlag(wxTR_EDIT_LABELS));
    EXPECT_FALSE(tree->HasFlag(wxTR_MULTIPLE));
    EXPECT_EQ(tree->GetBorder(), wxBORDER_NONE);
    // Compared with the system colour and not a fixed one, so the check holds under any desktop
    // theme.
    EXPECT_EQ(tree->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
    const wxFont font = tree->GetFont();
    EXPECT_EQ(font.GetPointSize(), 10);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(tree->GetSize().x, 200);
    // With proportion 0 the tree keeps its 200 pixels of width, while the page container beside it
    // has proportion 1 and takes the rest.
    ExpectPlacement(tree, {0, wxEXPAND, 0});
    ExpectPlacement(FindIn<wxPanel>(frame, "pageContainer"), {1, wxALL | wxEXPAND, 5});
    EXPECT_TRUE(FindIn<wxPanel>(frame, "pageContainer")->HasFlag(wxTAB_TRAVERSAL));
}

// All four pages sit in one sizer, each with proportion 1. A sizer gives no room to hidden
// windows, so the single page shown fills the container.
TEST_F(MainLayout, PagesStackInTheContainerInOrder)
{
    wxSizer* pages = FindIn<wxPanel>(frame, "pageContainer")->GetSizer();
    ASSERT_NE(pages, nullptr);
    const char* order[] = {"plotPage", "datasetPage", "templatePage", "welcomePage"};
    // The loop below asks for items 0 to 3, so the count has to be right before it starts.
    ASSERT_EQ(pages->GetItemCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pages->GetItem(i)->GetWindow()->GetName(), order[i]);
    for (const char* name : {"plotPage", "datasetPage", "templatePage"})
        ExpectPlacement(FindIn<wxPanel>(frame, name), {1, wxEXPAND, 0});
    ExpectPlacement(FindIn<wxPanel>(frame, "welcomePage"), {1, wxALL | wxEXPAND, 5});
}

TEST_F(MainLayout, PlotPageRowIsASevenColumnGridOfCentredItems)
{
    auto* page = FindIn<wxPanel>(frame, "plotPage");
    // The index is written as std::size_t{0} because a plain 0 could also be a null wxWindow or
    // wxSizer pointer, and the call to GetItem would be ambiguous. The cast gives null if the row
    // is another kind of sizer, which the ASSERT below catches.
    auto* row = dynamic_cast<wxFlexGridSizer*>(page->GetSizer()->GetItem(std::size_t{0})->GetSizer());
    ASSERT_NE(row, nullptr);
    // The grid has seven columns but holds five items, so all of them stay on one row and two
    // columns are empty.
    EXPECT_EQ(row->GetCols(), 7);
    EXPECT_EQ(row->GetHGap(), 0);
    EXPECT_EQ(row->GetVGap(), 0);
    wxSizerItem* rowItem = page->GetSizer()->GetItem(std::size_t{0});
    EXPECT_EQ(rowItem->GetProportion(), 0);
    EXPECT_TRUE(rowItem->GetFlag() & wxEXPAND);
    EXPECT_EQ(FindIn<wxStaticText>(page, "datasetLabel")->GetLabel(), "Las File");
    EXPECT_EQ(FindIn<wxStaticText>(page, "templateLabel")->GetLabel(), "Template");
    EXPECT_EQ(FindIn<wxButton>(page, "refreshButton")->GetLabel(), "Refresh");
    const char* items[] = {"datasetLabel", "datasetChoice", "templateLabel", "templateChoice", "refreshButton"};
    ASSERT_EQ(row->GetItemCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        wxSizerItem* item = row->GetItem(i);
        EXPECT_EQ(item->GetWindow()->GetName(), items[i]);
        // Masks out everything but the sides and the two centring flags, then requires all of
        // those to be set. Other flags on the item are ignored here.
        EXPECT_EQ(item->GetFlag() & (wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL),
                  wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL) << items[i];
        EXPECT_EQ(item->GetBorder(), 5) << items[i];
    }
    for (const char* name : {"datasetChoice", "templateChoice"})
        EXPECT_EQ(FindIn<wxChoice>(page, name)->GetSize().x, 200) << name;
}

TEST_F(MainLayout, DatasetPageColumnAndGrid)
{
    auto* page = FindIn<wxPanel>(frame, "datasetPage");
    ExpectPlacement(FindIn<wxTreeCtrl>(page, "columnTree"), {1, wxALL | wxEXPAND, 5});
    const std::pair<const char*, const char*> buttons[] = {{"editColumnNameButton", "Edit Column Name"},
                                                           {"deleteColumnButton", "Delete Column"},
                                                           {"calculatorButton", "Advance Log Calculator"},
                                                           {"partialLogButton", "Create Partial Log"}};
    // The tree and the four buttons share this sizer, which makes five items. The tree comes
    // first, so button i stands at item i + 1.
    wxSizer* column = FindIn<wxTreeCtrl>(page, "columnTree")->GetContainingSizer();
    ASSERT_EQ(column->GetItemCount(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* button = FindIn<wxButton>(page, buttons[i].first);
        EXPECT_EQ(column->GetItem(i + 1)->GetWindow(), button);
        EXPECT_EQ(button->GetLabel(), buttons[i].second);
        ExpectPlacement(button, {0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 5});
    }
    // The grid and the header view are the two pages of a notebook beside the column tree.
    auto* notebook = FindIn<wxNotebook>(page, "datasetNotebook");
    // There is no wxLEFT here: the gap on that side comes from the 5 pixel border the column tree
    // has all round.
    ExpectPlacement(notebook, {1, wxTOP | wxBOTTOM | wxRIGHT | wxEXPAND, 5});
    auto* grid = FindIn<wxGrid>(page, "valueGrid");
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    // The page order matters as well as the count: the values come first and the header second.
    EXPECT_EQ(notebook->GetPage(0), grid);
    EXPECT_EQ(notebook->GetPageText(0), "Values");
    EXPECT_EQ(notebook->GetPage(1), FindIn<wxWindow>(page, "headerView"));
    EXPECT_EQ(notebook->GetPageText(1), "Header");
    EXPECT_TRUE(grid->IsEditable()) << "a typed number goes into the dataset";
    EXPECT_TRUE(grid->GridLinesEnabled());
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectCells);
}

TEST_F(MainLayout, TemplatePageButtonColumn)
{
    auto* page = FindIn<wxPanel>(frame, "templatePage");
    for (const std::pair<const char*, const char*>& button : {std::pair{"saveTemplateButton", "Save"},
                                                             std::pair{"saveTemplateAsButton", "Save As"}}) {
        auto* control = FindChildIn<wxButton>(page, button.first);
        EXPECT_EQ(control->GetLabel(), button.second);
        // Without wxEXPAND the buttons keep their own widths, which may differ. Proportion 1 for
        // both shares the column's height between them.
        ExpectPlacement(control, {1, wxBOTTOM, 5});
        ASSERT_TRUE(control->GetBitmap().IsOk()) << button.first;
        EXPECT_EQ(control->GetBitmap().GetSize(), wxSize(32, 32));
    }
    wxSizer* templateBox = page->GetSizer();
    ASSERT_EQ(templateBox->GetItemCount(), 2u);
    // The first item has proportion 1 and the button column 0, so widening the page widens the
    // first item and leaves the buttons' column as it is.
    EXPECT_EQ(templateBox->GetItem(std::size_t{0})->GetProportion(), 1);
    EXPECT_EQ(templateBox->GetItem(std::size_t{0})->GetFlag(), wxTOP | wxBOTTOM | wxLEFT | wxEXPAND);
    wxSizerItem* buttonColumn = templateBox->GetItem(1);
    EXPECT_EQ(buttonColumn->GetProportion(), 0);
    // Only the side flags are compared, so the column may carry others, such as an alignment.
    EXPECT_EQ(buttonColumn->GetFlag() & wxALL, wxALL);
    EXPECT_EQ(buttonColumn->GetBorder(), 5);
    // The column stands at the right edge of the page, 5 pixels in.
    frame->ShowPage(ItemKind::Template);
    // The buttons may differ in width, so the wider one decides where the column ends.
    const int right = std::max(FindChildIn<wxButton>(page, "saveTemplateButton")->GetRect().GetRight(),
                               FindChildIn<wxButton>(page, "saveTemplateAsButton")->GetRect().GetRight());
    // GetRight is the last pixel inside the button, hence the + 1, and 5 is the column's border.
    // On a page 600 pixels wide the wider button would end at pixel 594.
    EXPECT_EQ(right + 1 + 5, page->GetClientSize().x);
}

TEST_F(MainLayout, WelcomeTextFontAndColour)
{
    auto* text = FindIn<wxStaticText>(FindIn<wxPanel>(frame, "welcomePage"), "welcomeText");
    EXPECT_EQ(text->GetForegroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT));
    const wxFont font = text->GetFont();
    EXPECT_EQ(font.GetPointSize(), 20);
    EXPECT_EQ(font.GetFaceName(), "Californian FB");
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_TRUE(text->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    // Proportion 1 gives the text the spare room, and the exact comparison means that wxEXPAND
    // must not be among its flags.
    ExpectPlacement(text, {1, wxALL | wxALIGN_TOP, 5});
}

TEST_F(MainLayout, StatusBarHasOneFieldAndNoSizeGrip)
{
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetFieldsCount(), 1);
    EXPECT_FALSE(bar->HasFlag(wxSTB_SIZEGRIP));
    EXPECT_EQ(bar->GetField(0).GetStyle(), wxSB_NORMAL);
    // A negative width marks a field that stretches, so the single field takes the whole bar.
    EXPECT_EQ(bar->GetField(0).GetWidth(), -1);
    // Menu help strings are written to this pane, and 0 is the only field there is.
    EXPECT_EQ(frame->GetStatusBarPane(), 0);
}

TEST_F(MainLayout, FrameHasItsIconAndStartsWithNoCurrentItem)
{
    EXPECT_FALSE(frame->GetIcons().IsEmpty());
    EXPECT_TRUE(frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(frame->HasFlag(wxMAXIMIZE_BOX));
    const Project& project = frame->GetProject();
    // An empty file name means the project has not been saved or opened yet.
    EXPECT_TRUE(project.File().empty());
    const Workspace& workspace = frame->GetWorkspace();
    // -1 stands for no item, since 0 would already be the first one of its kind.
    EXPECT_EQ(workspace.ShownIndex(ItemKind::Plot), -1);
    EXPECT_EQ(workspace.ShownIndex(ItemKind::Dataset), -1);
    EXPECT_EQ(workspace.ShownIndex(ItemKind::Template), -1);
    EXPECT_EQ(workspace.MenuIndex(), -1);
    EXPECT_EQ(FindIn<wxChoice>(frame, "datasetChoice")->GetCount(), 0u);
    EXPECT_EQ(FindIn<wxChoice>(frame, "templateChoice")->GetCount(), 0u);
}

// The frame's child list keeps the order of creation, so walking it shows both which dialogs exist
// at start-up and in what order they were made. A second copy of a dialog would make the count
// fail.
TEST_F(MainLayout, DialogsAreCreatedOnceInOrder)
{
    const std::type_info* expected[] = {&typeid(PartialLogDialog),      &typeid(DatasetPickerDialog),
                                        &typeid(TemplatePickerDialog),    &typeid(ColumnRenameDialog),
                                        &typeid(CalculatorDialog),      &typeid(ColumnDeleteDialog),
                                        &typeid(RenameDialog),      &typeid(AboutDialog),
                                        &typeid(HelpDialog)};
    std::vector<const std::type_info*> created;
    for (wxWindow* child : frame->GetChildren()) {
        // The list also holds the frame's ordinary controls, which this cast filters out.
        if (dynamic_cast<wxDialog*>(child) != nullptr) {
            // typeid on a dereferenced polymorphic pointer gives the object's real class, so a
            // class derived from an expected dialog would not match.
            created.push_back(&typeid(*child));
            EXPECT_FALSE(child->IsShown());
        }
    }
    // Checked before the loop, which uses the same index for both arrays. The loop compares the
    // type_info objects and not their addresses, as one type may have more than one such object.
    ASSERT_EQ(created.size(), std::size(expected));
    for (std::size_t i = 0; i < created.size(); ++i)
        EXPECT_EQ(*created[i], *expected[i]) << i;
}
