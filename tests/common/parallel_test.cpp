/*
 * Checks that ForEachInParallel calls each index exactly once, for no index as well, and that an
 * exception reaches the caller only after the other 99 of 100 calls have run. The counters are
 * atomic because calls may overlap.
 */
#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "common/parallel.h"

TEST(ForEachInParallel, CallsEveryIndexOnceAndRethrowsAFailureAfterTheRestEnd)
{
    for (const std::size_t count : {0u, 1u, 7u, 1000u}) {
        std::vector<std::atomic<int>> calls(count);
        ForEachInParallel(count, [&](std::size_t i) { ++calls[i]; });
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(calls[i], 1) << count << " " << i;
    }
    std::atomic<int> done{0};
    EXPECT_THROW(ForEachInParallel(100,
                                   [&](std::size_t i) {
                                       if (i == 3)
                                           throw std::runtime_error("no memory");
                                       ++done;
                                   }),
                 std::runtime_error);
    EXPECT_EQ(done, 99);
}
