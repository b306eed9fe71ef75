// Depths and small templates for the plot's core tests, and a reporter
// that records what it was told; datasets come from MakeDataset.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "common/reporter.h"
#include "las/las_data.h"
#include "support/dataset_builder.h"
#include "template/plot_template.h"

// Depths first, first + step, ... (count of them).
inline std::vector<double> Depths(double first, double step, int count)
{
    std::vector<double> depths;
    for (int i = 0; i < count; ++i)
        depths.push_back(first + i * step);
    return depths;
}

// A loaded template on depth column DEPT with one track and curves of
// these names, each on a linear scale from 0 to 150.
inline PlotTemplate MakeTemplate(std::initializer_list<const char*> curves, double posX = 10, double posY = 50,
                                 double width = 200, double scale = 250)
{
    PlotTemplate plot;
    plot.Loaded = true;
    plot.AxisY = "DEPT";
    plot.Scale = scale;
    TemplateTrack track;
    track.PosX = posX;
    track.PosY = posY;
    track.Width = width;
    for (const char* name : curves) {
        TemplateCurve curve = plot.NewCurve();
        curve.NameX = name;
        curve.ScaleXMax = 150;
        track.Curves.push_back(curve);
    }
    plot.Tracks.push_back(track);
    return plot;
}

struct Recorder {
    std::vector<std::pair<wxString, Severity>> told; // message, severity
    Reporter Report()
    {
        return [this](Severity severity, const wxString& message) { told.emplace_back(message, severity); };
    }
};
