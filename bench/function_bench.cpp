// Throughput of the number formatting every writer and grid relies on.
#include <cstdio>

#include "bench_util.h"
#include "common/function.h"

int main(int argc, char** argv)
{
    const int count = 1000000;
    // The filter matches as a substring of the name, so "format_number" runs both measurements
    // while "format_number_to" runs just the second.
    if (Selected(argc, argv, "format_number")) {
        // Volatile, so the compiler cannot drop the formatting as unused work.
        volatile std::size_t sink = 0;
        const double ms = MedianMs(5, [&] {
            for (int i = 0; i < count; ++i)
                sink = sink + FormatNumber(1000.0 + i * 0.1524).length();
        });
        // Values per millisecond turned into millions per second: a median of 50 ms gives 20.
        Report("format_number", count / ms * 1000.0 / 1e6, "Mvalues/s");
    }
    if (Selected(argc, argv, "format_number_to")) {
        volatile std::size_t sink = 0;
        const double ms = MedianMs(5, [&] {
            char buffer[32];
            for (int i = 0; i < count; ++i)
                sink = sink + FormatNumberTo(buffer, 1000.0 + i * 0.1524);
        });
        Report("format_number_to", count / ms * 1000.0 / 1e6, "Mvalues/s");
    }
    return 0;
}
