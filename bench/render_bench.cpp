// Rendering a dense high-resolution log: a million samples over 3,000 m,
// four curves (one on a logarithmic scale) and two fills in one template, at
// Scale 250 (about 1,500 pixels tall) and Scale 25 (about 15,000).
//   render_1e6x4            BindPlotData + BuildPlotScene + RenderPlot at Scale 250, ms (median of 5)
//   render_1e6x4_peak       peak memory above the dataset while drawing, MB
//   render_1e6x4_scene      BindPlotData + BuildPlotScene alone, ms
//   render_1e6x4_points     points in the scene's lines and fills
//   render_1e6x4_paint      RenderPlot alone (the painter), ms
//   render_1e6x4_height     the image's height, pixels
//   render_1e6x4_s25...     the same at Scale 25
#include <cmath>
#include <cstdio>

#include <wx/init.h>

#include "bench_util.h"
#include "plot/plot_binding.h"
#include "plot/plot_image.h"
#include "plot/plot_scene.h"
#include "render_like_the_page.h"

namespace {

constexpr int kRows = 1000000;

LasData DenseLog()
{
    LasData dataset;
    dataset.SetName("DENSE-1");
    const char* const names[] = {"DEPT", "GR", "ILD", "RHOB", "NPHI"};
    std::vector<std::vector<double>> columns(5, std::vector<double>(kRows));
    for (int i = 0; i < kRows; ++i) {
        const double t = i * 0.003;
        columns[0][i] = 1000 + t;
        columns[1][i] = 75 + 50 * std::sin(t / 7) + 10 * std::sin(i * 0.7);
        columns[2][i] = std::pow(10.0, 1.2 + std::sin(t / 11) + 0.1 * std::cos(i * 0.3));
        columns[3][i] = 2.4 + 0.2 * std::sin(t / 5) + 0.02 * std::sin(i * 1.3);
        columns[4][i] = 0.25 + 0.15 * std::cos(t / 9) + 0.01 * std::sin(i * 0.9);
    }
    for (int c = 0; c < 5; ++c) {
        dataset.AddColumn(names[c]);
        dataset.SetColumnValues(c, columns[c]);
    }
    dataset.loaded = true;
    return dataset;
}

TemplateCurve Curve(const PlotTemplate& plot, const char* name, double min, double max, bool logarithmic)
{
    TemplateCurve curve = plot.NewCurve();
    curve.NameX = name;
    curve.ScaleXMin = min;
    curve.ScaleXMax = max;
    curve.Logaritmic = logarithmic;
    curve.LineType = kLineSolid;
    curve.GridX.MacroStep = logarithmic ? 1 : (max - min) / 5;
    curve.GridY.MacroStep = 50;
    return curve;
}

PlotTemplate FourTracks(double scale)
{
    PlotTemplate plot;
    plot.Loaded = true;
    plot.AxisY = "DEPT";
    plot.Scale = scale;
    const struct {
        const char* name;
        double min, max;
        bool logarithmic;
    } curves[] = {{"GR", 0, 150, false}, {"ILD", 0.2, 2000, true}, {"RHOB", 1.95, 2.95, false}, {"NPHI", 0.45, -0.15, false}};
    for (int k = 0; k < 4; ++k) {
        TemplateTrack track;
        track.PosX = 60 + 210 * k;
        track.PosY = 100;
        track.Width = 200;
        track.Curves.push_back(Curve(plot, curves[k].name, curves[k].min, curves[k].max, curves[k].logarithmic));
        if (k == 0 || k == 2) {
            track.Areas.push_back({"$LEFT_BORDER", curves[k].name, "rgb(255,255,0)"});
        }
        plot.Tracks.push_back(track);
    }
    return plot;
}

std::size_t PathPoints(const PlotScene& scene)
{
    std::size_t points = 0;
    for (const SceneItem& item : scene.items) {
        if (const auto* line = std::get_if<ScenePolyline>(&item.primitive))
            points += line->path.points.size();
        if (const auto* fill = std::get_if<SceneFill>(&item.primitive))
            points += fill->path.points.size();
    }
    return points;
}

void Measure(const LasData& dataset, double scale, const std::string& name)
{
    const PeakAbove peak;
    int height = 0;
    const double ms = MedianMs(5, [&] { height = RenderLikeThePage(dataset, FourTracks(scale), name); });
    Report(name, ms, "ms");
    Report(name + "_peak", peak.Mb(), "MB");

    PlotTemplate plot = FourTracks(scale);
    PlotBinding binding;
    PlotScene scene;
    Report(name + "_scene", MedianMs(5, [&] {
               plot = FourTracks(scale);
               binding = BindPlotData(dataset, plot, {});
               scene = BuildPlotScene(dataset, plot, {});
           }),
           "ms");
    Report(name + "_points", double(PathPoints(scene)), "points");
    Report(name + "_paint", MedianMs(5, [&] { RenderPlot(scene, binding.imageWidth, binding.imageHeight); }), "ms");
    Report(name + "_height", height, "pixels");
}

} // namespace

int main(int argc, char** argv)
{
    if (!Selected(argc, argv, "render_1e6x4"))
        return 0;
    wxInitializer toolkit;
    const LasData dataset = DenseLog();
    Measure(dataset, 250, "render_1e6x4");
    Measure(dataset, 25, "render_1e6x4_s25");
    return 0;
}
