// The readout tables: which curves they list, and what they say where the
// log holds no value.
#include <gtest/gtest.h>

#include "plot/plot_binding.h"
#include "plot/plot_core_test_util.h"
#include "plot/plot_readout.h"

namespace {

using Rows = std::vector<std::vector<wxString>>;

TEST(PlotReadout, ListsTheTemplatesCurvesOnceEachThenOnDemandTheDatasetsOthers)
{
    const LasData dataset = MakeDataset("W", {{"DEPT", {100, 101}}, {"NPHI", {0.2, 0.3}}, {"GR", {40, 50}}, {"ILD", {1, 2}}});
    // Names match whatever their case or trailing blanks, so "gr " finds GR again and must not
    // list it twice.
    PlotTemplate plot = MakeTemplate({"GR", "CALI", "gr "}); // CALI is not in the dataset
    plot.Tracks[0].Curves[0].Color = "rgb(0,128,0)";
    Recorder told;
    const BoundPlot bound = BindPlot(dataset, plot, told.Report());
    ASSERT_TRUE(bound.binding.ready);
    const DepthIndex index(dataset, 0);

    const auto names = [&](bool all) {
        std::vector<std::pair<wxString, wxString>> listed;
        for (const ReadoutCurve& curve : ReadoutCurves(dataset, bound, all))
            listed.emplace_back(dataset.GetColumnName(curve.column), curve.colour);
        return listed;
    };
    using Listed = std::vector<std::pair<wxString, wxString>>;
    EXPECT_EQ(names(false), (Listed{{"GR", "rgb(0,128,0)"}}));
    // Asked for all, the list goes on with the remaining columns in dataset order, without a
    // colour, and leaves out the depth column.
    EXPECT_EQ(names(true), (Listed{{"GR", "rgb(0,128,0)"}, {"NPHI", ""}, {"ILD", ""}}));

    const std::vector<ReadoutCurve> curves = ReadoutCurves(dataset, bound, true);
    // 100.25 lies a quarter of the way between the samples, so GR reads 40 + 0.25 × 10 = 42.5 and
    // NPHI 0.2 + 0.25 × 0.1 = 0.225.
    EXPECT_EQ(ReadoutAtDepth(dataset, index, 0, curves, 100.25).curveRows,
              (Rows{{"GR", "42.5", ""}, {"NPHI", "0.225", ""}, {"ILD", "1.25", ""}}));
    // Above the log: no value at all, not a null and not the nearest sample.
    EXPECT_EQ(ReadoutAtDepth(dataset, index, 0, curves, 99).curveRows,
              (Rows{{"GR", "", ""}, {"NPHI", "", ""}, {"ILD", "", ""}}));
}

TEST(PlotReadout, IntervalWithoutSamplesCountsNoneAndStatesNoStatistics)
{
    // Samples at 100 and 110 leave the interval from 102 to 108 empty.
    const LasData dataset = MakeDataset("W", {{"DEPT", {100, 110}}, {"GR", {40, 50}}});
    const DepthIndex index(dataset, 0);
    const ReadoutTable table = ReadoutOverInterval(dataset, index, 0, {{1, ""}}, 108, 102); // either order
    EXPECT_EQ(table.place, (std::vector<wxString>{"102", "108", "6", ""}));
    // Both counts are 0, but the statistics stay blank, since a 0 there would read as a measured
    // value.
    EXPECT_EQ(table.curveRows, (Rows{{"GR", "0", "0", "", "", "", "", ""}}));
    // Blank cells keep their tabs, so each value stays under its heading.
    EXPECT_EQ(ReadoutAsTabSeparated(table), "Top\tBase\tThickness\tUnit\n102\t108\t6\t\n\n"
                                            "Curve\tCount\tNulls\tMin\tMax\tMean\tMedian\tUnit\n"
                                            "GR\t0\t0\t\t\t\t\t\n");
}

} // namespace
