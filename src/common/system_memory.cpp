/*
 * Reads the machine's free memory and the process's address-space room and joins them into one
 * figure to weigh an allocation against; a separate helper gives the kernel advice on a buffer's
 * pages. A figure that cannot be read becomes 0, meaning unknown.
 */
#include "common/system_memory.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include <sys/resource.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

std::uint64_t MemAvailableBytes()
{
    FILE* file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return 0;
    char line[128];
    unsigned long long kib = 0;
    // Lines that do not match leave kib at 0, so a file without this field gives the same answer
    // as one that cannot be opened.
    while (std::fgets(line, sizeof line, file))
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1)
            break;
    std::fclose(file);
    return static_cast<std::uint64_t>(kib) * 1024;
}

// The process's address space in use (VmSize), from /proc/self/statm.
std::optional<std::uint64_t> AddressSpaceBytes()
{
    FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return std::nullopt;
    unsigned long long pages = 0;
    const bool read = std::fscanf(file, "%llu", &pages) == 1;
    std::fclose(file);
    if (!read)
        return std::nullopt;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

std::uint64_t AddressSpaceHeadroomBytes()
{
    struct rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    const std::optional<std::uint64_t> used = AddressSpaceBytes();
    if (!used)
        return 0;
    const std::uint64_t cap = static_cast<std::uint64_t>(limit.rlim_cur);
    // At the limit already: one byte, not 0, which would read as "unknown".
    return cap > *used ? cap - *used : 1;
}

std::uint64_t AvailableMemoryBytes()
{
    const std::uint64_t machine = MemAvailableBytes();
    const std::uint64_t process = AddressSpaceHeadroomBytes();
    // With one figure unknown (0), the larger is the known one; the minimum would discard it.
    if (machine == 0 || process == 0)
        return std::max(machine, process);
    return std::min(machine, process);
}

void AdviseHugePages(void* data, std::size_t bytes)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so the start rounds up and the end down: with 4096-byte
    // pages, 10000 bytes at address 5000 give 8192 to 12288.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}
