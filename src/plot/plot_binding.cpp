/*
 * Turns a dataset and a plot template into plain numbers that drawing can use: column indices, a
 * depth range, pixel sizes and a ready flag. BindPlot moves the template into its answer, lets
 * BindPlotData look up the names, derive the sizes and have them judged, and indexes the depth
 * column only if that succeeded. DrawnTracks and ZoomedPlotHeight then scale the stored sizes
 * without looking anything up again. The depth scale functions at the end convert between a plot's
 * Scale, a zoom and the N of 1:N.
 */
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
        // The insert succeeds only for a name's first appearance, so a curve name used in five
        // tracks is listed once, in the spelling met first. The -1 is still returned each time.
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
    // Empties the finder's list, so call it once, after the last lookup.
    std::vector<FamilyMatch> TakeMatches() { return std::move(matches_); }

private:
    // Trim and Lower change the string in place, hence the copy. The key serves only to spot
    // repeats: " GR" and "gr" count as one name.
    static wxString Key(const wxString& name) { return wxString(name).Trim(true).Trim(false).Lower(); }
    int Lookup(const wxString& name)
    {
        // An exact column ends the search here, so a family can never replace it and no match is
        // recorded for it.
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

// Looks up every curve's columns, per track, per curve.
std::vector<std::vector<CurveColumns>> FindCurveColumns(ColumnFinder& finder, const PlotTemplate& plot)
{
    std::vector<std::vector<CurveColumns>> columns;
    for (const TemplateTrack& track : plot.Tracks) {
        // An entry is added even for a track without curves, which keeps the outer index equal to
        // the track's index, as DrawnTracks expects.
        std::vector<CurveColumns>& found = columns.emplace_back();
        for (const TemplateCurve& curve : track.Curves) {
            // NameX is looked up before NameY, so missing names are listed in that order.
            const int x = finder.Find(curve.NameX);
            found.push_back({x, finder.Find(curve.NameY)});
        }
    }
    return columns;
}

wxString Gigabytes(double bytes)
{
    return wxString::Format("%.1f GB", bytes / 1e9);
}

wxString ToDrawItSmaller(double scale)
{
    // Scale divides the track height, so doubling it halves the rows the tracks take.
    return ". Raise the template's Scale (now " + FormatNumber(scale) + ") to draw it smaller.";
}

// Why the derived sizes cannot be drawn, or an empty text when they can.
wxString SizeProblem(const PlotTemplate& plot, const PlotBinding& bound, const wxString& depthName)
{
    const wxString cannot = "Cannot draw the plot: ";
    // Written as a negation so that a NaN Scale is refused too. It comes first because the sizes
    // tested below were already divided by Scale.
    if (!(plot.Scale > 0))
        return cannot + "the template's Scale is " + FormatNumber(plot.Scale) +
               "; it must be more than 0.";
    for (std::size_t i = 0; i < plot.Tracks.size(); ++i) {
        const TemplateTrack& track = plot.Tracks[i];
        // The sizes alone would not reveal a NaN: std::max(lowest, NaN) keeps lowest, so the bad
        // track would simply be left out of them.
        if (!std::isfinite(track.PosX) || !std::isfinite(track.PosY) || !std::isfinite(track.Width))
            return cannot + "track " + FormatInteger(long(i + 1)) +
                   " has a position or width that is not a number.";
    }
    if (bound.depthColumn >= 0) {
        // A minimum above the maximum means no value was found. This is tested before the infinity
        // check so that an empty column gets its own message.
        if (bound.depthMin > bound.depthMax)
            return cannot + "the depth column " + depthName + " holds no depth values.";
        if (!std::isfinite(bound.depthMin) || !std::isfinite(bound.depthMax))
            return cannot + "the depth column " + depthName + " holds an infinite depth.";
    }
    // Finite depths can still overflow here when Scale is tiny.
    if (!std::isfinite(bound.tracksHeight))
        return cannot + "the depths " + FormatNumber(bound.depthMin) + " to " + FormatNumber(bound.depthMax) +
               " at Scale " + FormatNumber(plot.Scale) + " are too tall to draw. Raise the template's Scale.";
    const double width = std::floor(bound.plotWidth + kPlotMargin);
    const double height = std::floor(bound.plotHeight + kPlotMargin);
    if (width > kMaxSurfaceSide)
        return "The plot would be " + FormatNumber(width) + " pixels wide; a plot can be at most " +
               FormatInteger(kMaxSurfaceSide) +
               " pixels wide. Move the tracks to the left (their PosX and Width).";
    if (height > kMaxPlotImageHeight)
        return "The plot would be " + FormatNumber(width) + " x " + FormatNumber(height) +
               " pixels; a plot can be at most " + FormatInteger(kMaxPlotImageHeight) + " pixels tall" +
               ToDrawItSmaller(plot.Scale);
    return {};
}

} // namespace

