#include "plot/plot_binding.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/function.h"
#include "common/item_name.h"
#include "las/curve_families.h"

namespace {

// Finds the template's names among the dataset's columns, directly or
// through their family, and keeps the names that went missing and those a
// family found, each once.
class ColumnFinder {
public:
    ColumnFinder(const LasData& dataset, const CurveFamilies* families) : dataset_(dataset), families_(families) {}

    // A curve's name: when no column is found it is listed missing.
    int Find(const wxString& name)
    {
        const int column = Lookup(name);
        if (column < 0 && missingSeen_.insert(Key(name)).second)
            missing_.push_back(name);
        return column;
    }
    // The depth axis: its absence is told on its own.
    int FindDepth(const wxString& name) { return Lookup(name); }

    // "The following curves are not exist ...", or an empty text.
    wxString MissingText() const
    {
        if (missing_.empty())
            return {};
        wxString text = "The following curves are not exist in log dataset: \n";
        const std::size_t listed = std::min(missing_.size(), kListedNames);
        for (std::size_t i = 0; i < listed; ++i)
            text << "- " << missing_[i] << "\n";
        if (missing_.size() > listed)
            text << AndMore(missing_.size() - listed) << "\n";
        return text;
    }
    std::vector<FamilyMatch> TakeMatches() { return std::move(matches_); }

private:
    static wxString Key(const wxString& name) { return wxString(name).Trim(true).Trim(false).Lower(); }
    int Lookup(const wxString& name)
    {
        const int exact = dataset_.FindColumn(name);
        if (exact >= 0 || families_ == nullptr)
            return exact;
        const int column = FindColumnOrFamily(dataset_, name, *families_);
        if (column >= 0 && matched_.insert(Key(name)).second)
            matches_.push_back({name, dataset_.GetColumnName(column), families_->FamilyOf(name)->name});
        return column;
    }

    const LasData& dataset_;
    const CurveFamilies* families_;
    std::vector<wxString> missing_;
    std::set<wxString> missingSeen_;
    std::vector<FamilyMatch> matches_;
    std::set<wxString> matched_;
};

// Looks up every curve's columns.
void FindCurveColumns(ColumnFinder& finder, PlotTemplate& plot)
{
    for (TemplateTrack& track : plot.Tracks) {
        for (TemplateCurve& curve : track.Curves) {
            curve.ColumnX = finder.Find(curve.NameX);
            curve.ColumnY = finder.Find(curve.NameY);
        }
    }
}

wxString Gigabytes(double bytes)
{
    return wxString::Format("%.1f GB", bytes / 1e9);
}

// Why the derived sizes cannot be drawn, or an empty text when they can.
wxString SizeProblem(const PlotTemplate& plot, const wxString& depthName, double dataHeight,
                     std::uint64_t availableMemoryBytes)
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
            return cannot + "the depth column " + depthName + " holds no depth values.";
        if (!std::isfinite(plot.DepthMin) || !std::isfinite(plot.DepthMax))
            return cannot + "the depth column " + depthName + " holds an infinite depth.";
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

wxString FamilyMatchText(const std::vector<FamilyMatch>& matches)
{
    wxString text;
    for (const FamilyMatch& match : matches) {
        if (!text.empty())
            text << ", ";
        text << match.name << " drawn from " << match.column;
    }
    return text;
}

PlotBinding BindPlotData(const LasData& dataset, PlotTemplate& plot, const Reporter& report,
                         std::uint64_t availableMemoryBytes, const CurveFamilies* families)
{
    if (!plot.Loaded || !dataset.loaded)
        return {};

    ColumnFinder finder(dataset, families);
    plot.DepthColumn = finder.FindDepth(plot.AxisY);
    if (plot.DepthColumn < 0)
        Tell(report, Severity::information, "Cannot find " + plot.AxisY + " in log data.");
    FindCurveColumns(finder, plot);
    const wxString missing = finder.MissingText();
    if (!missing.empty())
        Tell(report, Severity::warning, missing);

    const bool hasDepth = plot.DepthColumn >= 0;
    plot.DepthMin = hasDepth ? dataset.columns[plot.DepthColumn].minValue : 0.0;
    plot.DepthMax = hasDepth ? dataset.columns[plot.DepthColumn].maxValue : 0.0;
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

    // The column a family chose is named as the log names it.
    const wxString depthName =
        dataset.FindColumn(plot.AxisY) >= 0 ? plot.AxisY : dataset.GetColumnName(plot.DepthColumn);
    const wxString problem = SizeProblem(plot, depthName, dataHeight, availableMemoryBytes);
    if (!problem.empty()) {
        Tell(report, Severity::error, problem);
        return {};
    }
    PlotBinding binding;
    binding.familyMatches = finder.TakeMatches();
    binding.ready = true;
    binding.hasTracks = !plot.Tracks.empty();
    binding.imageWidth = int(plot.Width + kPlotMargin);
    binding.imageHeight = int(plot.Height + kPlotMargin);
    if (!binding.hasTracks)
        Tell(report, Severity::warning, "Template is not containing any track. Plot might not complete.");
    else if (plot.DepthColumn >= 0 && plot.DepthMax == plot.DepthMin)
        Tell(report, Severity::warning,
             "The depth column " + depthName + " holds a single depth, " + FormatNumber(plot.DepthMin) +
                 ": the tracks have no height.");
    return binding;
}

BoundPlot BindPlot(const LasData& dataset, PlotTemplate plotTemplate, const Reporter& report,
                   std::uint64_t availableMemoryBytes, const CurveFamilies* families)
{
    BoundPlot bound;
    bound.dataset = &dataset;
    bound.plot = std::move(plotTemplate);
    bound.binding = BindPlotData(dataset, bound.plot, report, availableMemoryBytes, families);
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
    const int bound = plot.DepthColumn;
    return dataset.CurveLine(bound >= 0 && bound < dataset.GetColumnCount() ? bound : dataset.FindColumn(plot.AxisY))
        .unit;
}
