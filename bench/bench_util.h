// Small timing harness for the benchmarks: medians of several runs, printed
// one figure per line as "name value unit" so runs can be compared.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Median wall time in milliseconds of `runs` calls of f.
template <typename F>
double MedianMs(int runs, F&& f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void Report(const std::string& name, double value, const char* unit)
{
    std::printf("%s %.1f %s\n", name.c_str(), value, unit);
    std::fflush(stdout);
}

// True when a benchmark of this name should run: argv[1] is an optional filter
// (a substring of the name).
inline bool Selected(int argc, char** argv, const std::string& name)
{
    return argc < 2 || name.find(argv[1]) != std::string::npos;
}

// A memory figure of this process from /proc/self/status ("VmRSS",
// "VmHWM"), in MB; -1 when it cannot be read.
inline double StatusMb(const char* key)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    double kib = -1;
    const std::string format = std::string(key) + ": %lf kB";
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, format.c_str(), &kib) == 1)
            break;
    if (status)
        std::fclose(status);
    return kib / 1024.0;
}

// Makes VmHWM start again from the current resident size.
inline void ResetPeakMemory()
{
    if (FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

// The peak memory of a stretch of work above what the process held when it
// began, in MB: construct before the work, read after it.
class PeakAbove {
public:
    PeakAbove() : before_(StatusMb("VmRSS")) { ResetPeakMemory(); }
    double Mb() const { return StatusMb("VmHWM") - before_; }

private:
    double before_;
};