double PlotImageMemoryBytes(double imageWidth, double imageHeight)
{
    // The 3 + 4 bytes count for every pixel, the last 4 for one strip only. An image of 1000 x
    // 100000 takes 700,000,000 bytes plus 1000 * 32767 * 4 = 131,068,000, about 0.8 GB.
    return imageWidth * imageHeight * (3 + 4) + imageWidth * std::min(imageHeight, double(kMaxSurfaceSide)) * 4;
}

wxString PlotImageMemoryProblem(const BoundPlot& plot, std::uint64_t availableMemoryBytes)
{
    const double width = plot.binding.imageWidth, height = plot.binding.imageHeight;
    const double bytes = PlotImageMemoryBytes(width, height);
    if (!plot.Drawable() || availableMemoryBytes == 0 || bytes <= availableMemoryBytes / 2.0)
        return {};
    return "The plot would be " + FormatNumber(width) + " x " + FormatNumber(height) + " pixels and need about " +
           Gigabytes(bytes) + " of memory, more than half of the " + Gigabytes(double(availableMemoryBytes)) +
           " available" + ToDrawItSmaller(plot.plot.Scale);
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

PlotBinding BindPlotData(const LasData& dataset, const PlotTemplate& plot, const Reporter& report,
                         const CurveFamilies* families)
{
    PlotBinding binding;
    if (!plot.Loaded || !dataset.IsLoaded())
        return binding;

    ColumnFinder finder(dataset, families);
    // Looked up before the curves, so a family match for the depth axis heads the list of matches.
    binding.depthColumn = finder.FindDepth(plot.AxisY);
    if (binding.depthColumn < 0)
        Tell(report, Severity::information, "Cannot find " + plot.AxisY + " in log data.");
    binding.curveColumns = FindCurveColumns(finder, plot);
    const wxString missing = finder.MissingText();
    if (!missing.empty())
        Tell(report, Severity::warning, missing);

    const bool hasDepth = binding.depthColumn >= 0;
    // Without a depth column both ends are 0, the tracks get no height, and the plot can still
    // become ready.
    binding.depthMin = hasDepth ? dataset.GetColumns()[binding.depthColumn].minValue : 0.0;
    binding.depthMax = hasDepth ? dataset.GetColumns()[binding.depthColumn].maxValue : 0.0;
    // A Scale of 0 gives infinity or NaN here; SizeProblem refuses it before any size is converted
    // to int.
    binding.tracksHeight = (binding.depthMax - binding.depthMin) * kPixelsPerDepthUnit / plot.Scale;
    double lowest = 0, rightmost = 0;
    for (const TemplateTrack& track : plot.Tracks) {
        lowest = std::max(lowest, track.PosY);
        rightmost = std::max(rightmost, track.PosX + track.Width);
    }
    // All tracks share one height, so the one that starts lowest also ends lowest.
    binding.plotHeight = binding.tracksHeight + lowest + kPlotMargin;
    binding.plotWidth = rightmost + kPlotMargin;

    // The column a family chose is named as the log names it.
    const wxString depthName =
        dataset.FindColumn(plot.AxisY) >= 0 ? plot.AxisY : dataset.GetColumnName(binding.depthColumn);
    const wxString problem = SizeProblem(plot, binding, depthName);
    if (!problem.empty()) {
        Tell(report, Severity::error, problem);
        return binding;
    }
    // Taken only once the sizes are accepted: a refused plot lists no family matches.
    binding.familyMatches = finder.TakeMatches();
    binding.ready = true;
    binding.hasTracks = !plot.Tracks.empty();
    // The conversion to int relies on SizeProblem having bounded both sizes.
    binding.imageWidth = int(binding.plotWidth + kPlotMargin);
    binding.imageHeight = int(binding.plotHeight + kPlotMargin);
    if (!binding.hasTracks)
        Tell(report, Severity::warning, "Template is not containing any track. Plot might not complete.");
    else if (hasDepth && binding.depthMax == binding.depthMin)
        Tell(report, Severity::warning,
             "The depth column " + depthName + " holds a single depth, " + FormatNumber(binding.depthMin) +
                 ": the tracks have no height.");
    return binding;
}

double ZoomedPlotHeight(const PlotBinding& binding, double zoom, double stretch)
{
    // plotHeight already holds the tracks once, so only the extra length is added: tracks of 1000
    // rows at stretch 1.5 add 500. Margins and track tops are zoomed but not stretched.
    return (binding.plotHeight + kPlotMargin + binding.tracksHeight * (stretch - 1)) * zoom;
}

std::vector<DrawnTrack> DrawnTracks(const PlotTemplate& plot, const PlotBinding& binding, double zoom,
                                    double stretch)
{
    std::vector<DrawnTrack> tracks;
    tracks.reserve(plot.Tracks.size());
    for (std::size_t t = 0; t < plot.Tracks.size(); ++t) {
        const TemplateTrack& track = plot.Tracks[t];
        DrawnTrack& drawn = tracks.emplace_back();
        drawn.track = &track;
        // A binding that stopped early has no curve columns; the resize below then gives each
        // curve a default entry, so columns and curves always match in number.
        drawn.columns = t < binding.curveColumns.size() ? binding.curveColumns[t] : std::vector<CurveColumns>();
        drawn.columns.resize(track.Curves.size());
        drawn.left = track.PosX * zoom;
        drawn.top = track.PosY * zoom;
        drawn.width = track.Width * zoom;
        drawn.height = binding.tracksHeight * zoom * stretch;
        drawn.depthTop = binding.depthMin;
        drawn.depthBottom = binding.depthMax;
    }
    return tracks;
}

BoundPlot BindPlot(const LasData& dataset, PlotTemplate plotTemplate, const Reporter& report,
                   const CurveFamilies* families)
{
    BoundPlot bound;
    bound.dataset = &dataset;
    bound.plot = std::move(plotTemplate);
    // Must read bound.plot, since plotTemplate has been moved from.
    bound.binding = BindPlotData(dataset, bound.plot, report, families);
    const int depth = bound.binding.depthColumn;
    // A plot can be ready without a depth column; its index then stays empty.
    if (bound.binding.ready && depth >= 0 && depth < dataset.GetColumnCount())
        bound.index = DepthBlockIndex(dataset.GetColumns()[depth].values, dataset.GetNullValue());
    return bound;
}

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerFoot = 0.3048;

double MetresPerDepthUnit(const wxString& depthUnit)
{
    const wxString unit = wxString(depthUnit).Trim(true).Trim(false).Upper();
    // Any other unit, an empty one included, counts as metres.
    return unit == "F" || unit == "FT" || unit == "FEET" ? kMetresPerFoot : 1;
}

} // namespace

