// libFuzzer target for the plot file reader: any bytes, read as a project's
// PLOT/k.plot member. A file that cannot be decoded is no plot; any other
// gives indices of -1 or above and a name without control characters.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include <wx/log.h>

#include "fuzz_input.h"
#include "project/project_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::ScratchPath("plotfile", ".plot");
    static wxLogNull quiet;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    const std::optional<StoredPlot> plot = ReadPlotFile(path, {});
    if (!plot)
        return 0;
    if (plot->datasetIndex < -1 || plot->templateIndex < -1)
        __builtin_trap();
    for (const wxUniChar c : plot->name) {
        if (c.GetValue() < 0x20 || (c.GetValue() >= 0x7F && c.GetValue() <= 0x9F))
            __builtin_trap();
    }
    return 0;
}
