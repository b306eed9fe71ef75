/*
 * Checks the main window as a user first meets it: the page shown at start, the project tree, the
 * menu bar, the status bar help and the smallest size. The fixture supplies the frame, and
 * controls are looked up by window name, so those names are part of what is tested. Pages change
 * either by a direct ShowPage call or by activating a tree item, and the tests then ask each page
 * panel whether it is shown.
 */
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "support/gui_test.h"

using MainFrameTest = FrameTest;

TEST_F(MainFrameTest, StartsOnTheWelcomePageWithAnEmptyProjectTree)
{
    EXPECT_EQ(frame->GetTitle(), "Tovrel ++");
    EXPECT_TRUE(FindIn<wxPanel>(frame, "welcomePage")->IsShown());
    for (const char* page : {"templatePage", "plotPage", "datasetPage"})
        EXPECT_FALSE(FindIn<wxPanel>(frame, page)->IsShown()) << page;
    EXPECT_EQ(FindIn<wxStaticText>(frame, "welcomeText")->GetLabel(), "Welcome to Tovrel++ 2011.1");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), "");
    EXPECT_EQ(frame->GetStatusBar()->GetName(), "statusBar");

    wxTreeCtrl* tree = ProjectTree();
    const wxTreeItemId root = tree->GetRootItem();
    EXPECT_EQ(tree->GetItemText(root), "Tovrel++ Project Files");
    // The three folders must come in this order, directly under the root.
    EXPECT_EQ(ChildLabels(tree, root), (std::vector<wxString>{"ASCI File", "Template", "Log Plot"}));
    for (const wxTreeItemId& folder : Children(tree, root)) {
        // A folder without children may not report itself as expanded on every platform, so an
        // empty one passes either way. The count below then requires each folder to be empty.
        EXPECT_TRUE(tree->IsExpanded(folder) || !tree->ItemHasChildren(folder));
        EXPECT_EQ(tree->GetChildrenCount(folder), 0u);
    }
    EXPECT_TRUE(tree->IsExpanded(root));
}

// Compares the whole menu bar with a table of titles and item labels. Adding, renaming or moving a
// command means changing the table too.
TEST_F(MainFrameTest, MenuBarHoldsEveryCommandInOrder)
{
    // The text after each tab is the shortcut, and an empty string stands for a separator. Both
    // are compared, so a changed key fails just as a changed label does.
    const std::vector<std::pair<wxString, std::vector<wxString>>> expected = {
        {"&File", {"New Project\tCtrl+N", "Open Project\tCtrl+O", "Save Project\tCtrl+S",
                   "Save As Project\tCtrl+Shift+S", "", "Quit\tCtrl+Q"}},
        {"&Edit", {"Undo\tCtrl+Z", "Redo\tCtrl+Y"}},
        {"&ASCI File", {"Import Las File\tCtrl+I", "Export Las file"}},
        {"&Template", {"New Template", "Import Template", "Export Template"}},
        {"&Log Plot", {"New Log Plot", "Export Log plot", "Print...", "Print Preview", "", "Zoom +\tCtrl++", "Zoom -\tCtrl+-", "Refresh\tF5", "", "Readout"}},
        {"&Help", {"How to...\tF1", "About"}},
    };
    wxMenuBar* bar = frame->GetMenuBar();
    // Stops the test on a different menu count, since the loop below uses the table's index to ask
    // the bar for its menus.
    ASSERT_EQ(bar->GetMenuCount(), expected.size());
    for (std::size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(bar->GetMenuLabel(m), expected[m].first);
        std::vector<wxString> labels;
        // GetItemLabel keeps the mnemonic and the shortcut text, unlike GetItemLabelText, which
        // strips them. Separators are recorded as empty strings to match the table.
        for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
            labels.push_back(item->IsSeparator() ? wxString() : item->GetItemLabel());
        EXPECT_EQ(labels, expected[m].second) << expected[m].first;
    }
    EXPECT_EQ(bar->FindItem(frame->CommandId("app/quit"))->GetHelp(), "Quit the application");
    EXPECT_EQ(bar->FindItem(frame->CommandId("help/about"))->GetHelp(), "Show info about this application");
}

