/*
 * Edits a working copy of a plot template through a tree of its tracks, curves and areas and a
 * property grid for the activated element. SetEditedTemplate takes the copy in, so edits stay out
 * of the caller's template. The open page is remembered as a kind with a track and an element
 * position, and VisitPage resolves these both to fill the grid and to write its values back.
 * Removing an element shifts later positions, so the removers close a page that would then point
 * elsewhere. Added or removed elements lead to a rebuilt tree, then a call to the change listener.
 */
#include "template/template_editor.h"

#include <functional>

#include <wx/button.h>
#include <wx/colour.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

#include "las/curve_families.h"
#include "template/template_property_grid.h"
#include "template/template_property_tables.h"
#include "template/template_pickers.h"
#include "common/program_files.h"
#include "ui/button_picture.h"
#include "ui/message_box_reporter.h"

namespace {

// Pixels between a new track and the one before it, and the top of a first
// track: below the title, with room for a few curve headers.
constexpr double kNewTrackGap = 10;
constexpr double kFirstTrackTop = 100;

// A new track to the right of the last one, at its height.
TemplateTrack PlacedTrack(const std::vector<TemplateTrack>& tracks)
{
    // With the default width of 100, a first track stands at x 0 and the next one at 0 + 100 + 10
    // = 110. Later widths are read from the last track in the list, which need not be the
    // rightmost one if tracks were moved.
    TemplateTrack track;
    track.PosY = kFirstTrackTop;
    if (!tracks.empty()) {
        track.PosX = tracks.back().PosX + tracks.back().Width + kNewTrackGap;
        track.PosY = tracks.back().PosY;
    }
    return track;
}

// A new curve of `track`: a colour none of its curves has, value grids of a
// tenth (macro) and a fiftieth (micro) of its scale, no grid labels.
TemplateCurve NewCurveIn(const PlotTemplate& plot, const TemplateTrack& track)
{
    // Tried in this order. When a track already uses all eight, the loop assigns nothing and the
    // curve keeps the black of its defaults.
    static const char* const colours[] = {"rgb(0,0,0)",   "rgb(255,0,0)",   "rgb(0,0,255)",  "rgb(0,128,0)",
                                          "rgb(255,128,0)", "rgb(128,0,128)", "rgb(0,128,128)", "rgb(128,64,0)"};
    // Compares parsed colours, not texts: the editor stores "rgb(0, 0, 255)" with spaces, which
    // must still match "rgb(0,0,255)" here. A text that does not parse matches nothing, so it
    // blocks no colour.
    const auto same = [](const wxString& text, const char* colour) {
        wxColour a, b;
        return a.Set(text) && b.Set(colour) && a == b;
    };
    TemplateCurve curve = plot.NewCurve();
    for (const char* colour : colours) {
        bool used = false;
        for (const TemplateCurve& other : track.Curves)
            used = used || same(other.Color, colour);
        if (!used) {
            curve.Color = colour;
            break;
        }
    }
    // The default scale runs from 0 to 1, so the range is 1, the macro step 0.1 and the micro step
    // 0.02: five fine steps to a coarse one. The steps are plain numbers, so a later change of
    // scale does not by itself change them.
    const double range = curve.ScaleXMax - curve.ScaleXMin;
    curve.GridX.MacroStep = range / 10;
    curve.GridX.MicroStep = range / 50;
    for (AxisGrid* grid : {&curve.GridX, &curve.GridY})
        grid->MacroLabelShown = grid->MicroLabelShown = false;
    return curve;
}

} // namespace

TemplateEditor::TemplateEditor(wxWindow* parent)
{
    // The window must exist before BuildLayout makes its children, and the tree and grid must
    // exist before their events are bound.
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "templateEditor");
    BuildLayout();
    tree_->Bind(wxEVT_TREE_ITEM_ACTIVATED, &TemplateEditor::OnItemActivated, this);
    grid_->Bind(wxEVT_PG_CHANGED, &TemplateEditor::OnPropertyChanged, this);
    // The pickers are children of this window, which destroys them with itself; they are kept and
    // filled again before being shown.
    trackPicker_ = new TrackPickerDialog(this);
    curvePicker_ = new CurvePickerDialog(this);
    areaPicker_ = new AreaPickerDialog(this);
}

