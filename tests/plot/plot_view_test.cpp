// The plot page in the main window: plot items, binding through the tree,
// the choices and Refresh, the view's zoom, scrolling and painting, and the
// image export.
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <cmath>
#include <cstring>
#include <cstdlib>

#include <wx/print.h>
#include <wx/prntbase.h>
#include <wx/stattext.h>

#include "common/function.h"

#include "plot/log_plot.h"
#include "plot/plot_binding.h"
#include "plot/plot_core_test_util.h"
#include "plot/paper_dialog.h"
#include "plot/plot_page.h"
#include "plot/plot_printout.h"
#include "plot/plot_view.h"
#include "support/plot_builder.h"
#include "support/files.h"
#include "support/gui_test.h"
#include "support/painted_view.h"
#include "support/progress_dialog.h"

namespace {

// A message box whose text starts and ends as given (its middle names the
// machine's memory), with OK.
class ExpectMessageAround : public wxExpectModalBase<wxMessageDialog, ExpectMessageAround> {
public:
    // Only the two ends of the text are held, so a message with a machine-dependent middle can
    // still be checked. The temporary given to wxTEST_DIALOG owns its copies of both strings.
    ExpectMessageAround(const wxString& start, const wxString& end) : start_(start), end_(end) {}

protected:
    // wxWidgets calls this when the dialog about to be shown is a wxMessageDialog, and the
    // returned id becomes the result of the program's ShowModal. The checks are EXPECT and not
    // ASSERT because a fatal assertion returns without a value, which a method returning int
    // cannot do.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_TRUE(dialog->GetMessage().StartsWith(start_)) << dialog->GetMessage();
        EXPECT_TRUE(dialog->GetMessage().EndsWith(end_)) << dialog->GetMessage();
        EXPECT_EQ(dialog->GetCaption(), "Tovrel++");
        return wxID_OK;
    }

private:
    wxString start_, end_;
};

// Fixture for the tests below. Its accessors look the page, view and choices up by name on each
// call instead of keeping pointers. Items are named by their position in the project, so an index
// given to PlotNode or ActivatePlot holds only until an item before it is removed.
class PlotPage : public FrameTest {
protected:
    Project& project() { return frame->GetProject(); }
    PlotPanel* Page() { return FindIn<PlotPanel>(frame, "plotPage"); }
    PlotView* View() { return Page()->View(); }
    wxChoice* Choice(const char* name) { return FindIn<wxChoice>(Page(), name); }
    wxTreeItemId PlotNode(int i) { return NodeOf(ItemKind::Plot, i); }
    void ActivatePlot(int i) { ActivateTreeItem(ProjectTree(), PlotNode(i)); }
    // The leading :: is needed: without it the name lookup stops at this member, which takes a
    // name and not a wxChoice, and the call does not compile.
    void Choose(const char* name, int index) { ::Choose(Choice(name), index); }
    void Refresh() { Click(FindIn<wxButton>(Page(), "refreshButton")); }
    // The sizing example: one track at PosY 50, Width 200, PosX 10, Scale
    // 250 over depths 1000 to 1500 gives a 410 x 500 image.
    void AddExamplePlot(const char* dataset = "WELL-1")
    {
        // A pixel row covers 250 / 125 = 2 depth units, so the 500 units from 1000 to 1500 take
        // 250 rows. With PosY 50 above and 100 rows below, the plot is 400 high, and the exported
        // image adds another 100 to reach 500.
        frame->GetProject().Add(MakeDataset(dataset, {{"DEPT", {1000, 1250, 1500}}, {"GR", {1, 2, 3}}}));
        frame->GetProject().Add(MakeTemplate({"GR"}));
        // Binds to the last dataset and template, so the helper also works after a test has added
        // its own: with A and B already there, C gets index 3 - 1 = 2. Both must be added before
        // this line. The sizes become int before the subtraction, which keeps the arithmetic
        // signed.
        frame->GetProject().Add(PlotBoundTo(frame->GetProject(), int(project().datasets.size()) - 1, int(project().templates.size()) - 1, "LogPlot1"));
    }
    // Readiness is checked first, because an image of the right size means little for a view that
    // holds no plot. The size expected is that of the whole image, so it does not depend on the
    // size of the view's window.
    void ExpectImageSize(int width, int height)
    {
        EXPECT_TRUE(View()->IsReady());
        const PlotImage image = View()->RenderPlotImage();
        EXPECT_EQ(image.GetWidth(), width);
        EXPECT_EQ(image.GetHeight(), height);
    }
    // The state of a view with nothing to draw, seen from four sides: not ready, no image, no
    // visible part and nothing to scroll. Tests use it before a binding is complete and after a
    // plot is taken away, where leftovers of an earlier plot would show up in one of them.
    void ExpectWhiteAndUnready()
    {
        EXPECT_FALSE(View()->IsReady());
        EXPECT_FALSE(View()->RenderPlotImage().IsOk());
        EXPECT_TRUE(View()->VisiblePlotRect().IsEmpty());
        EXPECT_EQ(View()->GetScrollLines(wxVERTICAL), 0);
    }
};

TEST_F(PlotPage, NewLogPlotAddsUnboundPlotsNamedByTheirCount)
{
    SendMenu(frame, frame->CommandId("plot/new"));
    SendMenu(frame, frame->CommandId("plot/new"));
    ASSERT_EQ(project().plots.size(), 2u);
    EXPECT_EQ(project().plots[1].name, "LogPlot2");
    EXPECT_EQ(DatasetIndexOf(project(), project().plots[1]), -1);
    EXPECT_EQ(TemplateIndexOf(project(), project().plots[1]), -1);
    // The third child of the tree's root holds the plots. Adding a plot fills the tree but does
    // not open the plot page, which the last check confirms.
    EXPECT_EQ(ChildLabels(ProjectTree(), Children(ProjectTree(), ProjectTree()->GetRootItem())[2]),
              (std::vector<wxString>{"LogPlot1", "LogPlot2"}));
    EXPECT_FALSE(Page()->IsShown());
}

