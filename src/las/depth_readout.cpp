/*
 * Finds the samples at or around a depth and reads curve values and statistics there. DepthIndex
 * sorts the depth column once, so that lookups are binary searches; Locate gives a bracket of
 * dataset rows for ReadCurve, and RowsBetween gives rows that ComputeIntervalStatistics can take.
 * Rows refer to the dataset as it was when indexed, so a change to its depths or rows calls for a
 * new index.
 */
#include "las/depth_readout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// NaN equals nothing, itself included, so comparing with the null value alone would miss it.
bool IsNull(const LasData& dataset, double value)
{
    return std::isnan(value) || value == dataset.GetNullValue();
}

} // namespace

// Leaves depths_ ascending and rows_ parallel to it: rows_[i] is the dataset row of depths_[i].
// Rows with a null depth are left out, so a position in the index need not equal a row number.
DepthIndex::DepthIndex(const LasData& dataset, int depthColumn)
{
    const int rowCount = dataset.GetRowCount(depthColumn);
    depths_.reserve(rowCount);
    rows_.reserve(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        const double depth = dataset.GetValue(depthColumn, row);
        if (IsNull(dataset, depth))
            continue;
        depths_.push_back(depth);
        rows_.push_back(row);
    }
    if (std::is_sorted(depths_.begin(), depths_.end()))
        return;
    // A log recorded upwards only needs turning round: depths 30, 20, 10 in rows 0, 1, 2 become
    // 10, 20, 30 with rows 2, 1, 0.
    if (std::is_sorted(depths_.rbegin(), depths_.rend())) {
        std::reverse(depths_.begin(), depths_.end());
        std::reverse(rows_.begin(), rows_.end());
        return;
    }
    // Depths that go back and forth: order the samples by depth, keeping the
    // rows' order among equal depths.
    std::vector<std::size_t> order(depths_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return depths_[a] < depths_[b]; });
    std::vector<double> depths(order.size());
    std::vector<int> rows(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        depths[i] = depths_[order[i]];
        rows[i] = rows_[order[i]];
    }
    depths_ = std::move(depths);
    rows_ = std::move(rows);
}

DepthBracket DepthIndex::Locate(double depth) const
{
    DepthBracket at;
    // Written as a negation so that a NaN depth also counts as outside.
    if (depths_.empty() || !(depth >= depths_.front() && depth <= depths_.back()))
        return at;
    at.inside = true;
    const auto found = std::lower_bound(depths_.begin(), depths_.end(), depth);
    const std::size_t i = static_cast<std::size_t>(found - depths_.begin());
    if (*found == depth) {
        at.upper = at.lower = rows_[i];
        return at;
    }
    // depths_[i - 1] < depth < depths_[i]; i > 0 since depth > front.
    at.upper = rows_[i - 1];
    at.lower = rows_[i];
    // Between samples at 100 and 100.5, a depth of 100.125 gives the fraction 0.25. The divisor
    // cannot be zero, since the two depths lie on either side of `depth`.
    at.fraction = (depth - depths_[i - 1]) / (depths_[i] - depths_[i - 1]);
    return at;
}

std::optional<double> DepthIndex::StepFrom(double depth, int steps) const
{
    if (depths_.empty())
        return std::nullopt;
    const auto found = std::lower_bound(depths_.begin(), depths_.end(), depth);
    long i = static_cast<long>(found - depths_.begin());
    // Settles on the nearest sample, the deeper one on a tie: 15 between 10 and 20 starts from 20.
    // The end is tested first because depths_[i] does not exist there.
    if (i == static_cast<long>(depths_.size()) ||
        (i > 0 && depth - depths_[i - 1] < depths_[i] - depth))
        --i;
    // Repeated depths count as one sample, so a step always moves.
    const long last = static_cast<long>(depths_.size()) - 1;
    for (int s = 0; s < std::abs(steps); ++s) {
        const double from = depths_[i];
        const long direction = steps > 0 ? 1 : -1;
        long j = i;
        // Walks past samples equal to the current depth: from 20 in 10, 20, 20, 30 one step down
        // reaches 30. If the walk ends on the same depth, the index is exhausted and the remaining
        // steps are dropped.
        while (j + direction >= 0 && j + direction <= last && depths_[j] == from)
            j += direction;
        if (depths_[j] == from)
            break;
        i = j;
    }
    return depths_[i];
}

std::vector<int> DepthIndex::RowsBetween(double top, double base) const
{
    if (top > base)
        std::swap(top, base);
    const auto first = std::lower_bound(depths_.begin(), depths_.end(), top);
    // The upper bound takes in samples exactly at `base`. Rows come out in order of depth, so for
    // a log recorded upwards they descend.
    const auto end = std::upper_bound(first, depths_.end(), base);
    return std::vector<int>(rows_.begin() + (first - depths_.begin()), rows_.begin() + (end - depths_.begin()));
}

CurveReading ReadCurve(const LasData& dataset, int column, const DepthBracket& at)
{
    CurveReading reading;
    if (!at.inside || column < 0 || column >= dataset.GetColumnCount())
        return reading;
    const double upper = dataset.GetValue(column, at.upper);
    const double lower = dataset.GetValue(column, at.lower);
    reading.kind = CurveReading::Kind::Null;
    // A null on either side makes the reading null, so no value is interpolated across a gap.
    if (IsNull(dataset, upper) || IsNull(dataset, lower))
        return reading;
    reading.kind = CurveReading::Kind::Value;
    // Values 40 and 60 at a fraction of 0.25 read as 45.
    reading.value = at.upper == at.lower ? upper : upper + (lower - upper) * at.fraction;
    return reading;
}

IntervalStatistics ComputeIntervalStatistics(const LasData& dataset, int column, const std::vector<int>& rows)
{
    IntervalStatistics statistics;
    std::vector<double> values;
    values.reserve(rows.size());
    for (const int row : rows) {
        const double value = dataset.GetValue(column, row);
        ++statistics.count;
        if (IsNull(dataset, value))
            ++statistics.nulls;
        else
            values.push_back(value);
    }
    // With no rows or only nulls the counts are still returned, and the mean is not divided by
    // zero.
    if (values.empty())
        return statistics;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    statistics.minimum = *low;
    statistics.maximum = *high;
    statistics.mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    const std::size_t middle = values.size() / 2;
    // Partial sorting suffices for the median, but it reorders `values`, so the minimum and
    // maximum are copied out beforehand. For 1, 3, 5, 9 it puts 5 at the middle; the largest value
    // before it is 3, and the median is 4.
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    double median = values[middle];
    if (values.size() % 2 == 0)
        median = (median + *std::max_element(values.begin(), values.begin() + middle)) / 2;
    statistics.median = median;
    return statistics;
}
