#include <algorithm>
#include <bit>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "calc/formula_compile.h"
#include "calc/formula_eval.h"
#include "calc/formula_file.h"

namespace {

constexpr double kN = kDefaultNullValue;

LasData Dataset(std::vector<std::pair<const char*, std::vector<double>>> columns)
{
    LasData dataset;
    dataset.SetName("WELL-1");
    for (auto& [name, values] : columns) {
        dataset.AddColumn(name);
        dataset.SetColumnValues(dataset.GetColumnCount() - 1, std::move(values));
    }
    return dataset;
}

// DEPT, GR and RHOB with a null gamma-ray sample in the second row.
LasData ThreeLogs()
{
    return Dataset({{"DEPT", {1000.0, 1000.5, 1001.0, 1001.5}},
                    {"GR", {50.0, -999.25, 120.0, 100.0}},
                    {"RHOB", {2.65, 2.3, 2.0, 2.45}}});
}

std::int64_t UlpDistance(double a, double b)
{
    auto ordered = [](double v) {
        const auto bits = std::bit_cast<std::int64_t>(v);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    return std::llabs(ordered(a) - ordered(b));
}

} // namespace

TEST(FormulaEval, GivesTheValuesOfEachRow)
{
    struct Case {
        const char* formula;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"X1*2", {100.0, kN, 240.0, 200.0}},
        {"log10(x1)", {std::log10(50.0), kN, std::log10(120.0), 2.0}},
        {"SIN(X0)", {std::sin(1000.0), std::sin(1000.5), std::sin(1001.0), std::sin(1001.5)}},
        {"if(x1>100, 1, 0)", {0.0, kN, 1.0, 0.0}},
        {"sqrt(X1)", {std::sqrt(50.0), kN, std::sqrt(120.0), 10.0}},
        {"x2/(x1-50)", {kN, kN, 2.0 / 70.0, 2.45 / 50.0}},
        {"x2*2", {5.3, 4.6, 4.0, 4.9}},  // GR's gap is no gap of a formula that does not name GR
        {"7", {7.0, 7.0, 7.0, 7.0}},
    };
    const LasData dataset = ThreeLogs();
    for (const Case& c : cases) {
        const FormulaResult result = EvaluateFormula(dataset, c.formula);
        ASSERT_TRUE(result.ok) << c.formula << ": " << result.error;
        EXPECT_EQ(result.values, c.expected) << c.formula;
    }
}

