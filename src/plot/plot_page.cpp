/*
 * Builds the plot page's controls and ties them to a project, a plot view and a readout panel. A
 * dataset or template choice is written into the shown plot, handed to the view and drawn by
 * UpdatePlot, while project events only edit the two choice lists. News from the view comes back
 * through listeners set in the constructor: zoom changes renew the ratio text, cursor and pin
 * changes renew the status bar and the readout. List positions double as project indices, so both
 * lists must keep the project's order. SetWorkspace has to run before BindPlot and the choice
 * handlers, which use workspace_ unchecked.
 */
#include "plot/plot_page.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include <wx/gdicmn.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/function.h"
#include "plot/log_plot.h"
#include "plot/plot_binding.h"
#include "plot/plot_readout.h"
#include "plot/plot_view.h"
#include "plot/readout_panel.h"
#include "ui/workspace.h"
#include "ui/message_box_reporter.h"

namespace {

// 7560 as "7,560", as engineers write a scale's ratio.
wxString FormatThousands(long value)
{
    // Commas go in from the right, so an insertion never shifts a position still to come: 1234567
    // becomes 1234,567 at position 4, then 1,234,567 at position 1.
    wxString digits = FormatInteger(value);
    const int sign = digits.StartsWith("-") ? 1 : 0;
    // Stopping at the sign keeps a comma from landing right behind a minus: for -200 the first
    // position is 1, which is not above sign.
    for (int at = int(digits.length()) - 3; at > sign; at -= 3)
        digits.insert(at, ",");
    return digits;
}

// The readout panel's width when it is first shown, in pixels at 96 dpi.
constexpr int kReadoutWidth = 300;

// Selects entry `index` of a choice, or nothing when there is no such entry.
void SelectIfValid(wxChoice* choice, int index)
{
    // A selection of wxNOT_FOUND (-1) passes through as no selection, so callers may hand over a
    // GetSelection result untested.
    const bool valid = index >= 0 && index < static_cast<int>(choice->GetCount());
    choice->SetSelection(valid ? index : wxNOT_FOUND);
}

} // namespace

PlotPanel::PlotPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "plotPage")
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxFlexGridSizer(0, 7, 0, 0);
    const int centred = wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
    row->Add(new wxStaticText(this, wxID_ANY, "Las File", wxDefaultPosition, wxDefaultSize, 0,
                              "datasetLabel"),
             1, centred, 5);
    datasetChoice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1), 0, nullptr,
                                  0, wxDefaultValidator, "datasetChoice");
    row->Add(datasetChoice_, 1, centred, 5);
    row->Add(new wxStaticText(this, wxID_ANY, "Template", wxDefaultPosition, wxDefaultSize, 0,
                              "templateLabel"),
             1, centred, 5);
    templateChoice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1), 0,
                                   nullptr, 0, wxDefaultValidator, "templateChoice");
    row->Add(templateChoice_, 1, centred, 5);
    refreshButton_ = new wxButton(this, wxID_ANY, "Refresh", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "refreshButton");
    row->Add(refreshButton_, 1, centred, 5);
    box->Add(row, 0, wxEXPAND, 0);
    // The depth scale on a line of its own: the ratio the plot is seen at
    // and the usual ratios to view it at.
    auto* scaleRow = new wxBoxSizer(wxHORIZONTAL);
    scaleRow->Add(new wxStaticText(this, wxID_ANY, "Depth scale", wxDefaultPosition, wxDefaultSize, 0,
                                   "depthScaleLabel"),
                  0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    depthScaleText_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxSize(90, -1), 0, "depthScaleText");
    scaleRow->Add(depthScaleText_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    wxArrayString ratios;
    // The order of entries matters: OnDepthScaleChosen uses the position as an index into
    // kDepthScaleRatios and takes a position past its end as "Fit", so "Fit" must stay last.
    for (int ratio : kDepthScaleRatios)
        ratios.Add("1:" + FormatThousands(ratio));
    ratios.Add("Fit");
    depthScaleChoice_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ratios, 0,
                                     wxDefaultValidator, "depthScaleChoice");
    scaleRow->Add(depthScaleChoice_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    familyMatchText_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END,
                                        "familyMatchText");
    scaleRow->Add(familyMatchText_, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    box->Add(scaleRow, 0, wxEXPAND, 0);
    // The view and, beside it, the readout panel; the view takes what the
    // page gains in width.
    splitter_ = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxSP_LIVE_UPDATE | wxSP_3DSASH, "plotSplitter");
    splitter_->SetSashGravity(1.0);
    // A minimum above zero keeps a sash drag from closing a pane, which would unsplit the window
    // behind ShowReadout's back.
    splitter_->SetMinimumPaneSize(FromDIP(60));
    // Both panes are children of the splitter, which deletes them with itself, so the page's
    // destructor leaves them alone.
    view_ = new PlotView(splitter_);
    readout_ = new ReadoutPanel(splitter_);
    // A negative sash position counts from the right edge and so sets the readout's width, not the
    // view's.
    splitter_->SplitVertically(view_, readout_, -FromDIP(kReadoutWidth));
    box->Add(splitter_, 1, wxEXPAND, 0);
    SetSizer(box);
    box->Fit(this);
    box->SetSizeHints(this);

    // Setting a selection from code sends no wxEVT_CHOICE, so BindPlot and the project listener
    // methods can move selections without setting off these handlers.
    datasetChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnDatasetChosen(); });
    templateChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTemplateChosen(); });
    refreshButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRefresh(); });
    depthScaleChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnDepthScaleChosen(); });
    // ShowDepthScale is called from nowhere else: the ratio text changes only when the view
    // reports a zoom.
    view_->SetZoomListener([this] { ShowDepthScale(); });
    view_->SetReadoutListener([this] {
        ShowCursorDepth();
        ShowReading();
    });
    readout_->SetCurvesListener([this] { ShowReading(); });
}

