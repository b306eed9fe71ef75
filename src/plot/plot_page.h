// The plot page (ID_PANEL4): the dataset and template choices and Refresh
// above the plot view.
#pragma once

#include <wx/panel.h>

struct LogPlot;
class myTovrel;
class wxButton;
class wxChoice;

class PlotPanel : public wxPanel {
public:
    explicit PlotPanel(wxWindow* parent);

    // Selects the plot's dataset and template in the choices.
    void ShowPlot(const LogPlot& plot);
    // An empty view.
    void Reset();

    wxChoice* DatasetChoice() const { return datasetChoice_; }
    wxChoice* TemplateChoice() const { return templateChoice_; }

private:
    wxChoice* datasetChoice_ = nullptr;  // ID_CHOICE1
    wxChoice* templateChoice_ = nullptr; // ID_CHOICE2
    wxButton* refreshButton_ = nullptr;  // ID_BUTTON7
    myTovrel* view_ = nullptr;
};
