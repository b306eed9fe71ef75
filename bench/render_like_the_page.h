// The plot page's rendering, for the plot benchmarks.
#pragma once

#include <cstdio>
#include <string>

#include "plot/plot_binding.h"
#include "plot/plot_image.h"

// Binds and renders `plot` over `dataset` as the plot page's export does; the
// image's height, or 0 and a line on stderr naming `benchmark` when nothing
// was drawn.
inline int RenderLikeThePage(const LasData& dataset, PlotTemplate plot, const std::string& benchmark)
{
    const BoundPlot bound = BindPlot(dataset, std::move(plot), {});
    const PlotImage image = RenderPlot(bound);
    if (bound.binding.ready && image.IsOk())
        return image.GetHeight();
    std::fprintf(stderr, "%s: plot not drawn\n", benchmark.c_str());
    return 0;
}
