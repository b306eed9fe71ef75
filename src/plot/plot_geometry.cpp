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

// The fewest steps of a lattice between the lines drawn that keeps them at
// least a pixel apart.
double PixelStride(double pixelsPerStep)
{
    return pixelsPerStep > 0 && pixelsPerStep < 1 ? std::ceil(1 / pixelsPerStep) : 1;
}

// Counts up to this are made round; whole numbers of steps are exact
// below it.
constexpr double kMostRoundCount = 1e15;

// The smallest of 1, 2, 5, 10, 20, 50, ... that is at least `count`;
// `count` itself, rounded up, beyond kMostRoundCount.
double RoundCountAtLeast(double count)
{
    if (!(count <= kMostRoundCount))
        return std::ceil(count);
    double round = 1;
    for (int k = 0; round < count && k < 1000; ++k)
        round *= k % 3 == 1 ? 2.5 : 2;
    return round;
}

// The depth grid's stride: a round number of steps, so that its lines fall
// on round depths and the labels can take every so many of them.
double DepthGridStride(double pixelsPerStep)
{
    return RoundCountAtLeast(PixelStride(pixelsPerStep));
}

// Values origin + k * step for k = first, first + stride, ... while below
// `end` (or equal to it when `endIncluded`); at most pixels + 4 values are
// visited, and a step that no longer changes the value ends the lattice.
template <typename Visit>
void ForLattice(double origin, double step, double first, double stride, double end, bool endIncluded,
                double pixels, Visit visit)
{
    if (!(step > 0) || !std::isfinite(origin) || !std::isfinite(first))
        return;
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
    ForLattice(min, step, 1, PixelStride(step * trackWidth / (max - min)), max, false, trackWidth,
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

std::vector<DepthGridLine> LabelledDepthLines(const DrawnTrack& track, double step,
                                              const std::vector<DepthGridLine>& lines, double labelRows)
{
    const double span = track.depthBottom - track.depthTop;
    const double rowsPerStep = span > 0 && step > 0 ? step * track.height / span : 0;
    if (!(rowsPerStep > 0) || rowsPerStep >= labelRows)
        return lines;
    // Steps between labels: a round number, at least a label's height and
    // a whole number of the grid's own stride, so that every label falls on
    // a line.
    const double stride = DepthGridStride(rowsPerStep);
    double every = RoundCountAtLeast(std::max(stride, labelRows / rowsPerStep));
    if (!(every <= kMostRoundCount))
        return {}; // a grid too fine for any label to be told apart
    while (std::fmod(every, stride) != 0) // ends by the next power of ten
        every = RoundCountAtLeast(every + 1);
    std::vector<DepthGridLine> kept;
    for (const DepthGridLine& line : lines)
        if (std::fmod(std::round(line.depth / step), every) == 0)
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
    // A thinned lattice keeps the depths that are whole multiples of its
    // stride in steps, so parts of a plot drawn one by one show the lines
    // the whole plot shows, on round depths.
    const auto firstIndex = [&](double origin, double step, double stride) {
        const double base = std::round(origin / step); // the origin's own index
        double k = std::floor((std::floor((low - origin) / step) - 1 + base) / stride) * stride - base;
        if (k < 0)
            k += std::ceil(-k / stride) * stride;
        return k;
    };
    if (g.MacroShown) {
        const double stride = DepthGridStride(g.MacroStep * pixelsPerUnit);
        ForLattice(anchor, g.MacroStep, firstIndex(anchor, g.MacroStep, stride), stride, max, false, pixels,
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
        const double stride = DepthGridStride(g.MicroStep * pixelsPerUnit);
        ForLattice(origin, g.MicroStep, firstIndex(origin, g.MicroStep, stride), stride, max, true, pixels,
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
    return &dataset.GetColumns()[column].values;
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

// Visits rows 0..n-1, or those of `rows` (each below n), as ranges
// [first, last), calling `gap` between ranges that do not join.
template <typename Visit, typename Gap>
void ForRows(const std::vector<RowRange>* rows, std::size_t n, Visit visit, Gap gap)
{
    if (rows == nullptr) {
        visit(std::size_t(0), n);
        return;
    }
    for (const RowRange& range : *rows) {
        visit(range.first, std::min(range.last, n));
        gap();
    }
}

// The order in which a scale draws values across (AxisMap::OrderKey),
// optionally of the larger of a value's x and the x of one of the scale's
// ends: an area's side against a track edge. The reducer keeps both ends,
// so the direction of the keys does not matter.
class ScaleOrder {
public:
    ScaleOrder() = default; // every value alike
    explicit ScaleOrder(const AxisMap& axis) : axis_(axis) {}
    ScaleOrder AtLeastEdge(bool end) const
    {
        ScaleOrder order = *this;
        order.clamped_ = true;
        order.clamp_ = axis_.OrderKey(end ? axis_.End() : axis_.Start());
        return order;
    }
    double operator()(double v) const
    {
        const double key = axis_.OrderKey(v);
        if (!clamped_)
            return key;
        return axis_.Increasing() ? std::max(key, clamp_) : std::min(key, clamp_);
    }

private:
    AxisMap axis_{0, 0, 0, 0, false};
    bool clamped_ = false;
    double clamp_ = 0;
};

// One row as the reducer takes it: its y and the series' x.
struct MappedRow {
    double y = 0;
    double x0 = 0, x1 = 0;
};

// Feeds a range of rows to a reducer. Where its groups hold many rows (a
// long log seen whole), a stretch of usable rows whose depths lie inside
// one group is read without mapping each row: only the rows the reducer
// would keep of it (the first, the last and those of the smallest and
// largest value in the scale's order) are mapped and fed. Everywhere else
// each row is mapped and fed, and a row that is not usable ends the run.
class RangeFeeder {
public:
    // `values`: the one column the x of every series come from (null when
    // they do not depend on the row), in the order `orders` gives for each
    // series (none, one or two).
    RangeFeeder(RowReducer& reducer, const DrawnTrack& track, std::size_t rowCount, double rowParts,
                const std::vector<double>& depths, const std::vector<double>* values,
                std::initializer_list<ScaleOrder> orders, double nullValue)
        : reducer_(reducer), track_(track), depthToY_(DepthAxis(track)), rowParts_(rowParts), depths_(depths),
          values_(values), null_(nullValue)
    {
        for (const ScaleOrder& order : orders)
            if (orderCount_ < kMostSeries)
                orders_[orderCount_++] = order;
        const double groups = track.height * rowParts;
        dense_ = groups > 0 && double(rowCount) / groups >= kDenseRows;
    }

    // Feeds rows [first, last); `map`: bool(row, MappedRow&), false for a
    // row that is not usable.
    template <typename Map, typename EndRun>
    void Feed(std::size_t first, std::size_t last, Map map, EndRun endRun)
    {
        for (std::size_t k = first; k < last;) {
            const std::size_t end = dense_ ? Stretch(k, last) : k;
            if (end > k + 2 && FeedKept(k, end, map)) {
                k = end;
                continue;
            }
            for (const std::size_t slowEnd = std::max(end, k + 1); k < slowEnd; ++k) {
                MappedRow row;
                if (map(k, row))
                    reducer_.Add(k, row.y, row.x0, row.x1);
                else
                    endRun();
            }
        }
    }

private:
    // Rows a group holds on average from which stretches are looked for.
    static constexpr double kDenseRows = 8;
    static constexpr std::size_t kMostSeries = 2;

    // The end of the stretch of usable rows from `first` whose depths lie
    // safely inside the group of the first one's (first when there is none).
    std::size_t Stretch(std::size_t first, std::size_t last) const
    {
        const double depth = depths_[first];
        if (!Usable(depth, null_))
            return first;
        const double group = std::floor(depthToY_(depth) * rowParts_);
        double low = -std::numeric_limits<double>::infinity(), high = -low;
        if (track_.height > 0 && track_.depthBottom != track_.depthTop) {
            // The group's depths, narrowed a little so that rounding cannot
            // put their ends in a neighbouring group; rows in that margin are
            // fed one by one.
            const auto depthAt = [&](double scaled) {
                return track_.depthTop +
                       (scaled / rowParts_ - track_.top) / track_.height * (track_.depthBottom - track_.depthTop);
            };
            const double a = depthAt(group), b = depthAt(group + 1);
            const double margin = std::abs(b - a) * 1e-6;
            low = std::min(a, b) + margin;
            high = std::max(a, b) - margin;
            if (!(std::floor(depthToY_(low) * rowParts_) == group && std::floor(depthToY_(high) * rowParts_) == group))
                return first;
        }
        std::size_t k = first;
        for (; k < last; ++k) {
            const double d = depths_[k];
            if (!(d >= low && d <= high) || !Usable(d, null_) || (values_ != nullptr && !Usable((*values_)[k], null_)))
                break;
        }
        return k;
    }

    // Feeds the kept rows of the stretch [first, end); false, having fed
    // nothing, when one of them does not map.
    template <typename Map>
    bool FeedKept(std::size_t first, std::size_t end, Map map)
    {
        constexpr std::size_t kMostKept = 2 + 2 * kMostSeries;
        std::size_t kept[kMostKept] = {first, end - 1};
        std::size_t count = 2;
        for (std::size_t s = 0; s < kMostSeries && s < orderCount_; ++s) {
            const ScaleOrder& order = orders_[s];
            std::size_t lowRow = first, highRow = first;
            if (values_ != nullptr) {
                double lowKey = order((*values_)[first]), highKey = lowKey;
                for (std::size_t k = first + 1; k < end; ++k) {
                    const double key = order((*values_)[k]);
                    if (key < lowKey) {
                        lowKey = key;
                        lowRow = k;
                    }
                    if (key > highKey) {
                        highKey = key;
                        highRow = k;
                    }
                }
            }
            kept[count++] = lowRow;
            kept[count++] = highRow;
        }
        // At most six rows: an insertion sort into row order, dropping repeats.
        std::size_t distinct = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t row = kept[i];
            std::size_t j = distinct;
            while (j > 0 && row < kept[j - 1])
                --j;
            if (j > 0 && kept[j - 1] == row)
                continue;
            for (std::size_t m = distinct; m > j; --m)
                kept[m] = kept[m - 1];
            kept[j] = row;
            ++distinct;
        }
        count = distinct;
        MappedRow rows[kMostKept];
        for (std::size_t i = 0; i < count; ++i)
            if (!map(kept[i], rows[i]))
                return false;
        for (std::size_t i = 0; i < count; ++i)
            reducer_.Add(kept[i], rows[i].y, rows[i].x0, rows[i].x1);
        return true;
    }

    RowReducer& reducer_;
    const DrawnTrack& track_;
    const AxisMap depthToY_;
    const double rowParts_;
    const std::vector<double>& depths_;
    const std::vector<double>* const values_;
    ScaleOrder orders_[kMostSeries];
    std::size_t orderCount_ = 0;
    const double null_;
    bool dense_ = false;
};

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
    const auto map = [&](std::size_t k, MappedRow& row) {
        const double value = (*xs)[k], depth = (*ys)[k];
        row.x0 = valueToX(value);
        row.y = depthToY(depth);
        return Usable(value, dataset.GetNullValue()) && Usable(depth, dataset.GetNullValue()) && std::isfinite(row.x0) &&
               std::isfinite(row.y);
    };
    RangeFeeder feeder(reducer, track, n, rowParts, *ys, xs, {ScaleOrder(valueToX)}, dataset.GetNullValue());
    ForRows(rows, n, [&](std::size_t first, std::size_t last) { feeder.Feed(first, last, map, endRun); }, endRun);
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

// The feeder of an area's two series (its left boundary, and the larger
// of both): against a track edge both follow the one curve's order, the
// second from the edge on; between two curves the second follows neither,
// so every row is mapped (the feeder is told there are no rows to gain on).
RangeFeeder AreaFeeder(RowReducer& reducer, const DrawnTrack& track, std::size_t rowCount, double rowParts,
                       const std::vector<double>& depths, const AreaBoundary& left, const AreaBoundary& right,
                       double nullValue)
{
    if (left.values && right.values)
        return RangeFeeder(reducer, track, 0, rowParts, depths, nullptr, {}, nullValue);
    const AreaBoundary& curve = left.values ? left : right;
    const AreaBoundary& edge = left.values ? right : left;
    if (!curve.values) // two edges: nothing depends on the row
        return RangeFeeder(reducer, track, rowCount, rowParts, depths, nullptr, {}, nullValue);
    const ScaleOrder order(ValueAxis(track, *curve.curve));
    if (edge.edge != track.left && edge.edge != track.Right())
        return RangeFeeder(reducer, track, 0, rowParts, depths, nullptr, {}, nullValue);
    const ScaleOrder larger = order.AtLeastEdge(edge.edge == track.Right());
    if (left.values)
        return RangeFeeder(reducer, track, rowCount, rowParts, depths, curve.values, {order, larger}, nullValue);
    return RangeFeeder(reducer, track, rowCount, rowParts, depths, curve.values, {larger}, nullValue);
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
    const double null = dataset.GetNullValue();
    const auto map = [&](std::size_t k, MappedRow& row) {
        const double depth = (*depths)[k];
        const double lv = left.values ? (*left.values)[k] : 0;
        const double rv = right.values ? (*right.values)[k] : 0;
        const double xr = rightToX(rv);
        row.y = depthToY(depth);
        row.x0 = leftToX(lv);
        row.x1 = xr > row.x0 ? xr : row.x0;
        return Usable(depth, null) && (!left.values || Usable(lv, null)) && (!right.values || Usable(rv, null)) &&
               std::isfinite(row.y) && std::isfinite(row.x0) && std::isfinite(xr);
    };
    RangeFeeder feeder = AreaFeeder(reducer, track, n, rowParts, *depths, left, right, null);
    ForRows(rows, n, [&](std::size_t first, std::size_t last) { feeder.Feed(first, last, map, endRun); }, endRun);
    endRun();
    return path;
}
