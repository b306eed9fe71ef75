// The Advance Log Calculator's evaluation: the formula parsed once with the
// columns as variables, against a fresh parser per row with the values as
// constants. A petrophysical formula over a synthetic log of 10 columns.
#include <string>

#include "bench_util.h"
#include "calc/formula_eval.h"
#include "synthetic_las.h"

namespace {

const char* const kFormula = "if(x1>0, (2.65-x2)/(2.65-1.0)*0.5 + min(max((x1-20)/100, 0), 1)*0.5, -999.25)";

void Run(int argc, char** argv, int rows, const char* label, bool perRowToo)
{
    const LasData dataset = MakeSyntheticDataset(rows, 9); // depth + 9 curves
    const std::string once = std::string("calc_") + label;
    if (Selected(argc, argv, once)) {
        volatile double sink = 0;
        const double ms = MedianMs(5, [&] {
            const FormulaResult result = EvaluateFormula(dataset, kFormula);
            sink = sink + result.values.back();
        });
        Report(once, ms, "ms");
    }
    const std::string perRow = once + "_per_row_parse";
    if (perRowToo && Selected(argc, argv, perRow)) {
        volatile double sink = 0;
        const double ms = MedianMs(3, [&] {
            const FormulaResult result = EvaluateFormulaPerRow(dataset, kFormula);
            sink = sink + result.values.back();
        });
        Report(perRow, ms, "ms");
    }
}

} // namespace

int main(int argc, char** argv)
{
    Run(argc, argv, 10000, "1e4", true);
    Run(argc, argv, 100000, "1e5", true);
    Run(argc, argv, 1000000, "1e6", true);
    return 0;
}