// A null in gives a null out, a failed evaluation gives a null, and isnull
// lets a formula see the gaps. Rows: a gap in X1, a zero, a negative, an
// ordinary row, and a gap in X2 alone.
TEST(FormulaEval, NullsAndFailedEvaluationsGiveTheNullValue)
{
    LasData dataset = Dataset({{"DEPT", {1000, 1001, 1002, 1003, 1004}},
                               {"GR", {-9999, 0, -4, 200, 100}},
                               {"RHOB", {2.4, 2.3, 2.2, 2.65, -9999}}});
    dataset.SetNullValue(-9999);
    constexpr double N = -9999;
    const struct {
        const char* formula;
        std::vector<double> expected;
        std::size_t failedRows;
    } cases[] = {
        {"X1*2", {N, 0, -8, 400, 200}, 0},
        {"log10(x1)", {N, N, N, std::log10(200.0), 2}, 2},
        {"sqrt(x1)", {N, 0, N, std::sqrt(200.0), 10}, 1},
        {"1/x1", {N, N, -0.25, 1 / 200.0, 0.01}, 1},
        {"(2.65-x2)/(2.65-1)", {(2.65 - 2.4) / 1.65, (2.65 - 2.3) / 1.65, (2.65 - 2.2) / 1.65, 0, N}, 0},
        {"min(x1,150)", {N, 0, -4, 150, 100}, 0},
        {"x1*0", {N, 0, -0.0, 0, 0}, 0},
        {"x1-x1+x2^0", {N, 1, 1, 1, N}, 0},
        {"if(x1>100,1,0)", {N, 0, 0, 1, 0}, 0},
        {"if(isnull(x1),0,x1)", {0, 0, -4, 200, 100}, 0},
        {"if(isnull(x2),-1,x2)", {2.4, 2.3, 2.2, 2.65, -1}, 0},
        {"isnull(x1)+isnull(x2)", {1, 0, 0, 0, 1}, 0},
        {"if(isnull(x1),log10(x2-2.4),x1)", {N, 0, -4, 200, 100}, 0},
        {"x1*1e308", {N, 0, N, N, N}, 3},                       // not finite
        {"if(isnull(x1),1e308*1e308,0)", {N, 0, 0, 0, 0}, 0},  // not finite, but from a gap
    };
    for (const auto& c : cases) {
        for (const FormulaResult& result : {EvaluateFormula(dataset, c.formula), EvaluateFormulaPerRow(dataset, c.formula)}) {
            ASSERT_TRUE(result.ok) << c.formula << ": " << result.error;
            ASSERT_EQ(result.values.size(), c.expected.size()) << c.formula;
            // The null value exactly; numbers as fparser's functions give them.
            for (std::size_t i = 0; i < c.expected.size(); ++i)
                EXPECT_TRUE(c.expected[i] == N ? result.values[i] == N : UlpDistance(result.values[i], c.expected[i]) <= 4)
                    << c.formula << " row " << i << ": " << result.values[i];
            EXPECT_EQ(result.failedRows, c.failedRows) << c.formula;
        }
    }

    // The new column's extremes ignore the gaps.
    const FormulaResult added = AddFormulaColumn(dataset, "log10(x1)", "LOG");
    EXPECT_TRUE(added.ok);
    const std::size_t failed = added.failedRows;
    EXPECT_EQ(failed, 2u);
    EXPECT_EQ(dataset.GetColumns()[3].minValue, 2);
    EXPECT_LE(UlpDistance(dataset.GetColumns()[3].maxValue, std::log10(200.0)), 4);
    EXPECT_EQ(FailedRowsMessage(failed), "2 rows got the null value because their evaluation failed.");
}

// Each refusal names what is wrong and where: the character (from 0) the
// dialog puts the caret on.
TEST(FormulaEval, RefusesWhatDoesNotReadSayingWhatAndWhere)
{
    const struct {
        const char* formula;
        const char* message;
        int position;
    } cases[] = {
        {"(GRR-20)/(150-20)", "Unknown curve or function: GRR", 1},
        {"x3", "Unknown curve or function: x3", 0},
        {"2*foo(x1)", "Unknown curve or function: foo", 2},
        {"`DT-1`*2", "Unknown curve: DT-1", 0},
        {"col(\"DT-1\")", "Unknown curve: DT-1", 0},
        {"x1*", "Syntax error at character 4:\nx1*\u25B8", 3},
        {"", "Syntax error at character 1:\n\u25B8", 0},
        {"log10(x1", "Missing ')' at character 9:\nlog10(x1\u25B8", 8},
        {"GR 2", "Syntax error: Operator expected at character 4:\nGR \u25B82", 3},
        {"`GR*2", "Syntax error: a curve name in backquotes is not closed at character 1:\n\u25B8`GR*2", 0},
        {"col(GR)", "col needs a curve name in double quotes, as in col(\"DT-1\") at character 1:\n\u25B8col(GR)", 0},
        {"pct(GR)", "pct needs a curve and a percentage from 0 to 100, as in pct(GR, 5) at character 7:\npct(GR\u25B8)", 6},
        {"pct(GR, 101)", "pct needs a curve and a percentage from 0 to 100, as in pct(GR, 5) at character 9:\npct(GR, \u25B8101)", 8},
        {"X1*2 # X1", "Syntax error: expected X<n>=NAME after # at character 8:\nX1*2 # \u25B8X1", 7},
    };
    const LasData dataset = ThreeLogs();
    for (const auto& c : cases) {
        const FormulaResult result = EvaluateFormula(dataset, c.formula);
        EXPECT_FALSE(result.ok) << c.formula;
        EXPECT_EQ(result.error.utf8_string(), c.message) << c.formula;
        EXPECT_EQ(result.errorPosition, c.position) << c.formula;
        EXPECT_TRUE(result.values.empty()) << c.formula;
        EXPECT_EQ(EvaluateFormulaPerRow(dataset, c.formula).error, result.error) << c.formula;
    }
}

