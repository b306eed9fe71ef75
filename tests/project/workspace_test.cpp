// The project workspace in the main window: activation, the item menu and
// its Rename, Duplicate and Delete commands, with the tree and the plot
// page's choices kept in step with the project.
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "support/plot_builder.h"
#include "support/gui_test.h"
#include "project/rename_dialog.h"
#include "support/dataset_builder.h"


namespace {

// Drives the main window through its project tree and menu commands, then compares the project,
// the tree, the plot page's choices and the shown page. Nodes are looked up by folder and position
// at the time of the call, so after a removal the same index can stand for another item. The item
// commands first right-click a node, which settles the item they act on, and then send the menu
// id; dialogs they open are answered by scripted expectations.
class WorkspaceWindow : public FrameTest {
protected:
    Project& project() { return frame->GetProject(); }
    wxGrid* Grid() { return FindIn<wxGrid>(frame, "valueGrid"); }
    wxChoice* PlotChoice(const char* name) { return FindIn<wxChoice>(FindIn<wxPanel>(frame, "plotPage"), name); }
    bool PageShown(const char* name) { return FindIn<wxPanel>(frame, name)->IsShown(); }
    // The folders stand in a fixed order under the root: 0 holds the datasets, 1 the templates and
    // 2 the plots. The index is not checked.
    wxTreeItemId Folder(int n) { return Children(ProjectTree(), ProjectTree()->GetRootItem())[n]; }
    std::vector<wxString> ChoiceEntries(wxChoice* choice)
    {
        std::vector<wxString> entries;
        for (unsigned i = 0; i < choice->GetCount(); ++i)
            entries.push_back(choice->GetString(i));
        return entries;
    }
    // Datasets named by `names`, each with one column "V" holding its number.
    void AddDatasets(std::initializer_list<const char*> names)
    {
        // The counter starts again at 0 in each call, so "A", "B", "C" hold 0, 1 and 2. A test can
        // then tell from one grid cell which dataset is shown.
        double n = 0;
        for (const char* name : names)
            frame->GetProject().Add(MakeDataset(name, {{"V", {n++}}}));
    }
    wxTreeItemId DatasetNode(int i) { return NodeOf(ItemKind::Dataset, i); }
    const Workspace& workspace() { return frame->GetWorkspace(); }
    // Nodes under the three folders that stand for an item of the project.
    std::size_t ItemNodes()
    {
        // Adds 1 for a node whose id the project still knows. A node left behind for a removed
        // item has the kind None and adds nothing, so compare the labels as well to find
        // leftovers.
        std::size_t count = 0;
        for (int folder = 0; folder < 3; ++folder) {
            for (const wxTreeItemId& node : Children(ProjectTree(), Folder(folder)))
                count += project().KindOf(frame->GetTree().ItemAt(node)) != ItemKind::None;
        }
        return count;
    }
    void Activate(const wxTreeItemId& node) { ActivateTreeItem(ProjectTree(), node); }
    // Right-clicks the node (recording the pop-up) and gives a menu command.
    void Command(const wxTreeItemId& node, int id)
    {
        // The recorder has to be in place before the right click, or the menu would run its
        // blocking loop and the test would hang.
        RecordedPopups popups;
        RightClickTreeItem(ProjectTree(), node);
        // A failed assertion returns from this helper only: the command is not sent, but the
        // calling test goes on.
        ASSERT_EQ(popups.Menus().size(), 1u);
        SendMenu(frame, id);
    }
    void Rename(const wxTreeItemId& node, const wxString& typed)
    {
        // The dialog must open with the node's present name in its read-only box. The text is
        // typed as given, so trimming and refusal are left to the code under test.
        wxTEST_DIALOG(Command(node, frame->CommandId("item/rename")),
                      ExpectDialog<RenameDialog>([&](RenameDialog* dialog) {
                          EXPECT_EQ(FindIn<wxTextCtrl>(dialog, "itemNameText")->GetValue(),
                                    ProjectTree()->GetItemText(node));
                          FindIn<wxTextCtrl>(dialog, "newNameText")->SetValue(typed);
                          return wxID_OK;
                      }));
    }
    void DeleteAnsweringYes(const wxTreeItemId& node)
    {
        // Built before the command runs, because the node and its text are gone once the answer is
        // Yes.
        const wxString question = "Are you sure to remove " + ProjectTree()->GetItemText(node) + " from project?";
        wxTEST_DIALOG(Command(node, frame->CommandId("item/delete")), ExpectMessage(question, "Tovrel++", wxID_YES));
    }
};

} // namespace

