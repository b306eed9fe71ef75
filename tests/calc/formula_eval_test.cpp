#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "calc/formula_eval.h"

namespace {

constexpr double kN = kDefaultNullValue;

LasData Dataset(std::vector<std::pair<const char*, std::vector<double>>> columns)
{
    LasData dataset;
    dataset.name = "WELL-1";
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
    dataset.nullValue = -9999;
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
    std::size_t failed = 99;
    EXPECT_EQ(AddFormulaColumn(dataset, "log10(x1)", "LOG", &failed), "");
    EXPECT_EQ(failed, 2u);
    EXPECT_EQ(dataset.columns[3].minValue, 2);
    EXPECT_LE(UlpDistance(dataset.columns[3].maxValue, std::log10(200.0)), 4);
    EXPECT_EQ(FailedRowsMessage(failed), "2 rows got the null value because their evaluation failed.");
}

TEST(FormulaEval, RefusesWhatDoesNotParseWithTheParsersText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"GR*2", "Syntax error: Unknown identifier"},
        {"x3", "Syntax error: Unknown identifier"},
        {"x1*", "Syntax error"},
        {"", "Syntax error"},
        {"log10(x1", "Missing ')'"},
    };
    const LasData dataset = ThreeLogs();
    for (const auto& [formula, message] : cases) {
        const FormulaResult result = EvaluateFormula(dataset, formula);
        EXPECT_FALSE(result.ok) << formula;
        EXPECT_EQ(result.error, message) << formula;
        EXPECT_TRUE(result.values.empty()) << formula;
        EXPECT_EQ(EvaluateFormulaPerRow(dataset, formula).error, message) << formula;
    }
}

TEST(FormulaEval, AShorterColumnContributesTheNullValue)
{
    LasData dataset = Dataset({{"DEPT", {1.0, 2.0, 3.0}}, {"GR", {10.0}}});
    dataset.nullValue = -9999.0;
    const FormulaResult result = EvaluateFormula(dataset, "x1");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.values, (std::vector<double>{10.0, -9999.0, -9999.0}));
    // Rows follow the first column only: a longer second column is cut.
    const FormulaResult cut = EvaluateFormula(Dataset({{"A", {1.0}}, {"B", {5.0, 6.0}}}), "x1");
    EXPECT_EQ(cut.values, (std::vector<double>{5.0}));
}

TEST(FormulaEval, ADatasetWithoutRowsGetsAnEmptyColumnWhateverTheFormula)
{
    const LasData noRows = Dataset({{"DEPT", {}}, {"GR", {}}});
    const LasData noColumns;
    for (const LasData* dataset : {&noRows, &noColumns}) {
        for (const char* formula : {"x0*2", "GR*2", "", "x7"}) {
            const FormulaResult result = EvaluateFormula(*dataset, formula);
            EXPECT_TRUE(result.ok) << formula;
            EXPECT_TRUE(result.values.empty()) << formula;
        }
    }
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

TEST(FormulaEval, AddsTheResultAsTheLastColumnUnderTheGivenName)
{
    LasData dataset = ThreeLogs();
    EXPECT_EQ(AddFormulaColumn(dataset, "x1*2", " GR2 "), "");
    ASSERT_EQ(dataset.GetColumnCount(), 4);
    EXPECT_EQ(dataset.GetColumnName(3), " GR2 ");
    EXPECT_EQ(dataset.GetColumnValues(3), (std::vector<double>{100.0, kN, 240.0, 200.0}));
    // The gap takes no part in the extremes.
    EXPECT_EQ(dataset.columns[3].minValue, 100.0);
    EXPECT_EQ(dataset.columns[3].maxValue, 240.0);

    // A result equal to the null value is left out of the extremes.
    EXPECT_EQ(AddFormulaColumn(dataset, "x1", "GR"), "");
    EXPECT_EQ(dataset.columns[4].minValue, 50.0);
}

TEST(FormulaEval, AFormulaThatDoesNotParseLeavesTheDatasetAsItWas)
{
    LasData dataset = ThreeLogs();
    EXPECT_EQ(AddFormulaColumn(dataset, "GR*2", "Column3"), "Syntax error: Unknown identifier");
    EXPECT_EQ(dataset.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "RHOB"}));
    EXPECT_EQ(dataset.GetColumnValues(1), ThreeLogs().GetColumnValues(1));

    LasData empty = Dataset({{"DEPT", {}}});
    EXPECT_EQ(AddFormulaColumn(empty, "GR*2", "Column1"), "");
    ASSERT_EQ(empty.GetColumnCount(), 2);
    EXPECT_EQ(empty.GetRowCount(1), 0);
}