// DEPT, GR and RHOB as in ThreeLogs, and curves whose names are no identifiers.
LasData NamedLogs()
{
    LasData dataset = ThreeLogs();
    for (const auto& [name, values] : std::vector<std::pair<const char*, std::vector<double>>>{
             {"2ND-GR", {1, 2, 3, 4}}, {"DT-1", {80, 90, -999.25, 100}}, {"PHID", {0.1, 0.2, 0.3, 0.4}}}) {
        dataset.AddColumn(name);
        dataset.SetColumnValues(dataset.GetColumnCount() - 1, values);
    }
    return dataset;
}

TEST(FormulaEval, NamesCurvesByMnemonicBackquotesColOrPosition)
{
    const LasData dataset = NamedLogs();
    const std::vector<double> twiceGr{100.0, kN, 240.0, 200.0};
    const struct {
        const char* formula;
        std::vector<double> expected;
    } cases[] = {
        {"GR*2", twiceGr},
        {"gr*2", twiceGr},          // letter case as the dataset's own look-up: ignored
        {"X1*2", twiceGr},
        {"`GR`*2", twiceGr},
        {"` gr `*2", twiceGr},      // blanks around a name are trimmed, as in the look-up
        {"col(\"GR\")*2", twiceGr},
        {"COL( \"GR\" )*2", twiceGr},
        {"`2ND-GR`+1", {2, 3, 4, 5}},
        {"col(\"DT-1\")/10", {8, 9, kN, 10}},  // the null rule holds for quoted names
        {"RHOB*GR", {132.5, kN, 240, 245}},
        {"PHID*2", {0.2, 0.4, 0.6, 0.8}},       // a curve named like a function
        {"phid(RHOB, 2.65, 1)", {0, 0.35 / 1.65, 0.65 / 1.65, 0.2 / 1.65}},
    };
    for (const auto& c : cases) {
        const FormulaResult result = EvaluateFormula(dataset, c.formula);
        ASSERT_TRUE(result.ok) << c.formula << ": " << result.error;
        ASSERT_EQ(result.values.size(), c.expected.size()) << c.formula;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(result.values[i], c.expected[i], 1e-12) << c.formula << " row " << i;
    }
}

// The history keeps a formula as typed, on one line, and adds the names of
// the positions it uses, so that it never computes from other curves later.
TEST(FormulaEval, TheHistoryTextNamesThePositionsUsed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"GR*2", "GR*2"},
        {"X1*2", "X1*2  # X1=GR"},
        {"  (x1 - 20)\n/(X2+x1) ", "(x1 - 20) /(X2+x1)  # X1=GR, X2=RHOB"},
        {"X3+`2ND-GR`", "X3+`2ND-GR`  # X3=`2ND-GR`"},
        {"X1*2  # X1=GR", "X1*2  # X1=GR"},
        {"X1*2#x1=gr", "X1*2  # X1=GR"}, // the names as the dataset writes them
        {"pct(X1, 50)", "pct(X1, 50)  # X1=GR"},
    };
    for (const auto& [formula, kept] : cases) {
        const FormulaResult result = EvaluateFormula(NamedLogs(), formula);
        ASSERT_TRUE(result.ok) << formula << ": " << result.error;
        EXPECT_EQ(result.historyText, kept) << formula;
    }
}