void TemplateEditor::BuildLayout()
{
    using Handler = void (TemplateEditor::*)(wxCommandEvent&);
    // The table order is the order of the buttons from top to bottom. The separator is found by
    // its handler, so it stays above "Remove Track" if rows are added before it.
    const struct {
        const char* label;
        const char* name;
        const char* picture;
        Handler handler;
    } buttons[] = {
        {"Add Track", "addTrackButton", "Images/1.ico", &TemplateEditor::OnAddTrack},
        {"Add Curve", "addCurveButton", "Images/2.ico", &TemplateEditor::OnAddCurve},
        {"Add Area", "addAreaButton", "Images/3.ico", &TemplateEditor::OnAddArea},
        {"Remove Track", "removeTrackButton", "Images/4.ico", &TemplateEditor::OnRemoveTrack},
        {"Remove Curve", "removeCurveButton", "Images/5.ico", &TemplateEditor::OnRemoveCurve},
        {"Remove Area", "removeAreaButton", "Images/6.ico", &TemplateEditor::OnRemoveArea},
    };
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const auto& entry : buttons) {
        // The removers stand below a separator line.
        if (entry.handler == &TemplateEditor::OnRemoveTrack)
            column->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                         "removeButtonsLine"),
                        0, wxLEFT | wxRIGHT | wxEXPAND, 5);
        auto* button = new wxButton(this, wxWindow::NewControlId(), entry.label, wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, entry.name);
        LoadButtonPicture(button, ProgramFile(entry.picture));
        button->Bind(wxEVT_BUTTON, entry.handler, this);
        column->Add(button, 1, wxBOTTOM | wxEXPAND, 5);
    }
    // The column's horizontal centring is implied: a horizontal box sizer
    // ignores (and the toolkit refuses) horizontal alignment of its items.
    box->Add(column, 0, 0, 0);

    // The tree keeps its 300 pixel width, with proportion 0, while the grid takes the width that
    // is left.
    auto* views = new wxBoxSizer(wxHORIZONTAL);
    tree_ = new wxTreeCtrl(this, wxWindow::NewControlId(), wxDefaultPosition, wxSize(300, -1),
                           wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT, wxDefaultValidator, "templateTree");
    views->Add(tree_, 0, wxRIGHT | wxEXPAND, 5);
    grid_ = new wxPropertyGrid(this, wxWindow::NewControlId(), wxDefaultPosition, wxSize(100, 100), 0,
                               "propertyGrid");
    views->Add(grid_, 1, wxEXPAND, 0);
    box->Add(views, 1, wxLEFT | wxEXPAND, 5);
    SetSizer(box);
    box->Fit(this);
    box->SetSizeHints(this);
}

// The page is closed before the tree is rebuilt because its positions belong to the previous
// template. The listener is called here too, so a call does not by itself mean that the user
// edited something.
void TemplateEditor::SetEditedTemplate(const PlotTemplate& plotTemplate)
{
    working_ = plotTemplate;
    ClearPage();
    RebuildTree();
    TellChanged();
}

void TemplateEditor::TellChanged()
{
    if (changeListener_)
        changeListener_();
}

// Deleting the items makes the stored item ids stale, so the three lists are emptied and filled
// again along with the tree. They map an item back to its place in the working copy; a track has
// no element position and stores -1. The open page is left alone, so a caller that shifts
// positions must close it first.
void TemplateEditor::RebuildTree()
{
    wxWindowUpdateLocker freeze(tree_);
    tree_->DeleteAllItems();
    trackItems_.clear();
    curveItems_.clear();
    areaItems_.clear();
    const wxTreeItemId root = tree_->AddRoot(working_.GetName());
    for (std::size_t t = 0; t < working_.Tracks.size(); ++t) {
        const TemplateTrack& track = working_.Tracks[t];
        const int trackIndex = static_cast<int>(t);
        const wxTreeItemId trackItem = tree_->AppendItem(root, ElementLabel("Track-", t));
        trackItems_.push_back({trackItem, trackIndex, -1});
        for (std::size_t c = 0; c < track.Curves.size(); ++c)
            curveItems_.push_back(
                {tree_->AppendItem(trackItem, ElementLabel("Curve-", c)), trackIndex, static_cast<int>(c)});
        for (std::size_t a = 0; a < track.Areas.size(); ++a)
            areaItems_.push_back(
                {tree_->AppendItem(trackItem, ElementLabel("Area-", a)), trackIndex, static_cast<int>(a)});
    }
    tree_->ExpandAll();
}

