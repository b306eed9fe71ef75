// The template page's preview: the edited template drawn over the dataset
// the editor designates, drawn again after every edit, with binding's
// reports in a note below it instead of message boxes.
#include <algorithm>
#include <cmath>
#include <functional>

#include <wx/dcmemory.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>

#include "editor_test_util.h"
#include "plot/plot_view.h"
#include "project/project.h"
#include "ui/workspace.h"
#include "support/dataset_builder.h"
#include "support/painted_view.h"
#include "template/template_editor.h"

namespace {

const wxColour kPurple(160, 0, 200);
const wxColour kGreen(0, 160, 0);
const wxColour kBlue(0, 0, 230);

// Pixels within a small distance of `colour` (curves are antialiased).
int PixelsOf(const wxImage& image, const wxColour& colour)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
                             std::abs(image.GetBlue(x, y) - colour.Blue()) <=
                         30;
    return count;
}

// A log of GR swinging across its whole scale, 1000 to 1500 m.
LasData SwingingLog()
{
    std::vector<double> depths, gamma;
    for (int i = 0; i <= 50; ++i) {
        depths.push_back(1000 + 10 * i);
        gamma.push_back(i % 2 == 0 ? 10 : 140);
    }
    return MakeDataset("WELL", {{"DEPT", depths}, {"GR", gamma}});
}

// One track 200 pixels wide with solid curves of these names and colours,
// on a scale of 0 to 150.
PlotTemplate Curves(const wxString& name, std::vector<std::pair<const char*, wxColour>> curves)
{
    PlotTemplate plot;
    plot.SetName(name);
    plot.AxisY = "DEPT";
    TemplateTrack track;
    track.PosX = 20;
    track.PosY = 60;
    track.Width = 200;
    for (const auto& [curveName, colour] : curves) {
        TemplateCurve curve = plot.NewCurve();
        curve.NameX = curveName;
        curve.Color = colour.GetAsString(wxC2S_CSS_SYNTAX);
        curve.LineType = kLineSolid;
        curve.LineWidth = 2;
        curve.ScaleXMax = 150;
        track.Curves.push_back(curve);
    }
    plot.Tracks.push_back(track);
    return plot;
}

class TemplatePreviewTest : public FrameTest {
public:
    wxWindow* Page() { return FindIn<wxWindow>(frame, "templatePage"); }
    PlotView* Preview() { return FindIn<PlotView>(Page(), "templatePreview"); }
    wxString Note() { return FindIn<wxStaticText>(Page(), "templatePreviewNote")->GetLabelText(); }
    TemplateEditor* Editor() { return FindIn<TemplateEditor>(Page(), "templateEditor"); }
    wxImage Painted() { return PaintedBy(Preview()); }
    void ShowTemplate(int index) { ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Template, index)); }
    void Add(const PlotTemplate& plot) { frame->GetProject().Add(plot); }
    void Add(const LasData& dataset) { frame->GetProject().Add(dataset); }
    // Activates the editor's tree item at `path` of child positions from the root.
    void ActivateInEditor(std::initializer_list<int> path)
    {
        auto* tree = FindIn<wxTreeCtrl>(Editor(), "templateTree");
        wxTreeItemId item = tree->GetRootItem();
        for (const int position : path)
            item = Children(tree, item).at(position);
        ActivateTreeItem(tree, item);
    }
};

} // namespace

TEST_F(TemplatePreviewTest, StandsLabelledBelowTheEditorOnAPageThatFitsTheWindow)
{
    frame->SetSize(1000, 740);
    Add(SwingingLog());
    Add(Curves("gamma", {{"GR", kPurple}}));
    PlotTemplate wide = Curves("wide", {{"GR", kPurple}});
    wide.Tracks[0].Width = 2000;
    Add(wide);
    ShowTemplate(0);
    EXPECT_EQ(FindIn<wxStaticText>(Page(), "templatePreviewLabel")->GetLabel(), "Preview");
    const wxRect editor = Editor()->GetScreenRect();
    const wxRect preview = Preview()->GetScreenRect();
    EXPECT_GE(preview.GetTop(), editor.GetBottom());
    EXPECT_GE(preview.GetHeight(), 120);
    EXPECT_LE(Page()->GetMinSize().y, Page()->GetSize().y);
    EXPECT_TRUE(Page()->GetScreenRect().Contains(preview));
    // A narrow template is shown at zoom 1, a wide one zoomed out until its
    // tracks' right edge (2020) and 20 pixels beyond it fill the view's width.
    EXPECT_EQ(Preview()->GetZoom(), 1);
    ShowTemplate(1);
    const int width = Preview()->GetClientSize().x;
    EXPECT_LT(Preview()->GetZoom(), 1);
    EXPECT_LE(2020 * Preview()->GetZoom(), width);
    EXPECT_GT(2040 * Preview()->GetZoom(), width - 3);
}