TEST(FormulaEval, AKeptFormulaFindsItsCurvesOrSaysWhichAreMissing)
{
    // GR moved from X1 to X2; RHOB is gone.
    const LasData moved = Dataset({{"DEPT", {1, 2}}, {"NEUT", {0.3, 0.2}}, {"GR", {40, 60}}});
    FormulaResult result = EvaluateFormula(moved, "X1*2  # X1=GR");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.values, (std::vector<double>{80, 120}));
    EXPECT_EQ(result.historyText, "X1*2  # X1=GR");
    // Without its names the same text means the curve at the position now.
    EXPECT_EQ(EvaluateFormula(moved, "X1*2").values, (std::vector<double>{0.6, 0.4}));

    result = EvaluateFormula(moved, "X2/X1  # X1=GR, X2=RHOB");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Missing curve: RHOB (X2)");
    result = EvaluateFormula(Dataset({{"DEPT", {1}}}), "X2/X1 + X2  # X1=GR, X2=`RHOB`");
    EXPECT_EQ(result.error, "Missing curves: RHOB (X2), GR (X1)");
}

TEST(FormulaEval, PercentilesOfAWholeCurveLeaveTheNullsOut)
{
    // GR without its gap, in order: 50, 100, 120.
    const struct {
        const char* formula;
        double expected;
    } cases[] = {
        {"pct(GR, 0)", 50},
        {"pct(GR, 50)", 100},
        {"pct(GR, 100)", 120},
        {"pct(GR, 25)", 75},   // rank 0.5: halfway from 50 to 100
        {"pct(X1, 5)", 55},    // rank 0.1
        {"pct(`GR`, 95)", 118}, // rank 1.9
        {"pct(col(\"GR\"), 95) - pct(GR, 5)", 63},
    };
    const LasData dataset = ThreeLogs();
    for (const auto& c : cases) {
        const FormulaResult result = EvaluateFormula(dataset, c.formula);
        ASSERT_TRUE(result.ok) << c.formula << ": " << result.error;
        EXPECT_EQ(result.values, std::vector<double>(4, c.expected)) << c.formula;
    }
    // The gamma-ray index; the row where GR is null stays null.
    const FormulaResult index = EvaluateFormula(dataset, "(GR-pct(GR,5))/(pct(GR,95)-pct(GR,5))");
    ASSERT_TRUE(index.ok) << index.error;
    const std::vector<double> expected{-5.0 / 63, kN, 65.0 / 63, 45.0 / 63};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(index.values[i], expected[i], 1e-14) << i;

    // A curve without values has no percentile: every row is null, none failed.
    const LasData gaps = Dataset({{"DEPT", {1, 2}}, {"GR", {kN, kN}}});
    const FormulaResult none = EvaluateFormula(gaps, "DEPT - pct(GR, 50)");
    ASSERT_TRUE(none.ok) << none.error;
    EXPECT_EQ(none.values, (std::vector<double>{kN, kN}));
    EXPECT_EQ(none.failedRows, 0u);
}

// Against a sorted copy, over values that crowd a few histogram buckets.
TEST(FormulaEval, PercentilesMatchASortedCopy)
{
    std::vector<double> values;
    for (int i = 0; i < 20011; ++i)
        values.push_back(i % 101 == 0 ? kN : i % 7 == 0 ? 1e6 : std::fmod(i * 0.618034, 1.0) * (i % 3 ? 1 : 1e-9));
    LasData dataset = Dataset({{"V", values}});
    std::vector<double> sorted;
    std::copy_if(values.begin(), values.end(), std::back_inserter(sorted), [](double v) { return v != kN; });
    std::sort(sorted.begin(), sorted.end());
    for (double p : {0.0, 0.5, 5.0, 33.3, 50.0, 95.0, 99.99, 100.0}) {
        const double rank = p / 100 * static_cast<double>(sorted.size() - 1);
        const auto k = static_cast<std::size_t>(rank);
        const double expected = k + 1 < sorted.size() ? sorted[k] + (rank - k) * (sorted[k + 1] - sorted[k]) : sorted[k];
        EXPECT_EQ(ColumnPercentile(dataset, 0, p), expected) << p;
    }
    dataset.SetColumnValues(0, std::vector<double>(5, 2.5));
    EXPECT_EQ(ColumnPercentile(dataset, 0, 40), 2.5);
}

