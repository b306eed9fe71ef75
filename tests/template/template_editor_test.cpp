// The template editor in a window of its own, driven as a user drives it:
// tree items activated, properties changed in the grid, buttons pressed and
// pickers answered.
#include <climits>
#include <cmath>
#include <functional>

#include <wx/app.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "editor_test_util.h"
#include "las/curve_families.h"
#include "project/designated_dataset.h"
#include "project/project.h"
#include "support/dataset_builder.h"
#include "template/template_picker_dialog.h"
#include "template/template_editor.h"
#include "template_test_util.h"

namespace {

// Tests the template editor from the outside: an edit goes in through a tree item, a grid
// property, a button or a picker, and the result is read from the template copy the editor hands
// out. The fixture gives a test its own frame with an editor in it; the test sets a template,
// activates an item to show its page, then changes properties by name. That order matters, because
// the grid holds the properties of the page last activated. The tests at the end use the main
// window instead, to follow an edit through save, export and reading back.
class TemplateEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "editor", wxDefaultPosition, wxSize(900, 600));
        // The frame owns the editor as its child window, so destroying the frame in TearDown
        // destroys both.
        editor = new TemplateEditor(frame);
        frame->Show();
    }
    void TearDown() override
    {
        // Destroy on a frame is delayed: the object is put on a list and deleted when pending
        // events are processed. The next line does that, so no window of this test is left when
        // the next one starts.
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    wxTreeCtrl* Tree() { return FindIn<wxTreeCtrl>(editor, "templateTree"); }
    wxPropertyGrid* Grid() { return FindIn<wxPropertyGrid>(editor, "propertyGrid"); }
    void Press(const char* name) { Click(FindIn<wxButton>(editor, name)); }
    // The tree item at `path`: child positions from the root ({} is the root).
    wxTreeItemId Item(std::initializer_list<int> path)
    {
        // Walks down one level per number: {0, 2} is the third child of the first track, which in
        // ThreeTracks is its area, after two curves. The empty list stays at the root, and at()
        // throws for a missing child.
        wxTreeItemId item = Tree()->GetRootItem();
        for (const int position : path)
            item = Children(Tree(), item).at(position);
        return item;
    }
    void Activate(std::initializer_list<int> path) { ActivateTreeItem(Tree(), Item(path)); }
    // Changes a property the way a user does: ChangePropertyValue validates the value and sends
    // the changed event, which the editor needs to store it. SetPropertyValue would alter the grid
    // without that event. The page that holds the property has to be active.
    void Change(const wxString& name, const wxVariant& value)
    {
        ASSERT_NE(Grid()->GetPropertyByName(name), nullptr) << name;
        Grid()->ChangePropertyValue(name, value);
    }
    wxVariant Shown(const wxString& name) { return Grid()->GetPropertyValue(name); }
    // A property-changed event with nothing changed in the grid.
    void SendChanged()
    {
        // Acts as an event that arrives late. It is handled before ProcessWindowEvent returns, so
        // the test can compare the template right after.
        wxPropertyGridEvent event(wxEVT_PG_CHANGED, Grid()->GetId());
        event.SetEventObject(Grid());
        Grid()->ProcessWindowEvent(event);
    }
    // Labels and property classes of the page, children after their parent.
    std::vector<wxString> PageContents()
    {
        std::vector<wxString> contents;
        // Iterating over everything includes the children of composite properties, also when their
        // parent is folded, so the two grid groups are listed in full.
        for (auto it = Grid()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            contents.push_back((*it)->GetLabel() + " " + (*it)->GetClassInfo()->GetClassName());
        return contents;
    }
    bool PageIsEmpty() { return Grid()->GetRoot()->GetChildCount() == 0; }
    // The names a property's drop-down offers.
    std::vector<wxString> Offered(const wxString& name)
    {
        const wxPGProperty* property = Grid()->GetPropertyByName(name);
        // Gives back a text that no expected list holds, so the comparison fails with the
        // property's name instead of following a null pointer.
        if (property == nullptr)
            return {"no property " + name};
        const wxArrayString labels = property->GetChoices().GetLabels();
        return std::vector<wxString>(labels.begin(), labels.end());
    }
    PlotTemplate Edited() { return editor->GetEditedTemplate(); }

    wxFrame* frame = nullptr;
    TemplateEditor* editor = nullptr;
};

// wxVariant has no constructor for a colour; the value goes in through the streaming operator that
// wxWidgets defines for wxColour.
wxVariant ColourValue(const wxColour& colour)
{
    wxVariant value;
    value << colour;
    return value;
}

} // namespace

