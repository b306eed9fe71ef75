#include "common/system_memory.h"

#include <cstdio>

std::uint64_t AvailableMemoryBytes()
{
    FILE* file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return 0;
    char line[128];
    unsigned long long kib = 0;
    while (std::fgets(line, sizeof line, file))
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1)
            break;
    std::fclose(file);
    return static_cast<std::uint64_t>(kib) * 1024;
}
