// Rendering a small plot for the drawing tests, and probing its pixels.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "plot/plot_binding.h"
#include "plot/plot_core_test_util.h"
#include "plot/plot_image.h"
#include "plot/plot_scene.h"

// A curve drawn as a solid line with no grids, so probes see only its line.
inline TemplateCurve& Plain(TemplateCurve& curve, const char* color = "rgb(0,0,0)")
{
    curve.Color = color;
    curve.LineType = kLineSolid;
    for (AxisGrid* grid : {&curve.GridX, &curve.GridY}) {
        grid->MicroShown = false;
        grid->MacroShown = false;
    }
    return curve;
}

// Binds and renders the plot as the plot page's export does.
inline PlotImage RenderForTest(const LasData& dataset, const PlotTemplate& plot, Recorder* recorder = nullptr)
{
    Recorder local;
    Recorder& told = recorder ? *recorder : local;
    const BoundPlot bound = BindPlot(dataset, plot, told.Report());
    EXPECT_TRUE(bound.binding.ready && bound.binding.hasTracks);
    return RenderPlot(bound, told.Report());
}

// The pixel as "rgb(r,g,b)", so a failed probe shows what it found.
inline std::string PixelText(const wxImage& image, int x, int y)
{
    return wxString::Format("rgb(%d,%d,%d)", image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
        .ToStdString();
}
