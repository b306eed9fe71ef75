#include "plot/plot_scene.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/function.h"
#include "common/parallel.h"
#include "plot/plot_binding.h"

namespace {

constexpr double kHeaderSpacing = 20; // pixels between stacked curve headers
constexpr double kLabelGap = 2;       // pixels between a depth label and its track
constexpr double kTitleTop = 10;
// Pixels a line of text takes per point of its size, with room between lines.
constexpr double kLabelRowsPerPoint = 2;
constexpr int kMaxPenWidth = 100;
// A length every dash pattern of the line types repeats after, in pen widths.
constexpr double kDashPeriod = 420;
// Samples a scene reads before its paths are worked out on several cores.
constexpr std::size_t kParallelSamples = 1 << 16;

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

int PenWidth(int width)
{
    return std::clamp(width, 0, kMaxPenWidth);
}

PlotPen MakePen(const wxString& color, int width, int lineType)
{
    return {Utf8(color), PenWidth(width), lineType};
}

// Rows a text of this size can reach from its anchor, whatever its anchoring.
double TextReach(double points)
{
    return 2.0 * points + 2;
}

// The unit the dataset's curve section gives a column, or an empty text.
wxString CurveUnit(const LasData& dataset, int column)
{
    return dataset.CurveLine(column).unit;
}

wxString WithUnit(const wxString& text, const wxString& unit, const wxString& open, const wxString& close)
{
    return unit.empty() ? text : text + open + unit + close;
}

class SceneBuilder {
    // A track's area and curve paths, in the template's order (empty where
    // nothing is drawn).
    struct TrackPaths {
        std::vector<PlotPath> areas, curves;
    };

public:
    SceneBuilder(const LasData& dataset, const PlotTemplate& plot, const PlotBinding& binding, const Reporter& report,
                 const SceneWindow& window, const DepthBlockIndex* index)
        : dataset_(dataset), binding_(binding), tracks_(DrawnTracks(plot, binding, window.zoom, window.stretch)),
          plotWidth_(binding.plotWidth * window.zoom), report_(report), zoom_(window.zoom),
          index_(index != nullptr && index->RowCount() > 0 && binding.depthColumn >= 0 ? index : nullptr),
          window_(window),
          image_{-kSceneMargin, std::max(-kSceneMargin, window.top - kSceneMargin),
                 plotWidth_ + kPlotMargin * zoom_ + kSceneMargin,
                 std::min(ZoomedPlotHeight(binding, zoom_, window.stretch) + kSceneMargin, window.bottom + kSceneMargin)}
    {
    }

    PlotScene Build()
    {
        for (const DrawnTrack& track : tracks_)
            for (std::size_t c = 0; c < track.Curves().size(); ++c)
                if (Drawn(track, c) && GridsRefused(track.Curves()[c]))
                    Tell(track.Curves()[c].GridX.MicroShown ? "Scale for logaritmic must be more than 0."
                                                            : "Scale for logaritmic must be positive.");
        AddTitle();
        ComputePaths();
        for (std::size_t t = 0; t < tracks_.size(); ++t)
            AddTrack(tracks_[t], paths_[t]);
        for (const DrawnTrack& track : tracks_)
            AddScales(track);
        return std::move(scene_);
    }

private:
    void Add(ScenePrimitive primitive, double top, double bottom)
    {
        if (bottom < window_.top || top > window_.bottom)
            return;
        scene_.items.push_back({std::move(primitive), top, bottom});
    }
    void AddState(ScenePrimitive primitive) { scene_.items.push_back({std::move(primitive)}); }

    double ClampX(double x) const { return std::clamp(x, image_.left, image_.right); }
    double ClampY(double y) const { return std::clamp(y, image_.top, image_.bottom); }

    void AddClip(const DrawnTrack& track)
    {
        const double left = ClampX(track.left), top = ClampY(track.top);
        AddState(SceneClip{left, top, ClampX(track.Right() + 1) - left, ClampY(track.Bottom() + 1) - top});
    }