TEST_F(TemplateEditorTest, LaysOutSixPictureButtonsBesideTheTreeAndTheGrid)
{
    EXPECT_EQ(editor->GetName(), "templateEditor");
    EXPECT_TRUE(editor->HasFlag(wxTAB_TRAVERSAL));
    wxSizer* box = editor->GetSizer();
    ASSERT_EQ(box->GetItemCount(), 2u);
    // A plain 0 would be ambiguous here, since it also converts to the pointer overloads of
    // GetItem; the typed zero picks the one by position.
    wxSizerItem* column = box->GetItem(std::size_t{0});
    EXPECT_EQ(column->GetProportion(), 0);
    EXPECT_EQ(column->GetBorder(), 0);
    // Window names and labels from top to bottom. The separator has a place in the list because it
    // takes a slot in the sizer, though its label is not compared.
    const std::pair<const char*, const char*> buttons[] = {
        {"addTrackButton", "Add Track"},    {"addCurveButton", "Add Curve"},    {"addAreaButton", "Add Area"},
        {"removeButtonsLine", ""},         {"removeTrackButton", "Remove Track"}, {"removeCurveButton", "Remove Curve"},
        {"removeAreaButton", "Remove Area"}};
    wxSizer* columnBox = column->GetSizer();
    ASSERT_EQ(columnBox->GetItemCount(), std::size(buttons));
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        wxSizerItem* item = columnBox->GetItem(i);
        wxWindow* window = item->GetWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetName(), buttons[i].first);
        // The line keeps its height and has margins at the sides; the buttons, checked below this
        // branch, share the rest of the column equally with proportion 1.
        if (dynamic_cast<wxStaticLine*>(window)) {
            EXPECT_EQ(item->GetProportion(), 0);
            EXPECT_EQ(item->GetFlag(), wxLEFT | wxRIGHT | wxEXPAND);
            EXPECT_EQ(item->GetBorder(), 5);
            continue;
        }
        auto* button = dynamic_cast<wxButton*>(window);
        ASSERT_NE(button, nullptr) << buttons[i].first;
        EXPECT_EQ(button->GetLabel(), buttons[i].second);
        EXPECT_EQ(item->GetProportion(), 1);
        EXPECT_EQ(item->GetFlag(), wxBOTTOM | wxEXPAND);
        EXPECT_EQ(item->GetBorder(), 5);
        ASSERT_TRUE(button->GetBitmap().IsOk()) << buttons[i].first;
        EXPECT_EQ(button->GetBitmap().GetSize(), wxSize(32, 32));
    }

    wxSizerItem* views = box->GetItem(1);
    EXPECT_EQ(views->GetProportion(), 1);
    EXPECT_EQ(views->GetFlag(), wxLEFT | wxEXPAND);
    EXPECT_EQ(views->GetBorder(), 5);
    wxSizerItem* tree = views->GetSizer()->GetItem(std::size_t{0});
    EXPECT_EQ(tree->GetWindow(), Tree());
    EXPECT_EQ(tree->GetFlag(), wxRIGHT | wxEXPAND);
    EXPECT_EQ(tree->GetBorder(), 5);
    EXPECT_EQ(Tree()->GetMinSize().x, 300);
    EXPECT_TRUE(Tree()->HasFlag(wxTR_HAS_BUTTONS));
    EXPECT_TRUE(Tree()->HasFlag(wxTR_LINES_AT_ROOT));
    wxSizerItem* grid = views->GetSizer()->GetItem(1);
    EXPECT_EQ(grid->GetWindow(), Grid());
    EXPECT_EQ(grid->GetProportion(), 1);
    EXPECT_EQ(grid->GetFlag(), wxEXPAND);
    EXPECT_EQ(Grid()->GetMinSize(), wxSize(100, 100));
    // Nothing is shown until a template is set.
    EXPECT_EQ(Tree()->GetCount(), 0u);
    EXPECT_TRUE(PageIsEmpty());
}

TEST_F(TemplateEditorTest, TreeListsTracksWithTheirCurvesBeforeTheirAreas)
{
    // Labels are numbered by position within their kind. Areas come after curves, so with two
    // curves Area-1 is child 2 of the track; other tests rely on that place.
    editor->SetEditedTemplate(ThreeTracks());
    EXPECT_EQ(Tree()->GetItemText(Item({})), "logs");
    EXPECT_EQ(ChildLabels(Tree(), Item({})), (std::vector<wxString>{"Track-1", "Track-2", "Track-3"}));
    EXPECT_EQ(ChildLabels(Tree(), Item({0})), (std::vector<wxString>{"Curve-1", "Curve-2", "Area-1"}));
    EXPECT_TRUE(Tree()->IsExpanded(Item({})));
    EXPECT_TRUE(Tree()->IsExpanded(Item({0})));
}

