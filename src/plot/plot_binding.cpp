#include "plot/plot_binding.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/function.h"
#include "common/item_name.h"

namespace {

// Looks up every curve's columns and lists the missing names, each once.
wxString FindCurveColumns(const LasData& dataset, PlotTemplate& plot)
{
    std::vector<wxString> missing;
    std::set<wxString> seen;
    auto find = [&](const wxString& name) {
        const int column = dataset.FindColumn(name);
        if (column < 0 && seen.insert(wxString(name).Trim(true).Trim(false).Lower()).second)
            missing.push_back(name);
        return column;
    };
    for (TemplateTrack& track : plot.Tracks) {
        for (TemplateCurve& curve : track.Curves) {
            curve.ColumnX = find(curve.NameX);
            curve.ColumnY = find(curve.NameY);
        }
    }
    if (missing.empty())
        return {};
    wxString text = "The following curves are not exist in log dataset: \n";
    const std::size_t listed = std::min(missing.size(), kListedNames);
    for (std::size_t i = 0; i < listed; ++i)
        text << "- " << missing[i] << "\n";
    if (missing.size() > listed)
        text << AndMore(missing.size() - listed) << "\n";
    return text;
}

wxString Gigabytes(double bytes)
{
    return wxString::Format("%.1f GB", bytes / 1e9);
}

// Why the derived sizes cannot be drawn, or an empty text when they can.
wxString SizeProblem(const PlotTemplate& plot, double dataHeight, std::uint64_t availableMemoryBytes)
{
    const wxString cannot = "Cannot draw the plot: ";
    if (!(plot.Scale > 0))
        return cannot + "the template's Scale is " + FormatNumber(plot.Scale) +
               "; it must be more than 0.";
    for (std::size_t i = 0; i < plot.Tracks.size(); ++i) {
        const TemplateTrack& track = plot.Tracks[i];
        if (!std::isfinite(track.PosX) || !std::isfinite(track.PosY) || !std::isfinite(track.Width))
            return cannot + "track " + FormatInteger(long(i + 1)) +
                   " has a position or width that is not a number.";
    }
    if (plot.DepthColumn >= 0) {
        if (plot.DepthMin > plot.DepthMax)
            return cannot + "the depth column " + plot.AxisY + " holds no depth values.";
        if (!std::isfinite(plot.DepthMin) || !std::isfinite(plot.DepthMax))
            return cannot + "the depth column " + plot.AxisY + " holds an infinite depth.";
    }
    if (!std::isfinite(dataHeight))
        return cannot + "the depths " + FormatNumber(plot.DepthMin) + " to " + FormatNumber(plot.DepthMax) +
               " at Scale " + FormatNumber(plot.Scale) + " are too tall to draw. Raise the template's Scale.";
    const double width = std::floor(plot.Width + kPlotMargin);
    const double height = std::floor(plot.Height + kPlotMargin);
    if (width > kMaxSurfaceSide)
        return "The plot would be " + FormatNumber(width) + " pixels wide; a plot can be at most " +
               FormatInteger(kMaxSurfaceSide) +
               " pixels wide. Move the tracks to the left (their PosX and Width).";
    const wxString smaller = ". Raise the template's Scale (now " + FormatNumber(plot.Scale) + ") to draw it smaller.";
    if (height > kMaxPlotImageHeight)
        return "The plot would be " + FormatNumber(width) + " x " + FormatNumber(height) +
               " pixels; a plot can be at most " + FormatInteger(kMaxPlotImageHeight) + " pixels tall" + smaller;
    const double bytes = PlotImageMemoryBytes(width, height);
    if (availableMemoryBytes > 0 && bytes > availableMemoryBytes / 2.0)
        return "The plot would be " + FormatNumber(width) + " x " + FormatNumber(height) +
               " pixels and need about " + Gigabytes(bytes) + " of memory, more than half of the " +
               Gigabytes(double(availableMemoryBytes)) + " available" + smaller;
    return {};
}

} // namespace

