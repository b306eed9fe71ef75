// The Advance Log Calculator's evaluation over synthetic logs (depth and
// curves C1..C9): the formula parsed once against a fresh parser per row; a
// formula by curve names against its Xn form; percentiles of a whole curve;
// and a long formula against a short one through `tovrel-cli calc`, where
// reading and writing the file are the same for both.
#include <cstdlib>
#include <string>

#include "bench_util.h"
#include "calc/formula_compile.h"
#include "calc/formula_eval.h"
#include "synthetic_las.h"

namespace {

const char* const kFormula = "if(x1>0, (2.65-x2)/(2.65-1.0)*0.5 + min(max((x1-20)/100, 0), 1)*0.5, -999.25)";
const char* const kNamed = "vsh_larionov_tertiary(C1, 20, 120) + phid(C2, 2.65, 1.0) * log10(C3)";
const char* const kPositions = "vsh_larionov_tertiary(X1, 20, 120) + phid(X2, 2.65, 1.0) * log10(X3)";
const char* const kLong = "log10(x1)*2+sin(x0)-if(x2>100,x3,x4)/x5";
const char* const kShort = "x1*2";

std::string BenchDir()
{
    const char* dir = std::getenv("TOVREL_BENCH_DIR");
    return dir ? dir : "/tmp";
}

double EvaluateMs(const LasData& dataset, const char* formula, int runs)
{
    volatile double sink = 0;
    return MedianMs(runs, [&] {
        const FormulaResult result = EvaluateFormula(dataset, formula);
        sink = sink + result.values.back();
    });
}

void Run(int argc, char** argv, int rows, const char* label, bool perRowToo)
{
    const LasData dataset = MakeSyntheticDataset(rows, 9); // depth + 9 curves
    const std::string once = std::string("calc_") + label;
    if (Selected(argc, argv, once))
        Report(once, EvaluateMs(dataset, kFormula, 5), "ms");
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

// Names and positions compile to the same program: the two should match.
void NamedAgainstPositions(int argc, char** argv)
{
    const std::string named = "calc_named_1e6", positions = "calc_positions_1e6";
    if (!Selected(argc, argv, named) && !Selected(argc, argv, positions))
        return;
    const LasData dataset = MakeSyntheticDataset(1000000, 9);
    double namedMs = 0, positionsMs = 0;
    // Alternated, so that a busy moment of the machine hits both.
    for (int round = 0; round < 2; ++round) {
        namedMs += EvaluateMs(dataset, kNamed, 3);
        positionsMs += EvaluateMs(dataset, kPositions, 3);
    }
    Report(named, namedMs / 2, "ms");
    Report(positions, positionsMs / 2, "ms");
    Report("calc_named_vs_positions_1e6", namedMs / positionsMs, "x");
}

void Percentiles(int argc, char** argv)
{
    const LasData dataset = MakeSyntheticDataset(1000000, 9);
    if (Selected(argc, argv, "calc_pct_1e6")) {
        volatile double sink = 0;
        Report("calc_pct_1e6", MedianMs(7, [&] { sink = sink + ColumnPercentile(dataset, 1, 5); }), "ms");
    }
    if (Selected(argc, argv, "calc_gr_index_pct_1e6"))
        Report("calc_gr_index_pct_1e6",
               EvaluateMs(dataset, "(C1-pct(C1,5))/(pct(C1,95)-pct(C1,5))", 5), "ms");
}

double CliMs(const std::string& in, const char* formula, int runs)
{
    const std::string out = BenchDir() + "/calc_cli_out.las";
    const std::string command =
        std::string(TOVREL_CLI) + " calc '" + in + "' '" + formula + "' NEW '" + out + "' >/dev/null 2>&1";
    return MedianMs(runs, [&] {
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "calc_bench: %s failed\n", command.c_str());
    });
}

// The same two formulas without the file: what the evaluation itself costs.
void LongAgainstShort(int argc, char** argv)
{
    if (!Selected(argc, argv, "calc_eval_1e6"))
        return;
    const LasData dataset = MakeSyntheticDataset(1000000, 9);
    Report("calc_eval_1e6_long", EvaluateMs(dataset, kLong, 5), "ms");
    Report("calc_eval_1e6_short", EvaluateMs(dataset, kShort, 5), "ms");
}

void ThroughTheCommandLine(int argc, char** argv)
{
    if (!Selected(argc, argv, "calc_cli_1e6"))
        return;
    const std::string in = BenchDir() + "/calc_cli_1e6.las";
    WriteSyntheticLas(in, 1000000, 9);
    double longMs = 0, shortMs = 0;
    for (int round = 0; round < 3; ++round) {
        longMs += CliMs(in, kLong, 1);
        shortMs += CliMs(in, kShort, 1);
    }
    // Means of three alternated runs each.
    Report("calc_cli_1e6_long", longMs / 3, "ms");
    Report("calc_cli_1e6_short", shortMs / 3, "ms");
    Report("calc_cli_1e6_long_minus_short", (longMs - shortMs) / 3, "ms");
}

} // namespace

int main(int argc, char** argv)
{
    Run(argc, argv, 10000, "1e4", true);
    Run(argc, argv, 100000, "1e5", true);
    Run(argc, argv, 1000000, "1e6", true);
    NamedAgainstPositions(argc, argv);
    Percentiles(argc, argv);
    LongAgainstShort(argc, argv);
    ThroughTheCommandLine(argc, argv);
    return 0;
}