    void AddLine(const PlotPen& pen, PlotPoint from, PlotPoint to)
    {
        // A dashed line cut at the part's top starts a whole number of dash
        // periods below its own start, so its dashes fall where the whole
        // line's do (the margin above the part hides the cut).
        const double period = kDashPeriod * std::max(1, pen.width);
        if (pen.lineType != kLineSolid && from.y < image_.top && from.y < to.y && from.x == to.x &&
            period <= kSceneMargin / 2)
            from.y += std::ceil((image_.top - from.y) / period) * period;
        from = {ClampX(from.x), ClampY(from.y)};
        to = {ClampX(to.x), ClampY(to.y)};
        const double reach = pen.width / 2.0 + 1;
        Add(SceneLine{pen, from, to}, std::min(from.y, to.y) - reach, std::max(from.y, to.y) + reach);
    }

    void AddText(const wxString& text, double points, const wxString& color, PlotPoint anchor, TextAcross across,
                 TextDown down)
    {
        if (anchor.x != ClampX(anchor.x) || anchor.y != ClampY(anchor.y))
            return; // far off the part: nothing of it shows
        Add(SceneText{Utf8(text), points, Utf8(color), anchor, across, down}, anchor.y - TextReach(points),
            anchor.y + TextReach(points));
    }

    // Adds the shape that holds `path`, with the rows the path spans.
    template <typename Shape>
    void AddPath(Shape shape, PlotPath&& path, double reach)
    {
        const auto [top, bottom] = std::minmax_element(path.points.begin(), path.points.end(),
                                                       [](const PlotPoint& a, const PlotPoint& b) { return a.y < b.y; });
        const double first = top->y - reach, last = bottom->y + reach;
        shape.path = std::move(path);
        Add(std::move(shape), first, last);
    }

    // The rows of the dataset a track shows in the part, through the depth
    // index; none (all rows) without one.
    std::optional<std::vector<RowRange>> TrackRows(const DrawnTrack& track, std::size_t depthCurve) const
    {
        if (index_ == nullptr || track.columns[depthCurve].y != binding_.depthColumn || !(track.height > 0))
            return std::nullopt;
        const double perPixel = (track.depthBottom - track.depthTop) / track.height;
        const auto depthAt = [&](double y) { return track.depthTop + (y - track.top) * perPixel; };
        const double a = depthAt(image_.top), b = depthAt(image_.bottom);
        return index_->Rows(std::min(a, b), std::max(a, b));
    }

    bool TrackShown(const DrawnTrack& track) const
    {
        return track.Bottom() + 2 >= image_.top && track.top - 2 <= image_.bottom;
    }

    // The box a curve's line is clipped to: its track, grown by its pen.
    PlotBox CurveBox(const DrawnTrack& track, const TemplateCurve& curve) const
    {
        return Intersection(TrackBox(track, PenWidth(curve.LineWidth) + 2), image_);
    }

    // Every shown track's area and curve paths, worked out before the scene
    // is put together: on several cores when they read many samples, since
    // each reads only its own columns (and no text: a toolkit string may
    // write a cache of its own when converted).
    void ComputePaths()
    {
        struct Job {
            std::size_t track = 0, item = 0;
            bool area = false;
            std::optional<std::vector<RowRange>> rows;
        };
        std::vector<Job> jobs;
        paths_.assign(tracks_.size(), {});
        for (std::size_t t = 0; t < tracks_.size(); ++t) {
            const DrawnTrack& track = tracks_[t];
            if (!TrackShown(track) || track.Curves().empty())
                continue;
            paths_[t].areas.resize(track.track->Areas.size());
            paths_[t].curves.resize(track.Curves().size());
            for (std::size_t a = 0; a < track.track->Areas.size(); ++a)
                jobs.push_back({t, a, true, TrackRows(track, 0)});
            for (std::size_t c = 0; c < track.Curves().size(); ++c)
                if (Drawn(track, c))
                    jobs.push_back({t, c, false, TrackRows(track, c)});
        }
        std::size_t samples = 0;
        for (const Job& job : jobs) {
            if (!job.rows)
                samples += kParallelSamples; // every row of the dataset
            else
                for (const RowRange& range : *job.rows)
                    samples += range.last - range.first;
        }
        const auto compute = [&](std::size_t i) {
            const Job& job = jobs[i];
            const DrawnTrack& track = tracks_[job.track];
            const std::vector<RowRange>* rows = job.rows ? &*job.rows : nullptr;
            if (job.area) {
                const PlotBox near = Intersection(TrackBox(track, 2), image_);
                paths_[job.track].areas[job.item] =
                    AreaPath(dataset_, track, track.track->Areas[job.item], near, rows, window_.rowParts);
            } else {
                const PlotBox box = CurveBox(track, track.Curves()[job.item]);
                paths_[job.track].curves[job.item] =
                    CurvePath(dataset_, track, job.item, box, rows, window_.rowParts);
            }
        };
        if (samples >= kParallelSamples && jobs.size() > 1)
            ForEachInParallel(jobs.size(), compute);
        else
            for (std::size_t i = 0; i < jobs.size(); ++i)
                compute(i);
    }