TEST_F(TemplateEditorTest, ButtonsAddAndRemoveTracksCurvesAndAreas)
{
    PlotTemplate empty;
    empty.SetName("empty");
    empty.AxisY = "DEPT";
    editor->SetEditedTemplate(empty);
    Press("addTrackButton");
    EXPECT_EQ(ChildLabels(Tree(), Item({})), std::vector<wxString>{"Track-1"});

    std::vector<wxString> offered;
    // The macro runs its first argument while a hook answers the dialogs from the expectations
    // that follow, and fails if one of them does not appear.
    wxTEST_DIALOG(Press("addCurveButton"), PickTrack(0, wxID_OK, &offered));
    EXPECT_EQ(offered, std::vector<wxString>{"Track-1"});
    wxTEST_DIALOG(Press("addAreaButton"), PickTrack(0));
    EXPECT_EQ(ChildLabels(Tree(), Item({0})), (std::vector<wxString>{"Curve-1", "Area-1"}));
    // Cancel, or OK without a choice, adds nothing.
    wxTEST_DIALOG(Press("addCurveButton"), PickTrack(0, wxID_CANCEL));
    wxTEST_DIALOG(Press("addAreaButton"), PickTrack(-1));
    PlotTemplate t = Edited();
    ASSERT_EQ(t.Tracks.size(), 1u);
    EXPECT_EQ(t.Tracks.size(), 1u);
    EXPECT_EQ(t.Tracks[0].Curves.size(), 1u);
    EXPECT_EQ(t.Tracks[0].Areas.size(), 1u);
    // A new curve takes its depth column from the template's AxisY, here DEPT.
    EXPECT_EQ(t.Tracks[0].Curves.at(0).NameY, "DEPT");
    EXPECT_EQ(t.Tracks[0].Areas.at(0).Color, "rgb(0,0,255)");

    // A second track with a curve; removing the first renumbers it.
    Press("addTrackButton");
    wxTEST_DIALOG(Press("addCurveButton"), PickTrack(1, wxID_OK, &offered));
    EXPECT_EQ(offered, (std::vector<wxString>{"Track-1", "Track-2"}));
    wxTEST_DIALOG(Press("removeTrackButton"), PickTrack(0));
    EXPECT_EQ(ChildLabels(Tree(), Item({})), std::vector<wxString>{"Track-1"});
    // The old first track held a curve and an area, the second a curve alone, so this list shows
    // that the right track survived.
    EXPECT_EQ(ChildLabels(Tree(), Item({0})), std::vector<wxString>{"Curve-1"});
    t = Edited();
    EXPECT_EQ(t.Tracks.size(), 1u);
    ASSERT_EQ(t.Tracks.size(), 1u);
    EXPECT_TRUE(t.Tracks[0].Areas.empty());

    // Removing a curve and an area through their pickers.
    editor->SetEditedTemplate(ThreeTracks());
    wxTEST_DIALOG(Press("removeCurveButton"), PickElement(0, 0, &offered));
    EXPECT_EQ(offered, (std::vector<wxString>{"Curve-1", "Curve-2"}));
    wxTEST_DIALOG(Press("removeAreaButton"), PickElement(0, 0, &offered));
    EXPECT_EQ(offered, std::vector<wxString>{"Area-1"});
    EXPECT_EQ(ChildLabels(Tree(), Item({0})), std::vector<wxString>{"Curve-1"});
    t = Edited();
    EXPECT_EQ(t.Tracks[0].Curves.size(), 1u);
    EXPECT_EQ(t.Tracks[0].Curves.at(0).NameX, "NPHI");
    EXPECT_EQ(t.Tracks[0].Areas.size(), 0u);
    EXPECT_TRUE(t.Tracks[0].Areas.empty());
}

TEST_F(TemplateEditorTest, NewTracksAndCurvesStartPlacedColouredAndGridded)
{
    PlotTemplate plot;
    plot.AxisY = "DEPT";
    editor->SetEditedTemplate(plot);
    Press("addTrackButton");
    ASSERT_EQ(Edited().Tracks.size(), 1u);
    EXPECT_EQ(Edited().Tracks[0].PosX, 0);
    EXPECT_EQ(Edited().Tracks[0].PosY, 100) << "below the title, with room for curve headers";

    // Right of the last track, 10 pixels apart, at its top; colours its
    // curves use (in either text form) are passed over.
    TemplateTrack track;
    // The added track's place is worked out from these: 20 + 200 + 10 = 230 across, and the same
    // top of 80.
    track.PosX = 20;
    track.PosY = 80;
    track.Width = 200;
    // Black and red are written in two forms, so the search for a free colour has to compare
    // colours and not texts. With both taken, the next two curves get blue and green.
    for (const char* colour : {"rgb(0, 0, 0)", "red"}) {
        track.Curves.push_back(plot.NewCurve());
        track.Curves.back().Color = colour;
    }
    plot.Tracks = {track};
    editor->SetEditedTemplate(plot);
    Press("addTrackButton");
    ASSERT_EQ(Edited().Tracks.size(), 2u);
    EXPECT_EQ(Edited().Tracks[1].PosX, 230);
    EXPECT_EQ(Edited().Tracks[1].PosY, 80);

    wxTEST_DIALOG(Press("addCurveButton"), PickTrack(0));
    wxTEST_DIALOG(Press("addCurveButton"), PickTrack(0));
    // Track-2 has no curves yet, so its search starts over at black.
    wxTEST_DIALOG(Press("addCurveButton"), PickTrack(1));
    const PlotTemplate t = Edited();
    ASSERT_EQ(t.Tracks[0].Curves.size(), 4u);
    ASSERT_EQ(t.Tracks[1].Curves.size(), 1u);
    EXPECT_EQ(t.Tracks[0].Curves[2].Color, "rgb(0,0,255)");
    EXPECT_EQ(t.Tracks[0].Curves[3].Color, "rgb(0,128,0)");
    EXPECT_EQ(t.Tracks[1].Curves[0].Color, "rgb(0,0,0)") << "another track's colours do not count";
    const TemplateCurve& added = t.Tracks[0].Curves[2];
    // The steps follow the scale: a range of 100 would give 10 for the macro grid and 2 for the
    // micro grid.
    const double range = added.ScaleXMax - added.ScaleXMin;
    EXPECT_DOUBLE_EQ(added.GridX.MacroStep, range / 10);
    EXPECT_DOUBLE_EQ(added.GridX.MicroStep, range / 50);
    for (const AxisGrid* grid : {&added.GridX, &added.GridY}) {
        EXPECT_FALSE(grid->MacroLabelShown);
        EXPECT_FALSE(grid->MicroLabelShown);
    }
}