TEST_F(PlotPage, UnboundPlotRefillsBothChoicesThenDrawsOnceBothAreChosen)
{
    frame->GetProject().Add(MakeDataset("A", {{"DEPT", {0, 1}}}));
    frame->GetProject().Add(MakeDataset("B", {{"DEPT", {1000, 1500}}, {"GR", {1, 2}}}));
    frame->GetProject().Add(MakeTemplate({"GR"}));
    SendMenu(frame, frame->CommandId("plot/new"));
    ActivatePlot(0);
    EXPECT_TRUE(Page()->IsShown());
    EXPECT_EQ(Choice("datasetChoice")->GetCount(), 2u);
    EXPECT_EQ(Choice("datasetChoice")->GetString(1), "B");
    EXPECT_EQ(Choice("templateChoice")->GetCount(), 1u);
    EXPECT_EQ(Choice("datasetChoice")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Choice("templateChoice")->GetSelection(), wxNOT_FOUND);
    ExpectWhiteAndUnready();

    // One choice alone is stored in the plot at once, though nothing can be drawn until the
    // template is chosen too. Both halves are checked, so that the stored binding and the drawing
    // cannot be confused.
    Choose("datasetChoice", 1);
    EXPECT_EQ(DatasetIndexOf(project(), project().plots[0]), 1);
    ExpectWhiteAndUnready();
    View()->SetSize(100, 100); // smaller than the plot: both scrollbars show
    Choose("templateChoice", 0);
    EXPECT_EQ(TemplateIndexOf(project(), project().plots[0]), 0);
    ExpectImageSize(410, 500);
    // The plot is 10 + 200 + 100 = 310 wide and 400 high. The scrollbars span this size, while the
    // exported image is 100 pixels larger each way, hence 410 x 500 above.
    EXPECT_EQ(View()->GetBoundPlot().binding.plotWidth, 310);
    EXPECT_EQ(View()->GetScrollLines(wxHORIZONTAL), 310 / PlotView::kScrollUnit);
    EXPECT_EQ(View()->GetScrollLines(wxVERTICAL), 400 / PlotView::kScrollUnit);
}

TEST_F(PlotPage, RefreshWithAChoiceEmptyDoesNothing)
{
    AddExamplePlot();
    // Position -1 stands for no template, so the plot is bound to its dataset only and opens
    // undrawn.
    project().plots[0].plotTemplate = project().IdOf(ItemKind::Template, -1);
    ActivatePlot(0);
    ExpectWhiteAndUnready();
    // SetSelection changes a wxChoice without sending an event, so the page hears of neither
    // change. Only Refresh can pick them up, and it must read both choices and not just one.
    Choice("datasetChoice")->SetSelection(wxNOT_FOUND);
    Choice("templateChoice")->SetSelection(0); // would draw if Refresh read it
    Refresh();
    ExpectWhiteAndUnready();
    Choice("datasetChoice")->SetSelection(0);
    Refresh();
    ExpectImageSize(410, 500);
}

TEST_F(PlotPage, StoredIndicesOutsideTheListsBindAsUnbound)
{
    AddExamplePlot();
    // The project has one dataset, so position 7 names none. The template is still valid and must
    // stay selected: one broken half of the binding does not clear the other.
    project().plots[0].dataset = project().IdOf(ItemKind::Dataset, 7);
    ActivatePlot(0);
    EXPECT_EQ(Choice("datasetChoice")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Choice("templateChoice")->GetSelection(), 0);
    ExpectWhiteAndUnready();
}

TEST_F(PlotPage, MissingNamesAreToldWithTheirTexts)
{
    struct Case {
        NamedColumns columns;
        wxString message, caption;
        bool drawn;
    };
    // The first case lacks ILD and the second has TIME where DEPT is wanted; both are told, yet
    // the plot is still drawn. In the third, " dept " is taken for DEPT in spite of its spaces and
    // small letters, so no message is expected.
    const Case cases[] = {
        {{{"DEPT", {1000, 1500}}, {"GR", {1, 2}}},
         "The following curves are not exist in log dataset: \n- ILD\n", "Tovrel++", true},
        {{{"TIME", {1000, 1500}}, {"GR", {1, 2}}, {"ILD", {1, 2}}}, "Cannot find DEPT in log data.", "Message", true},
        {{{" dept ", {1000, 1500}}, {"GR", {1, 2}}, {"ILD", {1, 2}}}, "", "", true},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty project, so that the indices 0, 0 given to PlotBoundTo
        // below mean this case's own dataset and template.
        frame->ResetProject();
        frame->GetProject().Add(MakeDataset("W", c.columns));
        PlotTemplate plot = MakeTemplate({"GR", "ILD"});
        for (TemplateCurve& curve : plot.Tracks[0].Curves)
            curve.NameY = "GR"; // the depth column only as AxisY
        frame->GetProject().Add(plot);
        frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "P"));
        // wxTEST_DIALOG fails when its dialog does not appear, so a case without a message has to
        // activate the plot outside it.
        if (c.message.empty())
            ActivatePlot(0);
        else
            wxTEST_DIALOG(ActivatePlot(0), ExpectMessage(c.message, c.caption));
        EXPECT_EQ(View()->IsReady(), c.drawn) << c.message;
    }
}

