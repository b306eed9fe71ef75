// tovrel-cli calc IN.las "FORMULA" NAME OUT.las: the calculator without the
// window. Same formulas as the Advance Log Calculator: curves by name or as
// X0, X1, ...; a formula that does not read, a column name the calculator
// refuses or a file without curves is refused and nothing is written.
#include <cstdio>

#include <wx/filefn.h>
#include <wx/string.h>

#include "calc/formula_eval.h"
#include "cli_paths.h"
#include "common/atomic_file.h"
#include "commands.h"
#include "las/las_data.h"
#include "las/las_writer.h"

int RunCalc(const Args& args)
{
    if (args.size() != 4) {
        std::fprintf(stderr, "Usage: tovrel-cli calc IN.las FORMULA NAME OUT.las\n");
        return 2;
    }
    const wxString in = PathArgument(args[0]);
    const wxString formula = wxString::FromUTF8(args[1]);
    const wxString name = wxString::FromUTF8(args[2]);
    const wxString out = PathArgument(args[3]);
    if (!wxFileExists(in)) {
        std::fprintf(stderr, "tovrel-cli: cannot open '%s'\n", DisplayName(in).c_str());
        return 1;
    }

    LasData dataset;
    if (!ReadLasForCommand(in, dataset))
        return 1;
    // The calculator's own checks: a column name the window refuses is
    // refused here with the window's message.
    const FormulaResult result = AddFormulaColumn(dataset, formula, name);
    if (!result.ok) {
        PrintReport(result.severity, result.error);
        return 1;
    }
    if (result.failedRows > 0)
        std::fprintf(stderr, "tovrel-cli: %s\n", FailedRowsMessage(result.failedRows).utf8_str().data());
    if (!WriteLasFile(dataset, out)) {
        std::fprintf(stderr, "tovrel-cli: %s\n", LastWriteFailure().utf8_str().data());
        return 1;
    }
    const int added = dataset.GetColumnCount() - 1;
    std::printf("added column %s (%d rows) to %s\n", dataset.GetColumnName(added).utf8_str().data(),
                dataset.GetRowCount(added), DisplayName(out).c_str());
    return 0;
}