TEST_F(TemplateEditorTest, EveryChangeOfTheWorkingCopyIsToldOnce)
{
    int told = 0;
    editor->SetChangeListener([&told] { ++told; });
    // The cases run in order on one working copy and build on each other: the new curve and area
    // go to Track-2, the removals take theirs from Track-1, and the fourth track made here allows
    // Track-3 to go and still leaves three.
    const struct {
        const char* change;
        std::function<void()> act;
        int tellings;
    } cases[] = {
        {"another template", [&] { editor->SetEditedTemplate(ThreeTracks()); }, 1},
        {"a property", [&] { Activate({0}); Change("Width", wxVariant(42.0)); }, 1},
        {"a track added", [&] { Press("addTrackButton"); }, 1},
        {"a curve added", [&] { wxTEST_DIALOG(Press("addCurveButton"), PickTrack(1)); }, 1},
        {"an area added", [&] { wxTEST_DIALOG(Press("addAreaButton"), PickTrack(1)); }, 1},
        {"a curve removed", [&] { wxTEST_DIALOG(Press("removeCurveButton"), PickElement(0, 0)); }, 1},
        {"an area removed", [&] { wxTEST_DIALOG(Press("removeAreaButton"), PickElement(0, 0)); }, 1},
        {"a track removed", [&] { wxTEST_DIALOG(Press("removeTrackButton"), PickTrack(2)); }, 1},
        {"a cancelled pick", [&] { wxTEST_DIALOG(Press("addCurveButton"), PickTrack(0, wxID_CANCEL)); }, 0},
        {"an activation", [&] { Activate({0}); }, 0},
    };
    for (const auto& c : cases) {
        told = 0;
        c.act();
        EXPECT_EQ(told, c.tellings) << c.change;
    }
    EXPECT_EQ(Edited().Tracks.size(), 3u);
    EXPECT_EQ(Edited().Tracks[0].Width, 42);
}

TEST_F(TemplateEditorTest, MissingTracksAndChoicesAreToldWithTheirTitles)
{
    editor->SetEditedTemplate(PlotTemplate());
    const wxString createFirst = "There is no available track. Please create new track first!";
    const wxString noTrack = "There is no available track.";
    // No picker opens.
    wxTEST_DIALOG(Press("addCurveButton"), ExpectMessage(createFirst, "Tovrel++"));
    wxTEST_DIALOG(Press("addAreaButton"), ExpectMessage(createFirst, "Tovrel++"));
    wxTEST_DIALOG(Press("removeTrackButton"), ExpectMessage(noTrack, "Tovrel++"));
    wxTEST_DIALOG(Press("removeCurveButton"), ExpectMessage(noTrack, "Tovrel++"));
    // Remove Area has no check of its own: its picker offers nothing.
    wxTEST_DIALOG(Press("removeAreaButton"), PickElement(-1, -1),
                  ExpectMessage("Please spesify track and area!", "Message"));
    EXPECT_TRUE(Edited().Tracks.empty());

    editor->SetEditedTemplate(ThreeTracks());
    std::vector<wxString> offered;
    // Two dialogs are expected in this order: the picker closes with OK, then the message names
    // what was not chosen.
    wxTEST_DIALOG(Press("removeCurveButton"), PickElement(-1, -1),
                  ExpectMessage("Please spesify track and curve!", "Message"));
    // Track-2 is chosen but has no curves, so the message asks for the curve alone.
    wxTEST_DIALOG(Press("removeCurveButton"), PickElement(1, -1, &offered),
                  ExpectMessage("Please spesify curve!", "Message"));
    EXPECT_TRUE(offered.empty()); // Track-2 has no curves
    // Item 0 lies beyond the empty list of Track-2, so the helper selects nothing and the message
    // is the one for a missing area.
    wxTEST_DIALOG(Press("removeAreaButton"), PickElement(1, 0), ExpectMessage("Please spesify area!", "Message"));
    // An entry left in the second choice from the last use, without a track.
    wxTEST_DIALOG(Press("removeAreaButton"), PickElement(0, -1), ExpectMessage("Please spesify area!", "Message"));
    // Works because of the picker before it: choosing Track-1 there filled the second list with
    // Area-1, which is still present now. Here entry 0 is taken with no track, so the track is
    // what is missing.
    wxTEST_DIALOG(Press("removeAreaButton"), PickElement(-1, 0), ExpectMessage("Please spesify track!", "Message"));
    ExpectSameStoredFields(Edited(), ThreeTracks());
}

TEST_F(TemplateEditorTest, PagesListTheirPropertiesInOrder)
{
    editor->SetEditedTemplate(ThreeTracks());
    Activate({});
    EXPECT_EQ(PageContents(), (std::vector<wxString>{"Pos X wxIntProperty", "Pos Y wxIntProperty",
                                                     "Depth wxEditEnumProperty", "Scale wxFloatProperty"}));
    EXPECT_EQ(Shown("Depth").GetString(), "DEPT");
    Activate({0});
    EXPECT_EQ(PageContents(), (std::vector<wxString>{"Pos X wxIntProperty", "Pos Y wxIntProperty",
                                                     "Width wxFloatProperty"}));
    Activate({0, 2});
    EXPECT_EQ(PageContents(), (std::vector<wxString>{"Curve Left wxEditEnumProperty",
                                                     "Curve Right wxEditEnumProperty",
                                                     "Fill Colour wxColourProperty"}));
    wxColour fill;
    fill << Shown("Fill Colour");
    EXPECT_EQ(fill, wxColour(10, 20, 30));

    Activate({0, 1});
    std::vector<wxString> curvePage = {"Curve wxEditEnumProperty",        "Min wxFloatProperty",
                                       "Max wxFloatProperty",            "Logaritmic Scale wxBoolProperty",
                                       "Reverse Scale wxBoolProperty",   "Line Type wxIntProperty",
                                       "Line Width wxIntProperty",       "Line Colour wxColourProperty"};
    // The page has 8 properties of its own and two groups with 12 children, so the list ends at 8
    // + 2 * 13 = 34 entries.
    for (const char* group : {"Grid-X", "Grid-Y"}) {
        curvePage.push_back(wxString(group) + " wxStringProperty");
        for (const char* child :
             {"Macro Grid Shown wxBoolProperty", "Macro Label Shown wxBoolProperty",
              "Macro Step wxFloatProperty",
              "Macro Line Type wxIntProperty", "Macro Line Width wxIntProperty",
              "Macro Line Colour wxColourProperty", "Micro Grid Shown wxBoolProperty",
              "Micro Label Shown wxBoolProperty", "Micro Step wxFloatProperty", "Micro Line Type wxIntProperty",
              "Micro Line Width wxIntProperty", "Micro Line Colour wxColourProperty"})
            curvePage.push_back(child);
    }
    EXPECT_EQ(PageContents(), curvePage);
    EXPECT_EQ(Shown("Curve").GetString(), "NPHI");
    EXPECT_EQ(Grid()->GetPropertyByName("Grid-X")->GetChildCount(), 12u);
}

