// Reading values off a log at a depth, and statistics over an interval.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "las/depth_readout.h"
#include "support/dataset_builder.h"

namespace {

// Checks the reading of a curve at a depth, the statistics of an interval and the stepping from
// sample to sample. They share DepthIndex, built over the depth column: Locate gives ReadCurve its
// place, RowsBetween gives ComputeIntervalStatistics its rows, and StepFrom returns a sample's
// depth. The cases turn on nulls, repeated depths and depths that decrease.
constexpr double N = kDefaultNullValue;

// Depth, then GR with a gap at 102.
LasData Log(std::vector<double> depths, std::vector<double> gr)
{
    return MakeDataset("WELL", {{"DEPT", std::move(depths)}, {"GR", std::move(gr)}});
}

std::optional<double> At(const LasData& log, double depth)
{
    const CurveReading reading = ReadCurve(log, 1, DepthIndex(log, 0).Locate(depth));
    // A depth outside the log is reported here, since it would otherwise become an empty result
    // and pass for a null.
    EXPECT_NE(reading.kind, CurveReading::Kind::Outside) << "at " << depth;
    if (reading.kind != CurveReading::Kind::Value)
        return std::nullopt;
    return reading.value;
}

} // namespace

TEST(DepthReadout, ValuesAtSamplesBetweenThemAndNextToNulls)
{
    const LasData down = Log({100, 101, 102, 103, 104}, {10, 20, N, 40, 50});
    const LasData up = Log({104, 103, 102, 101, 100}, {50, 40, N, 20, 10}); // depths decreasing
    const LasData repeated = Log({100, 101, 101, 102}, {1, 2, 3, 4});
    const LasData gapInDepth = Log({100, N, 102}, {10, 99, 30});
    // Between samples the value is interpolated: at 100.25 it is 10 + 0.25 * 10 = 12.5. At 101.5
    // in the repeated log the lower 101 counts, halfway from 3 to 4. Without its depth the row of
    // 99 drops out, so 101 lies halfway from 10 to 30. A null on either side leaves no value.
    const struct {
        const char* name;
        const LasData& log;
        double depth;
        std::optional<double> expected;
    } cases[] = {
        {"first depth", down, 100, 10},
        {"on a sample", down, 101, 20},
        {"between samples", down, 100.25, 12.5},
        {"last depth", down, 104, 50},
        {"between a sample and a null", down, 101.5, std::nullopt},
        {"on a null", down, 102, std::nullopt},
        {"between a null and a sample", down, 102.9, std::nullopt},
        {"decreasing depths", up, 100.5, 15},
        {"decreasing depths, on a sample", up, 103, 40},
        {"repeated depth reads its first sample", repeated, 101, 2},
        {"below a repeated depth", repeated, 101.5, 3.5},
        {"a row without depth is left out", gapInDepth, 101, 20},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = At(c.log, c.depth);
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.name;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.expected) << c.name;
        }
    }
}

TEST(DepthReadout, OutsideTheLogThereIsNoValue)
{
    const LasData log = Log({100, 101}, {1, 2});
    const DepthIndex index(log, 0);
    // There is no tolerance at the ends. NaN compares false with every number, so it must not slip
    // through a range check as inside.
    for (const double depth : {99.999, 101.001, std::nan("")})
        EXPECT_EQ(ReadCurve(log, 1, index.Locate(depth)).kind, CurveReading::Kind::Outside) << depth;
    const LasData empty = Log({}, {});
    EXPECT_TRUE(DepthIndex(empty, 0).Empty());
    EXPECT_FALSE(DepthIndex(empty, 0).Locate(0).inside);
}

TEST(DepthReadout, IntervalStatisticsLeaveNullsOut)
{
    const LasData log = Log({100, 101, 102, 103, 104, 105}, {10, 20, N, 40, 70, N});
    const DepthIndex index(log, 0);
    const struct {
        double top, base;
        int count, nulls;
        std::optional<double> minimum, maximum, mean, median;
    } cases[] = {
        // 20, null, 40, 70: the median of an even count is the mean of the middle two.
        {100.5, 104, 4, 1, 20, 70, 130.0 / 3, 40},
        {101, 104, 4, 1, 20, 70, 130.0 / 3, 40},
        {104, 101, 4, 1, 20, 70, 130.0 / 3, 40}, // either order
        {100, 101, 2, 0, 10, 20, 15, 15},
        {102, 102, 1, 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {102.2, 102.8, 0, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Both ends belong to the interval and nulls are counted in `count`: 100.5 to 104 takes
        // the rows 101 to 104, four with one null, and the mean is (20 + 40 + 70) / 3. Without any
        // value the statistics are empty, not zero.
        const IntervalStatistics s = ComputeIntervalStatistics(log, 1, index.RowsBetween(c.top, c.base));
        SCOPED_TRACE(testing::Message() << c.top << " to " << c.base);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.nulls, c.nulls);
        EXPECT_EQ(s.minimum, c.minimum);
        EXPECT_EQ(s.maximum, c.maximum);
        ASSERT_EQ(s.mean.has_value(), c.mean.has_value());
        if (s.mean) {
            // The mean allows for rounding, as 130 / 3 has no exact binary form; minimum and
            // maximum are samples themselves and compare exactly.
            EXPECT_DOUBLE_EQ(*s.mean, *c.mean);
        }
        EXPECT_EQ(s.median, c.median);
    }
}

TEST(DepthReadout, StepsMoveOneSampleAndStopAtTheEnds)
{
    const LasData log = Log({100, 100.5, 101, 101, 101.5}, {1, 2, 3, 4, 5});
    const DepthIndex index(log, 0);
    EXPECT_EQ(index.StepFrom(100.5, 1), 101);
    EXPECT_EQ(index.StepFrom(100.5, -1), 100);
    EXPECT_EQ(index.StepFrom(100.6, 0), 100.5);   // the nearest sample
    EXPECT_EQ(index.StepFrom(101, 1), 101.5);     // a repeated depth is one step
    EXPECT_EQ(index.StepFrom(101.5, 1), 101.5);   // stays at the last
    EXPECT_EQ(index.StepFrom(100, -3), 100);
    // The five rows hold four different depths, so three steps from 100 pass 100.5 and 101 and end
    // at 101.5.
    EXPECT_EQ(index.StepFrom(100, 3), 101.5);
}
