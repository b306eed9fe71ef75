// The plot's depth readout over a million-row log: one mouse move reads every
// curve at a depth (a binary search on the depth column, then one
// interpolation per curve); pinning two depths computes interval statistics.
//   readout_1e6_move       microseconds per reading of every curve
//   readout_1e6_index      milliseconds to prepare the depth column (once per binding)
//   readout_1e6_interval   milliseconds for the statistics of every curve over half the log
//   readout_1e6_table      microseconds per readout table of every curve (the panel's texts)
#include <random>

#include "bench_util.h"
#include "las/depth_readout.h"
#include "plot/plot_readout.h"
#include "synthetic_las.h"

int main(int argc, char** argv)
{
    const int rows = 1000000, curves = 8;
    const LasData dataset = MakeSyntheticDataset(rows, curves);
    const double first = dataset.GetValue(0, 0), last = dataset.GetValue(0, rows - 1);
    if (Selected(argc, argv, "readout_1e6_index")) {
        volatile bool sink = false;
        Report("readout_1e6_index", MedianMs(5, [&] { sink = DepthIndex(dataset, 0).Empty(); }), "ms");
    }
    const DepthIndex index(dataset, 0);
    if (Selected(argc, argv, "readout_1e6_move")) {
        const int moves = 100000;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> depth(first, last);
        volatile double sink = 0;
        const double ms = MedianMs(5, [&] {
            for (int i = 0; i < moves; ++i) {
                const DepthBracket at = index.Locate(depth(random));
                for (int column = 1; column <= curves; ++column)
                    sink = sink + ReadCurve(dataset, column, at).value;
            }
        });
        Report("readout_1e6_move", ms * 1000.0 / moves, "us");
    }
    if (Selected(argc, argv, "readout_1e6_interval")) {
        volatile int sink = 0;
        const double ms = MedianMs(5, [&] {
            const std::vector<int> inside = index.RowsBetween(first + (last - first) / 4, last - (last - first) / 4);
            for (int column = 1; column <= curves; ++column)
                sink = sink + ComputeIntervalStatistics(dataset, column, inside).count;
        });
        Report("readout_1e6_interval", ms, "ms");
    }
    if (Selected(argc, argv, "readout_1e6_table")) {
        std::vector<ReadoutCurve> all;
        for (int column = 1; column <= curves; ++column)
            all.push_back({column, "rgb(0,0,0)"});
        const int moves = 20000;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> depth(first, last);
        volatile std::size_t sink = 0;
        const double ms = MedianMs(5, [&] {
            for (int i = 0; i < moves; ++i)
                sink = sink + ReadoutAtDepth(dataset, index, 0, all, depth(random)).curveRows.size();
        });
        Report("readout_1e6_table", ms * 1000.0 / moves, "us");
    }
    return 0;
}