TEST_F(TemplateEditorTest, CurveNamesOfferTheDatasetsColumnsAndTheFamiliesAndTakeAnyText)
{
    Project project;
    // Columns are given as name and values. GAMN is also an alias in the gamma ray family below,
    // and DEPTH one in the depth family.
    project.Add(MakeDataset("W", {{"DEPTH", {1, 2}}, {"GAMN", {3, 4}}, {"IDID", {5, 6}}}));
    CurveFamilies families;
    families.Parse("depth | M | 0 | 0 | linear | rgb(0,0,0) | DEPT DEPTH\n"
                   "gamma ray | GAPI | 0 | 150 | linear | rgb(0,128,0) | GR GAMN\n",
                   "families", {});
    editor->SetCurveFamilies(families);
    editor->SetDataset(DesignatedDataset(project, 0));
    editor->SetEditedTemplate(ThreeTracks());

    // The log's columns, then the families (the depth family is its DEPTH).
    const std::vector<wxString> names = {"DEPTH", "GAMN", "IDID", "gamma ray"};
    Activate({0, 0});
    // The family name depth is missing from the list, being the column DEPTH in lower case, while
    // gamma ray stays although its alias GAMN is a column.
    EXPECT_EQ(Offered("Curve"), names);
    // GR is not among the offered names, yet the property shows it: the drop-down suggests names
    // and does not restrict them.
    EXPECT_EQ(Shown("Curve").GetString(), "GR");
    Change("Curve", wxVariant("GAMN"));
    EXPECT_EQ(Edited().Tracks[0].Curves[0].NameX, "GAMN");
    Change("Curve", wxVariant("NEW CURVE")); // a name the list does not hold
    EXPECT_EQ(Edited().Tracks[0].Curves[0].NameX, "NEW CURVE");
    Activate({});
    EXPECT_EQ(Offered("Depth"), names);
    Change("Depth", wxVariant("DEPTH"));
    EXPECT_EQ(Edited().AxisY, "DEPTH");
    Change("Depth", wxVariant("TVD"));
    EXPECT_EQ(Edited().AxisY, "TVD");

    // An area's sides: the track's curves as they are now, then its edges.
    Activate({0, 2});
    // Built from the working copy, so the name typed a moment ago is offered in place of GR.
    EXPECT_EQ(Offered("Curve Left"), (std::vector<wxString>{"NEW CURVE", "NPHI", "$LEFT_BORDER", "$RIGHT_BORDER"}));
    EXPECT_EQ(Offered("Curve Right"), Offered("Curve Left"));

    // The dataset is read when a page is shown: a column renamed since shows.
    project.datasets[0].RenameColumn(2, "RDEP");
    Activate({0, 1});
    EXPECT_EQ(Offered("Curve"), (std::vector<wxString>{"DEPTH", "GAMN", "RDEP", "gamma ray"}));
    // Without a dataset the families alone.
    editor->SetDataset(DesignatedDataset());
    Activate({0, 1});
    // With no columns to match it, depth comes back as a name of its own.
    EXPECT_EQ(Offered("Curve"), (std::vector<wxString>{"depth", "gamma ray"}));
}

