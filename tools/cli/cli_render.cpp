// tovrel-cli render IN.las TEMPLATE OUT.{PNG,JPEG,BMP}: a log plot drawn and
// saved without the window, by the same binding, scene and painter as the
// plot page and the same saving rule as the image export. Curves bound
// through their curve family are noted on stderr ("GR drawn from GAMN
// (gamma ray)").
#include <cstdio>

#include <wx/filefn.h>

#include "cli_paths.h"
#include "commands.h"
#include "las/curve_families.h"
#include "plot/plot_binding.h"
#include "plot/plot_image.h"

int RunRender(const Args& args)
{
    if (args.size() != 3) {
        std::fprintf(stderr, "Usage: tovrel-cli render IN.las TEMPLATE OUT.{PNG,JPEG,BMP}\n");
        return 2;
    }
    const wxString in = PathArgument(args[0]);
    const wxString templatePath = PathArgument(args[1]);
    const wxString out = PathArgument(args[2]);
    if (!PlotImageTypeFromPath(out)) {
        PrintReport(Severity::error, "Unknown image type. Use a name ending in .PNG, .JPEG or .BMP.");
        return 1;
    }
    for (const wxString& path : {in, templatePath}) {
        if (!wxFileExists(path)) {
            std::fprintf(stderr, "tovrel-cli: cannot open '%s'\n", DisplayName(path).c_str());
            return 1;
        }
    }
    LasData dataset;
    if (!ReadLasForCommand(in, dataset))
        return 1;
    PlotTemplate plot;
    if (!plot.Read(templatePath, PrintReport) || !plot.Loaded) {
        std::fprintf(stderr, "tovrel-cli: cannot read the template '%s'\n", DisplayName(templatePath).c_str());
        return 1;
    }
    const BoundPlot bound =
        BindPlot(dataset, std::move(plot), PrintReport, AvailableMemoryBytes(), &ProgramCurveFamilies(PrintReport));
    if (!bound.binding.ready)
        return 1;
    for (const FamilyMatch& match : bound.binding.familyMatches)
        PrintReport(Severity::information, match.name + " drawn from " + match.column + " (" + match.family + ")");
    // Known from the sizes: said before the drawing, not after it.
    const wxString limit =
        ImageTypeLimitProblem(*PlotImageTypeFromPath(out), bound.binding.imageWidth, bound.binding.imageHeight);
    if (!limit.empty()) {
        PrintReport(Severity::error, limit);
        return 1;
    }
    const PlotImage image = RenderPlot(bound, PrintReport);
    if (!image.IsOk()) {
        PrintReport(Severity::error, "Cannot draw the plot: not enough memory for its image.");
        return 1;
    }
    if (!SavePlotImage(image, out, PrintReport))
        return 1;
    std::printf("rendered %d x %d pixels to %s\n", image.GetWidth(), image.GetHeight(), DisplayName(out).c_str());
    return 0;
}