void TemplateEditor::OnItemActivated(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    if (item == tree_->GetRootItem()) {
        ShowPage(PageKind::General, -1, -1);
        return;
    }
    // The root is handled above because it is in none of these lists. An item stands in one list
    // at most, so the search order does not affect the result.
    const std::pair<const std::vector<ItemPlace>*, PageKind> lists[] = {
        {&areaItems_, PageKind::Area}, {&curveItems_, PageKind::Curve}, {&trackItems_, PageKind::Track}};
    for (const auto& [places, kind] : lists)
        for (const ItemPlace& place : *places)
            if (place.item == item) {
                ShowPage(kind, place.track, place.index);
                return;
            }
}

// Hands the visitor the element behind the open page, so PageBuilder and PageWriter go through the
// same page description and agree on its properties. Returns false, without calling the visitor,
// when no page is open or its positions no longer fit the working copy.
template <typename Visitor>
bool TemplateEditor::VisitPage(Visitor& visitor)
{
    if (pageKind_ == PageKind::General) {
        VisitGeneralPage(visitor, working_);
        return true;
    }
    if (pageTrack_ < 0 || pageTrack_ >= static_cast<int>(working_.Tracks.size()))
        return false;
    TemplateTrack& track = working_.Tracks[pageTrack_];
    const auto within = [this](const auto& list) {
        return pageIndex_ >= 0 && pageIndex_ < static_cast<int>(list.size());
    };
    switch (pageKind_) {
    case PageKind::Track:
        VisitTrackPage(visitor, track);
        return true;
    case PageKind::Curve:
        if (!within(track.Curves))
            return false;
        VisitCurvePage(visitor, track.Curves[pageIndex_]);
        return true;
    case PageKind::Area:
        if (!within(track.Areas))
            return false;
        VisitAreaPage(visitor, track.Areas[pageIndex_]);
        return true;
    default:
        return false;
    }
}

void TemplateEditor::ShowPage(PageKind kind, int track, int index)
{
    // Set before the builder is made: CurveChoices reads the page's track, and VisitPage reads all
    // three fields.
    pageKind_ = kind;
    pageTrack_ = track;
    pageIndex_ = index;
    wxWindowUpdateLocker freeze(grid_);
    grid_->Clear();
    PageBuilder builder(grid_, ColumnChoices(), CurveChoices());
    VisitPage(builder);
    grid_->CenterSplitter();
}

// Column names of the dataset come first, then the curve family names. Either source may be
// absent, and a name found in both is listed twice.
std::vector<wxString> TemplateEditor::ColumnChoices() const
{
    std::vector<wxString> names;
    if (const LasData* dataset = dataset_.Get())
        names = dataset->GetColumnNames();
    if (families_ != nullptr)
        for (const CurveFamily& family : families_->All())
            names.push_back(family.name);
    return names;
}

// Offers the curves of the open page's track by their NameX, then the two border names. On the
// general page the track is -1, which leaves just the borders.
std::vector<wxString> TemplateEditor::CurveChoices() const
{
    std::vector<wxString> names;
    if (pageTrack_ >= 0 && pageTrack_ < static_cast<int>(working_.Tracks.size()))
        for (const TemplateCurve& curve : working_.Tracks[pageTrack_].Curves)
            names.push_back(curve.NameX);
    names.push_back("$LEFT_BORDER");
    names.push_back("$RIGHT_BORDER");
    return names;
}

void TemplateEditor::ClearPage()
{
    // With the kind None and the track -1, VisitPage returns false, so a property event arriving
    // now writes nothing.
    pageKind_ = PageKind::None;
    pageTrack_ = -1;
    pageIndex_ = -1;
    grid_->Clear();
}

void TemplateEditor::OnPropertyChanged(wxPropertyGridEvent&)
{
    // Every property of the page is written back, whichever one changed.
    PageWriter writer(grid_);
    if (VisitPage(writer))
        TellChanged();
}

void TemplateEditor::ShowMessage(Severity severity, const wxString& text)
{
    ShowReport(this, severity, text);
}

// Returns a valid track position, or -1 when there are no tracks, the dialog was cancelled or
// nothing was selected. The message is shown in the first case alone.
int TemplateEditor::AskForTrack(const wxString& noTrackMessage)
{
    const int tracks = static_cast<int>(working_.Tracks.size());
    if (tracks == 0) {
        ShowMessage(Severity::warning, noTrackMessage);
        return -1;
    }
    trackPicker_->Fill(TrackLabels(working_.Tracks.size()));
    if (trackPicker_->ShowModal() != wxID_OK)
        return -1;
    const int track = trackPicker_->GetSelection();
    return track >= 0 && track < tracks ? track : -1;
}

