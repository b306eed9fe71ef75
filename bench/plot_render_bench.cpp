// Binding, scene and rendering of a million-row log (a 0.1524 m step, so
// about 152 km of depth) with the default template at its Scale 250: a plot
// about 76,000 pixels tall, drawn in strips, as the plot page does it.
//   plot_bind_render_1e6        BindPlotData + BuildPlotScene + RenderPlot, s (median of 3)
//   plot_bind_render_1e6_peak   peak memory above the dataset while drawing, MB
//   plot_bind_render_1e6_height height of the plot image, pixels
#include <cstdio>

#include <wx/init.h>

#include "bench_util.h"
#include "plot/plot_binding.h"
#include "plot/plot_image.h"
#include "plot/plot_scene.h"
#include "render_like_the_page.h"
#include "synthetic_las.h"

int main(int argc, char** argv)
{
    const std::string name = "plot_bind_render_1e6";
    if (!Selected(argc, argv, name))
        return 0;
    wxInitializer toolkit;
    PlotTemplate defaults;
    if (!defaults.Read(TOVREL_RESOURCES_DIR "/data/template.tovrel++")) {
        std::fprintf(stderr, "%s: cannot read the default template\n", name.c_str());
        return 1;
    }
    // The default template's curves, on synthetic samples.
    LasData dataset = MakeSyntheticDataset(1000000, 5);
    const char* const curves[] = {"GR", "ILD", "ILM", "RHOB", "NPHI"};
    for (int c = 0; c < 5; ++c)
        dataset.RenameColumn(c + 1, curves[c]);

    int height = 0;
    const PeakAbove peak;
    const double ms = MedianMs(3, [&] { height = RenderLikeThePage(dataset, defaults, name); });
    Report(name, ms / 1000, "s");
    Report(name + "_peak", peak.Mb(), "MB");
    Report(name + "_height", height, "pixels");
    return 0;
}
