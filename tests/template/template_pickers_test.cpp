// The track, curve and area pickers on their own: layout, fills and the
// refill of the second choice when a track is chosen.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "editor_test_util.h"

namespace {

// Each test gets a frame of its own as parent for its pickers. The tests never delete a picker,
// because a wxWidgets parent destroys its children.
class TemplatePickers : public ::testing::Test {
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "pickers"); }
    void TearDown() override
    {
        // Destroy only queues a top-level window for deletion. Processing the pending events
        // carries the deletion out before the next test starts.
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    wxFrame* frame = nullptr;
};

wxString Label(wxWindow* dialog, const char* name)
{
    return FindIn<wxStaticText>(dialog, name)->GetLabel();
}

} // namespace

TEST_F(TemplatePickers, TrackListOffersItsEntriesWithNoneChosen)
{
    auto* picker = new TrackPickerDialog(frame);
    EXPECT_EQ(picker->GetTitle(), "Tovrel++");
    EXPECT_EQ(picker->GetName(), "trackPickerDialog");
    // The mask keeps just the default dialog bits and the resize border, so the comparison fails
    // if the dialog can be resized, yet ignores unrelated style bits.
    EXPECT_EQ(picker->GetWindowStyleFlag() & (wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
              wxDEFAULT_DIALOG_STYLE);
    EXPECT_EQ(Label(picker, "trackLabel"), "Selected Track");
    // The sizer measures the client area while the dialog's minimum covers the whole window, so
    // the size of the borders and title bar is added.
    EXPECT_EQ(picker->GetMinSize(),
              picker->GetSizer()->GetMinSize() + (picker->GetSize() - picker->GetClientSize()));
    auto* tracks = FindIn<wxChoice>(picker, "trackChoice");

    picker->Fill({});
    int answer = 0;
    // OK is accepted with nothing chosen, so callers must check for -1 even after wxID_OK.
    wxTEST_DIALOG(answer = picker->ShowModal(), PickTrack(-1));
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(picker->GetSelection(), -1);

    picker->Fill(TrackLabels(2));
    EXPECT_EQ(Entries(tracks), (std::vector<wxString>{"Track-1", "Track-2"}));
    Choose(tracks, 1);
    EXPECT_EQ(picker->GetSelection(), 1);
    // Entry 1 exists in the new list too, yet the earlier choice is dropped and not carried over
    // by position.
    picker->Fill(TrackLabels(3));
    EXPECT_EQ(picker->GetSelection(), -1);
    EXPECT_EQ(tracks->GetCount(), 3u);
}

TEST_F(TemplatePickers, CurveListRefillsItsCurvesForTheChosenTrack)
{
    auto* picker = new CurvePickerDialog(frame);
    EXPECT_EQ(picker->GetTitle(), "Tovrel++");
    EXPECT_EQ(picker->GetName(), "curvePickerDialog");
    EXPECT_EQ(Label(picker, "trackLabel"), "Track               ");
    EXPECT_EQ(Label(picker, "curveOrAreaLabel"), "Curve");
    EXPECT_NE(wxWindow::FindWindowByName("buttonLine", picker), nullptr);
    auto* tracks = FindIn<wxChoice>(picker, "trackChoice");
    auto* curves = FindIn<wxChoice>(picker, "curveOrAreaChoice");

    PlotTemplate t = ThreeTracks();
    // With this addition the three tracks hold two, one and no curves, so each change of track
    // must give a list of another length.
    t.Tracks[1].Curves.push_back(t.NewCurve());
    picker->Fill(t);
    EXPECT_EQ(Entries(tracks), (std::vector<wxString>{"Track-1", "Track-2", "Track-3"}));
    EXPECT_TRUE(Entries(curves).empty());
    EXPECT_EQ(picker->GetChosenTrack(), -1);
    EXPECT_EQ(picker->GetChosenItem(), -1);

    Choose(tracks, 0);
    EXPECT_EQ(Entries(curves), (std::vector<wxString>{"Curve-1", "Curve-2"}));
    // The second curve is chosen before moving to a track that has only one. A selection kept by
    // position would then point past the end, hence the -1 expected below.
    curves->SetSelection(1);
    Choose(tracks, 1);
    EXPECT_EQ(Entries(curves), std::vector<wxString>{"Curve-1"});
    EXPECT_EQ(picker->GetChosenItem(), -1);
    Choose(tracks, 2);
    EXPECT_TRUE(Entries(curves).empty());
    int answer = 0;
    // Picking -1 for both leaves the choices as they stand, so the third track is still chosen
    // afterwards, with no curve to go with it.
    wxTEST_DIALOG(answer = picker->ShowModal(), PickElement(-1, -1));
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(picker->GetChosenTrack(), 2);
    EXPECT_EQ(picker->GetChosenItem(), -1);

    // A new fill chooses no track and leaves the second choice as it was.
    Choose(tracks, 0);
    // The old curve entries stay listed with no track chosen, so the track has to be checked
    // before the second choice means anything.
    picker->Fill(ThreeTracks());
    EXPECT_EQ(picker->GetChosenTrack(), -1);
    EXPECT_EQ(Entries(curves), (std::vector<wxString>{"Curve-1", "Curve-2"}));
}

TEST_F(TemplatePickers, AreaListListsAreasNeverCurves)
{
    // The base class pointer shows that the area picker is filled and read just like the curve
    // picker, down to the same control names.
    CurvePickerDialog* picker = new AreaPickerDialog(frame);
    EXPECT_EQ(picker->GetName(), "areaPickerDialog");
    EXPECT_EQ(Label(picker, "curveOrAreaLabel"), "Area");
    picker->Fill(ThreeTracks());
    Choose(FindIn<wxChoice>(picker, "trackChoice"), 0);
    // The first track has two curves but one area, so a list built from the curves would differ in
    // length as well as in wording.
    EXPECT_EQ(Entries(FindIn<wxChoice>(picker, "curveOrAreaChoice")), std::vector<wxString>{"Area-1"});
}
