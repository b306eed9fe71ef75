#include "plot/plot_commands.h"

#include <cmath>

#include <wx/utils.h>

#include "common/function.h"
#include "plot/plot_view.h"
#include "project/project_workspace.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

void NewLogPlot(ProjectWorkspace& workspace)
{
    LogPlot plot;
    plot.name = "LogPlot" + FormatInteger(long(workspace.GetProject().plots.size()) + 1);
    workspace.AddPlot(std::move(plot));
}

void ExportLogPlot(wxWindow* parent, const PlotView& view)
{
    if (!view.IsReady()) {
        ShowReport(parent, Severity::information, "Log plot is not ready");
        return;
    }
    const wxString path =
        AskForPath(FileRequest{parent, "Save Plot As", "JPEG|*.JPEG|BMP|*.BMP|PNG|*.PNG", true}).Path();
    if (path.empty())
        return;
    MessageBoxReporter reports(parent);
    // An unknown type is told by the save itself, before any question.
    if (PlotImageTypeFromPath(path) && !ConfirmOverwrite(parent, path))
        return;
    wxBusyCursor busy;
    SavePlotImage(view.RenderPlotImage(), path, reports.Get());
}

void ZoomPlot(PlotView& view, int step)
{
    view.SetZoom(view.GetZoom() * std::pow(PlotView::kZoomStep, step));
}
