// Reading values off the plot page: the depth cursor under the mouse, the
// readout panel beside the view, pinned depths and intervals, and Copy.
#include <cmath>

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "plot/log_plot.h"
#include "plot/plot_core_test_util.h"
#include "plot/plot_page.h"
#include "plot/plot_view.h"
#include "plot/readout_panel.h"
#include "support/plot_builder.h"
#include "support/gui_test.h"
#include "support/painted_view.h"

namespace {

const wxColour kCursorBlue(0, 120, 215);
const wxColour kPinMagenta(220, 0, 120);

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

void SendMouse(PlotView* view, wxEventType type, int y)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(100, y));
    event.SetEventObject(view);
    view->ProcessWindowEvent(event);
}

void SendKey(PlotView* view, int key)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetEventObject(view);
    view->ProcessWindowEvent(event);
}

// The list's cells, row by row, and each row's text colour.
std::vector<std::vector<wxString>> Cells(wxListCtrl* list)
{
    std::vector<std::vector<wxString>> rows;
    for (long row = 0; row < list->GetItemCount(); ++row) {
        rows.emplace_back();
        for (int column = 0; column < list->GetColumnCount(); ++column)
            rows.back().push_back(list->GetItemText(row, column));
    }
    return rows;
}

wxString ClipboardText()
{
    wxClipboardLocker clipboard;
    wxTextDataObject data;
    if (!clipboard || !wxTheClipboard->GetData(data))
        return "(nothing on the clipboard)";
    return data.GetText();
}

class Readout : public FrameTest {
protected:
    // Depths 1000 to 1300 every 50; GR has a null at 1150. At Scale 125 a
    // depth unit is one pixel, so at zoom 1 every window row is a whole depth.
    void SetUp() override
    {
        FrameTest::SetUp();
        LasData dataset = MakeDataset("WELL-1", {{"DEPT", Depths(1000, 50, 7)},
                                       {"GR", {10, 20, 30, kDefaultNullValue, 50, 60, 70}},
                                       {"ILD", {1, 2, 3, 4, 5, 6, 7}},
                                       {"NPHI", {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}}});
        const char* units[] = {"M", "API", "OHMM", "V/V"};
        for (int column = 0; column < 4; ++column)
            dataset.SetCurveLine(column, {dataset.GetColumnName(column), units[column], "", "", LasSection::Curve});
        frame->GetProject().Add(std::move(dataset));
        PlotTemplate plot = MakeTemplate({"GR", "ILD"}, 10, 50, 200, 125);
        plot.Tracks[0].Curves[0].Color = "rgb(0, 128, 0)";
        plot.Tracks[0].Curves[1].Color = "rgb(200, 0, 0)";
        frame->GetProject().Add(plot);
        frame->GetProject().Add(PlotBoundTo(frame->GetProject(), 0, 0, "LogPlot1"));
        ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Plot, 0));
        wxYield(); // the page laid out: the view beside the readout panel
        ASSERT_TRUE(View()->IsReady());
        ASSERT_GT(View()->GetClientSize().y, View()->WindowRowOfDepth(1300));
    }
    PlotPanel* Page() { return FindIn<PlotPanel>(frame, "plotPage"); }
    PlotView* View() { return Page()->View(); }
    wxListCtrl* List() { return FindIn<wxListCtrl>(Page(), "readoutList"); }
    wxString PlaceText() { return FindIn<wxStaticText>(Page(), "readoutPlaceText")->GetLabel(); }
    void MoveTo(double depth) { SendMouse(View(), wxEVT_MOTION, View()->WindowRowOfDepth(depth)); }
    void ClickAt(double depth) { SendMouse(View(), wxEVT_LEFT_DOWN, View()->WindowRowOfDepth(depth)); }
};

