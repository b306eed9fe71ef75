// The Advance Log Calculator command.
#pragma once

class DatasetPanel;
class ProjectWorkspace;
class dlgCalculator;
class wxWindow;

// Path of the formula history beside the program.
inline const char* const kFormulaHistoryPath = "./Data/formula.Tovrel++";

// Asks for a formula over the shown dataset and adds its result column,
// shown on `page`; keeps the history on disk.
void RunCalculator(wxWindow* parent, ProjectWorkspace& workspace, dlgCalculator& calculator,
                   DatasetPanel& page);
