#include <gtest/gtest.h>

#include "common/system_memory.h"

TEST(AvailableMemoryBytes, ReadsMemAvailableFromTheKernel)
{
    // The machines this runs on have gigabytes, and never more than a terabyte.
    const std::uint64_t bytes = AvailableMemoryBytes();
    EXPECT_GT(bytes, 64ull << 20);
    EXPECT_LT(bytes, 1ull << 40);
}
