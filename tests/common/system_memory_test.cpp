#include <cstdio>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/system_memory.h"

TEST(AvailableMemoryBytes, ReadsMemAvailableFromTheKernel)
{
    // The machines this runs on have gigabytes, and never more than a terabyte.
    const std::uint64_t bytes = AvailableMemoryBytes();
    EXPECT_GT(bytes, 64ull << 20);
    EXPECT_LT(bytes, 1ull << 40);
}

// In a child process, so the limit binds nothing else: under an address-space
// limit the answer is the room left below it, not the machine's free memory.
TEST(AvailableMemoryBytes, AnAddressSpaceLimitCapsTheAnswer)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::uint64_t before = AvailableMemoryBytes();
        struct rlimit limit;
        getrlimit(RLIMIT_AS, &limit);
        // The current address space plus 100 MiB.
        FILE* statm = std::fopen("/proc/self/statm", "r");
        unsigned long long pages = 0;
        if (!statm || std::fscanf(statm, "%llu", &pages) != 1)
            _exit(10);
        std::fclose(statm);
        const std::uint64_t size = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
        limit.rlim_cur = size + (100ull << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(11);
        const std::uint64_t after = AvailableMemoryBytes();
        if (before <= (200ull << 20))
            _exit(12); // the machine itself has too little for the check to mean anything
        if (after > (100ull << 20) || after < (90ull << 20))
            _exit(13);
        if (AddressSpaceHeadroomBytes() != after)
            _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 statm, 11 setrlimit, 12 machine, 13 not capped, 14 headroom";
}

TEST(AvailableMemoryBytes, WithoutALimitThereIsNoHeadroomToTell)
{
    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    if (limit.rlim_cur != RLIM_INFINITY)
        GTEST_SKIP() << "the tests run under an address-space limit";
    EXPECT_EQ(AddressSpaceHeadroomBytes(), 0u);
}