TEST_F(WorkspaceWindow, ActivatingADatasetFillsItsPageOnlyWhenAnotherWasShown)
{
    // In doubles 0.1 + 0.2 is 0.30000000000000004. The cell must read "0.3", so the grid shows a
    // shortened text and not all the digits.
    frame->GetProject().Add(MakeDataset("A", {{"DEPT", {100, 100.5}}, {"GR", {42.25, 0.1 + 0.2}}}));
    AddDatasets({"B"});
    Activate(DatasetNode(0));
    EXPECT_TRUE(PageShown("datasetPage"));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), 0);
    ASSERT_EQ(Grid()->GetNumberCols(), 2);
    EXPECT_EQ(Grid()->GetColLabelValue(1), "GR");
    EXPECT_EQ(Grid()->GetCellValue(1, 1), "0.3");

    // The same dataset again is not refilled: the cursor stays where it was.
    Grid()->SetGridCursor(1, 1);
    // The cursor serves as the marker here: filling the grid puts it back to row 0, as the return
    // from B shows further down, so row 1 means that no refill took place.
    Activate(DatasetNode(0));
    EXPECT_EQ(Grid()->GetGridCursorRow(), 1);
    Activate(DatasetNode(1));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), 1);
    EXPECT_EQ(Grid()->GetColLabelValue(0), "V");
    // B was shown in between, so this activation does refill the grid, and the cursor is at row 0
    // again.
    Activate(DatasetNode(0));
    EXPECT_EQ(Grid()->GetGridCursorRow(), 0);
    EXPECT_EQ(Grid()->GetCellValue(0, 0), "100");
    EXPECT_EQ(project().datasets[0].GetColumns()[0].values[0], 100);
}

TEST_F(WorkspaceWindow, ActivatingAFolderShowsTheWelcomePageAndKeepsTheCurrentDataset)
{
    AddDatasets({"A"});
    Activate(DatasetNode(0));
    Activate(Folder(0));
    EXPECT_TRUE(PageShown("welcomePage"));
    EXPECT_FALSE(PageShown("datasetPage"));
    // The shown index is kept apart from the visible page: it stays 0 although the dataset page is
    // hidden.
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), 0);
}

TEST_F(WorkspaceWindow, ActivatingATemplateReloadsItAndAPlotSelectsItsItems)
{
    AddDatasets({"A", "B"});
    PlotTemplate plotTemplate;
    plotTemplate.SetName("T");
    // Both datasets have a column "V", so the axis can be found and the missing track is the one
    // message expected below.
    plotTemplate.AxisY = "V";
    frame->GetProject().Add(plotTemplate);
    // Bound to dataset 1 and template 0. The same two indices must come back as the selections of
    // the plot page's choices.
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 1, 0, "LogPlot1"));
    Activate(NodeOf(ItemKind::Template, 0));
    EXPECT_TRUE(PageShown("templatePage"));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Template), 0);
    // Activating the plot binds and draws it: the template has no track.
    wxTEST_DIALOG(Activate(NodeOf(ItemKind::Plot, 0)),
                  ExpectMessage("Template is not containing any track. Plot might not complete.", "Tovrel++"));
    EXPECT_TRUE(PageShown("plotPage"));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Plot), 0);
    EXPECT_EQ(PlotChoice("datasetChoice")->GetSelection(), 1);
    EXPECT_EQ(PlotChoice("templateChoice")->GetSelection(), 0);
}

