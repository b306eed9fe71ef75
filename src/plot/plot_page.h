// The plot page: the dataset and template choices, Refresh and the depth
// scale above the plot view, and the readout panel beside it. It binds the
// shown plot to the view: a choice made writes into the current plot and
// draws again. The depth scale shows the ratio the plot is seen at on this
// screen and offers the usual ones. The readout panel shows what the view's
// depth cursor and pins read, and the status bar the cursor's depth.
#pragma once

#include <wx/panel.h>

#include "project/project.h"

class CurveFamilies;
class PlotView;
class Workspace;
class ReadoutPanel;
class wxSplitterWindow;
class wxButton;
class wxChoice;
class wxStaticText;

// The dataset and template choices list the project's datasets and
// templates in order: the page listens to the project to keep them so.
class PlotPanel : public wxPanel, private ProjectListener {
public:
    explicit PlotPanel(wxWindow* parent);
    ~PlotPanel() override;
    // The project whose items the page shows; set once, before any binding.
    void SetWorkspace(Workspace& workspace);
    // The program's curve families, which the view binds through; they
    // must outlive the page.
    void SetCurveFamilies(const CurveFamilies& families);

    // Binds `plot` to the view and draws it, under a busy cursor; the
    // messages show once it has ended. An index outside the project's lists
    // binds that side as unbound.
    void BindPlot(const LogPlot& plot);
    // An empty view without a plot image.
    void Reset();

    // The ratios offered, as the N of 1:N; the last entry fits the plot.
    static constexpr int kDepthScaleRatios[] = {200, 500, 1000, 2000};

    wxChoice* DatasetChoice() const { return datasetChoice_; }
    wxChoice* TemplateChoice() const { return templateChoice_; }
    PlotView* View() const { return view_; }
    ReadoutPanel* Readout() const { return readout_; }
    // The readout panel beside the view, or the view alone.
    void ShowReadout(bool shown);
    bool ReadoutShown() const;
    // What "Refresh" does (also F5 in the Log Plot menu).
    void RefreshPlot() { OnRefresh(); }

private:
    // ProjectListener: the choices follow the project's lists.
    void ProjectReset() override;
    void ItemAdded(ItemKind kind, int index) override;
    void ItemRenamed(ItemKind kind, int index) override;
    void ItemRemoved(ItemKind kind, int index, ItemId id) override;
    // The choice that lists items of `kind`; null for plots.
    wxChoice* ChoiceOf(ItemKind kind) const;

    void OnDatasetChosen();
    void OnTemplateChosen();
    void OnRefresh();
    void OnDepthScaleChosen();
    void ShowDepthScale();
    // Which of the template's names the binding found through their curve
    // family ("GR drawn from GAMN"); empty when none.
    void ShowFamilyMatches();
    double ScreenDotsPerInch() const;
    // UpdatePlot with its messages shown after the busy cursor.
    void DrawAgain();
    // The readout of the view's pins or cursor into the panel, and the
    // cursor's depth into the status bar.
    void ShowReading();
    void ShowCursorDepth();

    Workspace* workspace_ = nullptr;
    wxChoice* datasetChoice_ = nullptr;
    wxChoice* templateChoice_ = nullptr;
    wxButton* refreshButton_ = nullptr;
    wxStaticText* depthScaleText_ = nullptr;
    wxChoice* depthScaleChoice_ = nullptr;
    wxStaticText* familyMatchText_ = nullptr;
    wxSplitterWindow* splitter_ = nullptr;
    PlotView* view_ = nullptr;
    ReadoutPanel* readout_ = nullptr;
    bool statusShown_ = false;
};