    static bool Drawn(const DrawnTrack& track, std::size_t curve)
    {
        return track.columns[curve].x >= 0 && track.columns[curve].y >= 0;
    }
    // A logarithmic scale that cannot hold the grids it shows: no grid at all.
    static bool GridsRefused(const TemplateCurve& curve)
    {
        return LogScaleUnusable(curve) && (curve.GridX.MicroShown || curve.GridX.MacroShown);
    }

    // Fills, grids, lines and frame, clipped to the track: a grid line never
    // covers a curve and stays visible across a fill.
    void AddTrack(const DrawnTrack& track, TrackPaths& paths)
    {
        if (!TrackShown(track))
            return;
        AddClip(track);
        for (std::size_t a = 0; a < paths.areas.size(); ++a)
            if (!paths.areas[a].empty())
                AddPath(SceneFill{Utf8(track.track->Areas[a].Color), {}}, std::move(paths.areas[a]), 1);
        for (std::size_t c = 0; c < track.Curves().size(); ++c)
            if (Drawn(track, c))
                AddCurveGrids(track, track.Curves()[c]);
        for (std::size_t c = 0; c < paths.curves.size(); ++c)
            if (!paths.curves[c].empty())
                AddCurveLine(track.Curves()[c], std::move(paths.curves[c]));
        const PlotPen red = MakePen(kRedColorText, 1, kLineSolid);
        const double left = ClampX(track.left), top = ClampY(track.top);
        const double right = ClampX(track.Right()), bottom = ClampY(track.Bottom());
        Add(SceneRectangle{red, left, top, right - left, bottom - top}, top - 1, bottom + 1);
        AddState(SceneResetClip{});
    }

    void AddCurveLine(const TemplateCurve& curve, PlotPath&& path)
    {
        const PlotPen pen = MakePen(curve.Color, curve.LineWidth, curve.LineType);
        AddPath(ScenePolyline{pen, {}}, std::move(path), pen.width / 2.0 + 1);
    }

    // The value grids (micro, macro) and the depth grid's lines.
    void AddCurveGrids(const DrawnTrack& track, const TemplateCurve& curve)
    {
        if (GridsRefused(curve))
            return;
        const AxisGrid& gx = curve.GridX;
        if (gx.MicroShown)
            AddValueGrid(track, curve, true, MakePen(gx.MicroLineColor, gx.MicroLineWidth, gx.MicroLineType));
        if (gx.MacroShown)
            AddValueGrid(track, curve, false, MakePen(gx.MacroLineColor, gx.MacroLineWidth, gx.MacroLineType));
        const DepthGrid grid = DepthGridLines(track, curve, image_.top, image_.bottom);
        for (const DepthGridLine& line : grid.macro)
            AddLine(MakePen(curve.GridY.MacroLineColor, 1, kLineSolid), {track.left, line.y},
                    {track.Right(), line.y});
        for (const DepthGridLine& line : grid.micro)
            AddLine(MakePen(curve.GridY.MicroLineColor, 1, kLineSolid), {track.left, line.y},
                    {track.Right(), line.y});
    }