// The program's own curve families: a log naming its curves otherwise is
// drawn, and the page says from which columns; only what no family found is
// told missing.
TEST_F(PlotPage, SaysWhichCurvesWereDrawnThroughTheirFamily)
{
    auto* matches = FindIn<wxStaticText>(Page(), "familyMatchText");
    frame->GetProject().Add(
        MakeDataset("W", {{"DEPTH", {1000, 1500}}, {"GAMN", {10, 20}}, {"SGR", {30, 40}}}));
    frame->GetProject().Add(MakeTemplate({"GR", "SGR", "RHOB"}));
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "P"));
    wxTEST_DIALOG(ActivatePlot(0),
                  ExpectMessage("The following curves are not exist in log dataset: \n- RHOB\n", "Tovrel++"));
    ASSERT_TRUE(View()->IsReady());
    EXPECT_EQ(matches->GetLabel(), "DEPT drawn from DEPTH, GR drawn from GAMN");
    EXPECT_TRUE(matches->IsShown());
    EXPECT_GT(matches->GetSize().x, 0);
    // The x values are column positions in the dataset: DEPTH is 0, GAMN 1 and SGR 2. GR therefore
    // leads to 1 through its family, SGR to 2 by its own name, and RHOB, which has no column, to
    // -1.
    const std::vector<CurveColumns>& columns = View()->GetBoundPlot().binding.curveColumns[0];
    EXPECT_EQ(columns[0].x, 1);
    EXPECT_EQ(columns[1].x, 2); // its own column: an exact name wins
    EXPECT_EQ(columns[2].x, -1);
    EXPECT_EQ(project().templates[0].Tracks[0].Curves[0].NameX, "GR") << "the template is unchanged";

    // A log with the template's own names: nothing matched, nothing said.
    frame->GetProject().Add(
        MakeDataset("V", {{"DEPT", {1000, 1500}}, {"GR", {1, 2}}, {"SGR", {1, 2}}, {"RHOB", {2, 3}}}));
    // Rebinding to the second log must also clear the text left by the first one, not just add
    // nothing to it.
    Choose("datasetChoice", 1);
    EXPECT_EQ(matches->GetLabel(), "");
}

TEST_F(PlotPage, StaysOnItsDatasetWhileDatasetsBeforeItAreRemoved)
{
    frame->GetProject().Add(MakeDataset("A", {{"DEPT", {0, 10}}}));
    frame->GetProject().Add(MakeDataset("B", {{"DEPT", {0, 20}}}));
    AddExamplePlot("C");
    ActivatePlot(0);
    ExpectImageSize(410, 500);
    // The first removal moves B to position 0, so the same call again removes B, and C moves from
    // position 2 to 0. A plot that remembered the position 2 would now point past the end of the
    // list.
    ASSERT_TRUE(frame->GetProject().RemoveItem(ItemKind::Dataset, 0) != ItemId::None);
    ASSERT_TRUE(frame->GetProject().RemoveItem(ItemKind::Dataset, 0) != ItemId::None);
    Choose("templateChoice", 0); // draws again without binding the dataset again
    // The size tells the datasets apart: C's 500 depth units take 250 rows, while A's 10 would
    // take 5 and B's 20 would take 10.
    ExpectImageSize(410, 500);
    EXPECT_EQ(DatasetIndexOf(project(), project().plots[0]), 0);
}

TEST_F(PlotPage, ZoomStepsKeepTheDepthAtTheCentreOfTheView)
{
    AddExamplePlot();
    PlotTemplate& plot = project().templates[0];
    // A fresh grid with one green line every 100 depth units makes 1200 easy to find in the
    // painted pixels. The vertical grid lines are switched off so that none of them crosses the
    // column sampled below. All this is set before ActivatePlot, so the first drawing already has
    // it.
    plot.Tracks[0].Curves[0].GridY = AxisGrid{};
    plot.Tracks[0].Curves[0].GridY.MacroStep = 100;
    plot.Tracks[0].Curves[0].GridY.MacroLineColor = "rgb(0,160,0)";
    plot.Tracks[0].Curves[0].GridX.MacroShown = false;
    ActivatePlot(0);
    View()->SetSize(300, 200);
    View()->SetZoom(2);
    // Depth 1200 at the centre of the scrolling part, then zoom steps.
    const int centre = View()->CentreRow();
    // The difference between the row of 1200 and the centre is the distance still to scroll; it is
    // added to the present position because Scroll takes an absolute one.
    View()->Scroll(0, View()->GetScrollPos(wxVERTICAL) + View()->WindowRowOfDepth(1200) - centre);
    // At zoom 1 a row is 250 / 125 = 2 depth units, at zoom 2 it is 1. The tolerance of 0.5 is
    // half a row, the best that scrolling by whole rows can reach.
    EXPECT_NEAR(View()->DepthAtWindowRow(centre), 1200, 0.5 * 250 / 125 / 2);
    // The zoom goes from 2 to 2.5, 3.125, back to 2.5 and up to 3.125 again. Stepping out between
    // two steps in shows that the centre is kept in both directions and that the error does not
    // pile up.
    for (int step : {+1, +1, -1, +1}) {
        SCOPED_TRACE(step);
        const double zoom = View()->GetZoom();
        SendMenu(frame, step > 0 ? frame->CommandId("plot/zoom-in") : frame->CommandId("plot/zoom-out"));
        EXPECT_DOUBLE_EQ(View()->GetZoom(), step > 0 ? zoom * 1.25 : zoom / 1.25);
        // One whole row is allowed here, since a step rounds the scroll position anew: at zoom 2.5
        // that is 2 / 2.5 = 0.8 depth units.
        EXPECT_NEAR(View()->DepthAtWindowRow(centre), 1200, 1.0 * 250 / 125 / View()->GetZoom());
        // The green depth line of 1200 is painted on the centre row.
        const wxImage painted = PaintedBy(View());
        // The line may be rounded to the row above or below the centre, so three rows are searched
        // and one hit is enough. The line's green of 160 stands well above its red of 0, while on
        // white or grey the two are equal and the pixel is not counted.
        int green = 0;
        for (int y = centre - 1; y <= centre + 1; ++y)
            green += painted.GetGreen(100, y) > painted.GetRed(100, y) + 30;
        EXPECT_GE(green, 1);
    }
}

