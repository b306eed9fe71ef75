#include "plot/plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/function.h"

AxisMap ValueAxis(const DrawnTrack& track, const TemplateCurve& curve)
{
    const double s0 = curve.Reverse ? curve.ScaleXMax : curve.ScaleXMin;
    const double s1 = curve.Reverse ? curve.ScaleXMin : curve.ScaleXMax;
    return AxisMap(s0, s1, track.left, track.width, curve.Logaritmic);
}

AxisMap DepthAxis(const DrawnTrack& track)
{
    return AxisMap(track.depthTop, track.depthBottom, track.top, track.height, false);
}

bool LogScaleUnusable(const TemplateCurve& curve)
{
    return curve.Logaritmic && !(curve.ScaleXMin > 0 && curve.ScaleXMax > 0);
}

namespace {

// Values origin + k * step for k = first, first + stride, ... while below
// `end` (or equal to it when `endIncluded`). The stride keeps neighbours at
// least a pixel apart; at most pixels + 4 values are visited, and a step
// that no longer changes the value ends the lattice.
template <typename Visit>
void ForLattice(double origin, double step, double first, double end, bool endIncluded, double pixelsPerUnit,
                double pixels, Visit visit)
{
    if (!(step > 0) || !std::isfinite(origin) || !std::isfinite(first))
        return;
    const double pixelsPerStep = step * pixelsPerUnit;
    const double stride = pixelsPerStep > 0 && pixelsPerStep < 1 ? std::ceil(1 / pixelsPerStep) : 1;
    const double limit = std::isfinite(pixels) ? std::max(pixels, 0.0) + 4 : 4;
    double previous = NAN;
    for (double k = first, visits = 0; visits < limit; k += stride, ++visits) {
        const double v = origin + k * step;
        if (v == previous || !(endIncluded ? v <= end : v < end))
            return;
        visit(v);
        previous = v;
    }
}

// A logarithmic grid: next(v) from `start`, strictly below `end`, at most
// pixels + 2 values; ends where the next value does not grow.
template <typename Next>
std::vector<double> LogGridValues(double start, double end, double pixels, Next next)
{
    std::vector<double> values;
    const double limit = std::isfinite(pixels) ? std::max(pixels, 0.0) + 2 : 2;
    for (double v = next(start); v > start && v < end && values.size() < limit; v = next(v)) {
        values.push_back(v);
        start = v;
    }
    return values;
}

} // namespace

std::vector<double> ValueGridValues(const TemplateCurve& curve, bool micro, double trackWidth)
{
    const double min = curve.ScaleXMin, max = curve.ScaleXMax;
    if (curve.Logaritmic) {
        if (LogScaleUnusable(curve))
            return {};
        if (micro)
            return LogGridValues(min, max, trackWidth, NextLogGridValue);
        return LogGridValues(min, max, trackWidth, NextPowerOfTen);
    }
    std::vector<double> values;
    const double step = micro ? curve.GridX.MicroStep : curve.GridX.MacroStep;
    ForLattice(min, step, 1, max, false, trackWidth / (max - min), trackWidth,
               [&](double v) { values.push_back(v); });
    return values;
}

double ValueGridX(const DrawnTrack& track, const TemplateCurve& curve, double value)
{
    const bool reverse = curve.Reverse;
    double s0 = reverse ? curve.ScaleXMax : curve.ScaleXMin;
    double s1 = reverse ? curve.ScaleXMin : curve.ScaleXMax;
    if (curve.Logaritmic) {
        value = std::log10(value);
        s0 = std::log10(s0);
        s1 = std::log10(s1);
    }
    return ScaleToPixel(value, s0, s1, track.left, track.width, false);
}

double DepthGridAnchor(double depthTop, double macroStep)
{
    double q = std::round(depthTop / macroStep);
    if (q > depthTop)
        q -= 1;
    return q * macroStep;
}

std::vector<DepthGridLine> LabelledDepthLines(const DrawnTrack& track, double origin, double step,
                                              const std::vector<DepthGridLine>& lines, double labelRows)
{
    const double span = track.depthBottom - track.depthTop;
    const double rowsPerStep = span > 0 && step > 0 ? step * track.height / span : 0;
    if (!(rowsPerStep > 0) || rowsPerStep >= labelRows)
        return lines;
    const double stride = std::ceil(labelRows / rowsPerStep);
    std::vector<DepthGridLine> kept;
    for (const DepthGridLine& line : lines)
        if (std::fmod(std::round((line.depth - origin) / step), stride) == 0)
            kept.push_back(line);
    return kept;
}

