// What the machine can still give: sizes checked before a large allocation.
#pragma once

#include <cstdint>

// MemAvailable of /proc/meminfo in bytes (what can be allocated without
// swapping); 0 when the system does not tell.
std::uint64_t AvailableMemoryBytes();