TEST(FormulaEval, PetrophysicsFunctionsGiveNullNeverInfinity)
{
    // A null and a zero resistivity, and a negative porosity in the last row.
    const LasData dataset = Dataset({{"DEPT", {1, 2, 3, 4}},
                                     {"RT", {20, kN, 0, 20}},
                                     {"PHI", {0.2, 0.2, 0.2, -0.1}}});
    const FormulaResult result = EvaluateFormula(dataset, "sw_archie(0.05, RT, PHI, 1, 2, 2)");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.values, (std::vector<double>{0.25, kN, kN, kN}));
    EXPECT_EQ(result.failedRows, 2u) << "the zero resistivity and the negative porosity";
    const std::pair<const char*, double> calls[] = {
        {"vsh_linear(75, 20, 120)", 0.55},
        {"VSH_LARIONOV_TERTIARY(75, 20, 120)", 0.2571528652468901},
        {"vsh_larionov_older(75, 20, 120)", 0.3773704852739535},
        {"phind(0.3, 0.1)", 0.22360679774997896},
        {"sw_simandoux(0.05, 20, 0.2, 0.3, 2, 1, 2)", 0.17325011704117282},
        {"clamp(DEPT, 2, 3)", 2},
    };
    for (const auto& [formula, expected] : calls) {
        const FormulaResult call = EvaluateFormula(dataset, formula);
        ASSERT_TRUE(call.ok) << formula << ": " << call.error;
        EXPECT_NEAR(call.values[0], expected, 1e-14) << formula;
    }
}

// The parser recurses once per bracket: a formula nested thousands deep
// would overflow the stack. Such formulas are refused before parsing.
TEST(FormulaEval, RefusesFormulasTooDeepOrTooLongBeforeParsing)
{
    const auto nested = [](int depth) { return std::string(depth, '(') + "x1" + std::string(depth, ')'); };
    const LasData dataset = ThreeLogs();
    EXPECT_TRUE(EvaluateFormula(dataset, nested(kMaxFormulaNesting)).ok);
    for (const std::string& formula : {nested(kMaxFormulaNesting + 1), nested(16300)}) {
        const FormulaResult result = EvaluateFormula(dataset, formula);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "The formula is nested too deeply: more than 100 brackets inside each other.");
        EXPECT_EQ(result.errorPosition, kMaxFormulaNesting);
    }
    const FormulaResult longOne = EvaluateFormula(dataset, "x1" + std::string(kMaxFormulaLength, ' '));
    EXPECT_EQ(longOne.error, "The formula is too long: 4002 characters, at most 4000.");
    // Other recursions of the parser within the length allowed: signs and powers.
    for (const std::string& formula : {std::string(kMaxFormulaLength - 2, '-') + "x1",
                                       std::string(kMaxFormulaLength - 2, '!') + "x1"}) {
        const FormulaResult result = EvaluateFormula(dataset, formula);
        EXPECT_TRUE(result.ok) << result.error;
    }
    std::string powers = "x1";
    while (powers.size() + 3 <= static_cast<std::size_t>(kMaxFormulaLength))
        powers += "^x2";
    EXPECT_TRUE(EvaluateFormula(dataset, powers).ok);

    // The fuzz target's seed beyond the limit, as a formula file holds it.
    const auto lines = ReadFormulaLines(TOVREL_TEST_DIR "/fuzz/corpus/formula/nested_16300.FORMULA");
    ASSERT_TRUE(lines && lines->size() == 1);
    EXPECT_EQ(EvaluateFormula(dataset, lines->front()).errorPosition, kMaxFormulaNesting);
}

