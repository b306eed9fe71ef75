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
