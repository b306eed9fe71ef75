// Binding, scene and rendering of a million-row log (a 0.1524 m step, so
// about 152 km of depth) with the default template at its Scale 250: a plot
// about 76,000 pixels tall, drawn in strips, as the plot page does it.
//   plot_bind_render_1e6        BindPlotData + BuildPlotScene + RenderPlot, s (median of 3)
//   plot_bind_render_1e6_peak   peak memory above the dataset while drawing, MB
//   plot_bind_render_1e6_height height of the plot image, pixels
// and the export of the same log and of one ten times as long, in one run:
//   plot_export_1e6             BindPlot + RenderPlot + SavePlotImage (PNG), s
//   plot_export_1e7             the same for 10^7 rows, s
//   plot_export_1e7_vs_1e6      their ratio (10 for a cost linear in the rows)
#include <cstdio>
#include <cstdlib>

#include <wx/filefn.h>
#include <wx/image.h>

#include <wx/init.h>

#include "bench_util.h"
#include "plot/plot_binding.h"
#include "plot/plot_image.h"
#include "render_like_the_page.h"
#include "synthetic_las.h"

namespace {

// Seconds to bind, draw and save the plot of `rows` rows as a PNG file.
double ExportSeconds(int rows, const PlotTemplate& defaults, const std::string& name)
{
    const LasData dataset = MakeDefaultTemplateDataset(rows);
    const char* dir = std::getenv("TOVREL_BENCH_DIR");
    const wxString path = wxString(dir ? dir : ".") + "/" + name + ".PNG";
    bool saved = false;
    const double ms = MedianMs(1, [&] {
        const BoundPlot bound = BindPlot(dataset, defaults, {});
        saved = SavePlotImage(RenderPlot(bound), path, {});
    });
    if (!saved)
        std::fprintf(stderr, "%s: plot not saved\n", name.c_str());
    wxRemoveFile(path);
    return ms / 1000;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string name = "plot_bind_render_1e6";
    const bool exports = Selected(argc, argv, "plot_export_1e7_vs_1e6");
    if (!Selected(argc, argv, name) && !exports)
        return 0;
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    PlotTemplate defaults;
    if (!defaults.Read(TOVREL_RESOURCES_DIR "/data/template.tovrel++")) {
        std::fprintf(stderr, "%s: cannot read the default template\n", name.c_str());
        return 1;
    }
    if (exports) {
        const double small = ExportSeconds(1000000, defaults, "plot_export_1e6");
        Report("plot_export_1e6", small, "s");
        const double large = ExportSeconds(10000000, defaults, "plot_export_1e7");
        Report("plot_export_1e7", large, "s");
        Report("plot_export_1e7_vs_1e6", large / small, "x");
    }
    if (!Selected(argc, argv, name))
        return 0;
    const LasData dataset = MakeDefaultTemplateDataset(1000000);

    int height = 0;
    const PeakAbove peak;
    const double ms = MedianMs(3, [&] { height = RenderLikeThePage(dataset, defaults, name); });
    Report(name, ms / 1000, "s");
    Report(name + "_peak", peak.Mb(), "MB");
    Report(name + "_height", height, "pixels");
    return 0;
}