TEST_F(WorkspaceWindow, RightClickPopsTheMenuUpForItemsOnly)
{
    AddDatasets({"A", "B"});
    // One recorder serves the whole test, so the single menu counted after the click on B also
    // confirms that the folders and the root gave none.
    RecordedPopups popups;
    for (int folder = 0; folder < 3; ++folder)
        RightClickTreeItem(ProjectTree(), Folder(folder));
    RightClickTreeItem(ProjectTree(), ProjectTree()->GetRootItem());
    EXPECT_TRUE(popups.Menus().empty());
    EXPECT_EQ(workspace().MenuKind(), ItemKind::None);

    RightClickTreeItem(ProjectTree(), DatasetNode(1));
    ASSERT_EQ(popups.Menus().size(), 1u);
    EXPECT_EQ(workspace().MenuKind(), ItemKind::Dataset);
    EXPECT_EQ(workspace().MenuIndex(), 1);
    EXPECT_TRUE(PageShown("welcomePage")); // no page change, no activation
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), -1);
    std::vector<wxString> labels;
    // A separator is recorded as an empty string, which keeps its place between "Duplicate" and
    // "Delete" in the comparison.
    for (wxMenuItem* item : popups.Menus()[0]->GetMenuItems())
        labels.push_back(item->IsSeparator() ? wxString() : item->GetItemLabel());
    EXPECT_EQ(labels, (std::vector<wxString>{"Rename", "Duplicate", "", "Delete"}));
}

TEST_F(WorkspaceWindow, RenameTrimsAndKeepsTheChoiceSelection)
{
    AddDatasets({"A", "B", "C"});
    // The middle entry is selected, so a refreshed choice that lost its selection or fell back to
    // the first entry would be noticed.
    PlotChoice("datasetChoice")->SetSelection(1);
    // Spaces and the tab at the ends are cut off. A tab inside the name is refused instead, as a
    // later test shows.
    Rename(DatasetNode(1), "  well-7 \t");
    EXPECT_EQ(project().datasets[1].GetName(), "well-7");
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"A", "well-7", "C"}));
    EXPECT_EQ(ChoiceEntries(PlotChoice("datasetChoice")), (std::vector<wxString>{"A", "well-7", "C"}));
    EXPECT_EQ(PlotChoice("datasetChoice")->GetSelection(), 1);

    // A plot with neither dataset nor template can be renamed as well; -1 stands for unbound.
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), -1, -1, "LogPlot1"));
    Rename(NodeOf(ItemKind::Plot, 0), " Deep ");
    EXPECT_EQ(project().plots[0].name, "Deep");
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(2)), (std::vector<wxString>{"Deep"}));
}

TEST_F(WorkspaceWindow, RenameToABlankNameIsRefused)
{
    AddDatasets({"A"});
    // The expectations are met in order: the dialog closes with OK, and the message follows from
    // the name being empty once its three spaces are trimmed.
    wxTEST_DIALOG(Command(DatasetNode(0), frame->CommandId("item/rename")),
                  ExpectDialog<RenameDialog>([](RenameDialog* dialog) {
                      FindIn<wxTextCtrl>(dialog, "newNameText")->SetValue("   ");
                      return wxID_OK;
                  }),
                  ExpectMessage("Unspecified new name.", "Message"));
    EXPECT_EQ(project().datasets[0].GetName(), "A");
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"A"}));
    EXPECT_EQ(PlotChoice("datasetChoice")->GetString(0), "A");
}