TEST(FormulaEval, AShorterColumnContributesTheNullValue)
{
    LasData dataset = Dataset({{"DEPT", {1.0, 2.0, 3.0}}, {"GR", {10.0}}});
    dataset.SetNullValue(-9999.0);
    const FormulaResult result = EvaluateFormula(dataset, "x1");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.values, (std::vector<double>{10.0, -9999.0, -9999.0}));
    // Rows follow the first column only: a longer second column is cut.
    const FormulaResult cut = EvaluateFormula(Dataset({{"A", {1.0}}, {"B", {5.0, 6.0}}}), "x1");
    EXPECT_EQ(cut.values, (std::vector<double>{5.0}));
}

TEST(FormulaEval, ADatasetWithoutRowsGetsAnEmptyColumnForAFormulaThatReads)
{
    const LasData noRows = Dataset({{"DEPT", {}}, {"GR", {}}});
    for (const char* formula : {"x0*2", "GR*2", "pct(GR, 5)"}) {
        const FormulaResult result = EvaluateFormula(noRows, formula);
        EXPECT_TRUE(result.ok) << formula << ": " << result.error;
        EXPECT_TRUE(result.values.empty()) << formula;
    }
    for (const char* formula : {"", "x7", "NEUT*2"})
        EXPECT_FALSE(EvaluateFormula(noRows, formula).ok) << formula;
    EXPECT_TRUE(EvaluateFormula(LasData(), "7").ok);
    EXPECT_FALSE(EvaluateFormula(LasData(), "x0").ok);
}

// Parsing once lets fparser rearrange constants ((x1-20)/100 becomes
// x1*0.01-0.2), so results may differ from the per-row way, where every value
// is a constant and the whole formula folds, in the last bits.
TEST(FormulaEval, MatchesTheParserRunPerRowWithinFourUlp)
{
    std::vector<double> depth, gr, rhob, rt;
    for (int i = 0; i < 300; ++i) {
        depth.push_back(1500.0 + 0.1524 * i);
        gr.push_back(i % 37 == 0 ? -999.25 : 30.0 + std::fmod(i * 7.3, 110.0));
        rhob.push_back(1.9 + std::fmod(i * 0.013, 0.8));
        rt.push_back(i % 41 == 0 ? -999.25 : 0.2 + std::fmod(i * 1.7, 200.0));
    }
    const LasData dataset = Dataset({{"DEPT", depth}, {"GR", gr}, {"RHOB", rhob}, {"RT", rt}});
    struct Case {
        const char* formula;
        std::int64_t maxUlp;
    };
    const Case cases[] = {
        {"x1*0.1*3", 4},
        {"(x1-20)/(120-20)", 4},
        {"min(max((X1-20)/(120-20), 0), 1)", 4},
        // The exponent's last-bit difference is amplified by 2^y.
        {"0.083*(2^(3.7*(x1-20)/(120-20))-1)", 8},
        {"(2.65-x2)/(2.65-1.0)", 4},
        {"sqrt(0.05/(((2.65-x2)/1.65)^2*x3))", 4},
        {"(1*0.05/(((2.65-x2)/1.65)^2*x3))^(1/2)", 4},
        {"if(x1=-999.25 | x3=-999.25, -999.25, log10(x3)*x1/100)", 4},
        {"sin(x0)*cos(x0/3)+tan(x2)", 4},
        {"exp(-x2)*2.5*x0/1000", 4},
        {"x0*2*3/7+x1*1e-3*5", 4},
        {"atan2(x1, x3)+hypot(x2, 1.5)", 4},
        {"log(x3)/log(10)-log10(x3)", 4},
        {"x1/(x2-2)", 4},
    };
    for (const Case& c : cases) {
        const FormulaResult once = EvaluateFormula(dataset, c.formula);
        const FormulaResult perRow = EvaluateFormulaPerRow(dataset, c.formula);
        ASSERT_TRUE(once.ok && perRow.ok) << c.formula << ": " << once.error << perRow.error;
        ASSERT_EQ(once.values.size(), static_cast<std::size_t>(dataset.GetRowCount(0)));
        ASSERT_EQ(perRow.values.size(), once.values.size());
        for (std::size_t i = 0; i < once.values.size(); ++i)
            EXPECT_LE(UlpDistance(once.values[i], perRow.values[i]), c.maxUlp)
                << c.formula << " row " << i << ": " << once.values[i] << " vs " << perRow.values[i];
    }
}