TEST_F(PlotPage, ADepthZoomLengthensTheTracksOnlyAndKeepsTheDepthAtTheCentre)
{
    AddExamplePlot();
    AxisGrid& depthGrid = project().templates[0].Tracks[0].Curves[0].GridY;
    depthGrid = AxisGrid{};
    depthGrid.MacroStep = 100;
    depthGrid.MacroLineColor = "rgb(0,160,0)";
    project().templates[0].Tracks[0].Curves[0].GridX.MacroShown = false;
    ActivatePlot(0);
    View()->SetSize(300, 200);
    const int centre = View()->CentreRow();
    View()->Scroll(0, View()->GetScrollPos(wxVERTICAL) + View()->WindowRowOfDepth(1200) - centre);
    const auto isGreen = [](const wxImage& image, int x, int y) {
        return image.GetGreen(x, y) > image.GetRed(x, y) + 30;
    };
    const auto isRed = [](const wxImage& image, int x, int y) {
        return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80;
    };
    // Longer tracks keep 1200 at the centre; shorter ones fit the window.
    for (const double depthZoom : {3.0, 0.4}) {
        SCOPED_TRACE(depthZoom);
        View()->SetDepthZoom(depthZoom);
        EXPECT_EQ(View()->GetZoom(), 1);
        // At depth zoom 0.4 the tracks shrink from 250 rows to 100 and there may be nothing left
        // to scroll, so 1200 need not stay at the centre. The remaining checks therefore ask the
        // view for the row instead of assuming it.
        if (depthZoom > 1) {
            EXPECT_NEAR(View()->DepthAtWindowRow(centre), 1200, 250 / 125 / depthZoom);
        }
        // 100 depth units are 50 rows at the template's Scale.
        const int at1200 = View()->WindowRowOfDepth(1200), at1300 = View()->WindowRowOfDepth(1300);
        // The 50 rows become 150 at depth zoom 3 and 20 at 0.4. One row of slack covers the
        // rounding of the two positions.
        EXPECT_NEAR(at1300 - at1200, 50 * depthZoom, 1);
        // The frame keeps its columns (x 10 and 210) and the 1200 line is
        // drawn on its row.
        const wxImage painted = PaintedBy(View());
        // The columns are PosX 10 and PosX + Width = 210, unmoved because only the depth is
        // stretched. Sampling three rows below the green line keeps that line from being read in
        // place of the red frame.
        EXPECT_TRUE(isRed(painted, 10, at1200 + 3));
        EXPECT_TRUE(isRed(painted, 210, at1200 + 3));
        EXPECT_TRUE(isGreen(painted, 100, at1200) || isGreen(painted, 100, at1200 + 1));
    }
    // A zoom step magnifies both ways and keeps the tracks' stretch.
    View()->SetDepthZoom(3);
    SendMenu(frame, frame->CommandId("plot/zoom-in"));
    EXPECT_DOUBLE_EQ(View()->GetZoom(), 1.25);
    EXPECT_DOUBLE_EQ(View()->GetDepthZoom(), 3.0 * 1.25);
}

TEST_F(PlotPage, AtZoomTwoTheViewShowsThePlotDrawnTwiceAsLargeWithOnePixelLines)
{
    AddExamplePlot();
    project().templates[0].Tracks[0].Curves[0].GridY.MacroShown = false; // no depth line every metre
    ActivatePlot(0);
    View()->SetSize(400, 300);
    View()->SetZoom(2);
    // Both pictures compared below start at the plot's top left corner, so the view has to stand
    // there too.
    View()->Scroll(0, 0);
    const wxImage painted = PaintedBy(View());
    const wxImage whole = View()->RenderPlotImage().Compose();
    // The frame's left edge: x 10 in the export, x 20 in the view, one
    // device pixel thin in both.
    const auto pixel = [](const wxImage& image, int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)).GetAsString(wxC2S_CSS_SYNTAX);
    };
    EXPECT_EQ(pixel(whole, 10, 170), "rgb(255, 0, 0)");
    EXPECT_EQ(pixel(painted, 20, 200), "rgb(255, 0, 0)");
    for (int x : {19, 21})
        EXPECT_EQ(pixel(painted, x, 200), "rgb(255, 255, 255)") << x;
    // The same picture as the plot drawn at twice the size.
    const wxImage twice = RenderPlotPart(View()->GetBoundPlot(), 2, wxRect(0, 0, 400, 300));
    ASSERT_TRUE(twice.IsOk());
    int differing = 0;
    // The scrollbars can make the painted area smaller than the 400 x 300 window, so the loops end
    // at the smaller of the two sizes.
    for (int y = 0; y < std::min(300, painted.GetHeight()); ++y)
        for (int x = 0; x < std::min(400, painted.GetWidth()); ++x)
            differing += std::abs(painted.GetRed(x, y) - twice.GetRed(x, y)) > 40 ||
                         std::abs(painted.GetBlue(x, y) - twice.GetBlue(x, y)) > 40;
    EXPECT_LT(differing, 400 * 300 / 100);
}