TEST_F(TemplateEditorTest, EveryPropertyIsStoredInItsOwnField)
{
    using Edit = const PlotTemplate&;
    using Field = std::function<wxString(Edit)>;
    // Turns numbers and flags into one text form, so the table can hold its expectations as
    // strings: true becomes 1, 500.5 stays 500.5.
    const auto number = [](double value) { return wxString::Format("%g", value); };
    const auto curve = [](Edit t) -> const TemplateCurve& { return t.Tracks[0].Curves[0]; };
    // One row is one edit: the page to open, the property to change, the new value, how to read
    // the field and the text expected in it. Children of a group are addressed as group, dot,
    // child, such as Grid-X.Macro Step.
    const struct {
        std::initializer_list<int> page;
        const char* property;
        wxVariant value;
        Field field;
        const char* stored;
    } cases[] = {
        {{}, "Pos X", wxVariant(30L), [&](Edit t) { return number(t.PosX); }, "30"},
        {{}, "Pos Y", wxVariant(-4L), [&](Edit t) { return number(t.PosY); }, "-4"},
        {{}, "Depth", wxVariant("TVD"), [](Edit t) { return t.AxisY; }, "TVD"},
        {{}, "Scale", wxVariant(500.5), [&](Edit t) { return number(t.Scale); }, "500.5"},
        {{1}, "Pos Y", wxVariant(80L), [&](Edit t) { return number(t.Tracks[1].PosY); }, "80"},
        {{1}, "Width", wxVariant(123.5), [&](Edit t) { return number(t.Tracks[1].Width); }, "123.5"},
        {{0, 0}, "Curve", wxVariant("RHOB"), [&](Edit t) { return curve(t).NameX; }, "RHOB"},
        {{0, 0}, "Min", wxVariant(1.5), [&](Edit t) { return number(curve(t).ScaleXMin); }, "1.5"},
        {{0, 0}, "Max", wxVariant(3.5), [&](Edit t) { return number(curve(t).ScaleXMax); }, "3.5"},
        {{0, 0}, "Logaritmic Scale", wxVariant(true),
         [&](Edit t) { return number(curve(t).Logaritmic); }, "1"},
        {{0, 0}, "Reverse Scale", wxVariant(true), [&](Edit t) { return number(curve(t).Reverse); },
         "1"},
        {{0, 0}, "Line Type", wxVariant(7L), [&](Edit t) { return number(curve(t).LineType); }, "7"},
        {{0, 0}, "Line Width", wxVariant(4L), [&](Edit t) { return number(curve(t).LineWidth); },
         "4"},
        {{0, 0}, "Line Colour", ColourValue(wxColour(0, 0, 255)), [&](Edit t) { return curve(t).Color; },
         "rgb(0, 0, 255)"},
        {{0, 0}, "Grid-X.Macro Grid Shown", wxVariant(false),
         [&](Edit t) { return number(curve(t).GridX.MacroShown); }, "0"},
        {{0, 0}, "Grid-X.Macro Step", wxVariant(25.0),
         [&](Edit t) { return number(curve(t).GridX.MacroStep); }, "25"},
        {{0, 0}, "Grid-X.Micro Line Colour", ColourValue(wxColour(255, 0, 0)),
         [&](Edit t) { return curve(t).GridX.MicroLineColor; }, "rgb(255, 0, 0)"},
        {{0, 0}, "Grid-Y.Micro Grid Shown", wxVariant(true),
         [&](Edit t) { return number(curve(t).GridY.MicroShown); }, "1"},
        {{0, 0}, "Grid-Y.Micro Line Width", wxVariant(2L),
         [&](Edit t) { return number(curve(t).GridY.MicroLineWidth); }, "2"},
        {{0, 0}, "Grid-Y.Macro Label Shown", wxVariant(false),
         [&](Edit t) { return number(curve(t).GridY.MacroLabelShown); }, "0"},
        {{0, 2}, "Curve Left", wxVariant("$LEFT_BORDER"),
         [](Edit t) { return t.Tracks[0].Areas[0].CurveLeft; }, "$LEFT_BORDER"},
        {{0, 2}, "Curve Right", wxVariant("NPHI"), [](Edit t) { return t.Tracks[0].Areas[0].CurveRight; },
         "NPHI"},
        {{0, 2}, "Fill Colour", ColourValue(wxColour(1, 2, 3)),
         [](Edit t) { return t.Tracks[0].Areas[0].Color; }, "rgb(1, 2, 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // A fresh template per row, so a wrong field written by one edit cannot hide the next.
        editor->SetEditedTemplate(ThreeTracks());
        Activate(c.page);
        Change(c.property, c.value);
        EXPECT_EQ(c.field(Edited()), c.stored);
    }
}

TEST_F(TemplateEditorTest, PositionsShowAndStoreWholeNumbersWithinTheIntRange)
{
    // Fractions are cut toward zero, so 12.7 gives 12 and -12.7 gives -12. Values past the int
    // range stop at its ends, 2147483647 and -2147483648, and NaN, which has no whole part,
    // becomes 0.
    const struct {
        double file;
        int whole;
    } cases[] = {{12.7, 12}, {-12.7, -12}, {1e10, INT_MAX}, {-1e10, INT_MIN}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PlotTemplate t = ThreeTracks();
        t.PosX = t.Tracks[0].PosX = c.file;
        // The opposite sign on Y sends the other end of the range through in the same turn.
        t.PosY = t.Tracks[0].PosY = -c.file;
        t.Scale = t.Tracks[0].Width = c.file; // the same values on real properties
        editor->SetEditedTemplate(t);
        Activate({0});
        EXPECT_EQ(Shown("Pos X").GetLong(), c.whole);
        Change("Width", wxVariant(150.0)); // any edit on the page stores the positions
        EXPECT_EQ(Edited().Tracks[0].PosX, c.whole);
        EXPECT_EQ(Edited().Tracks[0].Width, 150);
        Activate({});
        EXPECT_EQ(Shown("Pos X").GetLong(), c.whole);
        Change("Scale", wxVariant(100.0));
        EXPECT_EQ(Edited().PosX, c.whole);
    }
    // Typed beyond an int, a value is stored at the int's limit.
    Activate({0});
    Change("Pos X", wxVariant(static_cast<long>(1e12)));
    EXPECT_EQ(Edited().Tracks[0].PosX, INT_MAX);
}

TEST_F(TemplateEditorTest, ColoursAreStoredInCssFormAndUnreadableColourTextsAreKept)
{
    PlotTemplate t = ThreeTracks();
    // A text that cannot be read as a colour. The grid has to show some colour for it, but must
    // not write that one back.
    t.Tracks[0].Curves[1].Color = "no colour";
    editor->SetEditedTemplate(t);
    wxTEST_DIALOG(Press("addAreaButton"), PickTrack(1));
    // The default colour is written without blanks; the form with blanks appears once the page has
    // been written back.
    EXPECT_EQ(Edited().Tracks[1].Areas.at(0).Color, "rgb(0,0,255)");
    Activate({1, 0});
    wxColour fill;
    fill << Shown("Fill Colour");
    EXPECT_EQ(fill, wxColour(0, 0, 255));
    // Any edit writes the whole page back, the colour in the toolkit's form.
    Change("Curve Left", wxVariant("GR"));
    EXPECT_EQ(Edited().Tracks[1].Areas[0].Color, "rgb(0, 0, 255)");

    Activate({0, 1});
    Change("Min", wxVariant(2.0));
    // Min was edited, which writes the page back, yet the unreadable text stays because its colour
    // was not changed. The readable grid colour beside it is rewritten in the toolkit's form.
    EXPECT_EQ(Edited().Tracks[0].Curves[1].Color, "no colour");
    EXPECT_EQ(Edited().Tracks[0].Curves[1].GridX.MacroLineColor, "rgb(0, 0, 0)");
    Change("Line Colour", ColourValue(wxColour(255, 0, 0)));
    EXPECT_EQ(Edited().Tracks[0].Curves[1].Color, "rgb(255, 0, 0)");
}

TEST_F(TemplateEditorTest, AGridEditChangesThatCurveAlone)
{
    // Kept to show that the editor works on its own copy: its step must still be 1 after the edit
    // below.
    const PlotTemplate source = ThreeTracks();
    editor->SetEditedTemplate(source);
    Activate({0, 0});
    Change("Grid-Y.Macro Step", wxVariant(7.5));
    const PlotTemplate t = Edited();
    EXPECT_EQ(t.Tracks[0].Curves[0].GridY.MacroStep, 7.5);
    EXPECT_EQ(t.Tracks[0].Curves[0].GridX.MacroStep, 1);
    ExpectSameGrid(t.Tracks[0].Curves[1].GridY, AxisGrid(), "other curve's GridY");
    ExpectSameGrid(t.Tracks[0].Curves[1].GridX, AxisGrid(), "other curve's GridX");
    EXPECT_EQ(source.Tracks[0].Curves[0].GridY.MacroStep, 1);
    // The editor hands out copies: changing one changes nothing inside.
    PlotTemplate copy = Edited();
    copy.Tracks[0].Curves[0].GridY.MacroStep = 99;
    EXPECT_EQ(Edited().Tracks[0].Curves[0].GridY.MacroStep, 7.5);
}

TEST_F(TemplateEditorTest, ActivationShowsAPageAndSelectionAloneDoesNot)
{
    editor->SetEditedTemplate(ThreeTracks());
    // Selecting sends a selection event but no activation, and the page follows activation.
    Tree()->SelectItem(Item({0}));
    EXPECT_TRUE(PageIsEmpty());
    Activate({});
    Change("Depth", wxVariant("TVD"));
    // Going to another page and back shows that TVD was stored in the template and not left behind
    // in the grid.
    Activate({0});
    Activate({});
    EXPECT_EQ(Shown("Depth").GetString(), "TVD");
    // Curves keep the depth column they were made with; new ones take the new.
    wxTEST_DIALOG(Press("addCurveButton"), PickTrack(0));
    const PlotTemplate t = Edited();
    EXPECT_EQ(t.Tracks[0].Curves[0].NameY, "DEPT");
    EXPECT_EQ(t.Tracks[0].Curves[2].NameY, "TVD");
    // The page stays across an addition.
    EXPECT_EQ(Shown("Depth").GetString(), "TVD");
}

TEST_F(TemplateEditorTest, ANewTemplateClearsThePageSoNoEditReachesIt)
{
    editor->SetEditedTemplate(ThreeTracks());
    Activate({0});
    PlotTemplate other = ThreeTracks();
    other.SetName("other");
    other.Tracks[0].PosX = 77;
    editor->SetEditedTemplate(other);
    EXPECT_TRUE(PageIsEmpty());
    // If the old page were still tied to Track-1, this event would write its position over the 77
    // of the new template.
    SendChanged();
    ExpectSameStoredFields(Edited(), other);
}

TEST_F(TemplateEditorTest, RemovingThePagesElementOrOneBeforeItClearsThePage)
{
    // Removing an element moves the later ones of its kind down by one, so a page for one of them
    // would no longer match its place and is emptied, as is the page of the removed element
    // itself. Elements before the removed one keep their place, curves and areas count separately,
    // and the general page belongs to no element.
    const struct {
        const char* what;
        std::initializer_list<int> page;
        const char* button;
        int track;
        int item; // -1 for the track picker
        bool cleared;
    } cases[] = {
        {"track 2, remove track 1", {1}, "removeTrackButton", 0, -1, true},
        {"track 2, remove track 2", {1}, "removeTrackButton", 1, -1, true},
        {"curve 1 of track 1, remove track 1", {0, 0}, "removeTrackButton", 0, -1, true},
        {"track 1, remove track 3", {0}, "removeTrackButton", 2, -1, false},
        {"curve 2, remove curve 1", {0, 1}, "removeCurveButton", 0, 0, true},
        {"curve 1, remove curve 2", {0, 0}, "removeCurveButton", 0, 1, false},
        {"area 1, remove curve 1", {0, 2}, "removeCurveButton", 0, 0, false},
        {"area 1, remove area 1", {0, 2}, "removeAreaButton", 0, 0, true},
        {"general, remove track 1", {}, "removeTrackButton", 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor->SetEditedTemplate(ThreeTracks());
        Activate(c.page);
        const std::vector<wxString> before = PageContents();
        if (c.item < 0) {
            wxTEST_DIALOG(Press(c.button), PickTrack(c.track));
        } else {
            wxTEST_DIALOG(Press(c.button), PickElement(c.track, c.item));
        }
        // The state after the removal and before the stray event; the event must add no change to
        // it.
        const PlotTemplate removed = Edited();
        if (c.cleared) {
            EXPECT_TRUE(PageIsEmpty());
            SendChanged();
            ExpectSameStoredFields(Edited(), removed);
        } else {
            EXPECT_EQ(PageContents(), before);
        }
    }
    // A page that stays still writes to its own element.
    editor->SetEditedTemplate(ThreeTracks());
    Activate({1});
    // Track-3 lies behind the shown Track-2, so the page keeps pointing at the right track.
    wxTEST_DIALOG(Press("removeTrackButton"), PickTrack(2));
    Change("Width", wxVariant(42.0));
    EXPECT_EQ(Edited().Tracks[1].Width, 42);
    // Storing Width wrote the position too, cut from -12.7 to -12, so the edit went to Track-2
    // itself.
    EXPECT_EQ(Edited().Tracks[1].PosX, -12);
}

namespace {

using TemplatePageEditor = FrameTest;

} // namespace

TEST_F(TemplatePageEditor, EditedSavedAndExportedTemplateReadsBackEqual)
{
    SendMenu(frame, frame->CommandId("template/new"));
    wxTreeCtrl* projectTree = ProjectTree();
    const wxTreeItemId templates = Children(projectTree, projectTree->GetRootItem()).at(1);
    // Activation makes the template current and shows its page; without it the editor would have
    // nothing to edit and Save would do nothing.
    ActivateTreeItem(projectTree, Children(projectTree, templates).at(0));
    auto* page = FindIn<wxPanel>(frame, "templatePage");
    ASSERT_TRUE(page->IsShown());
    TemplateEditor* editor = nullptr;
    for (wxWindow* child : page->GetChildren())
        if (auto* found = dynamic_cast<TemplateEditor*>(child))
            editor = found;
    ASSERT_NE(editor, nullptr);

    // A track with a curve made from nothing, and edits on existing elements.
    auto* tree = FindIn<wxTreeCtrl>(editor, "templateTree");
    auto* grid = FindIn<wxPropertyGrid>(editor, "propertyGrid");
    Click(FindIn<wxButton>(editor, "addTrackButton"));
    // The new track is the last one. The default file brings 4 tracks, so there are now 5 and the
    // index is 4.
    const int added = static_cast<int>(editor->GetEditedTemplate().Tracks.size()) - 1;
    wxTEST_DIALOG(Click(FindIn<wxButton>(editor, "addCurveButton")), PickTrack(added));
    const wxTreeItemId addedTrack = Children(tree, tree->GetRootItem()).at(added);
    ActivateTreeItem(tree, addedTrack);
    grid->ChangePropertyValue("Width", wxVariant(321.0));
    ActivateTreeItem(tree, Children(tree, addedTrack).at(0));
    grid->ChangePropertyValue("Curve", wxVariant("CALI"));
    grid->ChangePropertyValue("Line Colour", ColourValue(wxColour(0, 0, 255)));
    grid->ChangePropertyValue("Grid-Y.Macro Step", wxVariant(12.5));
    // Export writes what the project stores, so the edits have to be saved from the editor first;
    // without this the file would hold the tracks of the default template.
    Click(FindChildIn<wxButton>(page, "saveTemplateButton"));

    ScratchDir dir;
    ScriptedPaths paths;
    paths.Add(dir.File("built.template"));
    // Entry 0 is the one template in the project, and the path for the file selection is already
    // queued.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("template/export")), ExpectDialog<TemplatePickerDialog>([](TemplatePickerDialog* picker) {
                      FindIn<wxChoice>(picker, "nameChoice")->SetSelection(0);
                      return wxID_OK;
                  }));
    PlotTemplate read;
    ASSERT_TRUE(read.Read(dir.File("built.template")));
    const PlotTemplate edited = editor->GetEditedTemplate();
    ExpectSameStoredFields(read, edited);
    const TemplateCurve& curve = read.Tracks.at(added).Curves.at(0);
    // The values set above are checked on their own, since the comparison of two copies would also
    // pass if an edit had been lost before both.
    EXPECT_EQ(curve.NameX, "CALI");
    EXPECT_EQ(curve.Color, "rgb(0, 0, 255)");
    EXPECT_EQ(curve.GridY.MacroStep, 12.5);
    EXPECT_EQ(read.Tracks.at(added).Width, 321);
}

