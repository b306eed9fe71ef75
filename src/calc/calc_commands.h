// The Advance Log Calculator command.
#pragma once

class CommandRegistry;
class DatasetPanel;
class Workspace;
class CalculatorDialog;
class wxWindow;
class wxString;

// Path of the formula history, read at start-up and rewritten after each use.
wxString FormulaHistoryPath();

// Asks for a formula over the shown dataset and adds its result column,
// shown on `page`; keeps the history on disk.
void RunCalculator(wxWindow* parent, Workspace& workspace, CalculatorDialog& calculator,
                   DatasetPanel& page);

// Registers "dataset/calculator".
void AddCalcCommands(CommandRegistry& registry);