DepthGrid DepthGridLines(const DrawnTrack& track, const TemplateCurve& curve, double windowTop,
                         double windowBottom)
{
    DepthGrid grid;
    const AxisGrid& g = curve.GridY;
    const double min = track.depthTop, max = track.depthBottom;
    const double top = std::max(track.top, windowTop);
    const double bottom = std::min(track.Bottom(), windowBottom);
    const double anchor = DepthGridAnchor(min, g.MacroStep);
    if ((g.MacroShown && !(g.MacroStep > 0)) || !std::isfinite(anchor) || top > bottom)
        return grid;
    const AxisMap depthToY = DepthAxis(track);
    const double pixelsPerUnit = max > min ? track.height / (max - min) : 0;
    const auto inTrack = [&](double y) { return top <= y && y <= bottom; };
    // The shallowest depth the rows shown can hold.
    const double low = pixelsPerUnit > 0 ? std::max(min, min + (top - track.top) / pixelsPerUnit) : min;
    const double pixels = std::min(track.height, bottom - top + 2);
    // Lattice indices a couple of steps before that depth, found by division.
    // A thinned lattice starts on a multiple of its stride, so parts of a
    // plot drawn one by one show the lines the whole plot shows.
    const auto firstIndex = [&](double origin, double step) {
        const double pixelsPerStep = step * pixelsPerUnit;
        const double stride = pixelsPerStep > 0 && pixelsPerStep < 1 ? std::ceil(1 / pixelsPerStep) : 1;
        return std::max(0.0, std::floor((std::floor((low - origin) / step) - 1) / stride) * stride);
    };
    if (g.MacroShown) {
        ForLattice(anchor, g.MacroStep, firstIndex(anchor, g.MacroStep), max, false, pixelsPerUnit, pixels,
                   [&](double v) {
                       const double y = depthToY(v);
                       if (inTrack(y))
                           grid.macro.push_back({v, y});
                   });
    }
    // A macro depth: a whole number of macro steps from the anchor, above
    // the bottom depth. Compared as a whole number, so decimal steps still match.
    const auto isMacroDepth = [&](double v) {
        if (!g.MacroShown || !(v < max))
            return false;
        const double steps = (v - anchor) / g.MacroStep;
        return steps > -0.5 && std::abs(steps - std::round(steps)) <= 1e-9 * std::max(1.0, std::abs(steps));
    };
    if (g.MicroShown) {
        const double origin = anchor - g.MacroStep;
        ForLattice(origin, g.MicroStep, firstIndex(origin, g.MicroStep), max, true, pixelsPerUnit, pixels,
                   [&](double v) {
                       const double y = depthToY(v);
                       if (min <= v && inTrack(y) && !isMacroDepth(v))
                           grid.micro.push_back({v, y});
                   });
    }
    return grid;
}

PlotBox TrackBox(const DrawnTrack& track, double margin)
{
    return {track.left - margin, track.top - margin, track.Right() + 1 + margin, track.Bottom() + 1 + margin};
}

PlotBox Intersection(const PlotBox& a, const PlotBox& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

namespace {

// One Sutherland-Hodgman pass against the half-plane `inside` bounds.
template <typename Inside, typename Cross>
std::vector<PlotPoint> ClipHalf(const std::vector<PlotPoint>& in, bool closed, Inside inside, Cross cross)
{
    std::vector<PlotPoint> out;
    if (in.empty())
        return out;
    out.reserve(in.size() + 4);
    PlotPoint previous = closed ? in.back() : in.front();
    if (!closed && inside(previous))
        out.push_back(previous);
    for (std::size_t i = closed ? 0 : 1; i < in.size(); ++i) {
        const PlotPoint& current = in[i];
        const bool wasInside = inside(previous);
        if (inside(current)) {
            if (!wasInside)
                out.push_back(cross(previous, current));
            out.push_back(current);
        } else if (wasInside) {
            out.push_back(cross(previous, current));
        }
        previous = current;
    }
    return out;
}

PlotPoint AtX(const PlotPoint& a, const PlotPoint& b, double x)
{
    return {x, a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y)};
}

PlotPoint AtY(const PlotPoint& a, const PlotPoint& b, double y)
{
    return {a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x), y};
}

} // namespace

std::vector<PlotPoint> ClipToBox(const std::vector<PlotPoint>& points, const PlotBox& box, bool closed)
{
    auto out = ClipHalf(points, closed, [&](const PlotPoint& p) { return p.x >= box.left; },
                        [&](const PlotPoint& a, const PlotPoint& b) { return AtX(a, b, box.left); });
    out = ClipHalf(out, closed, [&](const PlotPoint& p) { return p.x <= box.right; },
                   [&](const PlotPoint& a, const PlotPoint& b) { return AtX(a, b, box.right); });
    out = ClipHalf(out, closed, [&](const PlotPoint& p) { return p.y >= box.top; },
                   [&](const PlotPoint& a, const PlotPoint& b) { return AtY(a, b, box.top); });
    return ClipHalf(out, closed, [&](const PlotPoint& p) { return p.y <= box.bottom; },
                    [&](const PlotPoint& a, const PlotPoint& b) { return AtY(a, b, box.bottom); });
}

