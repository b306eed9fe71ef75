// The plot page's rendering, for the plot benchmarks.
#pragma once

#include <cstdio>
#include <string>

#include "plot/plot_binding.h"
#include "plot/plot_image.h"
#include "plot/plot_scene.h"

// Binds, builds and renders `plot` over `dataset` as the plot page does; the
// image's height, or 0 and a line on stderr naming `benchmark` when nothing
// was drawn.
inline int RenderLikeThePage(const LasData& dataset, PlotTemplate plot, const std::string& benchmark)
{
    const PlotBinding binding = BindPlotData(dataset, plot, {});
    const PlotScene scene = BuildPlotScene(dataset, plot, {});
    const PlotImage image = RenderPlot(scene, binding.imageWidth, binding.imageHeight);
    if (binding.ready && image.IsOk())
        return image.GetHeight();
    std::fprintf(stderr, "%s: plot not drawn\n", benchmark.c_str());
    return 0;
}