// Near the clean-sand line x1-20 cancels: the rearranged x1*0.01-0.2 is then
// off by many ulp of the tiny result, but only by ulp of the inputs' scale.
TEST(FormulaEval, CancellationDiffersOnlyAtTheScaleOfTheInputs)
{
    std::vector<double> gr;
    for (int i = 0; i < 200; ++i)
        gr.push_back(19.5 + i * 0.0051);
    const LasData dataset = Dataset({{"GR", gr}});
    const FormulaResult once = EvaluateFormula(dataset, "(x0-20)/(120-20)");
    const FormulaResult perRow = EvaluateFormulaPerRow(dataset, "(x0-20)/(120-20)");
    ASSERT_EQ(once.values.size(), gr.size());
    ASSERT_EQ(perRow.values.size(), gr.size());
    for (std::size_t i = 0; i < gr.size(); ++i) {
        const double scale = gr[i] * 0.01;
        EXPECT_LE(std::fabs(once.values[i] - perRow.values[i]),
                  4 * (std::nextafter(scale, 1.0) - scale)) << "row " << i;
    }
}

TEST(FormulaEval, AddsTheResultAsTheLastColumnUnderTheTrimmedName)
{
    LasData dataset = ThreeLogs();
    EXPECT_TRUE(AddFormulaColumn(dataset, "x1*2", " GR2 ").ok);
    ASSERT_EQ(dataset.GetColumnCount(), 4);
    EXPECT_EQ(dataset.GetColumnName(3), "GR2");
    EXPECT_EQ(dataset.GetColumnValues(3), (std::vector<double>{100.0, kN, 240.0, 200.0}));
    // The gap takes no part in the extremes.
    EXPECT_EQ(dataset.GetColumns()[3].minValue, 100.0);
    EXPECT_EQ(dataset.GetColumns()[3].maxValue, 240.0);

    // A result equal to the null value is left out of the extremes.
    EXPECT_TRUE(AddFormulaColumn(dataset, "x1", "GR_COPY").ok);
    EXPECT_EQ(dataset.GetColumns()[4].minValue, 50.0);
}

TEST(FormulaEval, AFormulaThatDoesNotParseLeavesTheDatasetAsItWas)
{
    LasData dataset = ThreeLogs();
    EXPECT_EQ(AddFormulaColumn(dataset, "GRR*2", "Column3").error, "Unknown curve or function: GRR");
    EXPECT_EQ(dataset.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
    EXPECT_EQ(dataset.GetColumnValues(1), ThreeLogs().GetColumnValues(1));

    // The name is checked before the formula is read.
    const FormulaResult taken = AddFormulaColumn(dataset, "GRR*2", " gr");
    EXPECT_EQ(taken.error, "Column name already exists!");
    EXPECT_EQ(taken.severity, Severity::information);
    const FormulaResult invalid = AddFormulaColumn(dataset, "GRR*2", "A.B");
    EXPECT_EQ(invalid.error, "Invalid Column Name!");
    EXPECT_EQ(invalid.severity, Severity::error);
    EXPECT_EQ(dataset.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));

    LasData empty = Dataset({{"DEPT", {}}});
    EXPECT_FALSE(AddFormulaColumn(empty, "GR*2", "Column1").ok);
    EXPECT_EQ(empty.GetColumnCount(), 1);
    EXPECT_TRUE(AddFormulaColumn(empty, "DEPT*2", "Column1").ok);
    ASSERT_EQ(empty.GetColumnCount(), 2);
    EXPECT_EQ(empty.GetRowCount(1), 0);
}