TEST_F(WorkspaceWindow, RenameToANameWithAControlCharacterIsRefused)
{
    AddDatasets({"A"});
    // Besides line feed, carriage return and tab, the list has DEL, the C1 control U+0085 and the
    // line separator U+2028. The last two are given as UTF-8 bytes, so a check of ASCII control
    // characters alone would let them through.
    for (const wxString& typed : {wxString("two\nlines"), wxString("car\rriage"), wxString("tab\tinside"),
                                 wxString("del\x7f"), wxString::FromUTF8("c1\xc2\x85"),
                                 wxString::FromUTF8("line\xe2\x80\xa8separator")}) {
        // The refusals follow one another on the same dataset, so the name must still be "A" when
        // the next round opens the dialog.
        wxTEST_DIALOG(Command(DatasetNode(0), frame->CommandId("item/rename")),
                      ExpectDialog<RenameDialog>([&](RenameDialog* dialog) {
                          FindIn<wxTextCtrl>(dialog, "newNameText")->SetValue(typed);
                          return wxID_OK;
                      }),
                      ExpectMessage("Invalid Name!", "Message"));
        EXPECT_EQ(project().datasets[0].GetName(), "A");
        EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"A"}));
        EXPECT_EQ(PlotChoice("datasetChoice")->GetString(0), "A");
    }
}

TEST_F(WorkspaceWindow, DuplicateAppendsCopyAtTheEndOfFolderAndChoice)
{
    AddDatasets({"well-7", "B"});
    Command(DatasetNode(0), frame->CommandId("item/duplicate"));
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"well-7", "B", "well-7_copy"}));
    EXPECT_EQ(ChoiceEntries(PlotChoice("datasetChoice")), (std::vector<wxString>{"well-7", "B", "well-7_copy"}));
    // The copy has the values of its source, but an id of its own, so the two can be told apart
    // from here on.
    EXPECT_EQ(project().datasets[2].GetColumns()[0].values, project().datasets[0].GetColumns()[0].values);
    EXPECT_EQ(project().KindOf(frame->GetTree().ItemAt(DatasetNode(2))), ItemKind::Dataset);
    EXPECT_NE(project().datasets[2].GetId(), project().datasets[0].GetId());

    // Bound to dataset 1, which is neither the first entry nor the unbound -1, so the binding can
    // be followed through both copies.
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 1, -1, "LogPlot1"));
    Command(NodeOf(ItemKind::Plot, 0), frame->CommandId("item/duplicate"));
    // Node 1 is the copy just made. Copying it appends the suffix once more, giving
    // "LogPlot1_copy_copy", and no number is used.
    Command(NodeOf(ItemKind::Plot, 1), frame->CommandId("item/duplicate"));
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(2)),
              (std::vector<wxString>{"LogPlot1", "LogPlot1_copy", "LogPlot1_copy_copy"}));
    EXPECT_EQ(DatasetIndexOf(project(), project().plots[2]), 1);
}

TEST_F(WorkspaceWindow, DeleteRefusesADatasetOrTemplateAPlotUses)
{
    AddDatasets({"A"});
    PlotTemplate plotTemplate;
    plotTemplate.SetName("T");
    frame->GetProject().Add(plotTemplate);
    // "First" uses the template alone and "LogPlot1" uses both items. The refusals must therefore
    // name different plots: the first user in list order is plot 1 for the dataset and plot 0 for
    // the template.
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), -1, 0, "First"));
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "LogPlot1"));
    const struct {
        wxTreeItemId node;
        const char* user;
    } cases[] = {{DatasetNode(0), "LogPlot1"}, {NodeOf(ItemKind::Template, 0), "First"}};
    // The question comes before the check for use, so the user answers Yes and only then reads the
    // refusal. The nodes stored in the cases stay valid because nothing is deleted.
    for (const auto& c : cases) {
        const wxString question = "Are you sure to remove " + ProjectTree()->GetItemText(c.node) + " from project?";
        wxTEST_DIALOG(Command(c.node, frame->CommandId("item/delete")),
                      ExpectMessage(question, "Tovrel++", wxID_YES),
                      ExpectMessage(wxString("This data is still used in ") + c.user +
                                        ". Unloading data is not allowed.",
                                    "Tovrel++"));
    }
    EXPECT_EQ(project().datasets.size(), 1u);
    EXPECT_EQ(project().templates.size(), 1u);
    // One dataset, one template and two plots.
    EXPECT_EQ(ItemNodes(), 4u);
    EXPECT_EQ(PlotChoice("datasetChoice")->GetCount(), 1u);
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(1)), (std::vector<wxString>{"T"}));
}

