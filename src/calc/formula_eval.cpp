#include "calc/formula_eval.h"

#include <algorithm>
#include <string>

#include <fparser.hh>

namespace {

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

FormulaResult ParseFailure(const FunctionParser& parser)
{
    FormulaResult result;
    result.error = wxString::FromUTF8(parser.ErrorMsg());
    return result;
}

} // namespace

FormulaResult EvaluateFormula(const LasData& dataset, const wxString& formula)
{
    const int rows = dataset.GetRowCount(0);
    const int columns = dataset.GetColumnCount();
    if (rows <= 0)
        return FormulaResult{true, {}, {}};

    FunctionParser parser;
    if (parser.Parse(ParserText(formula), VariableList(columns), /*useDegrees*/ false) >= 0)
        return ParseFailure(parser);

    // Direct pointers for the common case where every column is as long as
    // the first; GetValue only for the rows a shorter column lacks.
    std::vector<const double*> data(columns);
    std::vector<int> lengths(columns);
    int fullRows = rows;
    for (int k = 0; k < columns; ++k) {
        data[k] = dataset.columns[k].values.data();
        lengths[k] = dataset.GetRowCount(k);
        fullRows = std::min(fullRows, lengths[k]);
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
        const double value = parser.Eval(row.data());
        result.values[i] = parser.EvalError() == 0 ? value : 0.0;
    }
    return result;
}

FormulaResult EvaluateFormulaPerRow(const LasData& dataset, const wxString& formula)
{
    const int rows = dataset.GetRowCount(0);
    const int columns = dataset.GetColumnCount();
    const std::string text = ParserText(formula);
    std::vector<std::string> names(columns);
    for (int k = 0; k < columns; ++k)
        names[k] = 'x' + std::to_string(k);

    FormulaResult result;
    result.ok = true;
    result.values.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        FunctionParser parser;
        for (int k = 0; k < columns; ++k)
            parser.AddConstant(names[k], dataset.GetValue(k, i));
        if (parser.Parse(text, "", /*useDegrees*/ false) >= 0)
            return ParseFailure(parser);
        const double value = parser.Eval(nullptr);
        result.values.push_back(parser.EvalError() == 0 ? value : 0.0);
    }
    return result;
}

wxString AddFormulaColumn(LasData& dataset, const wxString& formula, const wxString& columnName)
{
    FormulaResult result = EvaluateFormula(dataset, formula);
    if (!result.ok)
        return result.error;
    dataset.AddColumn(columnName);
    dataset.SetColumnValues(dataset.GetColumnCount() - 1, std::move(result.values));
    return {};
}
