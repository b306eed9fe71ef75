// The Log Plot menu's commands: a new plot, the export, printing and the zoom.
#pragma once

class CommandRegistry;
class Workspace;
class PlotView;
class wxFrame;
class wxWindow;

// Adds an unbound plot named "LogPlot" + (number of plots + 1); the plot
// page is not touched.
void NewLogPlot(Workspace& workspace);
// Saves the view's plot to a file the user names; its extension, in any
// letter case, decides the type: an image (PNG, JPEG, BMP) of the whole
// plot at zoom 1, an SVG of the same, or a PDF at a depth scale and on a
// paper the user picks (PaperDialog).
void ExportLogPlot(wxWindow* parent, const PlotView& view);
// Prints the view's plot: asks the depth scale and sheet (PaperDialog),
// then the printer; the pages are the PDF's.
void PrintLogPlot(wxWindow* parent, const PlotView& view);
// Opens a print preview of those pages in a window of its own, which it
// answers (null when nothing is shown).
wxFrame* PreviewLogPlot(wxWindow* parent, const PlotView& view);
// Zooms in (+1) or out (-1) by a step of PlotView::kZoomStep, keeping the
// depth at the centre of the view there.
void ZoomPlot(PlotView& view, int step);

// Registers the Log Plot menu's commands ("plot/new", "plot/export",
// "plot/print", "plot/print-preview", "plot/zoom-in", "plot/zoom-out",
// "plot/refresh", "plot/readout").
void AddPlotCommands(CommandRegistry& registry);
