// LAS reading and writing on synthetic logs of 10^4, 10^5 and 10^6 rows
// (depth plus 10 curves):
//   las_read_N        ReadLasFile, MB of file per second (median)
//   las_read_N_naive  the plain wxTextFile + wcstod reading, MB/s (baseline)
//   las_read_N_speedup  the two medians of this run divided
//   las_read_N_peak   peak resident memory of a fresh process that does
//                     nothing but one ReadLasFile of the file (MB, VmHWM of a
//                     child started with --peak, about 6 MB of it the
//                     program itself); _naive_peak is the same for the
//                     baseline, _file and _columns give the scale
//   las_write_N       WriteLasFile, MB of file per second (median)
//   las3_read_N       ReadLasFile of the same data as a comma-delimited LAS 3.0
//                     file, MB/s (median); _ms and las_read_N_ms the two
//                     medians, _vs_las2 their ratio (LAS 3.0 time over LAS 2.0
//                     time, measured in turns in the same run)
#include <algorithm>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/init.h>
#include <wx/log.h>

#include "bench_util.h"
#include "las/las_reader.h"
#include "las/las_writer.h"
#include "support/reference_las_reader.h"
#include "synthetic_las.h"

namespace {

constexpr int kCurves = 10;

std::string BenchDir()
{
    const char* dir = std::getenv("TOVREL_BENCH_DIR");
    return dir ? dir : "/tmp";
}

// Runs this program again as "--peak FILE MODE" and reads the figure it
// prints: a fresh process, so nothing the benchmark itself holds counts.
double PeakMb(const std::string& file, const char* mode)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        execl("/proc/self/exe", "las_bench", "--peak", file.c_str(), mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char text[64] = {};
    const ssize_t got = read(pipeFds[0], text, sizeof text - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got > 0 ? std::atof(text) : -1;
}

int PeakChild(const char* file, const std::string& mode)
{
    const LasData dataset = mode == "naive" ? ReadLasReference(file).dataset : ReadLasFile(file).dataset;
    // VmHWM is the high-water mark of this program image's own memory;
    // getrusage's ru_maxrss would also count the benchmark process this
    // child was forked from, as it survives exec.
    FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    double kib = -1;
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %lf kB", &kib) == 1)
            break;
    if (status)
        std::fclose(status);
    std::printf("%.1f\n", kib / 1024.0);
    return dataset.GetRowCount(0) > 0 ? 0 : 1;
}

void BenchSize(int argc, char** argv, int rows, const char* tag, int runs)
{
    const std::string base = std::string("las_read_") + tag;
    const std::string write = std::string("las_write_") + tag;
    const bool any = Selected(argc, argv, base) || Selected(argc, argv, base + "_naive") ||
                     Selected(argc, argv, base + "_peak") || Selected(argc, argv, write);
    if (!any)
        return;
    const std::string path = BenchDir() + "/synthetic_" + tag + ".las";
    const double mb = WriteSyntheticLas(path, rows, kCurves) / 1e6;

    double fastMs = 0, naiveMs = 0;
    if (Selected(argc, argv, base)) {
        fastMs = MedianMs(runs, [&] { ReadLasFile(path); });
        Report(base, mb / fastMs * 1000.0, "MB/s");
    }
    if (Selected(argc, argv, base + "_naive")) {
        naiveMs = MedianMs(runs, [&] { ReadLasReference(path); });
        Report(base + "_naive", mb / naiveMs * 1000.0, "MB/s");
    }
    if (fastMs > 0 && naiveMs > 0)
        Report(base + "_speedup", naiveMs / fastMs, "x");
    if (Selected(argc, argv, base + "_peak")) {
        Report(base + "_file", mb, "MB");
        Report(base + "_columns", rows * (kCurves + 1) * 8 / 1e6, "MB");
        Report(base + "_peak", PeakMb(path, "fast"), "MB");
        Report(base + "_naive_peak", PeakMb(path, "naive"), "MB");
    }
    if (Selected(argc, argv, write)) {
        const LasData dataset = MakeSyntheticDataset(rows, kCurves);
        const std::string out = BenchDir() + "/written_" + tag + ".las";
        const double ms = MedianMs(runs, [&] { WriteLasFile(dataset, out); });
        FILE* file = std::fopen(out.c_str(), "rb");
        std::fseek(file, 0, SEEK_END);
        const double outMb = std::ftell(file) / 1e6;
        std::fclose(file);
        Report(write, outMb / ms * 1000.0, "MB/s");
    }
}

void BenchLas3(int argc, char** argv, int rows, const char* tag, int runs)
{
    const std::string base = std::string("las3_read_") + tag;
    if (!Selected(argc, argv, base))
        return;
    const std::string las2 = BenchDir() + "/synthetic_" + tag + ".las";
    const std::string las3 = BenchDir() + "/synthetic_" + tag + "_las3.las";
    WriteSyntheticLas(las2, rows, kCurves);
    const double mb = WriteSyntheticLas3Comma(las3, rows, kCurves) / 1e6;
    // In turns, so that both see the same load of a shared machine.
    std::vector<double> ms2, ms3;
    for (int i = 0; i < runs; ++i) {
        ms2.push_back(MedianMs(1, [&] { ReadLasFile(las2); }));
        ms3.push_back(MedianMs(1, [&] { ReadLasFile(las3); }));
    }
    std::sort(ms2.begin(), ms2.end());
    std::sort(ms3.begin(), ms3.end());
    const double median2 = ms2[ms2.size() / 2], median3 = ms3[ms3.size() / 2];
    Report(base, mb / median3 * 1000.0, "MB/s");
    Report(base + "_ms", median3, "ms");
    Report(std::string("las_read_") + tag + "_ms", median2, "ms");
    Report(base + "_vs_las2", median3 / median2, "x");
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (argc == 4 && std::string(argv[1]) == "--peak")
        return PeakChild(argv[2], argv[3]);
    BenchSize(argc, argv, 10000, "1e4", 15);
    BenchSize(argc, argv, 100000, "1e5", 7);
    BenchSize(argc, argv, 1000000, "1e6", 3);
    BenchLas3(argc, argv, 1000000, "1e6", 7);
    return 0;
}
