#include "plot/plot_commands.h"

#include <cmath>

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

#include "common/function.h"
#include "plot/paper_dialog.h"
#include "plot/plot_paper.h"
#include "plot/plot_printout.h"
#include "plot/plot_view.h"
#include "plot/plot_page.h"
#include "project/project_changes.h"
#include "ui/command.h"
#include "ui/workspace.h"
#include "ui/delayed_progress.h"
#include "ui/file_prompt.h"
#include "ui/message_box_reporter.h"

namespace {

// The printer settings of this run of the program: the paper chosen last.
wxPrintData& PrintSettings()
{
    static wxPrintData data;
    return data;
}

// The depth scale the view shows on this screen, as the N of 1:N.
double ScreenRatio(const PlotView& view)
{
    const BoundPlot& bound = view.GetBoundPlot();
    if (bound.dataset == nullptr)
        return 0;
    const wxSize ppi = wxGetDisplayPPI();
    return DepthScaleRatio(bound.plot.Scale, view.GetZoom(), ppi.y > 0 ? ppi.y : 96, DepthUnit(bound));
}

// The notes and warnings of a binding were shown when the plot page drew
// the plot; binding it again for paper tells only what stops it.
Reporter ErrorsOnly(const Reporter& report)
{
    return [report](Severity severity, const wxString& text) {
        if (severity == Severity::error)
            report(severity, text);
    };
}

// Asks the depth scale and paper; none when the user cancels.
std::optional<PaperSettings> AskPaper(wxWindow* parent, const PlotView& view, bool continuous)
{
    PaperDialog dialog(parent, ScreenRatio(view), continuous);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.Settings();
}

void ExportVector(wxWindow* parent, const PlotView& view, VectorType type, const wxString& path)
{
    const BoundPlot& bound = view.GetBoundPlot();
    std::optional<PaperSettings> settings;
    if (type == VectorType::Pdf && !(settings = AskPaper(parent, view, true)))
        return;
    if (!ConfirmOverwrite(parent, path))
        return;
    MessageBoxReporter reports(parent);
    wxBusyCursor busy;
    if (type == VectorType::Svg) {
        SavePlotSvg(bound, path, reports.Get());
        return;
    }
    const PaperPlot paper = BindPlotForPaper(*bound.dataset, bound.plot, *settings, ErrorsOnly(reports.Get()),
                                             view.GetCurveFamilies());
    if (paper.Ok())
        SavePlotPdf(paper, path, reports.Get());
}

// The plot on paper for printing: asks the scale and the sheet, and binds a
// copy of the dataset; null when the user cancels or it cannot be laid out.
std::shared_ptr<const OwnedPaperPlot> PaperPlotToPrint(wxWindow* parent, const PlotView& view)
{
    if (!view.IsReady() || view.GetBoundPlot().dataset == nullptr) {
        ShowReport(parent, Severity::information, "Log plot is not ready");
        return nullptr;
    }
    const std::optional<PaperSettings> settings = AskPaper(parent, view, false);
    if (!settings)
        return nullptr;
    PrintSettings().SetPaperId(settings->paper == PaperKind::Letter ? wxPAPER_LETTER : wxPAPER_A4);
    PrintSettings().SetOrientation(wxPORTRAIT);
    MessageBoxReporter reports(parent);
    wxBusyCursor busy;
    auto plot = MakeOwnedPaperPlot(*view.GetBoundPlot().dataset, view.GetBoundPlot().plot, *settings,
                                   ErrorsOnly(reports.Get()), view.GetCurveFamilies());
    return plot->paper.Ok() ? plot : nullptr;
}

} // namespace

void NewLogPlot(Workspace& workspace)
{
    LogPlot plot;
    plot.name = "LogPlot" + FormatInteger(long(workspace.GetProject().plots.size()) + 1);
    const wxString name = plot.name;
    workspace.GetProject().Do(AddItemChange(std::move(plot), "New Log Plot " + name));
}

