// tovrel-cli render IN.las TEMPLATE OUT.{PNG,JPEG,BMP,PDF,SVG} [--scale 1:N]
// [--paper A4|Letter|Continuous]: a log plot drawn and saved without the
// window, by the same binding, scene and painter as the plot page and the
// same saving rules as the export. Curves bound through their curve family are
// noted on stderr ("GR drawn from GAMN (gamma ray)").
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <wx/filefn.h>

#include "cli_paths.h"
#include "commands.h"
#include "las/curve_families.h"
#include "plot/plot_binding.h"
#include "plot/plot_image.h"
#include "plot/plot_paper.h"

namespace {

// RunRender settles everything that can be judged from the arguments first, then loads the log and
// the template, and only then binds and draws. The path splits on the output name: SVG and PDF go
// through SaveVector, while a bitmap is bound, checked for size, rendered and saved in RunRender
// itself. Malformed arguments, or PDF options given for another format, end with 2; every other
// failure ends with 1. Reports go to stderr, and the one line on success goes to stdout.
const char* const kRenderUsage =
    "Usage: tovrel-cli render IN.las TEMPLATE OUT.{PNG,JPEG,BMP,PDF,SVG} [--scale 1:N] [--paper A4|Letter|Continuous]\n";

// The positional arguments and the PDF options; false on a malformed line.
struct RenderArgs {
    // In command-line order: log, template, output. Holds exactly three entries once
    // ParseRenderArgs has returned true.
    std::vector<std::string> files;
    // Empty when the option was not given, which lets SaveVector keep the default and RunRender
    // refuse the option for other formats.
    std::optional<double> ratio;
    std::optional<PaperKind> paper;
};

// Options may stand anywhere between the file names, and a repeated option replaces the earlier
// value. An unrecognised option counts as a file name, so "in.las t out.pdf --dpi" gives four
// files and fails. On false, parsed may be partly filled.
bool ParseRenderArgs(const Args& args, RenderArgs& parsed)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--scale" || arg == "--paper") {
            if (i + 1 >= args.size())
                return false;
            // The increment consumes the value, so the loop does not take it for a file name, and
            // args[i] in the messages below is the value, not the option.
            const wxString value = wxString::FromUTF8(args[++i]);
            // The assignment stores the result, and the negation asks whether it is empty, not
            // whether the number is zero.
            if (arg == "--scale" && !(parsed.ratio = DepthScaleFromText(value))) {
                std::fprintf(stderr, "tovrel-cli: '%s' is not a depth scale such as 1:500\n", args[i].c_str());
                return false;
            }
            if (arg == "--paper" && !(parsed.paper = PaperFromName(value))) {
                std::fprintf(stderr, "tovrel-cli: '%s' is not a paper (A4, Letter or Continuous)\n", args[i].c_str());
                return false;
            }
        }
        else {
            parsed.files.push_back(arg);
        }
    }
    return parsed.files.size() == 3;
}

// Needs a finished binding. SaveVector calls it before testing the outcome, so matches are listed
// even when the binding failed; the bitmap path calls it only after success.
void PrintFamilyMatches(const BoundPlot& bound)
{
    for (const FamilyMatch& match : bound.binding.familyMatches)
        PrintReport(Severity::information, match.name + " drawn from " + match.column + " (" + match.family + ")");
}

// Returns the exit code for RunRender. Any type other than SVG takes the PDF path.
int SaveVector(const LasData& dataset, const PlotTemplate& plot, VectorType type, const RenderArgs& options,
               const wxString& out, const CurveFamilies& families)
{
    if (type == VectorType::Svg) {
        const BoundPlot bound = BindPlot(dataset, plot, PrintReport, &families);
        PrintFamilyMatches(bound);
        if (!bound.binding.ready || !SavePlotSvg(bound, out, PrintReport))
            return 1;
        std::printf("rendered %d x %d units to %s\n", bound.binding.imageWidth, bound.binding.imageHeight,
                    DisplayName(out).c_str());
        return 0;
    }
    PaperSettings settings = DefaultPaperSettings(dataset, plot);
    // Each option overrides its own default independently: "--paper Letter" alone keeps the ratio
    // worked out from the log and the template.
    settings.ratio = options.ratio.value_or(settings.ratio);
    settings.paper = options.paper.value_or(settings.paper);
    const PaperPlot paper = BindPlotForPaper(dataset, plot, settings, PrintReport, &families);
    PrintFamilyMatches(paper.bound);
    if (!paper.Ok() || !SavePlotPdf(paper, out, PrintReport))
        return 1;
    // The temporary UTF-8 buffers live until the end of this statement, so their pointers stay
    // valid for the call; they must not be kept in variables beforehand.
    std::printf("rendered %zu %s page(s) at %s to %s\n", paper.layout.pages.size(),
                PaperName(settings.paper).utf8_str().data(), DepthScaleText(settings.ratio).utf8_str().data(),
                DisplayName(out).c_str());
    return 0;
}

} // namespace

int RunRender(const Args& args)
{
    RenderArgs options;
    if (!ParseRenderArgs(args, options)) {
        std::fputs(kRenderUsage, stderr);
        return 2;
    }
    // A curve the log names otherwise is drawn through its family; what is
    // wrong in a family file goes to stderr.
    const CurveFamilies families = LoadProgramCurveFamilies(PrintReport);
    const wxString in = PathArgument(options.files[0]);
    const wxString templatePath = PathArgument(options.files[1]);
    const wxString out = PathArgument(options.files[2]);
    const std::optional<VectorType> vector = VectorTypeFromPath(out);
    // One of the two lookups must know the ending. The bitmap path below relies on this when it
    // dereferences PlotImageTypeFromPath without a test.
    if (!PlotImageTypeFromPath(out) && !vector) {
        PrintReport(Severity::error, "Unknown image type. Use a name ending in .PNG, .JPEG, .BMP, .PDF or .SVG.");
        return 1;
    }
    // An empty optional differs from Pdf too, so "out.png --scale 1:500" is refused just as an SVG
    // would be.
    if ((options.ratio || options.paper) && vector != VectorType::Pdf) {
        PrintReport(Severity::error, "--scale and --paper apply to a PDF only.");
        return 2;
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
    // Must return before the move below, since SaveVector still reads the template.
    if (vector)
        return SaveVector(dataset, plot, *vector, options, out, families);
    // The template is given up here and must not be used afterwards; the drawing works from bound.
    const BoundPlot bound = BindPlot(dataset, std::move(plot), PrintReport, &families);
    if (!bound.binding.ready)
        return 1;
    PrintFamilyMatches(bound);
    // Known from the sizes: said before the drawing, not after it.
    const wxString problem = PlotImageExportProblem(bound, *PlotImageTypeFromPath(out));
    if (!problem.empty()) {
        PrintReport(Severity::error, problem);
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
