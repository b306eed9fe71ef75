#include "plot/plot_scene.h"

#include <algorithm>
#include <cmath>

#include "common/function.h"

namespace {

constexpr double kHeaderSpacing = 20; // pixels between stacked curve headers
constexpr double kLabelGap = 2;       // pixels between a depth label and its track
constexpr double kTitleTop = 10;
constexpr int kMaxPenWidth = 100;

PlotPen MakePen(const wxString& color, int width, int lineType)
{
    return {color, std::clamp(width, 0, kMaxPenWidth), lineType};
}

// Rows a text of this size can reach from its anchor, whatever its anchoring.
double TextReach(int points)
{
    return 2.0 * points + 2;
}

class SceneBuilder {
public:
    SceneBuilder(const LasData& dataset, const PlotTemplate& plot, const Reporter& report)
        : dataset_(dataset), plot_(plot), report_(report),
          image_{-kSceneMargin, -kSceneMargin, plot.Width + 100 + kSceneMargin, plot.Height + 100 + kSceneMargin}
    {
    }

    PlotScene Build()
    {
        for (const TemplateTrack& track : plot_.Tracks)
            AddAreas(track);
        AddTitle();
        for (const TemplateTrack& track : plot_.Tracks)
            AddTrack(track);
        return std::move(scene_);
    }

private:
    void Add(ScenePrimitive primitive, double top, double bottom)
    {
        scene_.items.push_back({std::move(primitive), top, bottom});
    }
    void AddState(ScenePrimitive primitive) { scene_.items.push_back({std::move(primitive)}); }

    double ClampX(double x) const { return std::clamp(x, image_.left, image_.right); }
    double ClampY(double y) const { return std::clamp(y, image_.top, image_.bottom); }

    void AddClip(const TemplateTrack& track)
    {
        const double left = ClampX(track.PosX), top = ClampY(track.PosY);
        AddState(SceneClip{left, top, ClampX(track.PosX + track.Width + 1) - left,
                           ClampY(track.PosY + track.Height + 1) - top});
    }

    void AddLine(const PlotPen& pen, PlotPoint from, PlotPoint to)
    {
        from = {ClampX(from.x), ClampY(from.y)};
        to = {ClampX(to.x), ClampY(to.y)};
        const double reach = pen.width / 2.0 + 1;
        Add(SceneLine{pen, from, to}, std::min(from.y, to.y) - reach, std::max(from.y, to.y) + reach);
    }