void PlotPanel::ShowReadout(bool shown)
{
    if (shown == ReadoutShown())
        return;
    if (shown) {
        // Unsplit hides the panel without destroying it, so it is shown again before it is put
        // back into the splitter.
        readout_->Show();
        splitter_->SplitVertically(view_, readout_, -FromDIP(kReadoutWidth));
        // ShowReading does nothing while the panel is hidden, so the panel catches up here. The
        // call must follow the split, which ShowReading tests.
        ShowReading();
    } else {
        splitter_->Unsplit(readout_);
    }
}

bool PlotPanel::ReadoutShown() const
{
    // The splitter's own state is the answer, so there is no separate flag to keep in step.
    return splitter_->IsSplit();
}

void PlotPanel::ShowReading()
{
    if (!ReadoutShown())
        return;
    const LasData* dataset = view_->BoundDataset();
    const DepthIndex* index = view_->SampleIndex();
    const std::vector<double>& pins = view_->Pins();
    const double depth = view_->ReadingDepth();
    // Two pins are enough for a reading without a cursor; with fewer, the view must give a finite
    // depth. Otherwise the panel is emptied, so that it does not keep values of an earlier plot or
    // position.
    if (dataset == nullptr || index == nullptr || (pins.size() < 2 && !std::isfinite(depth))) {
        readout_->Clear();
        return;
    }
    const BoundPlot& plot = view_->GetBoundPlot();
    const int depthColumn = plot.binding.depthColumn;
    const std::vector<ReadoutCurve> curves = ReadoutCurves(*dataset, plot, readout_->ShowsAllCurves());
    // Exactly two pins give the statistics between them; a single pin still leads to a reading at
    // one depth.
    if (pins.size() == 2)
        readout_->ShowTable(ReadoutOverInterval(*dataset, *index, depthColumn, curves, pins[0], pins[1]));
    else
        readout_->ShowTable(ReadoutAtDepth(*dataset, *index, depthColumn, curves, depth));
    // A wider table (an interval's statistics) widens the panel into the
    // view's room right of the tracks, never over them; the panel never
    // narrows by itself.
    const int room = view_->GetClientSize().x - view_->TracksRightColumn() - FromDIP(16);
    // A panel of 300 pixels that wants 420 with 80 free gets min(420, 380) = 380, and the sash
    // moves 80 to the left. Negative room counts as 0, so then wanted is at most the present width
    // and the sash stays.
    const int wanted = std::min(readout_->WantedWidth(), readout_->GetSize().x + std::max(0, room));
    if (readout_->GetSize().x < wanted)
        splitter_->SetSashPosition(splitter_->GetSashPosition() - (wanted - readout_->GetSize().x));
}

// "Depth: 1234.5 M" in the status bar while the cursor is on the tracks.
void PlotPanel::ShowCursorDepth()
{
    // The page may sit in a top-level window that is no wxFrame or has no status bar; then there
    // is nowhere to write.
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    if (frame == nullptr || frame->GetStatusBar() == nullptr)
        return;
    const double depth = view_->CursorDepth();
    const LasData* dataset = view_->BoundDataset();
    if (!std::isfinite(depth) || dataset == nullptr) {
        // The text is cleared only if this page wrote it, and only once, so messages that others
        // put in the status bar are not wiped at each cursor event.
        if (statusShown_)
            frame->SetStatusText("");
        statusShown_ = false;
        return;
    }
    // Trimmed at both ends, a unit of blanks counts as empty and leaves no stray space after the
    // number.
    const wxString unit =
        DepthUnit(*dataset, view_->GetTemplate(), view_->GetBoundPlot().binding.depthColumn).Trim(true).Trim(false);
    frame->SetStatusText("Depth: " + FormatReading(depth) + (unit.empty() ? "" : " " + unit));
    statusShown_ = true;
}