TEST_F(WorkspaceWindow, DeleteRenumbersPlotsAndKeepsTheSelectedChoiceEntry)
{
    AddDatasets({"A", "B", "C"});
    // Bound to C at index 2. Removing A at index 0 must bring this down to 1, with the plot still
    // on C.
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 2, -1, "LogPlot1"));
    PlotChoice("datasetChoice")->SetSelection(2);
    Activate(DatasetNode(2));
    DeleteAnsweringYes(DatasetNode(0));
    EXPECT_EQ(DatasetIndexOf(project(), project().plots[0]), 1);
    EXPECT_EQ(project().datasets[1].GetName(), "C");
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"B", "C"}));
    EXPECT_EQ(ChoiceEntries(PlotChoice("datasetChoice")), (std::vector<wxString>{"B", "C"}));
    // The selection follows C from entry 2 to entry 1 and does not stay at a number.
    EXPECT_EQ(PlotChoice("datasetChoice")->GetSelection(), 1);
    // Two datasets and the plot.
    EXPECT_EQ(ItemNodes(), 3u);
    // The first dataset is shown now, and selected in the tree; the page stays.
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), 0);
    EXPECT_TRUE(PageShown("datasetPage"));
    EXPECT_EQ(ProjectTree()->GetSelection(), DatasetNode(0));
    // B was the second dataset added, so its value is 1; C would give 2.
    EXPECT_EQ(Grid()->GetCellValue(0, 0), "1");
}

TEST_F(WorkspaceWindow, DeleteAnsweredNoChangesNothing)
{
    AddDatasets({"A"});
    // A single dialog is expected: after No neither a refusal nor another question may follow.
    wxTEST_DIALOG(Command(DatasetNode(0), frame->CommandId("item/delete")),
                  ExpectMessage("Are you sure to remove A from project?", "Tovrel++", wxID_NO));
    EXPECT_EQ(project().datasets.size(), 1u);
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"A"}));
}

TEST_F(WorkspaceWindow, DeletingTheOnlyDatasetShowsTheWelcomePageAndLetsGoOfIt)
{
    AddDatasets({"A"});
    PlotChoice("datasetChoice")->SetSelection(0);
    Activate(DatasetNode(0));
    DeleteAnsweringYes(DatasetNode(0));
    EXPECT_TRUE(PageShown("welcomePage"));
    // Activating the dataset had selected its node. With that node gone, the selection goes to the
    // folder of the same kind.
    EXPECT_EQ(ProjectTree()->GetSelection(), Folder(0)) << "the selection agrees with the welcome page";
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), -1);
    EXPECT_EQ(PlotChoice("datasetChoice")->GetCount(), 0u);
    EXPECT_EQ(PlotChoice("datasetChoice")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(ItemNodes(), 0u);
    // Rows and columns are both cleared, so nothing of the removed dataset remains in the hidden
    // grid.
    EXPECT_EQ(Grid()->GetNumberRows(), 0);
    EXPECT_EQ(Grid()->GetNumberCols(), 0);

    // The new dataset takes index 0, the index of the deleted one. Were 0 still noted as shown,
    // the activation would count as a repeat and leave the grid empty.
    frame->GetProject().Add(MakeDataset("New", {{"X", {1, 2, 3}}}));
    Activate(DatasetNode(0));
    EXPECT_EQ(Grid()->GetColLabelValue(0), "X");
    EXPECT_EQ(Grid()->GetNumberRows(), 3);
}

