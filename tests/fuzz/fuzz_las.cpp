// libFuzzer target for the LAS reader: any bytes, read as a LAS file.
// The reader must neither crash, hang nor touch memory it does not own.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include <wx/log.h>

#include "las/las_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/fuzz_las_" + std::to_string(getpid()) + ".las";
    static wxLogNull quiet;  // unreadable input is logged by design; keep the output clean
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    LasData dataset;
    int warnings = 0;
    dataset.ReadLas(path, [&](const wxString&, const wxString&) { ++warnings; });
    // Invariants every read keeps: one warning at most, equal column lengths.
    if (warnings > 1)
        __builtin_trap();
    for (const LogColumn& column : dataset.columns)
        if (column.values.size() != dataset.columns.front().values.size())
            __builtin_trap();
    return 0;
}