TEST_F(TemplatePageEditor, CurveNamesOfferTheColumnsOfTheDatasetOnTheDatasetPage)
{
    frame->GetProject().Add(MakeDataset("A", {{"DEPT", {1, 2}}, {"GR", {1, 2}}}));
    frame->GetProject().Add(MakeDataset("B", {{"DEPTH", {1, 2}}, {"GAMN", {1, 2}}}));
    frame->GetProject().Add(ThreeTracks());
    // The order matters: the dataset is opened first, so that B is the one on the dataset page
    // when the template's page asks for names.
    ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Dataset, 1));
    ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Template, 0));
    auto* editor = FindIn<TemplateEditor>(frame, "templateEditor");
    auto* tree = FindIn<wxTreeCtrl>(editor, "templateTree");
    ActivateTreeItem(tree, Children(tree, Children(tree, tree->GetRootItem()).at(0)).at(0));
    const wxArrayString offered =
        FindIn<wxPropertyGrid>(editor, "propertyGrid")->GetPropertyByName("Curve")->GetChoices().GetLabels();
    // Two columns and at least one family; it also guards the two index accesses that follow.
    ASSERT_GE(offered.size(), 3u);
    EXPECT_EQ(offered[0], "DEPTH");
    EXPECT_EQ(offered[1], "GAMN");
    EXPECT_NE(offered.Index("gamma ray"), wxNOT_FOUND) << "the program's own families follow";
    EXPECT_EQ(offered.Index("GR"), wxNOT_FOUND) << "not the columns of another dataset";
}