TEST_F(WorkspaceWindow, DeletingTheLastPlotOrTemplateShowsTheWelcomePage)
{
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), -1, -1, "P0"));
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), -1, -1, "P1"));
    PlotTemplate plotTemplate;
    plotTemplate.SetName("T");
    frame->GetProject().Add(plotTemplate);
    // P1 is shown at index 1. Once P0 is deleted the only plot left is P1 at index 0, so the plot
    // page can stay open.
    Activate(NodeOf(ItemKind::Plot, 1));
    DeleteAnsweringYes(NodeOf(ItemKind::Plot, 0));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Plot), 0);
    EXPECT_TRUE(PageShown("plotPage"));
    // Index 0 now means P1, the last plot. With none left to show, the index becomes -1 and the
    // welcome page appears.
    DeleteAnsweringYes(NodeOf(ItemKind::Plot, 0));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Plot), -1);
    EXPECT_TRUE(PageShown("welcomePage"));
    // The template goes the same way. No plot is left that could use it, so the deletion is not
    // refused.
    Activate(NodeOf(ItemKind::Template, 0));
    DeleteAnsweringYes(NodeOf(ItemKind::Template, 0));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Template), -1);
    EXPECT_TRUE(PageShown("welcomePage"));
    EXPECT_EQ(PlotChoice("templateChoice")->GetCount(), 0u);
    EXPECT_TRUE(ChildLabels(ProjectTree(), Folder(1)).empty());
    EXPECT_TRUE(ChildLabels(ProjectTree(), Folder(2)).empty());
}

TEST_F(WorkspaceWindow, ResetProjectEmptiesTreeChoicesAndGrid)
{
    AddDatasets({"A"});
    Activate(DatasetNode(0));
    // The tree, the choice and the grid are checked apart, since each holds its own copy of what
    // the project had.
    frame->ResetProject();
    EXPECT_TRUE(project().datasets.empty());
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), -1);
    EXPECT_EQ(PlotChoice("datasetChoice")->GetCount(), 0u);
    EXPECT_TRUE(ChildLabels(ProjectTree(), Folder(0)).empty());
    EXPECT_EQ(Grid()->GetNumberCols(), 0);
    EXPECT_TRUE(PageShown("welcomePage"));
}

TEST_F(WorkspaceWindow, ARightClickWithTheMouseLeavesTheSelectionAlone)
{
    AddDatasets({"A", "B"});
    wxTreeCtrl* tree = ProjectTree();
    tree->SelectItem(DatasetNode(0));
    const struct {
        wxTreeItemId node;
        std::size_t menus;
    } cases[] = {{DatasetNode(1), 1u}, {Folder(2), 0u}};
    for (const auto& c : cases) {
        wxRect rect;
        // Asks for the rectangle of the label alone. The call fails for a node that is not
        // visible, and the press would then have no valid position.
        ASSERT_TRUE(tree->GetBoundingRect(c.node, rect, true));
        // A fresh recorder per round, so the count belongs to this press alone.
        RecordedPopups popups;
        wxMouseEvent press(wxEVT_RIGHT_DOWN);
        press.SetEventObject(tree);
        // Two pixels inside the left edge and at half height, so that the press hits the label.
        press.SetPosition(rect.GetPosition() + wxPoint(2, rect.height / 2));
        press.m_rightDown = true;
        // The event is handled before the call returns, so the checks can follow at once.
        tree->ProcessWindowEvent(press);
        EXPECT_EQ(popups.Menus().size(), c.menus);
        EXPECT_EQ(tree->GetSelection(), DatasetNode(0));
        EXPECT_TRUE(PageShown("welcomePage"));
    }
    // The index is from the press on B. The later press on a folder popped up no menu and left it
    // as it was.
    EXPECT_EQ(workspace().MenuIndex(), 1);
    // A left click still selects.
    tree->SelectItem(DatasetNode(1));
    EXPECT_EQ(tree->GetSelection(), DatasetNode(1));
}

