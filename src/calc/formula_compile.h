// A formula as the engineer writes it, made ready for fparser: curves named by
// mnemonic (GR), in backquotes (`2ND-GR`), through col("DT-1") or by position
// (X0, X1, ...); percentiles of whole curves (pct(GR, 5)) computed once; the
// petrophysics functions; and a trailing "# X1=GR, X4=NEUT" that binds the
// positions a formula was written with to the curves they held then.
#pragma once

#include <string>
#include <vector>

#include <fparser.hh>
#include <wx/string.h>

#include "las/las_data.h"

// fparser's parser recurses once per bracket, sign and power: a formula
// nested a few thousand levels deep overflows the stack. No formula a person
// writes comes near these.
constexpr int kMaxFormulaLength = 4000;  // characters
constexpr int kMaxFormulaNesting = 100;  // brackets inside each other

struct PreparedFormula {
    bool ok = false;
    wxString error;          // the reason, for the user, when not ok
    int errorPosition = -1;  // character of the formula the error is at, when known
    FunctionParser parser;   // parsed when ok
    std::vector<int> columns; // the dataset column of each parser variable, in order
    bool seesNulls = false;   // the formula calls isnull
    bool nullEverywhere = false; // a pct of a curve that has no values
    // The formula as typed, on one line, with "# Xn=NAME" for the positions it uses.
    wxString historyText;
    std::string parserText;  // what fparser was given
    std::string variables;   // its variable list ("c0,c1")
};

// Reads `formula` against the curves of `dataset` and parses it. Letter case
// does not matter in curve or function names (GR, gr; SIN, sin), as in the
// dataset's own look-up of columns. Xn is the position n unless the formula
// carries "# Xn=NAME", which makes it the curve NAME wherever it is now.
PreparedFormula PrepareFormula(const LasData& dataset, const wxString& formula);

// The p-th percentile (0..100) of a column, nulls left out, by linear
// interpolation between the closest ranks; NaN for a column without values.
double ColumnPercentile(const LasData& dataset, int column, double p);