double DepthScaleRatio(double scale, double zoom, double dotsPerInch, const wxString& depthUnit)
{
    // The length one depth unit takes on screen, in metres. If it spans 96 pixels at 96 dots per
    // inch, that is 0.0254 m: a depth in feet is then seen at 0.3048 / 0.0254 = 1:12.
    const double screenMetresPerUnit = kPixelsPerDepthUnit / scale * zoom / dotsPerInch * kMetresPerInch;
    return MetresPerDepthUnit(depthUnit) / screenMetresPerUnit;
}

double ZoomForDepthScaleRatio(double ratio, double scale, double dotsPerInch, const wxString& depthUnit)
{
    // N falls as zoom grows, so one division inverts it: a plot seen at 1:1000 at zoom 1 needs
    // zoom 2 for 1:500.
    return DepthScaleRatio(scale, 1, dotsPerInch, depthUnit) / ratio;
}

wxString DepthUnit(const LasData& dataset, const PlotTemplate& plot, int depthColumn)
{
    const bool bound = depthColumn >= 0 && depthColumn < dataset.GetColumnCount();
    // The bound column goes first because a family match has another name than AxisY, which a
    // search by name would not find.
    return dataset.CurveLine(bound ? depthColumn : dataset.FindColumn(plot.AxisY)).unit;
}

wxString DepthUnit(const BoundPlot& plot)
{
    return DepthUnit(*plot.dataset, plot.plot, plot.binding.depthColumn);
}
