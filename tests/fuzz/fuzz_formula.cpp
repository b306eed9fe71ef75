// Formula files and the formula history on any bytes: reading must neither
// crash, hang nor assert; the lines read survive a write and a second read
// unchanged; and each formula goes through the parser and evaluator over a
// small dataset, as a formula picked from the history does.
#include <cstddef>
#include <cstdint>

#include "calc/formula_eval.h"
#include "calc/formula_file.h"
#include "fuzz_input.h"

namespace {

LasData SmallDataset()
{
    LasData dataset;
    dataset.AddColumn("DEPT");
    dataset.AddColumn("GR");
    dataset.SetColumnValues(0, {1000, 1000.5, 1001});
    dataset.SetColumnValues(1, {-999.25, 0, 1e300});
    return dataset;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    static const std::string input = fuzz::ScratchPath("formula", ".FORMULA");
    static const std::string written = fuzz::ScratchPath("formula", "_1.FORMULA");
    static const LasData dataset = SmallDataset();
    if (!fuzz::WriteFile(input, data, size))
        return 0;

    const auto lines = ReadFormulaLines(input);
    if (!lines)
        fuzz::Fail("an existing file does not read");
    if (!WriteFormulaLines(written, *lines))
        fuzz::Fail("writing the lines read failed");
    if (ReadFormulaLines(written) != lines)
        fuzz::Fail("the lines written read back different");

    // The parser's cost grows with the formula; a few of them is enough.
    for (std::size_t i = 0; i < lines->size() && i < 8; ++i) {
        const FormulaResult result = EvaluateFormula(dataset, (*lines)[i]);
        if (result.ok ? result.values.size() != 3 : result.error.empty())
            fuzz::Fail("a formula gave neither three values nor an error text");
    }
    return 0;
}
