// Helpers for the calculator's window tests.
#pragma once

#include "calc/calculator_dialog.h"
#include "support/gui_test.h"
#include "support/dataset_builder.h"
#include "support/files.h"

// The main window's one calculator.
inline CalculatorDialog* Calculator(wxWindow* frame)
{
    for (wxWindow* child : frame->GetChildren())
        if (auto* calculator = dynamic_cast<CalculatorDialog*>(child))
            return calculator;
    ADD_FAILURE() << "no calculator dialog";
    return nullptr;
}

// DEPT, GR and RHOB, four rows, a null gamma-ray sample in the second.
inline LasData ThreeLogs()
{
    return MakeDataset("WELL-1", {{"DEPT", {1000.0, 1000.5, 1001.0, 1001.5}},
                                  {"GR", {50.0, -999.25, 120.0, 100.0}},
                                  {"RHOB", {2.65, 2.3, 2.0, 2.45}}});
}