TEST_F(Readout, MouseOverADepthReadsEveryCurveInItsColourAndMovesOnlyTheCursorLine)
{
    PaintedBy(View()); // the plot drawn once for the window
    const int renders = View()->RenderCount();
    struct Case {
        double depth;
        wxString gr, ild;
    };
    const Case cases[] = {
        {1025, "15", "1.5"},    // halfway between two samples
        {1050, "20", "2"},      // on a sample
        {1125, "null", "3.5"},  // between a sample and a null
        {1150, "null", "4"},    // on a null
        {1300, "70", "7"},      // the last depth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        MoveTo(c.depth);
        EXPECT_DOUBLE_EQ(View()->CursorDepth(), c.depth);
        EXPECT_EQ(PlaceText(), wxString::Format("Depth: %g M", c.depth));
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), wxString::Format("Depth: %g M", c.depth));
        EXPECT_EQ(Cells(List()), (std::vector<std::vector<wxString>>{{"GR", c.gr, "API"}, {"ILD", c.ild, "OHMM"}}));
        // The line across the track at the mouse's row, over the plot as it was drawn.
        const wxImage painted = PaintedBy(View());
        const int row = View()->WindowRowOfDepth(c.depth);
        for (int x : {30, 100, 200})
            EXPECT_EQ(Pixel(painted, x, row), kCursorBlue) << x;
        EXPECT_NE(Pixel(painted, 100, row - 3), kCursorBlue);
        wxYield(); // the window's own repaints of the moved line
    }
    EXPECT_EQ(View()->RenderCount(), renders);
    EXPECT_EQ(List()->GetItemTextColour(0), wxColour(0, 128, 0));
    EXPECT_EQ(List()->GetItemTextColour(1), wxColour(200, 0, 0));

    // The dataset's other curves on demand, in the text colour of no curve.
    auto* all = FindIn<wxCheckBox>(Page(), "showAllCurvesCheckBox");
    EXPECT_EQ(all->GetLabel(), "Show all curves");
    all->SetValue(true);
    wxCommandEvent checked(wxEVT_CHECKBOX, all->GetId());
    checked.SetInt(1);
    checked.SetEventObject(all);
    all->ProcessWindowEvent(checked);
    EXPECT_EQ(Cells(List()).back(), (std::vector<wxString>{"NPHI", "0.7", "V/V"}));
    EXPECT_EQ(List()->GetItemTextColour(2), *wxBLACK);

    // Off the tracks: no cursor, no depth in the status bar; the last
    // reading stays to be copied.
    SendMouse(View(), wxEVT_MOTION, 10); // the fixed rows above the tracks
    EXPECT_TRUE(std::isnan(View()->CursorDepth()));
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), "");
    EXPECT_EQ(PlaceText(), "Depth: 1300 M");
    const wxImage painted = PaintedBy(View());
    EXPECT_NE(Pixel(painted, 100, View()->WindowRowOfDepth(1300)), kCursorBlue);

    // Log Plot > Readout hides the panel and shows it again, the check following.
    SendMenu(frame, frame->CommandId("plot/readout"));
    EXPECT_FALSE(FindIn<ReadoutPanel>(Page(), "readoutPanel")->IsShown());
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(frame->CommandId("plot/readout")));
    SendMenu(frame, frame->CommandId("plot/readout"));
    EXPECT_TRUE(FindIn<ReadoutPanel>(Page(), "readoutPanel")->IsShown());
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(frame->CommandId("plot/readout")));
}

TEST_F(Readout, TwoPinsShowTheIntervalsStatisticsAndCopyThemAsTabSeparatedText)
{
    MoveTo(1000);
    ClickAt(1000);
    MoveTo(1250); // with one pin the panel stays on it
    EXPECT_EQ(PlaceText(), "Depth: 1000 M");
    ClickAt(1200);
    ASSERT_EQ(View()->Pins(), (std::vector<double>{1000, 1200}));
    EXPECT_EQ(PlaceText(), "Top: 1000 M\nBase: 1200 M\nThickness: 200 M");
    // GR over 10, 20, 30, null, 50; ILD over 1 to 5.
    const std::vector<std::vector<wxString>> statistics = {
        {"GR", "5", "1", "10", "50", "27.5", "25", "API"},
        {"ILD", "5", "0", "1", "5", "3", "3", "OHMM"},
    };
    EXPECT_EQ(Cells(List()), statistics);
    const wxImage painted = PaintedBy(View());
    for (double pin : {1000, 1200})
        EXPECT_EQ(Pixel(painted, 100, View()->WindowRowOfDepth(pin)), kPinMagenta) << pin;

    Click(FindIn<wxButton>(Page(), "copyButton"));
    EXPECT_EQ(ClipboardText(), "Top\tBase\tThickness\tUnit\n"
                               "1000\t1200\t200\tM\n"
                               "\n"
                               "Curve\tCount\tNulls\tMin\tMax\tMean\tMedian\tUnit\n"
                               "GR\t5\t1\t10\t50\t27.5\t25\tAPI\n"
                               "ILD\t5\t0\t1\t5\t3\t3\tOHMM\n");

    // A third click clears the pins; the panel reads the cursor again.
    ClickAt(1100);
    EXPECT_TRUE(View()->Pins().empty());
    EXPECT_EQ(PlaceText(), "Depth: 1250 M");
    EXPECT_NE(Pixel(PaintedBy(View()), 100, View()->WindowRowOfDepth(1000)), kPinMagenta);
    Click(FindIn<wxButton>(Page(), "copyButton"));
    EXPECT_EQ(ClipboardText(), "Depth\tUnit\n1250\tM\n\nCurve\tValue\tUnit\nGR\t60\tAPI\nILD\t6\tOHMM\n");
}

TEST_F(Readout, UpAndDownMoveASinglePinBySamplesAndEscapeClearsIt)
{
    ClickAt(1040);
    SendKey(View(), WXK_DOWN); // from the nearest sample, 1050, to the next
    EXPECT_EQ(View()->Pins(), std::vector<double>{1100});
    EXPECT_EQ(Cells(List()).front(), (std::vector<wxString>{"GR", "30", "API"}));
    SendKey(View(), WXK_UP);
    SendKey(View(), WXK_UP);
    SendKey(View(), WXK_UP); // stays on the first depth
    EXPECT_EQ(View()->Pins(), std::vector<double>{1000});
    EXPECT_EQ(PlaceText(), "Depth: 1000 M");
    SendKey(View(), WXK_ESCAPE);
    EXPECT_TRUE(View()->Pins().empty());
    EXPECT_NE(Pixel(PaintedBy(View()), 100, View()->WindowRowOfDepth(1000)), kPinMagenta);
}

} // namespace