double PlotPanel::ScreenDotsPerInch() const
{
    // The vertical resolution counts, since depth runs down the screen. A display that reports
    // none is taken as 96 dpi.
    const wxSize ppi = wxGetDisplayPPI();
    return ppi.y > 0 ? ppi.y : 96;
}

// "1:7,560": the ratio at this screen's resolution, or nothing without a plot.
void PlotPanel::ShowDepthScale()
{
    if (!view_->IsReady() || view_->GetBoundPlot().dataset == nullptr) {
        depthScaleText_->SetLabel("");
        return;
    }
    const BoundPlot& plot = view_->GetBoundPlot();
    const double ratio =
        DepthScaleRatio(plot.plot.Scale, view_->GetDepthZoom(), ScreenDotsPerInch(), DepthUnit(plot));
    depthScaleText_->SetLabel("1:" + FormatThousands(std::lround(ratio)));
}

void PlotPanel::ShowFamilyMatches()
{
    // The label holds a short text and the tooltip one line per match, as "name: column, family".
    // The final Trim drops the last line break.
    const std::vector<FamilyMatch>& matches = view_->GetBoundPlot().binding.familyMatches;
    wxString families;
    for (const FamilyMatch& match : matches)
        families << match.name << ": " << match.column << ", " << match.family << "\n";
    familyMatchText_->SetLabel(FamilyMatchText(matches));
    if (families.empty())
        familyMatchText_->UnsetToolTip();
    else
        familyMatchText_->SetToolTip("Matched by curve family:\n" + families.Trim());
}

void PlotPanel::OnDepthScaleChosen()
{
    // With four ratios, positions 0 to 3 are ratios and 4 is "Fit": position 1 asks for 1:500.
    const int chosen = depthScaleChoice_->GetSelection();
    if (chosen < 0 || !view_->IsReady() || view_->GetBoundPlot().dataset == nullptr)
        return;
    // A depth scale lengthens or shortens the tracks only: their widths and
    // the text stay readable at any ratio.
    if (chosen >= int(std::size(kDepthScaleRatios))) {
        view_->SetDepthZoom(view_->FitDepthZoom());
        return;
    }
    // The resolution and unit must be the ones ShowDepthScale uses, or the ratio text would
    // disagree with the ratio chosen.
    const BoundPlot& plot = view_->GetBoundPlot();
    view_->SetDepthZoom(
        ZoomForDepthScaleRatio(kDepthScaleRatios[chosen], plot.plot.Scale, ScreenDotsPerInch(), DepthUnit(plot)));
}

void PlotPanel::SetCurveFamilies(const CurveFamilies& families)
{
    view_->SetCurveFamilies(&families);
}

void PlotPanel::BindPlot(const LogPlot& plot)
{
    const Project& project = workspace_->GetProject();
    const int datasetIndex = project.IndexOf(ItemKind::Dataset, plot.dataset);
    const int templateIndex = project.IndexOf(ItemKind::Template, plot.plotTemplate);
    // A negative index means that the project has no item with the plot's id, as when the plot has
    // no dataset or template yet.
    const bool hasDataset = datasetIndex >= 0;
    const bool hasTemplate = templateIndex >= 0;
    // Locals are destroyed in reverse order, so the busy cursor ends before the reporter goes.
    // Swapping these two lines would keep the busy cursor up over the messages.
    MessageBoxReporter reports(this);
    wxBusyCursor busy;
    // Set refills the list and drops its selection. The view has to let go of its dataset as well,
    // or the previous plot's data would stay bound under an empty choice.
    if (!hasDataset) {
        datasetChoice_->Set(project.NamesOf(ItemKind::Dataset));
        view_->ClearDataset();
    }
    if (!hasTemplate) {
        templateChoice_->Set(project.NamesOf(ItemKind::Template));
        view_->SetTemplateLoaded(false);
    }
    if (hasDataset) {
        datasetChoice_->SetSelection(datasetIndex);
        view_->SetDataset(DesignatedDataset(project, datasetIndex));
    }
    if (hasTemplate) {
        templateChoice_->SetSelection(templateIndex);
        view_->SetTemplate(project.templates[templateIndex]);
        view_->SetTemplateLoaded(true); // loaded whatever the project's copy says
    }
    // Both sides are settled before this call, so the view draws once and never pairs the new
    // dataset with the old template.
    view_->UpdatePlot(reports.Get());
    ShowFamilyMatches();
}