void RowReducer::Add(std::size_t index, double y, double x0, double x1)
{
    const RowSample sample{index, y, {x0, x1}};
    const double row = std::floor(y * rowParts_);
    if (open_ && row != row_)
        CloseRow();
    if (!open_) {
        open_ = true;
        row_ = row;
        first_ = sample;
        for (int s = 0; s < series_; ++s)
            min_[s] = max_[s] = sample;
    }
    for (int s = 0; s < series_; ++s) {
        if (sample.x[s] < min_[s].x[s])
            min_[s] = sample;
        if (sample.x[s] > max_[s].x[s])
            max_[s] = sample;
    }
    last_ = sample;
}

void RowReducer::CloseRow()
{
    RowSample candidates[6] = {first_, last_};
    int count = 2;
    for (int s = 0; s < series_; ++s) {
        candidates[count++] = min_[s];
        candidates[count++] = max_[s];
    }
    // At most six candidates: an insertion sort into data order.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && candidates[j].index < candidates[j - 1].index; --j)
            std::swap(candidates[j], candidates[j - 1]);
    for (int i = 0; i < count; ++i)
        if (i == 0 || candidates[i].index != candidates[i - 1].index)
            kept_.push_back(candidates[i]);
    open_ = false;
}

std::vector<RowSample> RowReducer::Finish()
{
    if (open_)
        CloseRow();
    std::vector<RowSample> kept;
    kept.swap(kept_);
    return kept;
}

namespace {

const std::vector<double>* ColumnValues(const LasData& dataset, int column)
{
    if (column < 0 || column >= dataset.GetColumnCount())
        return nullptr;
    return &dataset.columns[column].values;
}

void AppendSubPath(PlotPath& path, const std::vector<PlotPoint>& points, std::size_t minimum)
{
    if (points.size() < minimum)
        return;
    path.points.insert(path.points.end(), points.begin(), points.end());
    path.ends.push_back(path.points.size());
}

bool Usable(double value, double nullValue)
{
    return value != nullValue && std::isfinite(value);
}

// Visits rows 0..n-1, or those of `rows` (each below n), calling `gap`
// between ranges that do not join.
template <typename Visit, typename Gap>
void ForRows(const std::vector<RowRange>* rows, std::size_t n, Visit visit, Gap gap)
{
    if (rows == nullptr) {
        for (std::size_t k = 0; k < n; ++k)
            visit(k);
        return;
    }
    for (const RowRange& range : *rows) {
        for (std::size_t k = range.first; k < std::min(range.last, n); ++k)
            visit(k);
        gap();
    }
}

} // namespace

DepthBlockIndex::DepthBlockIndex(const std::vector<double>& depths, double nullValue) : rows_(depths.size())
{
    blocks_.reserve(rows_ / kBlockRows + 1);
    for (std::size_t first = 0; first < rows_; first += kBlockRows) {
        const std::size_t last = std::min(rows_, first + kBlockRows + 1);
        Block block{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        for (std::size_t k = first; k < last; ++k) {
            const double d = depths[k];
            if (d == nullValue || !std::isfinite(d))
                continue;
            block.low = std::min(block.low, d);
            block.high = std::max(block.high, d);
        }
        blocks_.push_back(block);
    }
}

std::vector<RowRange> DepthBlockIndex::Rows(double low, double high) const
{
    std::vector<RowRange> ranges;
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        if (blocks_[b].high < low || blocks_[b].low > high)
            continue;
        const std::size_t first = b * kBlockRows;
        const std::size_t last = std::min(rows_, first + kBlockRows + 1);
        if (!ranges.empty() && ranges.back().last >= first)
            ranges.back().last = last;
        else
            ranges.push_back({first, last});
    }
    return ranges;
}

