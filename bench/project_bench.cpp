// Saving and opening a project of 10 datasets of 10^5 rows (depth plus 10
// curves each), in a working folder of its own (it holds "Temp"):
//   project_save_10x1e5       WriteProject, milliseconds (median)
//   project_save_10x1e5_rate  MB of LAS members per second
//   project_open_10x1e5       ReadProject, milliseconds (median)
//   project_open_10x1e5_rate  MB of LAS members per second
//   project_10x1e5_members / _archive  the sizes behind the rates (MB)
#include <cstdlib>
#include <memory>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "bench_util.h"
#include "project/project_archive.h"
#include "synthetic_las.h"

namespace {

constexpr int kDatasets = 10;
constexpr int kRows = 100000;
constexpr int kCurves = 10;
constexpr int kRuns = 5;

// Bytes of every member as stored before compression.
double MembersMb(const wxString& archive)
{
    wxFFileInputStream file(archive);
    wxZipInputStream zip(file);
    double bytes = 0;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
        bytes += static_cast<double>(entry->GetSize());
    return bytes / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    const std::string save = "project_save_10x1e5";
    const std::string open = "project_open_10x1e5";
    if (!Selected(argc, argv, save) && !Selected(argc, argv, open))
        return 0;
    const char* dir = std::getenv("TOVREL_BENCH_DIR");
    const wxString base = wxString(dir ? dir : "/tmp") + "/project";
    wxMkdir(base);
    const wxString archive = base + "/bench.pro++";

    Project project;
    for (int d = 0; d < kDatasets; ++d) {
        project.datasets.push_back(MakeSyntheticDataset(kRows, kCurves));
        project.datasets.back().SetName("well-" + std::to_string(d + 1));
    }
    const double saveMs = MedianMs(kRuns, [&] { WriteProject(archive, project); });
    const double membersMb = MembersMb(archive);
    if (Selected(argc, argv, save)) {
        Report(save, saveMs, "ms");
        Report(save + "_rate", membersMb / saveMs * 1000.0, "MB/s");
    }
    if (Selected(argc, argv, open)) {
        const double openMs = MedianMs(kRuns, [&] { ReadProject(archive); });
        Report(open, openMs, "ms");
        Report(open + "_rate", membersMb / openMs * 1000.0, "MB/s");
    }
    Report("project_10x1e5_members", membersMb, "MB");
    Report("project_10x1e5_archive", static_cast<double>(wxFileName::GetSize(archive).GetValue()) / 1e6, "MB");
    return 0;
}