TEST_F(PlotPage, DepthScaleShowsTheRatioAndOffersTheUsualOnes)
{
    AddExamplePlot();
    ActivatePlot(0);
    View()->SetSize(400, 300);
    auto* shown = FindIn<wxStaticText>(Page(), "depthScaleText");
    // The ratio depends on the screen's resolution, so the expected values are worked out for the
    // display the test runs on, with 96 where it reports none.
    const double ppi = wxGetDisplayPPI().y > 0 ? wxGetDisplayPPI().y : 96;
    // The comma goes in after the first digit, which turns a ratio of four digits such as 7559
    // into 7,559.
    EXPECT_EQ(shown->GetLabel(), "1:" + FormatInteger(std::lround(DepthScaleRatio(250, 1, ppi, ""))).insert(1, ","));
    wxChoice* ratios = Choice("depthScaleChoice");
    ASSERT_EQ(ratios->GetCount(), 5u);
    EXPECT_EQ(ratios->GetString(2), "1:1,000");
    EXPECT_EQ(ratios->GetString(4), "Fit");
    // A ratio lengthens the tracks only: widths and text keep zoom 1.
    Choose("depthScaleChoice", 2);
    EXPECT_DOUBLE_EQ(View()->GetDepthZoom(), ZoomForDepthScaleRatio(1000, 250, ppi, ""));
    EXPECT_EQ(View()->GetZoom(), 1);
    EXPECT_EQ(shown->GetLabel(), "1:1,000");
    // Fit: the tracks' whole length in the rows below their headers.
    Choose("depthScaleChoice", 4);
    EXPECT_EQ(View()->GetZoom(), 1);
    EXPECT_LT(View()->GetDepthZoom(), 1);
    // These two checks together pin the fit: the plot must not be higher than the window, which
    // would need a scrollbar, and may fall short of it by at most 2 pixels of rounding.
    EXPECT_LE(View()->GetVirtualSize().y, View()->GetClientSize().y);
    EXPECT_GE(View()->GetVirtualSize().y, View()->GetClientSize().y - 2);
}

TEST_F(PlotPage, ZoomStaysWithinItsLimits)
{
    AddExamplePlot();
    ActivatePlot(0);
    View()->SetSize(100, 100);
    // A zoom outside the limits is ignored and not pulled to the nearest limit: after both 5000
    // and 0 the zoom is still 1. The limit itself, kMaxZoom, is accepted.
    View()->SetZoom(5000);
    EXPECT_EQ(View()->GetZoom(), 1);
    View()->SetZoom(0);
    EXPECT_EQ(View()->GetZoom(), 1);
    View()->SetZoom(PlotView::kMaxZoom);
    EXPECT_EQ(View()->GetZoom(), PlotView::kMaxZoom);
    EXPECT_EQ(View()->GetScrollLines(wxHORIZONTAL), 310 * int(PlotView::kMaxZoom));
    const wxImage painted = PaintedBy(View());
    EXPECT_EQ(wxColour(painted.GetRed(50, 50), painted.GetGreen(50, 50), painted.GetBlue(50, 50)), *wxWHITE);
}

TEST_F(PlotPage, ThePlotImageIsGoneBeforeTheFirstRenderingAndAfterAReset)
{
    ScriptedPaths paths; // no dialog may ask
    EXPECT_FALSE(frame->RunCommand("plot/export")); // greyed: no plot is shown
    AddExamplePlot();
    ActivatePlot(0);
    ExpectImageSize(410, 500);
    SendMenu(frame, frame->CommandId("plot/zoom-in"));
    frame->ResetProject();
    ExpectWhiteAndUnready();
    EXPECT_EQ(View()->GetZoom(), 1);
    EXPECT_FALSE(frame->RunCommand("plot/export"));
    // No path was put into the script, and an empty list of requests proves that the refused
    // exports did not get as far as asking for a file name.
    EXPECT_TRUE(paths.Requests().empty());
}

TEST_F(PlotPage, TemplateWithoutTracksShowsItsMessageAndAWhitePlot)
{
    AddExamplePlot();
    project().templates[0].Tracks.clear();
    wxTEST_DIALOG(ActivatePlot(0),
                  ExpectMessage("Template is not containing any track. Plot might not complete.", "Tovrel++"));
    // With no track to measure, the template's own Width and Height count: 100 + 100 wide and 250
    // + 100 + 100 high, the last 100 each way being what the image adds.
    ExpectImageSize(200, 450); // Width 100, Height 250 + 100
    const wxImage whole = View()->RenderPlotImage().Compose();
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(100, 100), wxPoint(199, 449)})
        EXPECT_EQ(wxColour(whole.GetRed(p.x, p.y), whole.GetGreen(p.x, p.y), whole.GetBlue(p.x, p.y)), *wxWHITE);
}

