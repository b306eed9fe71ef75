// The Log Plot menu's commands: a new plot, the image export and the zoom.
#pragma once

class ProjectWorkspace;
class PlotView;
class wxWindow;

// Adds an unbound plot named "LogPlot" + (number of plots + 1); the plot
// page is not touched.
void NewLogPlot(ProjectWorkspace& workspace);
// Saves the view's plot image, whole and at zoom 1, to a file the user
// names; its extension decides the type.
void ExportLogPlot(wxWindow* parent, const PlotView& view);
// Zooms in (+1) or out (-1) by a step of PlotView::kZoomStep, keeping the
// depth at the centre of the view there.
void ZoomPlot(PlotView& view, int step);
