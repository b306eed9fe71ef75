// The plot page: the dataset and template choices and Refresh
// above the plot view. It binds the shown plot to the view: a choice made
// writes into the current plot and draws again.
#pragma once

#include <wx/panel.h>

struct LogPlot;
class PlotView;
class ProjectWorkspace;
class wxButton;
class wxChoice;

class PlotPanel : public wxPanel {
public:
    explicit PlotPanel(wxWindow* parent);
    // The project whose items the page shows; set once, before any binding.
    void SetWorkspace(ProjectWorkspace& workspace) { workspace_ = &workspace; }

    // Binds `plot` to the view and draws it, under a busy cursor; the
    // messages show once it has ended. An index outside the project's lists
    // binds that side as unbound.
    void BindPlot(const LogPlot& plot);
    // An empty view without a plot image.
    void Reset();

    wxChoice* DatasetChoice() const { return datasetChoice_; }
    wxChoice* TemplateChoice() const { return templateChoice_; }
    PlotView* View() const { return view_; }
    // What "Refresh" does (also F5 in the Log Plot menu).
    void RefreshPlot() { OnRefresh(); }

private:
    void OnDatasetChosen();
    void OnTemplateChosen();
    void OnRefresh();
    // UpdatePlot with its messages shown after the busy cursor.
    void DrawAgain();

    ProjectWorkspace* workspace_ = nullptr;
    wxChoice* datasetChoice_ = nullptr;  // ID_CHOICE1
    wxChoice* templateChoice_ = nullptr; // ID_CHOICE2
    wxButton* refreshButton_ = nullptr;  // ID_BUTTON7
    PlotView* view_ = nullptr;
};