bool TemplateEditor::AskForElement(CurvePickerDialog* picker, const wxString& noun, int& track, int& index)
{
    picker->Fill(working_);
    if (picker->ShowModal() != wxID_OK)
        return false;
    // Both outputs are overwritten even when the result is false, so callers must test the result
    // before using them.
    track = picker->GetChosenTrack();
    index = picker->GetChosenItem();
    if (track < 0 || index < 0) {
        // Names just what is lacking: track 0 with item -1 and the noun "curve" asks for the
        // curve, while -1 for both asks for "track and curve".
        const wxString missing = track < 0 && index < 0 ? "track and " + noun
                                 : track < 0            ? wxString("track")
                                                        : noun;
        ShowMessage(Severity::information, "Please spesify " + missing + "!");
        return false;
    }
    // The track is checked against the list here; the element position is left to the caller,
    // which knows which list it belongs to.
    return track < static_cast<int>(working_.Tracks.size());
}

void TemplateEditor::OnAddTrack(wxCommandEvent&)
{
    // The new track is computed as a value before the list grows. It goes to the end, so the
    // positions of an open page stay right.
    working_.Tracks.push_back(PlacedTrack(working_.Tracks));
    RebuildTree();
    TellChanged();
}

void TemplateEditor::OnAddCurve(wxCommandEvent&)
{
    // The curve is built before it is appended, so its colour is chosen against the curves already
    // in the track.
    AddToTrack([this](TemplateTrack& track) { track.Curves.push_back(NewCurveIn(working_, track)); });
}

void TemplateEditor::OnAddArea(wxCommandEvent&)
{
    AddToTrack([](TemplateTrack& track) { track.Areas.emplace_back(); });
}

// Shared by adding curves and areas. The callback gets a reference into the track list, so it must
// change the inside of that track and not add or remove tracks.
void TemplateEditor::AddToTrack(const std::function<void(TemplateTrack&)>& add)
{
    const int t = AskForTrack("There is no available track. Please create new track first!");
    if (t < 0)
        return;
    TemplateTrack& track = working_.Tracks[t];
    add(track);
    RebuildTree();
    TellChanged();
}

void TemplateEditor::OnRemoveTrack(wxCommandEvent&)
{
    const int t = AskForTrack("There is no available track.");
    if (t < 0)
        return;
    working_.Tracks.erase(working_.Tracks.begin() + t);
    // The page of that track, of its elements or of a track after it would
    // now address another element.
    if (pageKind_ != PageKind::None && pageKind_ != PageKind::General && pageTrack_ >= t)
        ClearPage();
    RebuildTree();
    TellChanged();
}

void TemplateEditor::OnRemoveCurve(wxCommandEvent&)
{
    if (working_.Tracks.empty()) {
        ShowMessage(Severity::warning, "There is no available track.");
        return;
    }
    RemoveFromTrack(curvePicker_, "curve", PageKind::Curve, &TemplateTrack::Curves);
}

// With no tracks the area picker offers nothing, and OK asks for a track and
// an area.
void TemplateEditor::OnRemoveArea(wxCommandEvent&)
{
    RemoveFromTrack(areaPicker_, "area", PageKind::Area, &TemplateTrack::Areas);
}

// The member pointer selects the curve or the area list of the chosen track, and `kind` must name
// the page type that shows that list. Cancelling, an incomplete choice or a position past the end
// leaves the template unchanged and tells no listener.
template <typename Element>
void TemplateEditor::RemoveFromTrack(CurvePickerDialog* picker, const wxString& noun, PageKind kind,
                                     std::vector<Element> TemplateTrack::*list)
{
    int t = -1;
    int index = -1;
    if (!AskForElement(picker, noun, t, index))
        return;
    TemplateTrack& track = working_.Tracks[t];
    std::vector<Element>& elements = track.*list;
    if (index >= static_cast<int>(elements.size()))
        return;
    // With curve 2 of a track open, removing curve 1 moves it to position 1, so its page is closed
    // below. Removing curve 3 leaves the page open, as does removing a curve while an area page is
    // shown.
    elements.erase(elements.begin() + index);
    // The page of that element or of one after it would now address another.
    if (pageKind_ == kind && pageTrack_ == t && pageIndex_ >= index)
        ClearPage();
    RebuildTree();
    TellChanged();
}
