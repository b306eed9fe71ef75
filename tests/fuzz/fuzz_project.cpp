// libFuzzer target for opening a project archive: any bytes, opened as a
// ".pro++" file exactly as "Open Project" does (zip extraction into a private
// temporary folder, index, LAS, template and plot files). Whatever the bytes,
// nothing may be written outside the temporary folder, the folder must be
// gone afterwards, and every plot must be bound within the lists read.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include <wx/utils.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "fuzz_input.h"
#include "project/project_archive.h"

namespace {

bool HasEntries(const wxString& folder)
{
    wxDir dir(folder);
    wxString name;
    return dir.IsOpened() && dir.GetFirst(&name, "", wxDIR_DIRS | wxDIR_FILES | wxDIR_HIDDEN);
}

bool Bound(int index, std::size_t count)
{
    return index >= -1 && index < static_cast<int>(count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const wxString base = wxString(fuzz::ScratchPath("project", ""));
    static const wxString archive = base + "/in/project.pro++";
    static wxLogNull quiet; // damaged archives are logged by design; keep the output clean
    static const bool made = wxMkdir(base) && wxMkdir(base + "/in") && wxMkdir(base + "/tmp") &&
                             wxSetEnv("TMPDIR", base + "/tmp");
    if (!made)
        return 0;
    std::FILE* file = std::fopen(archive.fn_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    const ProjectContent content = ReadProject(archive, [](Severity, const wxString&) {});
    for (const StoredPlot& plot : content.plots) {
        if (!Bound(plot.datasetIndex, content.datasets.size()) || !Bound(plot.templateIndex, content.templates.size()))
            __builtin_trap();
    }
    // The folder holds the archive and the temporary folder, and that nothing.
    if (HasEntries(base + "/tmp"))
        __builtin_trap();
    wxDir dir(base);
    wxString name;
    for (bool more = dir.GetFirst(&name, "", wxDIR_DIRS | wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name)) {
        if (name != "in" && name != "tmp")
            __builtin_trap();
    }
    return 0;
}
