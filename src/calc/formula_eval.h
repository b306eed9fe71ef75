// Computing a new log from a formula over the columns of a dataset. The
// language is fparser's; the columns enter as x0, x1, ... in column order.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "las/las_data.h"

struct FormulaResult {
    bool ok = false;
    std::vector<double> values; // one per row of column 0, when ok
    wxString error;             // the reason, for the user, when not ok
    Severity severity = Severity::error; // of that reason: a name taken is only a note
    int errorPosition = -1;     // the character of the formula the error is at, when known
    std::size_t failedRows = 0; // rows without null inputs whose evaluation failed
    wxString historyText;       // the formula as the history keeps it, when ok
};

// Evaluates `formula` for every row: curves by name or as X0, X1, ... (see
// PrepareFormula; letter case does not matter, so X1 and SIN work).
// The row count is that of column 0; a shorter column contributes the null
// value. A null in gives a null out: a row in which a column that the formula
// names holds the dataset's null value stores the null value. A formula that
// calls isnull(x) (1 for a null sample, else 0) sees the null samples as NaN
// instead, so gaps can be filled on purpose. A row whose evaluation fails
// (division by zero, log10 or sqrt out of domain, ...) or gives a result that
// is not finite stores the null value too. A dataset without rows gives an
// empty column for any formula that reads. The formula is parsed once, with
// the curves it names as its only variables.
FormulaResult EvaluateFormula(const LasData& dataset, const wxString& formula);

// The same result computed the slow way: a fresh parser per row with the
// row's values as named constants. Kept as the reference for tests and the
// benchmark; results may differ from EvaluateFormula in the last bit or two
// where fparser folds constant factors differently.
FormulaResult EvaluateFormulaPerRow(const LasData& dataset, const wxString& formula);

// What the calculator's Execute does, in the window and on the command
// line: checks the typed column name first (CheckNewColumnName: the refusal,
// its severity, nothing evaluated), then evaluates and, when the formula
// reads, appends the result as the last column under the trimmed name.
// Answers the result without its values: `error` empty on success; on any
// refusal or error the dataset is left untouched.
FormulaResult AddFormulaColumn(LasData& dataset, const wxString& formula, const wxString& typedName);

// What the status bar and the command line say when evaluations failed.
wxString FailedRowsMessage(std::size_t failedRows);
