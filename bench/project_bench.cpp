// Saving and opening a project, against the zip tools on the same members:
//   project_save_10x1e5       WriteProject of 10 datasets of 10^5 rows (depth
//                             plus 10 curves), milliseconds (median)
//   project_save_10x1e5_rate  MB of LAS members per second
//   project_open_10x1e5       ReadProject, milliseconds (median)
//   project_open_10x1e5_rate  MB of LAS members per second
//   project_save_1x1e6 ...    the same for one dataset of 10^6 rows
//   project_10x1e5_level{1,3,6}_ms / _mb   the save at each deflate level:
//                             time against archive size
//   zip1_10x1e5, zip6_10x1e5, unzip_10x1e5 (ms)  `zip -1`, `zip -6` and
//                             `unzip` of the same member files, in the same run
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

double FileMb(const wxString& path)
{
    return static_cast<double>(wxFileName::GetSize(path).GetValue()) / 1e6;
}

int Run(const std::string& command)
{
    return std::system(command.c_str());
}

void BenchProject(int argc, char** argv, const wxString& base, const std::string& suffix, int datasets, int rows)
{
    const std::string save = "project_save_" + suffix;
    const std::string open = "project_open_" + suffix;
    if (!Selected(argc, argv, save) && !Selected(argc, argv, open) && !Selected(argc, argv, "zip"))
        return;
    const wxString archive = base + "/bench_" + suffix + ".pro++";
    Project project;
    for (int d = 0; d < datasets; ++d) {
        project.datasets.push_back(MakeSyntheticDataset(rows, kCurves));
        project.datasets.back().SetName("well-" + std::to_string(d + 1));
    }
    const double saveMs = MedianMs(kRuns, [&] { WriteProject(archive, project); });
    const double membersMb = MembersMb(archive);
    Report(save, saveMs, "ms");
    Report(save + "_rate", membersMb / saveMs * 1000.0, "MB/s");
    const double openMs = MedianMs(kRuns, [&] { ReadProject(archive); });
    Report(open, openMs, "ms");
    Report(open + "_rate", membersMb / openMs * 1000.0, "MB/s");
    Report("project_" + suffix + "_members", membersMb, "MB");
    Report("project_" + suffix + "_archive", FileMb(archive), "MB");

    if (suffix == "10x1e5") {
        for (const int level : {1, 3, 6}) {
            const wxString levelled = base + "/level.pro++";
            const double ms = MedianMs(3, [&] { WriteProject(levelled, project, {}, level); });
            Report("project_" + suffix + "_level" + std::to_string(level) + "_ms", ms, "ms");
            Report("project_" + suffix + "_level" + std::to_string(level) + "_mb", FileMb(levelled), "MB");
        }
    }

    // The zip tools on the same member files, extracted from our archive.
    if (Run("command -v zip >/dev/null && command -v unzip >/dev/null") != 0)
        return;
    const std::string dir = (base + "/members_" + suffix).ToStdString();
    Run("rm -rf '" + dir + "' && mkdir -p '" + dir + "' && cd '" + dir + "' && unzip -qq '" +
        archive.ToStdString() + "'");
    for (const int level : {1, 6}) {
        const std::string zipped = dir + ".zip";
        const double ms = MedianMs(3, [&] {
            Run("rm -f '" + zipped + "' && cd '" + dir + "' && zip -qr -" + std::to_string(level) + " '" + zipped +
                "' ASCI asci.ini TEMPLATE template.ini PLOT plot.ini");
        });
        Report("zip" + std::to_string(level) + "_" + suffix, ms, "ms");
        Report("zip" + std::to_string(level) + "_" + suffix + "_mb", FileMb(zipped), "MB");
    }
    const std::string out = dir + "_out";
    const double unzipMs = MedianMs(3, [&] {
        Run("rm -rf '" + out + "' && mkdir -p '" + out + "' && cd '" + out + "' && unzip -qq '" +
            archive.ToStdString() + "'");
    });
    Report("unzip_" + suffix, unzipMs, "ms");
    Run("rm -rf '" + dir + "' '" + out + "' '" + dir + ".zip'");
}

} // namespace

int main(int argc, char** argv)
{
    // Sets up a console application object (wxTheApp), so the open extracts
    // and reads members on every core, as the program does.
    wxInitializer toolkit;
    const char* dir = std::getenv("TOVREL_BENCH_DIR");
    const wxString base = wxString(dir ? dir : "/tmp") + "/project";
    if (!wxDirExists(base))
        wxMkdir(base);
    BenchProject(argc, argv, base, "10x1e5", 10, 100000);
    BenchProject(argc, argv, base, "1x1e6", 1, 1000000);
    return 0;
}