void ExportLogPlot(wxWindow* parent, const PlotView& view)
{
    if (!view.IsReady()) {
        ShowReport(parent, Severity::information, "Log plot is not ready");
        return;
    }
    const wxString path =
        AskForPath(FileRequest{parent, "Save Plot As", "JPEG|*.JPEG|BMP|*.BMP|PNG|*.PNG|PDF|*.PDF|SVG|*.SVG", true})
            .Path();
    if (path.empty())
        return;
    if (const std::optional<VectorType> vector = VectorTypeFromPath(path); vector && view.GetBoundPlot().dataset) {
        ExportVector(parent, view, *vector, path);
        return;
    }
    MessageBoxReporter reports(parent);
    // An unknown type is told by the save itself, before any question; what
    // the sizes forbid is told before the question and the drawing.
    if (const std::optional<wxBitmapType> type = PlotImageTypeFromPath(path)) {
        if (const wxString problem = PlotImageExportProblem(view.GetBoundPlot(), *type); !problem.empty()) {
            ShowReport(parent, Severity::error, problem);
            return;
        }
        if (!ConfirmOverwrite(parent, path))
            return;
    }
    // A tall plot takes seconds to draw: the toolkit's progress dialog
    // shows it, and Cancel stops it before anything is written.
    const wxString name = wxFileName(path).GetFullName();
    PlotImage image;
    {
        DelayedProgressDialog progress(parent, "Drawing", /*cancellable*/ true, "plotProgressDialog");
        bool cancelled = false;
        image = view.RenderPlotImage({}, [&](double fraction) {
            cancelled = !progress.Update(name, 0.9 * fraction);
            return !cancelled;
        });
        if (cancelled)
            return;
        if (!image.IsOk()) {
            reports.Get()(Severity::error, "Cannot draw the plot: not enough memory for its image.");
            return;
        }
        wxBusyCursor busy;
        SavePlotImage(image, path, reports.Get());
    }
}

void PrintLogPlot(wxWindow* parent, const PlotView& view)
{
    const auto plot = PaperPlotToPrint(parent, view);
    if (!plot)
        return;
    wxPrintDialogData data(PrintSettings());
    wxPrinter printer(&data);
    PlotPrintout printout(plot);
    if (printer.Print(parent, &printout, true))
        PrintSettings() = printer.GetPrintDialogData().GetPrintData();
    else if (wxPrinter::GetLastError() == wxPRINTER_ERROR)
        ShowReport(parent, Severity::error, "The plot could not be printed.");
}

wxFrame* PreviewLogPlot(wxWindow* parent, const PlotView& view)
{
    const auto plot = PaperPlotToPrint(parent, view);
    if (!plot)
        return nullptr;
    wxPrintDialogData data(PrintSettings());
    auto* preview = new wxPrintPreview(new PlotPrintout(plot), new PlotPrintout(plot), &data);
    if (!preview->IsOk()) {
        delete preview;
        ShowReport(parent, Severity::error, "The print preview could not be shown: no printer settings were found.");
        return nullptr;
    }
    auto* frame = new PlotPreviewFrame(preview, parent);
    frame->Initialize();
    frame->Show();
    return frame;
}

void ZoomPlot(PlotView& view, int step)
{
    view.SetZoom(view.GetZoom() * std::pow(PlotView::kZoomStep, step));
}

namespace {

// The plot commands work on the plot the plot page shows.
bool ShowsPlot(const CommandContext& context)
{
    return context.workspace->ShownPlot() != nullptr;
}

} // namespace

void AddPlotCommands(CommandRegistry& registry)
{
    registry.Add({"plot/new", "New Log Plot", "Add a log plot, bound to no dataset or template yet", "", {},
                  [](CommandContext& c) { NewLogPlot(*c.workspace); }});
    registry.Add({"plot/export", "Export Log plot", "Save the log plot as a picture or a PDF", "", {},
                  [](CommandContext& c) { ExportLogPlot(c.frame, *c.plotPage->View()); }, ShowsPlot});
    registry.Add({"plot/print", "Print...", "Print the log plot at a depth scale", "", {},
                  [](CommandContext& c) { PrintLogPlot(c.frame, *c.plotPage->View()); }, ShowsPlot});
    registry.Add({"plot/print-preview", "Print Preview", "Show the printed pages of the log plot", "", {},
                  [](CommandContext& c) { PreviewLogPlot(c.frame, *c.plotPage->View()); }, ShowsPlot});
    // Under GTK the menu's "Ctrl+-" alone never reached Zoom -: the keys
    // are in the accelerator table too, with the others people press
    // (Ctrl+= for plus without Shift, the keypad).
    registry.Add({"plot/zoom-in", "Zoom +", "", "Ctrl++", {"Ctrl++", "Ctrl+Shift++", "Ctrl+=", "Ctrl+KP_ADD"},
                  [](CommandContext& c) { ZoomPlot(*c.plotPage->View(), +1); }, ShowsPlot});
    registry.Add({"plot/zoom-out", "Zoom -", "", "Ctrl+-", {"Ctrl+-", "Ctrl+KP_SUBTRACT"},
                  [](CommandContext& c) { ZoomPlot(*c.plotPage->View(), -1); }, ShowsPlot});
    registry.Add({"plot/refresh", "Refresh", "Draw the plot again from its dataset and template", "F5", {},
                  [](CommandContext& c) { c.plotPage->RefreshPlot(); }, ShowsPlot});
    registry.Add({"plot/readout", "Readout", "Show or hide the values read at the depth cursor", "", {},
                  [](CommandContext& c) { c.plotPage->ShowReadout(!c.plotPage->ReadoutShown()); }, {},
                  [](const CommandContext& c) { return c.plotPage->ReadoutShown(); }});
}