    // Unclipped: each drawn curve's header above the track, then the depth
    // labels left of it.
    void AddScales(const DrawnTrack& track)
    {
        for (std::size_t c = 0; c < track.Curves().size(); ++c)
            if (Drawn(track, c))
                AddHeader(track, c, track.top - kHeaderSpacing * zoom_ * double(c + 1));
        const wxString depthUnit = CurveUnit(dataset_, binding_.depthColumn);
        for (std::size_t c = 0; c < track.Curves().size(); ++c) {
            const TemplateCurve& curve = track.Curves()[c];
            if (!Drawn(track, c) || GridsRefused(curve))
                continue;
            const AxisGrid& g = curve.GridY;
            if (!window_.depthLabels || (!g.MacroLabelShown && !g.MicroLabelShown))
                continue;
            const DepthGrid grid = DepthGridLines(track, curve, image_.top, image_.bottom);
            if (g.MacroLabelShown)
                AddDepthLabels(track, g.MacroStep, grid.macro, kMacroLabelFontPoints, depthUnit);
            if (g.MicroLabelShown)
                AddDepthLabels(track, g.MicroStep, grid.micro, kMicroLabelFontPoints, depthUnit);
        }
    }

    void AddHeader(const DrawnTrack& track, std::size_t c, double y)
    {
        if (y != ClampY(y))
            return; // a header far off the part shows nothing
        const TemplateCurve& curve = track.Curves()[c];
        const int column = track.columns[c].x;
        AddLine(MakePen(curve.Color, curve.LineWidth, curve.LineType), {track.left, y}, {track.Right(), y});
        const double leftValue = curve.Reverse ? curve.ScaleXMax : curve.ScaleXMin;
        const double rightValue = curve.Reverse ? curve.ScaleXMin : curve.ScaleXMax;
        const double points = kHeaderFontPoints * zoom_;
        // The column drawn, which a curve family may have chosen for NameX.
        const wxString name = WithUnit(dataset_.GetColumnName(column), CurveUnit(dataset_, column), " (", ")");
        Add(SceneHeader{Utf8(FormatNumber(leftValue)), Utf8(name), Utf8(FormatNumber(rightValue)), points,
                        kMinHeaderFontPoints * zoom_, kHeaderInset * zoom_, Utf8(curve.Color), ClampX(track.left),
                        ClampX(track.Right()), y},
            y - TextReach(points), y + 1);
    }

    // Labels of the grid lines of step `step`, thinned where the lines lie
    // closer than a label's height (a log seen at a small depth scale).
    void AddDepthLabels(const DrawnTrack& track, double step, const std::vector<DepthGridLine>& lines, int points,
                        const wxString& unit)
    {
        const double size = points * zoom_;
        for (const DepthGridLine& line : LabelledDepthLines(track, step, lines, size * kLabelRowsPerPoint))
            AddText(WithUnit(FormatNumber(line.depth), unit, " ", ""), size, kBlackColorText,
                    {track.left - kLabelGap * zoom_, line.y}, TextAcross::Right, TextDown::Middle);
    }

    void AddTitle()
    {
        const wxString& title = dataset_.GetName();
        const double top = kTitleTop * zoom_, points = kTitleFontPoints * zoom_;
        AddText(title, points, kBlackColorText, {plotWidth_ / 2, top}, TextAcross::Centre, TextDown::Top);
        Add(SceneTitleUnderline{MakePen(kBlackColorText, 1, kLineSolid), ClampX(0), ClampX(plotWidth_), top, points,
                                Utf8(title)},
            top - 1, top + TextReach(points) + 1);
    }

    void AddValueGrid(const DrawnTrack& track, const TemplateCurve& curve, bool micro, const PlotPen& pen)
    {
        for (double v : ValueGridValues(curve, micro, track.width)) {
            const double x = ValueGridX(track, curve, v);
            if (std::isfinite(x))
                AddLine(pen, {x, track.top}, {x, track.Bottom()});
        }
    }

    void Tell(const wxString& message)
    {
        if (report_)
            report_(Severity::information, message);
    }

    const LasData& dataset_;
    const PlotBinding& binding_;
    const std::vector<DrawnTrack> tracks_;
    const double plotWidth_;
    const Reporter& report_;
    const double zoom_;
    const DepthBlockIndex* const index_;
    const SceneWindow window_;
    const PlotBox image_;
    std::vector<TrackPaths> paths_;
    PlotScene scene_;
};

} // namespace

PlotScene BuildPlotScene(const LasData& dataset, const PlotTemplate& plot, const PlotBinding& binding,
                         const Reporter& report, const SceneWindow& window, const DepthBlockIndex* index)
{
    return SceneBuilder(dataset, plot, binding, report, window, index).Build();
}