PlotPath CurvePath(const LasData& dataset, const DrawnTrack& track, std::size_t index, const PlotBox& box,
                   const std::vector<RowRange>* rows, double rowParts)
{
    PlotPath path;
    const TemplateCurve& curve = track.Curves()[index];
    const std::vector<double>* xs = ColumnValues(dataset, track.columns[index].x);
    const std::vector<double>* ys = ColumnValues(dataset, track.columns[index].y);
    if (!xs || !ys || LogScaleUnusable(curve))
        return path;
    const AxisMap valueToX = ValueAxis(track, curve);
    const AxisMap depthToY = DepthAxis(track);
    const std::size_t n = std::min(xs->size(), ys->size());
    RowReducer reducer(1, rowParts);
    std::vector<PlotPoint> run;
    const auto endRun = [&] {
        run.clear();
        for (const RowSample& s : reducer.Finish())
            run.push_back({s.x[0], s.y});
        if (run.size() >= 2)
            AppendSubPath(path, ClipToBox(run, box, false), 2);
    };
    ForRows(rows, n, [&](std::size_t k) {
        const double value = (*xs)[k], depth = (*ys)[k];
        const double x = valueToX(value), y = depthToY(depth);
        if (Usable(value, dataset.nullValue) && Usable(depth, dataset.nullValue) && std::isfinite(x) &&
            std::isfinite(y))
            reducer.Add(k, y, x);
        else
            endRun();
    }, endRun);
    endRun();
    return path;
}

namespace {

// One side of an area: a curve's values on its own value axis, or an edge.
struct AreaBoundary {
    const std::vector<double>* values = nullptr;
    const TemplateCurve* curve = nullptr;
    double edge = 0;
    bool missing = false; // a curve of the track whose column the dataset lacks
};

AreaBoundary FindBoundary(const LasData& dataset, const DrawnTrack& track, const wxString& name, bool left)
{
    const double leftEdge = track.left, rightEdge = track.Right();
    AreaBoundary boundary{nullptr, nullptr, left ? leftEdge : rightEdge};
    if (name == "$LEFT_BORDER")
        boundary.edge = leftEdge;
    else if (name == "$RIGHT_BORDER")
        boundary.edge = rightEdge;
    int column = -1;
    for (std::size_t c = 0; c < track.Curves().size(); ++c) {
        if (track.Curves()[c].NameX == name) {
            boundary.curve = &track.Curves()[c];
            column = track.columns[c].x;
        }
    }
    if (boundary.curve) {
        boundary.edge = left ? leftEdge : rightEdge;
        if (!LogScaleUnusable(*boundary.curve)) {
            boundary.values = ColumnValues(dataset, column);
            boundary.missing = boundary.values == nullptr;
        }
    }
    return boundary;
}

} // namespace

PlotPath AreaPath(const LasData& dataset, const DrawnTrack& track, const TemplateArea& area,
                  const PlotBox& box, const std::vector<RowRange>* rows, double rowParts)
{
    PlotPath path;
    if (track.Curves().empty())
        return path;
    const std::vector<double>* depths = ColumnValues(dataset, track.columns.front().y);
    if (!depths)
        return path;
    const AreaBoundary left = FindBoundary(dataset, track, area.CurveLeft, true);
    const AreaBoundary right = FindBoundary(dataset, track, area.CurveRight, false);
    if (left.missing || right.missing)
        return path;
    const AxisMap depthToY = DepthAxis(track);
    // An edge is an empty scale: every value maps to its start, the edge.
    const AxisMap leftToX = left.values ? ValueAxis(track, *left.curve) : AxisMap(0, 0, left.edge, 0, false);
    const AxisMap rightToX = right.values ? ValueAxis(track, *right.curve) : AxisMap(0, 0, right.edge, 0, false);
    std::size_t n = depths->size();
    for (const AreaBoundary* b : {&left, &right})
        if (b->values)
            n = std::min(n, b->values->size());
    RowReducer reducer(2, rowParts);
    std::vector<PlotPoint> ring;
    const auto endRun = [&] {
        const std::vector<RowSample> kept = reducer.Finish();
        if (kept.size() < 2)
            return;
        ring.clear();
        for (const RowSample& s : kept)
            ring.push_back({s.x[0], s.y});
        for (auto s = kept.rbegin(); s != kept.rend(); ++s)
            ring.push_back({s->x[1], s->y});
        AppendSubPath(path, ClipToBox(ring, box, true), 3);
    };
    const double null = dataset.nullValue;
    ForRows(rows, n, [&](std::size_t k) {
        const double depth = (*depths)[k];
        const double lv = left.values ? (*left.values)[k] : 0;
        const double rv = right.values ? (*right.values)[k] : 0;
        const double y = depthToY(depth), xl = leftToX(lv), xr = rightToX(rv);
        const bool usable = Usable(depth, null) && (!left.values || Usable(lv, null)) &&
                            (!right.values || Usable(rv, null)) && std::isfinite(y) && std::isfinite(xl) &&
                            std::isfinite(xr);
        if (usable)
            reducer.Add(k, y, xl, xr > xl ? xr : xl);
        else
            endRun();
    }, endRun);
    endRun();
    return path;
}
