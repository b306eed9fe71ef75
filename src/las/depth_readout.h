// Values read off a log at a depth, and statistics over a depth interval:
// what the plot's depth cursor and the command line's `at` answer. A sample
// is found by binary search on the depth column, so a reading costs
// O(log rows) whatever the log's length.
#pragma once

#include <optional>
#include <vector>

#include "las/las_data.h"

// Where a depth falls between the samples of a depth column.
struct DepthBracket {
    bool inside = false; // false: above the first or below the last depth
    int upper = -1;      // row at or before the depth (in depth order)
    int lower = -1;      // row at or after it; equal to `upper` on a sample
    double fraction = 0; // position between the two rows, 0 at `upper`
};

// The depth column of a dataset prepared for lookups. Depths may increase or
// decrease down the rows and may repeat; rows whose depth is null or not a
// number are left out. A column that is not monotonic is sorted once.
class DepthIndex {
public:
    DepthIndex(const LasData& dataset, int depthColumn);

    DepthBracket Locate(double depth) const;
    // The depth of the sample `steps` rows (in depth order) from the one
    // nearest to `depth`, kept inside the log; nullopt for an empty log.
    std::optional<double> StepFrom(double depth, int steps) const;
    // Rows whose depth lies within [top, base] (either order), in depth order.
    std::vector<int> RowsBetween(double top, double base) const;

    bool Empty() const { return rows_.empty(); }
    double First() const { return depths_.front(); }
    double Last() const { return depths_.back(); }

private:
    std::vector<double> depths_; // ascending
    std::vector<int> rows_;      // the row of each depth
};

// A curve's value at a depth: the sample there, or the straight line between
// the two samples around it when both hold values. Between a sample and a
// null (or on a null) the reading is Null: no value is invented.
struct CurveReading {
    enum class Kind { Outside, Null, Value } kind = Kind::Outside;
    double value = 0;
};

CurveReading ReadCurve(const LasData& dataset, int column, const DepthBracket& at);

struct IntervalStatistics {
    int count = 0; // samples in the interval, nulls included
    int nulls = 0;
    // Over the samples that hold values; unset when there is none.
    std::optional<double> minimum, maximum, mean, median;
};

IntervalStatistics ComputeIntervalStatistics(const LasData& dataset, int column,
                                             const std::vector<int>& rows);