void PlotPanel::OnDatasetChosen()
{
    LogPlot* plot = workspace_->ShownPlot();
    const int chosen = datasetChoice_->GetSelection();
    if (plot == nullptr || chosen < 0)
        return;
    const ItemId dataset = workspace_->GetProject().IdOf(ItemKind::Dataset, chosen);
    // Picking the entry already in use does not mark the project as changed, but the plot is still
    // drawn again below.
    if (plot->dataset != dataset)
        workspace_->GetProject().MarkChanged();
    plot->dataset = dataset;
    view_->SetDataset(DesignatedDataset(workspace_->GetProject(), chosen));
    DrawAgain();
}

void PlotPanel::OnTemplateChosen()
{
    // Works as OnDatasetChosen does: no shown plot or no selection leaves everything alone, and
    // the project counts as changed only when the id differs.
    LogPlot* plot = workspace_->ShownPlot();
    const int chosen = templateChoice_->GetSelection();
    if (plot == nullptr || chosen < 0)
        return;
    const ItemId plotTemplate = workspace_->GetProject().IdOf(ItemKind::Template, chosen);
    if (plot->plotTemplate != plotTemplate)
        workspace_->GetProject().MarkChanged();
    plot->plotTemplate = plotTemplate;
    view_->SetTemplate(workspace_->GetProject().templates[chosen]);
    DrawAgain();
}

// Draws the chosen pair again (a dataset's or template's edits since the
// last binding show); the plot already holds both choices.
void PlotPanel::OnRefresh()
{
    // Works from the two choices, not from the shown plot, and needs both. No id changes, so the
    // project is not marked as changed.
    const int dataset = datasetChoice_->GetSelection();
    const int plotTemplate = templateChoice_->GetSelection();
    if (dataset < 0 || plotTemplate < 0)
        return;
    MessageBoxReporter reports(this);
    wxBusyCursor busy;
    view_->SetDataset(DesignatedDataset(workspace_->GetProject(), dataset));
    view_->SetTemplate(workspace_->GetProject().templates[plotTemplate]);
    view_->UpdatePlot(reports.Get());
    ShowFamilyMatches();
}

PlotPanel::~PlotPanel()
{
    // The project would otherwise keep calling a destroyed page. It must therefore still exist
    // when the page goes.
    if (workspace_ != nullptr)
        workspace_->GetProject().RemoveListener(this);
}

void PlotPanel::SetWorkspace(Workspace& workspace)
{
    // A second call with another workspace would leave the page registered with the first project,
    // since the destructor unregisters from the last one only.
    workspace_ = &workspace;
    workspace.GetProject().AddListener(this);
}

wxChoice* PlotPanel::ChoiceOf(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Dataset: return datasetChoice_;
    case ItemKind::Template: return templateChoice_;
    default: return nullptr; // plots have no choice
    }
}

void PlotPanel::ProjectReset()
{
    // Clearing the lists leaves the view as it is; Reset or BindPlot deals with that.
    datasetChoice_->Clear();
    templateChoice_->Clear();
}

void PlotPanel::ItemAdded(ItemKind kind, int index)
{
    wxChoice* choice = ChoiceOf(kind);
    // An index equal to the count appends. A larger one would leave a gap, so it is ignored.
    if (choice == nullptr || index > static_cast<int>(choice->GetCount()))
        return;
    // The selection follows its item: with entry 2 selected, an insertion at 1 moves it to 3 and
    // one at 4 leaves it. No selection (-1) stays so.
    const int selected = choice->GetSelection();
    choice->Insert(workspace_->GetProject().NameOf(kind, index), static_cast<unsigned>(index));
    SelectIfValid(choice, selected >= index ? selected + 1 : selected);
}

// The entry is renamed in place; the selection stays.
void PlotPanel::ItemRenamed(ItemKind kind, int index)
{
    wxChoice* choice = ChoiceOf(kind);
    if (choice == nullptr || index >= static_cast<int>(choice->GetCount()))
        return;
    // Read before the text is replaced and set again afterwards, so the selection holds however
    // the control carries out the change.
    const int selected = choice->GetSelection();
    choice->SetString(index, workspace_->GetProject().NameOf(kind, index));
    SelectIfValid(choice, selected);
}

void PlotPanel::ItemRemoved(ItemKind kind, int index, ItemId)
{
    wxChoice* choice = ChoiceOf(kind);
    if (choice == nullptr || index >= static_cast<int>(choice->GetCount()))
        return;
    const int selected = choice->GetSelection();
    choice->Delete(index);
    // The count passed is the one after the deletion, while selected and index are positions in
    // the list before it.
    SelectIfValid(choice, SelectionAfterRemoval(selected, index, choice->GetCount()));
}

void PlotPanel::DrawAgain()
{
    MessageBoxReporter reports(this);
    view_->UpdatePlot(reports.Get());
    ShowFamilyMatches();
}

void PlotPanel::Reset()
{
    // The matches are read again after the view is reset, so that the label does not go on naming
    // those of the plot just dropped.
    view_->ResetView();
    ShowFamilyMatches();
}