TEST_F(PlotPage, MillionRowLogScrollsToItsBottomUnderFixedHeaders)
{
    const int rows = 1000000;
    std::vector<double> depth(rows), values(rows);
    for (int i = 0; i < rows; ++i) {
        depth[i] = 1000 + i * 0.1524;
        values[i] = 50 + 40 * std::sin(i * 0.01);
    }
    LasData dataset = MakeDataset("LONG", {{"DEPT", depth}});
    for (const char* curve : {"GR", "ILD", "ILM", "RHOB", "NPHI"}) {
        dataset.AddColumn(curve);
        dataset.SetColumnValues(dataset.GetColumnCount() - 1, values);
    }
    frame->GetProject().Add(std::move(dataset));
    PlotTemplate plot;
    ASSERT_TRUE(plot.Read(TOVREL_RESOURCES_DIR "/data/template.tovrel++"));
    // Solid lines: a dash pattern restarts where a part's curve starts.
    for (TemplateTrack& track : plot.Tracks)
        for (TemplateCurve& curve : track.Curves)
            curve.LineType = kLineSolid;
    frame->GetProject().Add(plot);
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "LogPlot1"));
    ActivatePlot(0);

    const PlotImage image = View()->RenderPlotImage();
    ASSERT_TRUE(View()->IsReady());
    EXPECT_NEAR(image.GetHeight(), 76000, 500);
    // An image this tall is held as several strips. The comparisons below read it through
    // SubImage, which takes a rectangle of the whole image.
    EXPECT_GE(image.Strips().size(), 3u);
    View()->SetSize(300, 200);
    // The number of scroll lines lies past the last possible position, and wxWidgets stops at the
    // end, so this reaches the bottom without working out the window's height.
    View()->Scroll(0, View()->GetScrollLines(wxVERTICAL));
    // The scrollbars span the plot's Height, which ends 100 pixels below the
    // tracks' bottom.
    const wxRect visible = View()->VisiblePlotRect();
    const TemplateTrack& track = View()->GetTemplate().Tracks[0];
    EXPECT_GE(visible.GetBottom(), track.PosY + View()->GetBoundPlot().binding.tracksHeight);
    // GetBottom is the last row inside the rectangle, so a plot of N rows ends at row N - 1.
    EXPECT_GE(visible.GetBottom(), View()->GetScrollLines(wxVERTICAL) * PlotView::kScrollUnit - 1);
    // The fixed rows show the top of the plot, title and headers, but not
    // the top half of the first depth label: its depth scrolled away.
    const wxRect fixedRows(0, 0, 300, View()->FixedRows());
    PaintOptions noLabels;
    noLabels.depthLabels = false;
    const wxImage top = RenderPlotPart(View()->GetBoundPlot(), 1, fixedRows, {}, noLabels);
    const wxImage topWithLabel = image.SubImage(fixedRows);
    // memcmp below reads the same number of bytes from both images, three for each pixel, so equal
    // sizes must be certain first.
    ASSERT_TRUE(top.IsOk() && top.GetSize() == topWithLabel.GetSize());
    // The two renderings have to differ here. If they were alike, the later comparison with the
    // view could not tell whether the label had been left out.
    EXPECT_NE(std::memcmp(top.GetData(), topWithLabel.GetData(), std::size_t(top.GetWidth()) * top.GetHeight() * 3), 0)
        << "the whole plot's top rows hold the label's top";
    const wxImage painted = PaintedBy(View());
    const wxImage expected = image.SubImage(visible);
    int vx = 0, vy = 0;
    View()->GetViewStart(&vx, &vy);
    const int dy = visible.y - vy * PlotView::kScrollUnit; // the part's top in the client area
    // Every seventh row and fifth column keeps the test quick. Row y of the window is row y - dy
    // of the expected part, and the first row compared is never above the window's top.
    for (int y = std::max(0, dy); y < std::min(painted.GetHeight(), dy + expected.GetHeight()); y += 7)
        for (int x = 0; x < std::min(painted.GetWidth(), expected.GetWidth()); x += 5)
            ASSERT_EQ(painted.GetRed(x, y), expected.GetRed(x, y - dy)) << x << "," << y;
    for (int y = 0; y < std::min(top.GetHeight(), painted.GetHeight()); y += 3)
        for (int x = 0; x < std::min(top.GetWidth(), painted.GetWidth()); x += 3)
            ASSERT_EQ(painted.GetRed(x, y), top.GetRed(x, y)) << x << "," << y;
}

TEST_F(PlotPage, APlotLargerThanMemoryIsShownAndOnlyItsWholeImageIsRefused)
{
    AddExamplePlot();
    project().templates[0].Tracks[0].Width = 20000;
    // A row now covers 0.0125 / 125 = 0.0001 depth units, so 500 units take 5,000,000 rows. PosY
    // 50 and the 100 below make 5000150 to scroll, and the image's extra 100 make 5000250. Its
    // width is 10 + 20000 + 200 = 20210.
    project().templates[0].Scale = 0.0125;
    ActivatePlot(0); // no message: the view draws only what it shows
    ASSERT_TRUE(View()->IsReady());
    EXPECT_EQ(View()->GetScrollLines(wxVERTICAL), 5000150 / PlotView::kScrollUnit);
    EXPECT_FALSE(View()->VisiblePlotRect().IsEmpty());

    // Exports of the whole image say why before anything is drawn or asked.
    ScratchDir dir;
    ScriptedPaths paths;
    const wxString bmp = dir.File("tall.BMP"), png = dir.File("tall.PNG");
    // The two types are refused for different reasons: BMP for the memory the whole image needs,
    // PNG for its limit of 1,000,000 pixels a side, which the height exceeds five times.
    paths.Add(bmp);
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("plot/export")),
                  ExpectMessageAround("The plot would be 20210 x 5000250 pixels and need about ",
                                      "Raise the template's Scale (now 0.0125) to draw it smaller."));
    paths.Add(png);
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("plot/export")),
                  ExpectMessageAround("The plot is 20210 x 5000250 pixels: PNG holds at most 1000000 pixels a side.",
                                      "raise the template's Scale."));
    EXPECT_FALSE(wxFileExists(bmp) || wxFileExists(png));
    EXPECT_TRUE(View()->IsReady());
}

