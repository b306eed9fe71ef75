// Feeds arbitrary bytes to the template reader through a file, as a user's
// template file would arrive. Messages are discarded; the reader must not
// crash, hang or allocate without bound whatever the counts say.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "template/plot_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/fuzz_template_" + std::to_string(getpid()) + ".TEMPLATE";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    PlotTemplate plotTemplate;
    plotTemplate.Read(path, [](const wxString&, const wxString&) {});
    // The invariants every reader must keep, whatever the file said.
    if (plotTemplate.nTrack != static_cast<int>(plotTemplate.Tracks.size()))
        __builtin_trap();
    for (const TemplateTrack& track : plotTemplate.Tracks) {
        if (track.nCurve != static_cast<int>(track.Curves.size()) ||
            track.nArea != static_cast<int>(track.Areas.size()))
            __builtin_trap();
    }
    return 0;
}