TEST_F(WorkspaceWindow, RenameDialogLayout)
{
    RenameDialog dialog(frame);
    EXPECT_EQ(dialog.GetTitle(), "Tovrel++");
    EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
    auto* itemName = FindIn<wxTextCtrl>(&dialog, "itemNameText");
    auto* newName = FindIn<wxTextCtrl>(&dialog, "newNameText");
    EXPECT_FALSE(itemName->IsEditable());
    EXPECT_TRUE(newName->IsEditable());
    // The trailing spaces are part of the label and count in the comparison.
    EXPECT_EQ(FindIn<wxStaticText>(&dialog, "itemNameLabel")->GetLabel(), "Item Name       ");
    EXPECT_EQ(FindIn<wxStaticText>(&dialog, "newNameLabel")->GetLabel(), "New Name");
    EXPECT_GE(itemName->GetSize().x, 200);
    // Both boxes fill the growable second column.
    EXPECT_EQ(newName->GetRect().GetLeft(), itemName->GetRect().GetLeft());
    EXPECT_EQ(newName->GetSize().x, itemName->GetSize().x);
    // The cast gives null for another kind of sizer, so the assertion has to come before the
    // column checks. Columns count from 0, which makes 1 the second.
    auto* grid = dynamic_cast<wxFlexGridSizer*>(itemName->GetContainingSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCols(), 2);
    EXPECT_TRUE(grid->IsColGrowable(1));
    EXPECT_FALSE(grid->IsColGrowable(0));
    wxWindow* ok = wxWindow::FindWindowById(wxID_OK, &dialog);
    wxWindow* cancel = wxWindow::FindWindowById(wxID_CANCEL, &dialog);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    // The button row: right-aligned, margin 5 at top, bottom and left.
    wxSizer* box = dialog.GetSizer();
    ASSERT_EQ(box->GetItemCount(), 3u);
    wxSizerItem* row = box->GetItem(2);
    ASSERT_TRUE(row->IsSizer());
    // The search is recursive, because the button may sit in a sizer nested in the row.
    EXPECT_NE(row->GetSizer()->GetItem(ok, true), nullptr);
    EXPECT_EQ(row->GetFlag(), wxTOP | wxBOTTOM | wxLEFT | wxALIGN_RIGHT);
    EXPECT_EQ(row->GetBorder(), 5);
    // The index is written as a std::size_t because a plain 0 could also be a null window or sizer
    // pointer, which makes the overloaded call ambiguous.
    EXPECT_EQ(box->GetItem(std::size_t{0})->GetFlag(), wxALL | wxEXPAND);
    EXPECT_EQ(box->GetItem(1)->GetWindow()->GetName(), "buttonSeparator");
    EXPECT_EQ(box->GetItem(1)->GetFlag(), wxEXPAND);
    // Fitted to its box.
    EXPECT_EQ(dialog.GetClientSize(), box->GetMinSize());

    dialog.SetItemName("well-7");
    EXPECT_EQ(itemName->GetValue(), "well-7");
    newName->SetValue("  deep ");
    // The dialog hands the text back with its spaces. Trimming belongs to the rename command that
    // reads it.
    EXPECT_EQ(dialog.GetNewName(), "  deep ");
}

TEST_F(WorkspaceWindow, ASingleClickSelectsOnlyAndEnterActivates)
{
    AddDatasets({"A"});
    wxTreeCtrl* tree = ProjectTree();
    // Selecting alone must neither change the page nor note a dataset as shown. It does settle
    // which item Enter acts on.
    tree->SelectItem(DatasetNode(0));
    EXPECT_TRUE(PageShown("welcomePage"));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), -1);

    wxKeyEvent enter(wxEVT_CHAR);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(tree);
    // The key goes straight to the tree's handlers, which turn Enter into an activation of the
    // selected node.
    tree->ProcessWindowEvent(enter);
    EXPECT_TRUE(PageShown("datasetPage"));
    EXPECT_EQ(workspace().ShownIndex(ItemKind::Dataset), 0);
}

