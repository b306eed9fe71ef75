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
// The same log on paper at 1:500 (3,000 m: 6 m of paper), against the bitmap
// export at the same depth scale on a 96 dpi screen (about 22,700 pixels tall):
//   paper_pdf_1e6x4         BindPlotForPaper + SavePlotPdf on A4, ms (median of 3)
//   paper_png_1e6x4         BindPlot + RenderPlot + SavePlotImage (PNG), ms (median of 3)
//   paper_pdf_vs_png_1e6x4  their ratio, from the same run
//   paper_pdf_1e6x4_pages   the PDF's pages
//   paper_pdf_1e6x4_size    the PDF's size, MB
//   paper_png_1e6x4_size    the PNG's size, MB
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <wx/filename.h>
#include <wx/init.h>

#include "bench_util.h"
#include "plot/plot_binding.h"
#include "plot/plot_image.h"
#include "plot/plot_paper.h"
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
    dataset.SetLoaded(true);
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
               scene = BuildPlotScene(dataset, plot, binding, {});
           }),
           "ms");
    Report(name + "_points", double(PathPoints(scene)), "points");
    Report(name + "_paint", MedianMs(5, [&] { RenderPlot(scene, binding.imageWidth, binding.imageHeight); }), "ms");
    Report(name + "_height", height, "pixels");
}

double FileMb(const wxString& path)
{
    return double(wxFileName::GetSize(path).GetValue()) / 1e6;
}

void MeasurePaper(const LasData& dataset)
{
    const char* folder = std::getenv("TOVREL_BENCH_DIR");
    const wxString dir = folder ? wxString(folder) : wxFileName::GetTempDir();
    const wxString pdf = dir + "/paper_bench.pdf", png = dir + "/paper_bench.png";
    const PaperSettings settings{500, PaperKind::A4};
    std::size_t pages = 0;
    const double pdfMs = MedianMs(3, [&] {
        const PaperPlot paper = BindPlotForPaper(dataset, FourTracks(250), settings, {});
        pages = paper.layout.pages.size();
        if (!SavePlotPdf(paper, pdf, {}))
            std::fprintf(stderr, "paper_pdf_1e6x4: not written\n");
    });
    // The bitmap at the same depth scale: a plot pixel of a 96 dpi screen.
    const double scale = ScaleForDepthRatio(settings.ratio, kScreenPixelPoints, "M");
    const double pngMs = MedianMs(3, [&] {
        const BoundPlot bound = BindPlot(dataset, FourTracks(scale), {});
        if (!SavePlotImage(RenderPlot(bound), png, {}))
            std::fprintf(stderr, "paper_png_1e6x4: not written\n");
    });
    Report("paper_pdf_1e6x4", pdfMs, "ms");
    Report("paper_png_1e6x4", pngMs, "ms");
    Report("paper_pdf_vs_png_1e6x4", pdfMs / pngMs, "x");
    Report("paper_pdf_1e6x4_pages", double(pages), "pages");
    Report("paper_pdf_1e6x4_size", FileMb(pdf), "MB");
    Report("paper_png_1e6x4_size", FileMb(png), "MB");
    wxRemoveFile(pdf);
    wxRemoveFile(png);
}

} // namespace

int main(int argc, char** argv)
{
    const bool render = Selected(argc, argv, "render_1e6x4"), paper = Selected(argc, argv, "paper_pdf_vs_png_1e6x4");
    if (!render && !paper)
        return 0;
    wxInitializer toolkit;
    const LasData dataset = DenseLog();
    if (render) {
        Measure(dataset, 250, "render_1e6x4");
        Measure(dataset, 25, "render_1e6x4_s25");
    }
    if (paper)
        MeasurePaper(dataset);
    return 0;
}