TEST_F(PlotPage, ExportWritesTheWholeImageAtEveryZoom)
{
    AddExamplePlot();
    ActivatePlot(0);
    ScratchDir dir;
    ScriptedPaths paths;
    // The counter numbers the exports and is not the view's zoom, which is 1, 1.25 and 1.5625 in
    // the three rounds. The saved size must stay 410 x 500 in each of them.
    for (int zoom = 1; zoom <= 3; ++zoom) {
        const wxString path = dir.File(wxString::Format("plot%d.PNG", zoom));
        paths.Add(path);
        SendMenu(frame, frame->CommandId("plot/export"));
        wxImage saved;
        ASSERT_TRUE(saved.LoadFile(path, wxBITMAP_TYPE_PNG)) << zoom;
        EXPECT_EQ(saved.GetSize(), wxSize(410, 500)) << zoom;
        SendMenu(frame, frame->CommandId("plot/zoom-in"));
    }
    ASSERT_EQ(paths.Requests().size(), 3u);
    EXPECT_EQ(paths.Requests()[0].message, "Save Plot As");
    EXPECT_TRUE(paths.Requests()[0].save);
}

TEST_F(PlotPage, CancelInTheDrawingsProgressDialogWritesNoImage)
{
    // 500 m at Scale 0.5: 125,000 pixels tall, drawn in four strips.
    AddExamplePlot();
    // The narrow track keeps the tall image small in memory: 10 + 20 + 200 = 230 pixels wide.
    project().templates[0].Tracks[0].Width = 20;
    project().templates[0].Scale = 0.5;
    ActivatePlot(0);
    ASSERT_TRUE(View()->IsReady());
    ScratchDir dir;
    const wxString path = dir.File("tall.BMP");
    ScriptedPaths paths;
    paths.Add(path);
    ProgressShownAtOnce atOnce;
    CancelWhenShown cancel("plotProgressDialog", "Drawing tall.BMP...");
    {
        // This hook fails the test on any modal dialog it was not told to expect. Its block ends
        // before the checks, so it watches the export alone.
        wxTestingModalHook noMessage; // a cancelled export tells nothing
        SendMenu(frame, frame->CommandId("plot/export"));
    }
    // Checked before the file, so that a missing file is known to come from the click on Cancel
    // and not from an export that never began drawing.
    ASSERT_TRUE(cancel.Clicked()) << "no progress dialog while the plot was drawn; it showed '" << cancel.Shown()
                                  << "'";
    EXPECT_EQ(ShownProgressDialog("plotProgressDialog"), nullptr);
    EXPECT_FALSE(wxFileExists(path));
}

TEST_F(PlotPage, ExportAsksBeforeOverwritingAndRefusesUnknownTypes)
{
    AddExamplePlot();
    ActivatePlot(0);
    ScratchDir dir;
    ScriptedPaths paths;
    const wxString old = dir.File("old.BMP");
    WriteBytes(old, "old");
    paths.Add(old);
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("plot/export")),
                  ExpectMessage("File already exists. Overwrite file?", "Tovrel++", wxID_NO));
    // The answer was No, so the file must still hold its three old bytes; an export that opened it
    // before asking would have emptied it.
    EXPECT_EQ(ReadBytes(old), "old");

    const wxString gif = dir.File("plot.gif");
    paths.Add(gif);
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("plot/export")),
                  ExpectMessage("Unknown image type. Use a name ending in .PNG, .JPEG or .BMP.", "Tovrel++"));
    EXPECT_FALSE(wxFileName::Exists(gif));
}

TEST_F(PlotPage, RemovingPlotsBindsTheFirstAndTheLastShowsTheWelcomePage)
{
    AddExamplePlot();
    SendMenu(frame, frame->CommandId("plot/new"));
    ActivatePlot(1);
    ExpectWhiteAndUnready();
    RecordedPopups popups;
    RightClickTreeItem(ProjectTree(), PlotNode(1));
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("item/delete")),
                  ExpectMessage("Are you sure to remove LogPlot2 from project?", "Tovrel++", wxID_YES));
    // With the shown plot removed, the page moves to plot 0, and the size checked next proves that
    // it was drawn again and not just selected.
    EXPECT_EQ(frame->GetWorkspace().ShownIndex(ItemKind::Plot), 0);
    ExpectImageSize(410, 500);
    RightClickTreeItem(ProjectTree(), PlotNode(0));
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("item/delete")),
                  ExpectMessage("Are you sure to remove LogPlot1 from project?", "Tovrel++", wxID_YES));
    EXPECT_TRUE(FindIn<wxPanel>(frame, "welcomePage")->IsShown());
    ExpectWhiteAndUnready();
}

// Answers the paper dialog with the scale and paper at these positions of
// its choices.
ExpectDialog<PaperDialog> ChoosePaper(int scale, int paper)
{
    return ExpectDialog<PaperDialog>([scale, paper](PaperDialog* dialog) {
        Choose(FindIn<wxChoice>(dialog, "scaleChoice"), scale);
        Choose(FindIn<wxChoice>(dialog, "paperChoice"), paper);
        return wxID_OK;
    });
}