// Edit's Undo and Redo name the step and take the tree, the choices and the
// title back and forth with the project.
TEST_F(WorkspaceWindow, UndoAndRedoOfRenameAndDeleteThroughTheEditMenu)
{
    AddDatasets({"A", "B"});
    // Called after the datasets are added, so that state with A and B is the one the title
    // compares against. The title's "road" comes from the file name.
    frame->GetProject().MarkSaved(Fixture("project/fixtures/road.las")); // a saved project: no star
    wxMenuBar* bar = frame->GetMenuBar();
    const int undo = frame->CommandId("edit/undo");
    const int redo = frame->CommandId("edit/redo");
    // The menu texts and their enabling are brought up to date by update events, so these are sent
    // before the first look at the menu bar.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_EQ(bar->GetLabel(undo), "Undo\tCtrl+Z");
    // Undo is off although two datasets were added: adding to the project directly makes no undo
    // step.
    EXPECT_FALSE(bar->IsEnabled(undo));

    // Two steps are recorded, B to "RT" and then the removal of A. Undo takes them back in
    // reverse, the deletion first.
    Rename(DatasetNode(1), "RT");
    DeleteAnsweringYes(DatasetNode(0));
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"RT"}));
    EXPECT_EQ(bar->GetLabel(undo), "Undo Delete A\tCtrl+Z");
    EXPECT_TRUE(frame->GetTitle().StartsWith("road*"));

    SendMenu(frame, undo);
    // A returns to its old place at the front and is not appended.
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"A", "RT"}));
    EXPECT_EQ(ChoiceEntries(PlotChoice("datasetChoice")), (std::vector<wxString>{"A", "RT"}));
    // The next step to undo is now the rename, while the deletion has moved over to Redo.
    EXPECT_EQ(bar->GetLabel(undo), "Undo Rename B to RT\tCtrl+Z");
    EXPECT_EQ(bar->GetLabel(redo), "Redo Delete A\tCtrl+Y");
    SendMenu(frame, undo);
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"A", "B"}));
    EXPECT_EQ(frame->GetTitle(), "road - Tovrel ++") << "back at the saved state";
    EXPECT_FALSE(bar->IsEnabled(undo));

    // Two redos run the rename and the deletion again in their first order, after which nothing is
    // left to redo.
    SendMenu(frame, redo);
    SendMenu(frame, redo);
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)), (std::vector<wxString>{"RT"}));
    EXPECT_EQ(ChoiceEntries(PlotChoice("datasetChoice")), (std::vector<wxString>{"RT"}));
    EXPECT_FALSE(bar->IsEnabled(redo));
}

// An undone import leaves the page that showed the dataset.
TEST_F(WorkspaceWindow, UndoOfAnImportLetsGoOfTheShownDataset)
{
    // An import through the window is an undo step, unlike the direct additions in the other
    // tests, so Undo can take the dataset away while its page is open.
    frame->ImportLasFiles({Fixture("project/fixtures/road.las")});
    Activate(DatasetNode(0));
    ASSERT_TRUE(PageShown("datasetPage"));
    SendMenu(frame, frame->CommandId("edit/undo"));
    EXPECT_TRUE(project().datasets.empty());
    EXPECT_TRUE(PageShown("welcomePage"));
    EXPECT_EQ(Grid()->GetNumberCols(), 0);
    SendMenu(frame, frame->CommandId("edit/redo"));
    // Redo puts the dataset back into the tree. The page is not checked again here.
    EXPECT_EQ(ChildLabels(ProjectTree(), Folder(0)).size(), 1u);
}