TEST_F(TemplatePreviewTest, AShortLogIsLengthenedToFillTheView)
{
    frame->SetSize(1000, 740);
    Add(MakeDataset("SHORT", {{"DEPT", {1670, 1669.875, 1669.75}}, {"GR", {10, 140, 10}}}));
    Add(Curves("gamma", {{"GR", kPurple}}));
    ShowTemplate(0);
    ASSERT_TRUE(Preview()->IsReady());
    // A quarter of a metre, a fraction of a pixel at Scale 250, fills the
    // view's height down to the plot's bottom margin (100 pixels) and shows
    // its curve.
    EXPECT_EQ(Preview()->GetZoom(), 1);
    EXPECT_GT(Preview()->GetDepthZoom(), 1000);
    const wxImage shown = Painted();
    int frameBottom = 0; // the track's red frame
    for (int y = 0; y < shown.GetHeight(); ++y)
        if (shown.GetRed(20, y) > 200 && shown.GetGreen(20, y) < 80)
            frameBottom = y;
    EXPECT_NEAR(frameBottom, Preview()->GetClientSize().y - 100, 3);
    EXPECT_GT(PixelsOf(shown, kPurple), 100);
}

TEST_F(TemplatePreviewTest, ALogLongerThanTheViewScrollsAtTheTemplatesScale)
{
    frame->SetSize(1000, 740);
    std::vector<double> depths, gamma;
    for (int i = 0; i <= 400; ++i) { // 4000 m: 2000 rows at Scale 250
        depths.push_back(1000 + 10 * i);
        gamma.push_back(i % 2 == 0 ? 10 : 140);
    }
    Add(MakeDataset("LONG", {{"DEPT", depths}, {"GR", gamma}}));
    Add(Curves("gamma", {{"GR", kPurple}}));
    ShowTemplate(0);
    ASSERT_TRUE(Preview()->IsReady());
    EXPECT_EQ(Preview()->GetZoom(), 1);
    EXPECT_EQ(Preview()->GetDepthZoom(), 1);
    EXPECT_GT(Preview()->GetVirtualSize().y, Preview()->GetClientSize().y);
}

TEST_F(TemplatePreviewTest, DrawsTheEditedTemplateAndEveryChangeOfIt)
{
    Add(SwingingLog());
    Add(Curves("gamma", {{"GR", kPurple}}));
    Add(Curves("other", {{"GR", kBlue}}));
    ShowTemplate(0);
    ASSERT_TRUE(Preview()->IsReady());
    EXPECT_EQ(Note(), "");
    wxImage shown = Painted();
    EXPECT_GT(PixelsOf(shown, kPurple), 50);
    EXPECT_EQ(PixelsOf(shown, kGreen), 0);

    // A colour changed in the property grid.
    ActivateInEditor({0, 0});
    FindIn<wxPropertyGrid>(Editor(), "propertyGrid")->ChangePropertyValue("Line Colour", [] {
        wxVariant value;
        value << kGreen;
        return value;
    }());
    shown = Painted();
    EXPECT_EQ(PixelsOf(shown, kPurple), 0);
    EXPECT_GT(PixelsOf(shown, kGreen), 50);

    // The curve removed through its picker.
    wxTEST_DIALOG(Click(FindIn<wxButton>(Editor(), "removeCurveButton")), PickElement(0, 0));
    EXPECT_EQ(PixelsOf(Painted(), kGreen), 0);

    // Another template loaded into the editor.
    ShowTemplate(1);
    EXPECT_GT(PixelsOf(Painted(), kBlue), 50);
}

TEST_F(TemplatePreviewTest, ReportsOfBindingGoToTheNoteNotToMessageBoxes)
{
    const struct {
        const char* name;
        std::function<void(TemplatePreviewTest&)> edit;
        wxString note;
        bool ready;
    } cases[] = {
        {"a curve the log lacks", [](TemplatePreviewTest&) {},
         "The following curves are not exist in log dataset: XYZ, ABC", true},
        {"no track left",
         [](TemplatePreviewTest& test) {
             wxTEST_DIALOG(Click(FindIn<wxButton>(test.Editor(), "removeTrackButton")), PickTrack(0));
         },
         "Template is not containing any track. Plot might not complete.", true},
        {"a Scale typed as 0",
         [](TemplatePreviewTest& test) {
             test.ActivateInEditor({});
             FindIn<wxPropertyGrid>(test.Editor(), "propertyGrid")->ChangePropertyValue("Scale", wxVariant(0.0));
         },
         "The following curves are not exist in log dataset: XYZ, ABC  "
         "Cannot draw the plot: the template's Scale is 0; it must be more than 0.",
         false},
    };
    Add(SwingingLog());
    Add(Curves("gamma", {{"GR", kPurple}, {"XYZ", kGreen}, {"ABC", kBlue}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            wxTestingModalHook noDialog;
            ShowTemplate(0);
            c.edit(*this);
        }
        EXPECT_EQ(Note(), c.note);
        EXPECT_EQ(Preview()->IsReady(), c.ready);
    }
}

TEST_F(TemplatePreviewTest, WithoutADatasetStaysWhiteAndSaysSo)
{
    Add(Curves("gamma", {{"GR", kPurple}}));
    {
        wxTestingModalHook noDialog;
        ShowTemplate(0);
    }
    EXPECT_FALSE(Preview()->IsReady());
    EXPECT_EQ(Preview()->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(PixelsOf(Painted(), kPurple), 0);
    EXPECT_EQ(Note(), "There is no dataset to preview the template over.");
}
