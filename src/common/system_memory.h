// What the machine can still give: sizes checked before a large allocation.
#pragma once

#include <cstddef>
#include <cstdint>

// MemAvailable of /proc/meminfo in bytes (what can be allocated without
// swapping); 0 when the system does not tell.
std::uint64_t AvailableMemoryBytes();

// Asks for huge pages on the whole pages inside [data, data + bytes), memory
// not yet touched that is about to be filled: a first touch of 4 KiB pages
// costs a fault each, and walking them later a TLB miss each. A hint only.
void AdviseHugePages(void* data, std::size_t bytes);