double PlotImageMemoryBytes(double imageWidth, double imageHeight)
{
    const double side = kMaxSurfaceSide;
    return imageWidth * imageHeight * (3 + 4) + imageWidth * std::min(imageHeight, side) * 4 +
           imageWidth * std::min(imageHeight, 2 * side) * 4;
}

PlotBinding BindPlotData(const LasData& dataset, PlotTemplate& plot, const Reporter& report,
                         std::uint64_t availableMemoryBytes)
{
    if (!plot.Loaded || !dataset.loaded)
        return {};

    plot.DepthColumn = dataset.FindColumn(plot.AxisY);
    if (plot.DepthColumn < 0)
        Tell(report, Severity::information, "Cannot find " + plot.AxisY + " in log data.");
    const wxString missing = FindCurveColumns(dataset, plot);
    if (!missing.empty())
        Tell(report, Severity::warning, missing);

    plot.DepthMin = dataset.GetColumnMin(plot.AxisY);
    plot.DepthMax = dataset.GetColumnMax(plot.AxisY);
    const double dataHeight = (plot.DepthMax - plot.DepthMin) * kPixelsPerDepthUnit / plot.Scale;
    double lowest = 0, rightmost = 0;
    for (TemplateTrack& track : plot.Tracks) {
        for (TemplateCurve& curve : track.Curves) {
            curve.ScaleYMin = plot.DepthMin;
            curve.ScaleYMax = plot.DepthMax;
        }
        track.Height = dataHeight;
        lowest = std::max(lowest, track.PosY);
        rightmost = std::max(rightmost, track.PosX + track.Width);
    }
    plot.Height = dataHeight + lowest + kPlotMargin;
    plot.Width = rightmost + kPlotMargin;

    const wxString problem = SizeProblem(plot, dataHeight, availableMemoryBytes);
    if (!problem.empty()) {
        Tell(report, Severity::error, problem);
        return {};
    }
    PlotBinding binding;
    binding.ready = true;
    binding.hasTracks = !plot.Tracks.empty();
    binding.imageWidth = int(plot.Width + kPlotMargin);
    binding.imageHeight = int(plot.Height + kPlotMargin);
    if (!binding.hasTracks)
        Tell(report, Severity::warning, "Template is not containing any track. Plot might not complete.");
    else if (plot.DepthColumn >= 0 && plot.DepthMax == plot.DepthMin)
        Tell(report, Severity::warning,
             "The depth column " + plot.AxisY + " holds a single depth, " + FormatNumber(plot.DepthMin) +
                 ": the tracks have no height.");
    return binding;
}

BoundPlot BindPlot(const LasData& dataset, PlotTemplate plotTemplate, const Reporter& report,
                   std::uint64_t availableMemoryBytes)
{
    BoundPlot bound;
    bound.dataset = &dataset;
    bound.plot = std::move(plotTemplate);
    bound.binding = BindPlotData(dataset, bound.plot, report, availableMemoryBytes);
    const int depth = bound.plot.DepthColumn;
    if (bound.binding.ready && depth >= 0 && depth < dataset.GetColumnCount())
        bound.index = DepthBlockIndex(dataset.columns[depth].values, dataset.nullValue);
    return bound;
}

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerFoot = 0.3048;

double MetresPerDepthUnit(const wxString& depthUnit)
{
    const wxString unit = wxString(depthUnit).Trim(true).Trim(false).Upper();
    return unit == "F" || unit == "FT" || unit == "FEET" ? kMetresPerFoot : 1;
}

} // namespace

double DepthScaleRatio(double scale, double zoom, double dotsPerInch, const wxString& depthUnit)
{
    const double screenMetresPerUnit = kPixelsPerDepthUnit / scale * zoom / dotsPerInch * kMetresPerInch;
    return MetresPerDepthUnit(depthUnit) / screenMetresPerUnit;
}

double ZoomForDepthScaleRatio(double ratio, double scale, double dotsPerInch, const wxString& depthUnit)
{
    return DepthScaleRatio(scale, 1, dotsPerInch, depthUnit) / ratio;
}

wxString DepthUnit(const LasData& dataset, const PlotTemplate& plot)
{
    return dataset.CurveLine(dataset.FindColumn(plot.AxisY)).unit;
}
