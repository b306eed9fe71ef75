// The plot view with a million-row log and the default template, in a
// 1200 x 900 view, at Scale 5 and at Scale 250. Runs under a virtual display
// (bench/run starts it with xvfb-run).
//   view_first_picture_scale5    binding to the first painted picture, ms (median of 3)
//   view_first_picture_scale250  the same at Scale 250, ms
//   view_zoom_step_scale5        one zoom step in, painted, ms (median of 5)
//   view_scroll_scale5           scrolling one window height down, painted, ms (median of 5)
//   view_fit_scale5              the whole log fitted to the window's height
//                                (the depth scale's Fit), painted, ms (median of 3)
//   view_memory_scale5           the view's peak memory above the dataset, MB
//   view_window_pixels_mb        the window's own pixels (4 bytes each), MB, for comparison
#include <cstdio>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>

#include "bench_util.h"
#include "gui_bench_start.h"
#include "plot/plot_view.h"
#include "project/project.h"
#include "synthetic_las.h"

namespace {

constexpr int kRows = 1000000;

// Paints the view now through the toolkit's own repaint, and lets the
// event loop run as it would before the next user action: the display
// hands back the shared memory of a copy only through its events.
void Paint(PlotView* view)
{
    view->Refresh(false);
    view->Update();
    wxTheApp->Yield(true);
}

void Bench(int argc, char** argv, const Project& project, const PlotTemplate& defaults, double scale,
           const std::string& suffix)
{
    const std::string first = "view_first_picture_" + suffix;
    const std::string zoom = "view_zoom_step_" + suffix;
    const std::string scroll = "view_scroll_" + suffix;
    const std::string memory = "view_memory_" + suffix;
    const std::string fit = "view_fit_" + suffix;
    const bool all = scale == 5;
    if (!Selected(argc, argv, first) && !(all && (Selected(argc, argv, zoom) || Selected(argc, argv, scroll) ||
                                                  Selected(argc, argv, fit) || Selected(argc, argv, memory))))
        return;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "view");
    auto* view = new PlotView(frame);
    frame->SetClientSize(1200, 900);
    view->SetSize(1200, 900);
    frame->Show();
    wxTheApp->Yield(true);
    PlotTemplate plot = defaults;
    plot.Scale = scale;
    const PeakAbove peak;
    const double firstMs = MedianMs(3, [&] {
        view->SetDataset(DesignatedDataset(project, 0));
        view->SetTemplate(plot);
        view->SetTemplateLoaded(true);
        view->UpdatePlot({});
        Paint(view);
    });
    if (!view->IsReady())
        std::fprintf(stderr, "%s: plot not drawn\n", first.c_str());
    Report(first, firstMs, "ms");
    if (all) {
        const double zoomMs = MedianMs(5, [&] {
            view->SetZoom(view->GetZoom() * PlotView::kZoomStep);
            Paint(view);
        });
        Report(zoom, zoomMs, "ms");
        view->SetZoom(1);
        Paint(view);
        const double scrollMs = MedianMs(5, [&] {
            int vx = 0, vy = 0;
            view->GetViewStart(&vx, &vy);
            view->Scroll(vx, vy + view->GetClientSize().y / PlotView::kScrollUnit);
            Paint(view);
        });
        Report(scroll, scrollMs, "ms");
        // Between the fit and a depth zoom a step longer, so that every
        // run draws the whole log again.
        const double fitZoom = view->FitDepthZoom();
        int fits = 0;
        const double fitMs = MedianMs(3, [&] {
            view->SetDepthZoom(fits++ % 2 == 0 ? fitZoom : fitZoom / PlotView::kZoomStep);
            Paint(view);
        });
        Report(fit, fitMs, "ms");
        Report(memory, peak.Mb(), "MB");
        const wxSize client = view->GetClientSize();
        Report("view_window_pixels_mb", client.x * double(client.y) * 4 / (1024.0 * 1024.0), "MB");
    }
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    if (!StartGuiToolkit(argv))
        return 1;
    const int count = static_cast<int>(args.size());
    if (!Selected(count, args.data(), "view_")) {
        wxEntryCleanup();
        return 0;
    }
    PlotTemplate defaults;
    if (!defaults.Read(TOVREL_RESOURCES_DIR "/data/template.tovrel++")) {
        std::fprintf(stderr, "view: cannot read the default template\n");
        return 1;
    }
    Project project;
    project.datasets.push_back(MakeDefaultTemplateDataset(kRows));
    Bench(count, args.data(), project, defaults, 5, "scale5");
    Bench(count, args.data(), project, defaults, 250, "scale250");
    wxEntryCleanup();
    return 0;
}
