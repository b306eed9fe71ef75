#include "calc/formula_eval.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include <fparser.hh>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string ParserText(const wxString& formula)
{
    return formula.Lower().utf8_string();
}

// "x0,x1,...,x(N-1)": the variable list fparser binds to the Eval array.
std::string VariableList(int columnCount)
{
    std::string names;
    for (int k = 0; k < columnCount; ++k) {
        if (k > 0)
            names += ',';
        names += 'x' + std::to_string(k);
    }
    return names;
}

double IsNull(const double* x)
{
    return std::isnan(x[0]) ? 1.0 : 0.0;
}

void AddNullFunction(FunctionParser& parser)
{
    parser.AddFunction("isnull", IsNull, 1);
}

FormulaResult ParseFailure(const FunctionParser& parser)
{
    FormulaResult result;
    result.error = wxString::FromUTF8(parser.ErrorMsg());
    return result;
}

// The null rule: a row in which a column the formula names holds the null
// value gives the null value, unless the formula calls isnull, which then
// sees the null samples as NaN. A failed or non-finite evaluation gives the
// null value too.
class NullRule {
public:
    NullRule(const std::string& text, int columns, double null) : null_(null)
    {
        // The names in the formula; a number (1.5e3) is skipped whole, so
        // that its exponent is no name.
        const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        for (std::size_t i = 0; i < text.size();) {
            if (!nameChar(text[i])) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            const bool number = std::isdigit(static_cast<unsigned char>(text[i]));
            while (i < text.size() && (nameChar(text[i]) || (number && text[i] == '.')))
                ++i;
            if (!number)
                Note(text.substr(start, i - start), columns);
        }
    }

    // Prepares a row's values; false when the row is a gap for this formula.
    // `hadNull` tells whether a named column held the null value.
    bool Admit(double* row, bool& hadNull) const
    {
        hadNull = false;
        for (int k : named_) {
            if (row[k] == null_ || std::isnan(row[k])) {
                hadNull = true;
                row[k] = kNaN;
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
    // x<k> names column k; isnull makes the formula see the nulls.
    void Note(const std::string& name, int columns)
    {
        if (name == "isnull") {
            seesNulls_ = true;
            return;
        }
        if (name.size() < 2 || name.size() > 10 || name[0] != 'x' ||
            !std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return;
        const long k = std::stol(name.substr(1));
        if (k < columns && std::find(named_.begin(), named_.end(), k) == named_.end())
            named_.push_back(static_cast<int>(k));
    }

    std::vector<int> named_;
    bool seesNulls_ = false;
    double null_;
};

} // namespace

FormulaResult EvaluateFormula(const LasData& dataset, const wxString& formula)
{
    const int rows = dataset.GetRowCount(0);
    const int columns = dataset.GetColumnCount();
    if (rows <= 0)
        return FormulaResult{true, {}, {}};

    const std::string text = ParserText(formula);
    FunctionParser parser;
    AddNullFunction(parser);
    if (parser.Parse(text, VariableList(columns), /*useDegrees*/ false) >= 0)
        return ParseFailure(parser);
    const NullRule rule(text, columns, dataset.nullValue);

    // Direct pointers for the common case where every column is as long as
    // the first; GetValue only for the rows a shorter column lacks.
    std::vector<const double*> data(columns);
    int fullRows = rows;
    for (int k = 0; k < columns; ++k) {
        data[k] = dataset.columns[k].values.data();
        fullRows = std::min(fullRows, dataset.GetRowCount(k));
    }

    FormulaResult result;
    result.ok = true;
    result.values.resize(rows);
    std::vector<double> row(std::max(columns, 1));
    for (int i = 0; i < rows; ++i) {
        if (i < fullRows) {
            for (int k = 0; k < columns; ++k)
                row[k] = data[k][i];
        } else {
            for (int k = 0; k < columns; ++k)
                row[k] = dataset.GetValue(k, i);
        }
        bool hadNull;
        if (!rule.Admit(row.data(), hadNull)) {
            result.values[i] = dataset.nullValue;
            continue;
        }
        const double value = parser.Eval(row.data());
        result.values[i] = rule.Store(value, parser.EvalError(), hadNull, result.failedRows);
    }
    return result;
}

FormulaResult EvaluateFormulaPerRow(const LasData& dataset, const wxString& formula)
{
    const int rows = dataset.GetRowCount(0);
    const int columns = dataset.GetColumnCount();
    const std::string text = ParserText(formula);
    const NullRule rule(text, columns, dataset.nullValue);
    std::vector<std::string> names(columns);
    for (int k = 0; k < columns; ++k)
        names[k] = 'x' + std::to_string(k);

    FormulaResult result;
    result.ok = true;
    result.values.reserve(rows);
    std::vector<double> row(std::max(columns, 1));
    for (int i = 0; i < rows; ++i) {
        for (int k = 0; k < columns; ++k)
            row[k] = dataset.GetValue(k, i);
        bool hadNull;
        const bool admitted = rule.Admit(row.data(), hadNull);
        FunctionParser parser;
        AddNullFunction(parser);
        for (int k = 0; k < columns; ++k)
            parser.AddConstant(names[k], row[k]);
        if (parser.Parse(text, "", /*useDegrees*/ false) >= 0)
            return ParseFailure(parser);
        if (!admitted) {
            result.values.push_back(dataset.nullValue);
            continue;
        }
        const double value = parser.Eval(nullptr);
        result.values.push_back(rule.Store(value, parser.EvalError(), hadNull, result.failedRows));
    }
    return result;
}

wxString AddFormulaColumn(LasData& dataset, const wxString& formula, const wxString& columnName,
                          std::size_t* failedRows)
{
    FormulaResult result = EvaluateFormula(dataset, formula);
    if (!result.ok)
        return result.error;
    if (failedRows)
        *failedRows = result.failedRows;
    dataset.AddColumn(columnName);
    dataset.SetColumnValues(dataset.GetColumnCount() - 1, std::move(result.values));
    return {};
}

wxString FailedRowsMessage(std::size_t failedRows)
{
    if (failedRows == 1)
        return "1 row got the null value because its evaluation failed.";
    return wxString::Format("%zu rows got the null value because their evaluation failed.", failedRows);
}