    void AddText(const wxString& text, int points, const wxString& color, PlotPoint anchor, TextAcross across,
                 TextDown down)
    {
        if (anchor.x != ClampX(anchor.x) || anchor.y != ClampY(anchor.y))
            return; // far off the image: nothing of it shows
        Add(SceneText{text, points, color, anchor, across, down}, anchor.y - TextReach(points),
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

    void AddAreas(const TemplateTrack& track)
    {
        bool clipped = false;
        for (const TemplateArea& area : track.Areas) {
            PlotPath path = AreaPath(dataset_, track, area, Intersection(TrackBox(track, 2), image_));
            if (path.empty())
                continue;
            if (!clipped)
                AddClip(track);
            clipped = true;
            AddPath(SceneFill{area.Color, {}}, std::move(path), 1);
        }
        if (clipped)
            AddState(SceneResetClip{});
    }

    void AddTitle()
    {
        const wxString& title = dataset_.GetName();
        AddText(title, kTitleFontPoints, kBlackColorText, {plot_.Width / 2, kTitleTop}, TextAcross::Centre,
                TextDown::Top);
        Add(SceneTitleUnderline{MakePen(kBlackColorText, 1, kLineSolid), ClampX(0), ClampX(plot_.Width), kTitleTop,
                                title},
            kTitleTop - 1, kTitleTop + TextReach(kTitleFontPoints) + 1);
    }

    void AddTrack(const TemplateTrack& track)
    {
        AddClip(track);
        const PlotPen red = MakePen(kRedColorText, 1, kLineSolid);
        const double left = ClampX(track.PosX), top = ClampY(track.PosY);
        const double right = ClampX(track.PosX + track.Width), bottom = ClampY(track.PosY + track.Height);
        Add(SceneRectangle{red, left, top, right - left, bottom - top}, top - 1, bottom + 1);
        for (std::size_t i = 0; i < track.Curves.size(); ++i) {
            const TemplateCurve& curve = track.Curves[i];
            if (curve.ColumnX < 0 || curve.ColumnY < 0)
                continue;
            AddClip(track);
            AddCurveLine(track, curve);
            AddCurveScale(track, curve, i);
        }
        AddState(SceneResetClip{});
    }

    void AddCurveLine(const TemplateTrack& track, const TemplateCurve& curve)
    {
        const PlotPen pen = MakePen(curve.Color, curve.LineWidth, curve.LineType);
        const PlotBox box = Intersection(TrackBox(track, pen.width + 2), image_);
        PlotPath path = CurvePath(dataset_, track, curve, box);
        if (!path.empty())
            AddPath(ScenePolyline{pen, {}}, std::move(path), pen.width / 2.0 + 1);
    }

    void AddCurveScale(const TemplateTrack& track, const TemplateCurve& curve, std::size_t index)
    {
        AddState(SceneResetClip{});
        AddHeader(track, curve, track.PosY - kHeaderSpacing * double(index + 1));
        if (LogScaleUnusable(curve)) {
            if (curve.GridX.MicroShown) {
                Tell("Scale for logaritmic must be more than 0.");
                return;
            }
            if (curve.GridX.MacroShown) {
                Tell("Scale for logaritmic must be positive.");
                return;
            }
        }
        const AxisGrid& gx = curve.GridX;
        if (gx.MicroShown)
            AddValueGrid(track, curve, true, MakePen(gx.MicroLineColor, gx.MicroLineWidth, gx.MicroLineType));
        if (gx.MacroShown)
            AddValueGrid(track, curve, false, MakePen(gx.MacroLineColor, gx.MacroLineWidth, gx.MacroLineType));
        AddDepthGrid(track, curve);
    }

    void AddHeader(const TemplateTrack& track, const TemplateCurve& curve, double y)
    {
        if (y != ClampY(y))
            return; // a header far above the image shows nothing
        AddLine(MakePen(curve.Color, curve.LineWidth, curve.LineType), {track.PosX, y},
                {track.PosX + track.Width, y});
        const double leftValue = curve.Reverse ? curve.ScaleXMax : curve.ScaleXMin;
        const double rightValue = curve.Reverse ? curve.ScaleXMin : curve.ScaleXMax;
        AddText(FormatNumber(leftValue), kHeaderFontPoints, curve.Color, {track.PosX, y}, TextAcross::Left,
                TextDown::Bottom);
        AddText(FormatNumber(rightValue), kHeaderFontPoints, curve.Color, {track.PosX + track.Width, y},
                TextAcross::Right, TextDown::Bottom);
        AddText(curve.NameX, kHeaderFontPoints, curve.Color, {track.PosX + track.Width / 2, y},
                TextAcross::Centre, TextDown::Bottom);
    }

    void AddValueGrid(const TemplateTrack& track, const TemplateCurve& curve, bool micro, const PlotPen& pen)
    {
        for (double v : ValueGridValues(curve, micro, track.Width)) {
            const double x = ValueGridX(track, curve, v);
            if (std::isfinite(x))
                AddLine(pen, {x, track.PosY}, {x, track.PosY + track.Height});
        }
    }

    void AddDepthGrid(const TemplateTrack& track, const TemplateCurve& curve)
    {
        const AxisGrid& g = curve.GridY;
        const DepthGrid grid = DepthGridLines(track, curve);
        AddDepthLines(track, grid.macro, MakePen(g.MacroLineColor, 1, kLineSolid), g.MacroLabelShown,
                      kMacroLabelFontPoints);
        AddDepthLines(track, grid.micro, MakePen(g.MicroLineColor, 1, kLineSolid), g.MicroLabelShown,
                      kMicroLabelFontPoints);
    }

    void AddDepthLines(const TemplateTrack& track, const std::vector<DepthGridLine>& lines, const PlotPen& pen,
                       bool labelled, int points)
    {
        for (const DepthGridLine& line : lines) {
            AddLine(pen, {track.PosX, line.y}, {track.PosX + track.Width, line.y});
            if (labelled)
                AddText(FormatNumber(line.depth), points, kBlackColorText, {track.PosX - kLabelGap, line.y},
                        TextAcross::Right, TextDown::Middle);
        }
    }

    void Tell(const wxString& message)
    {
        if (report_)
            report_(Severity::information, message);
    }

    const LasData& dataset_;
    const PlotTemplate& plot_;
    const Reporter& report_;
    const PlotBox image_;
    PlotScene scene_;
};

} // namespace

PlotScene BuildPlotScene(const LasData& dataset, const PlotTemplate& plot, const Reporter& report)
{
    return SceneBuilder(dataset, plot, report).Build();
}
