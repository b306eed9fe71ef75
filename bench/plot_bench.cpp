// Binding and building the plot scene of a high-resolution log: a million
// samples over 3,000 m, four curves (one logarithmic) and two fills in
// three tracks, at Scale 250 (a plot 1,500 pixels tall) and Scale 25
// (15,000 pixels).
//   plot_scene_1e6x4[_scale25]         BindPlotData + BuildPlotScene, ms (median)
//   plot_scene_1e6x4[_scale25]_points  points in the scene's paths
//   plot_scene_1e6x4[_scale25]_peak    peak memory above the dataset while
//                                      building, MB (VmHWM reset before)
#include <cstdio>
#include <string>

#include <wx/init.h>

#include "bench_util.h"
#include "plot/plot_binding.h"
#include "plot/plot_scene.h"
#include "synthetic_las.h"

namespace {

// Starts from the template's own new curve and derives the value grid from the range: 0 to 150
// gives major steps of 50 and minor steps of 10.
TemplateCurve Curve(const PlotTemplate& plot, const char* name, double min, double max)
{
    TemplateCurve curve = plot.NewCurve();
    curve.NameX = name;
    curve.ScaleXMin = min;
    curve.ScaleXMax = max;
    curve.LineType = kLineSolid;
    curve.GridX.MacroStep = (max - min) / 3;
    curve.GridX.MicroShown = true;
    curve.GridX.MicroStep = (max - min) / 15;
    curve.GridY.MacroStep = 100;
    curve.GridY.MicroShown = true;
    curve.GridY.MicroStep = 20;
    return curve;
}

PlotTemplate FourCurves(double scale)
{
    PlotTemplate plot;
    plot.Loaded = true;
    plot.AxisY = "DEPT";
    plot.Scale = scale;
    TemplateTrack gamma, resistivity, porosity;
    // With a width of 200 each, these positions leave gaps of 20 between the tracks: the first
    // ends at 280, the next starts at 300.
    gamma.PosX = 80;
    resistivity.PosX = 300;
    porosity.PosX = 520;
    for (TemplateTrack* track : {&gamma, &resistivity, &porosity}) {
        track->PosY = 120;
        track->Width = 200;
    }
    gamma.Curves = {Curve(plot, "C1", 0, 150), Curve(plot, "C2", 0, 150)};
    gamma.Curves[1].Reverse = true;
    // A logarithmic range has to start above zero; 1 to 1000 spans three decades.
    TemplateCurve log = Curve(plot, "C3", 1, 1000);
    log.Logaritmic = true;
    resistivity.Curves = {log};
    porosity.Curves = {Curve(plot, "C4", 0, 150)};
    TemplateArea shale, pay;
    shale.CurveLeft = "$LEFT_BORDER";
    shale.CurveRight = "C1";
    pay.CurveLeft = "C4";
    pay.CurveRight = "$RIGHT_BORDER";
    gamma.Areas = {shale};
    porosity.Areas = {pay};
    // The list copies the tracks, so their curves and areas must be complete by now; later changes
    // to gamma and the others would not reach the plot.
    plot.Tracks = {gamma, resistivity, porosity};
    // The counts are kept beside the vectors and have to agree with them, so they are taken from
    // the finished tracks.
    for (TemplateTrack& track : plot.Tracks) {
        track.nCurve = int(track.Curves.size());
        track.nArea = int(track.Areas.size());
    }
    plot.nTrack = int(plot.Tracks.size());
    return plot;
}

void Bench(int argc, char** argv, const LasData& dataset, double scale, const std::string& name)
{
    if (!Selected(argc, argv, name))
        return;
    std::size_t points = 0;
    // The dataset is already in memory, so this baseline leaves it out of the peak. The reset must
    // follow the earlier work, or the high-water mark of the dataset's creation or of the previous
    // scale would be reported instead.
    const double before = StatusMb("VmRSS");
    ResetPeakMemory();
    const double ms = MedianMs(5, [&] {
        // Built anew in each run, so no run starts from a template that an earlier one has already
        // passed to the binding.
        PlotTemplate plot = FourCurves(scale);
        const PlotBinding binding = BindPlotData(dataset, plot, {});
        const PlotScene scene = BuildPlotScene(dataset, plot, {});
        // Cleared in every run, so the figure is the points of one scene and not the sum of five.
        points = 0;
        for (const SceneItem& item : scene.items) {
            if (const auto* line = std::get_if<ScenePolyline>(&item.primitive))
                points += line->path.points.size();
            if (const auto* fill = std::get_if<SceneFill>(&item.primitive))
                points += fill->path.points.size();
        }
        // The binding is used just for this check; BuildPlotScene works from the dataset and the
        // template.
        if (!binding.ready)
            std::fprintf(stderr, "%s: plot not ready\n", name.c_str());
    });
    const double peak = StatusMb("VmHWM") - before;
    Report(name, ms, "ms");
    Report(name + "_points", double(points), "points");
    Report(name + "_peak", peak, "MB");
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    // Tested before the dataset is made, so a filter for another benchmark does not cost a million
    // rows.
    if (!Selected(argc, argv, "plot_scene_1e6x4") && !Selected(argc, argv, "plot_scene_1e6x4_scale25"))
        return 0;
    // Four curves, with the depth respaced to a million samples over 3,000 m.
    LasData dataset = MakeSyntheticDataset(1000000, 4);
    std::vector<double>& depth = dataset.columns[0].values;
    // The last sample lies at 1000 + 999,999 * 0.003 = 3999.997.
    for (std::size_t r = 0; r < depth.size(); ++r)
        depth[r] = 1000.0 + r * 0.003;
    // The depths were written straight into the vector, so the column's minimum and maximum must
    // be brought up to date before plotting.
    dataset.UpdateMinMax(0);
    Bench(argc, argv, dataset, 250, "plot_scene_1e6x4");
    Bench(argc, argv, dataset, 25, "plot_scene_1e6x4_scale25");
    return 0;
}