// Returns what the pdfinfo tool prints about the file. The quotes keep a path with spaces in one
// piece for the shell. The result is empty when the tool cannot be run, since only its standard
// output is read, and the searches in the callers then fail.
std::string PdfInfo(const wxString& path)
{
    std::string out;
    if (FILE* pipe = popen(("pdfinfo '" + path.ToStdString() + "'").c_str(), "r")) {
        char buffer[4096];
        // fread returns 0 at the end of the output. Each block is appended with its length because
        // the buffer has no terminating zero.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

TEST_F(PlotPage, ExportWritesPdfAtTheChosenScaleAndPaperAndSvg)
{
    AddExamplePlot();
    ActivatePlot(0);
    ScratchDir dir;
    ScriptedPaths paths;
    // The mixed case of the ending is on purpose: the type must be recognised whatever the case of
    // its letters.
    const wxString pdf = dir.File("plot.Pdf");
    paths.Add(pdf);
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("plot/export")), ChoosePaper(2, 1)); // 1:1,000 on Letter
    ASSERT_EQ(paths.Requests().size(), 1u);
    EXPECT_NE(paths.Requests()[0].wildcard.Find("PDF|*.PDF"), wxNOT_FOUND) << paths.Requests()[0].wildcard;
    EXPECT_NE(paths.Requests()[0].wildcard.Find("SVG|*.SVG"), wxNOT_FOUND) << paths.Requests()[0].wildcard;
    const std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
    // 500 m at 1:1,000 are 500 mm of paper: three sheets of letter, whose
    // pages hold less than 250 mm of data each.
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;

    // Cancelled: nothing written; the SVG asks nothing.
    const wxString cancelled = dir.File("cancelled.pdf");
    paths.Add(cancelled);
    // The file name is already chosen when the paper dialog comes up, so cancelling there must
    // leave nothing behind under that name.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("plot/export")),
                  ExpectDialog<PaperDialog>([](PaperDialog*) { return wxID_CANCEL; }));
    EXPECT_FALSE(wxFileName::Exists(cancelled));
    const wxString svg = dir.File("plot.svg");
    paths.Add(svg);
    SendMenu(frame, frame->CommandId("plot/export"));
    EXPECT_NE(ReadBytes(svg).find("<text"), std::string::npos);
}

TEST_F(PlotPage, PrintPreviewShowsThePdfsPages)
{
    // 1000 m: more than one A4 page at 1:500.
    std::vector<double> gr;
    for (int i = 0; i <= 1000; ++i)
        gr.push_back(75 + 50 * std::sin(i / 7.0));
    // At 1:500 the 1000 m take 2000 mm of paper, and an A4 sheet is 297 mm high, so at least seven
    // pages are needed.
    frame->GetProject().Add(MakeDataset("WELL-1", {{"DEPT", Depths(1000, 1, 1001)}, {"GR", gr}}));
    PlotTemplate plot = MakeTemplate({"GR"}, 60, 80);
    plot.Tracks[0].Curves[0].LineWidth = 2;
    plot.Tracks[0].Curves[0].GridY.MacroStep = 50;
    plot.Tracks[0].Curves[0].GridY.MicroStep = 10;
    frame->GetProject().Add(plot);
    frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "LogPlot1"));
    ActivatePlot(0);
    ScratchDir dir;
    ScriptedPaths paths;
    paths.Add(dir.File("plot.pdf"));
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("plot/export")), ChoosePaper(1, 0)); // 1:500 on A4
    const std::string info = PdfInfo(dir.File("plot.pdf"));

    // The same scale and paper as for the PDF, which makes the page counts of the two comparable
    // below.
    wxTEST_DIALOG(SendMenu(frame, frame->CommandId("plot/print-preview")), ChoosePaper(1, 0));
    PlotPreviewFrame* preview = nullptr;
    // The command hands back no window, so the preview is searched for by name among the open
    // top-level windows. The cast also makes sure that it is of the expected class.
    for (wxWindow* window : wxTopLevelWindows)
        if (window->GetName() == "printPreviewFrame")
            preview = dynamic_cast<PlotPreviewFrame*>(window);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTitle(), "Print Preview");
    wxPrintPreviewBase* printPreview = preview->Preview();
    ASSERT_NE(printPreview, nullptr);
    ASSERT_TRUE(printPreview->RenderPage(1)); // what the window does when it is idle
    const int pages = printPreview->GetMaxPage();
    EXPECT_GT(pages, 1);
    // The line break in the searched text keeps a count of 1 from matching 12.
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    EXPECT_EQ(printPreview->GetCurrentPage(), 1);

    // The page shown holds the track's red frame and the black title.
    wxPreviewCanvas* canvas = printPreview->GetCanvas();
    const wxSize size = canvas->GetClientSize();
    // A page is painted into a bitmap of the canvas's size, so the pixels can be counted without
    // relying on the window being visible on the screen.
    wxBitmap shown(size.x, size.y, 24);
    {
        wxMemoryDC dc(shown);
        // Blue counts as neither red nor black below, so places the preview leaves unpainted add
        // to neither sum. The closing brace then releases the bitmap from the device context
        // before it is converted.
        dc.SetBackground(*wxBLUE_BRUSH);
        dc.Clear();
        printPreview->PaintPage(canvas, dc);
    }
    const wxImage image = shown.ConvertToImage();
    int red = 0, black = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            red += r > 200 && g < 80 && b < 80;
            black += r < 60 && g < 60 && b < 60;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(black, 20);

    // TOVREL_SHOT_DIR=DIR saves the screen with the preview on it as
    // DIR/print_preview.png, to look at.
    if (const char* shots = std::getenv("TOVREL_SHOT_DIR")) {
        preview->SetSize(0, 0, 900, 1000);
        preview->Raise();
        // Twenty rounds of 50 ms give the enlarged window about a second to handle its size and
        // paint events before the screen is saved.
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(50);
        }
        const std::string command = std::string("import -window root '") + shots + "/print_preview.png'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    // Closed as the user closes it: only the close handler lets go of what
    // disables the other windows while the preview is up.
    preview->Close(true);
}

} // namespace