TEST_F(MainFrameTest, HighlightingQuitShowsItsHelpInTheStatusBar)
{
    // Sends the event that wxWidgets raises when the pointer rests on a menu item, so no menu has
    // to be opened. The frame finds the item by the id and writes its help string to the status
    // bar.
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, frame->CommandId("app/quit"));
    highlight.SetEventObject(frame);
    frame->ProcessWindowEvent(highlight);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), "Quit the application");
}

TEST_F(MainFrameTest, ActivatingTheRootOrAFolderShowsTheWelcomePage)
{
    wxTreeCtrl* tree = ProjectTree();
    // Leaves the welcome page first; otherwise the check after the activation would pass even if
    // activating did nothing.
    frame->ShowPage(ItemKind::Dataset);
    ActivateTreeItem(tree, tree->GetRootItem());
    EXPECT_TRUE(FindIn<wxPanel>(frame, "welcomePage")->IsShown());
    EXPECT_FALSE(FindIn<wxPanel>(frame, "datasetPage")->IsShown());
    for (const wxTreeItemId& folder : Children(tree, tree->GetRootItem())) {
        // Switches away again before each folder, so every activation has to bring the welcome
        // page back by itself.
        frame->ShowPage(ItemKind::Template);
        ActivateTreeItem(tree, folder);
        EXPECT_TRUE(FindIn<wxPanel>(frame, "welcomePage")->IsShown());
    }
}

TEST_F(MainFrameTest, ShowPageShowsExactlyOnePage)
{
    // ItemKind::None stands for the welcome page, which belongs to no project item.
    const std::pair<ItemKind, const char*> pages[] = {{ItemKind::None, "welcomePage"},
                                                      {ItemKind::Dataset, "datasetPage"},
                                                      {ItemKind::Template, "templatePage"},
                                                      {ItemKind::Plot, "plotPage"}};
    for (const auto& [kind, shown] : pages) {
        frame->ShowPage(kind);
        // Checks all four pages after each switch, 16 checks in all, so a page left visible is
        // caught as well as one not shown. The comparison name == shown is between pointers, which
        // works because both come from the same array: they are equal just when both loops stand
        // on the same entry.
        for (const auto& [other, name] : pages)
            EXPECT_EQ(FindIn<wxPanel>(frame, name)->IsShown(), name == shown) << name;
    }
}

TEST_F(MainFrameTest, CannotBeMadeSmallerThanItsLayout)
{
    const wxSize minimum = frame->GetMinSize();
    EXPECT_GT(minimum.x, 200);
    EXPECT_GT(minimum.y, 100);
    // 50 by 50 lies below the 200 and 100 that the minimum was just shown to exceed, so the frame
    // has to refuse part of the request in both directions.
    frame->SetSize(wxSize(50, 50));
    EXPECT_GE(frame->GetSize().x, minimum.x);
    EXPECT_GE(frame->GetSize().y, minimum.y);
}

TEST_F(MainFrameTest, ControlsCarryTheirIdentifierNames)
{
    // Other tests find controls by these names, so a rename in the window has to be followed here
    // and there.
    for (const char* name : {"projectTree", "pageContainer", "datasetChoice", "templateChoice", "refreshButton",
                             "columnTree", "valueGrid", "editColumnNameButton", "deleteColumnButton", "calculatorButton",
                             "partialLogButton", "saveTemplateButton", "saveTemplateAsButton", "datasetLabel",
                             "templateLabel"})
        EXPECT_FALSE(WindowsNamed(frame, name, /*childrenOnly*/ false).empty()) << name;
    EXPECT_EQ(FindIn<wxButton>(frame, "calculatorButton")->GetLabel(), "Advance Log Calculator");
    EXPECT_TRUE(FindChildIn<wxButton>(FindIn<wxPanel>(frame, "templatePage"), "saveTemplateButton")->GetBitmap().IsOk());
}
