#include "calc/formula_eval.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "calc/formula_compile.h"
#include "calc/petro_functions.h"
#include "las/column_name.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

FormulaResult Failure(const PreparedFormula& prepared)
{
    FormulaResult result;
    result.error = prepared.error;
    result.errorPosition = prepared.errorPosition;
    return result;
}

// The null rule: a row in which a curve the formula names holds the null
// value gives the null value, unless the formula calls isnull, which then
// sees the null samples as NaN. A failed or non-finite evaluation gives the
// null value too.
class NullRule {
public:
    NullRule(bool seesNulls, double null) : seesNulls_(seesNulls), null_(null) {}

    // Prepares a row's values; false when the row is a gap for this formula.
    // `hadNull` tells whether a named curve held the null value.
    bool Admit(double* row, std::size_t count, bool& hadNull) const
    {
        hadNull = false;
        for (std::size_t v = 0; v < count; ++v) {
            if (row[v] == null_ || std::isnan(row[v])) {
                hadNull = true;
                row[v] = kNaN;
            }
        }
        return seesNulls_ || !hadNull;
    }

    // The value to store for an evaluation; counts a failure on a row whose
    // inputs were all present.
    double Store(double value, int evalError, bool hadNull, std::size_t& failedRows) const
    {
        if (evalError == 0 && std::isfinite(value))
            return value;
        if (!hadNull)
            ++failedRows;
        return null_;
    }

private:
    bool seesNulls_;
    double null_;
};

FormulaResult Success(const LasData& dataset, const PreparedFormula& prepared, int rows)
{
    FormulaResult result;
    result.ok = true;
    result.historyText = prepared.historyText;
    result.values.assign(static_cast<std::size_t>(std::max(rows, 0)), dataset.GetNullValue());
    return result;
}

} // namespace

FormulaResult EvaluateFormula(const LasData& dataset, const wxString& formula)
{
    PreparedFormula prepared = PrepareFormula(dataset, formula);
    if (!prepared.ok)
        return Failure(prepared);
    const int rows = dataset.GetRowCount(0);
    FormulaResult result = Success(dataset, prepared, rows);
    if (rows <= 0 || prepared.nullEverywhere)
        return result;

    // Direct pointers for the common case where every column is as long as
    // the first; GetValue only for the rows a shorter column lacks.
    const std::vector<int>& columns = prepared.columns;
    const std::size_t count = columns.size();
    std::vector<const double*> data(count);
    int fullRows = rows;
    for (std::size_t v = 0; v < count; ++v) {
        data[v] = dataset.GetColumns()[columns[v]].values.data();
        fullRows = std::min(fullRows, dataset.GetRowCount(columns[v]));
    }

    const NullRule rule(prepared.seesNulls, dataset.GetNullValue());
    FunctionParser& parser = prepared.parser;
    std::vector<double> row(std::max<std::size_t>(count, 1));
    for (int i = 0; i < rows; ++i) {
        if (i < fullRows) {
            for (std::size_t v = 0; v < count; ++v)
                row[v] = data[v][i];
        } else {
            for (std::size_t v = 0; v < count; ++v)
                row[v] = dataset.GetValue(columns[v], i);
        }
        bool hadNull;
        if (!rule.Admit(row.data(), count, hadNull))
            continue;
        const double value = parser.Eval(row.data());
        result.values[i] = rule.Store(value, parser.EvalError(), hadNull, result.failedRows);
    }
    return result;
}

FormulaResult EvaluateFormulaPerRow(const LasData& dataset, const wxString& formula)
{
    const PreparedFormula prepared = PrepareFormula(dataset, formula);
    if (!prepared.ok)
        return Failure(prepared);
    const int rows = dataset.GetRowCount(0);
    FormulaResult result = Success(dataset, prepared, rows);
    if (prepared.nullEverywhere)
        return result;
    const std::size_t count = prepared.columns.size();
    const NullRule rule(prepared.seesNulls, dataset.GetNullValue());
    std::vector<double> row(std::max<std::size_t>(count, 1));
    for (int i = 0; i < rows; ++i) {
        for (std::size_t v = 0; v < count; ++v)
            row[v] = dataset.GetValue(prepared.columns[v], i);
        bool hadNull;
        const bool admitted = rule.Admit(row.data(), count, hadNull);
        FunctionParser parser;
        petro::AddFunctions(parser);
        for (std::size_t v = 0; v < count; ++v)
            parser.AddConstant("c" + std::to_string(v), row[v]);
        parser.Parse(prepared.parserText, "", /*useDegrees*/ false);
        if (!admitted)
            continue;
        const double value = parser.Eval(nullptr);
        result.values[i] = rule.Store(value, parser.EvalError(), hadNull, result.failedRows);
    }
    return result;
}

FormulaResult AddFormulaColumn(LasData& dataset, const wxString& formula, const wxString& typedName)
{
    const NameCheck name = CheckNewColumnName(dataset, typedName);
    if (!name.Accepted()) {
        FormulaResult refused;
        refused.error = name.refusal;
        refused.severity = name.severity;
        return refused;
    }
    FormulaResult result = EvaluateFormula(dataset, formula);
    if (!result.ok)
        return result;
    dataset.AddColumn(name.name);
    dataset.SetColumnValues(dataset.GetColumnCount() - 1, std::move(result.values));
    result.values.clear();
    return result;
}

wxString FailedRowsMessage(std::size_t failedRows)
{
    if (failedRows == 1)
        return "1 row got the null value because its evaluation failed.";
    return wxString::Format("%zu rows got the null value because their evaluation failed.", failedRows);
}
