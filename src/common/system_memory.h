// What the machine can still give: sizes checked before a large allocation.
#pragma once

#include <cstddef>
#include <cstdint>

// What this process can still allocate, in bytes: the smaller of the
// machine's MemAvailable (/proc/meminfo: what can be had without swapping)
// and the room left under the process's address-space limit (RLIMIT_AS, as
// `ulimit -v` or `prlimit --as` set it); 0 when neither is known.
std::uint64_t AvailableMemoryBytes();

// The room left under RLIMIT_AS beyond the address space already in use; 0
// when there is no limit (at least 1 when there is one).
std::uint64_t AddressSpaceHeadroomBytes();

// Asks for huge pages on the whole pages inside [data, data + bytes), memory
// not yet touched that is about to be filled: a first touch of 4 KiB pages
// costs a fault each, and walking them later a TLB miss each. A hint only.
void AdviseHugePages(void* data, std::size_t bytes);
