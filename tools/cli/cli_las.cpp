#include <cstdio>

#include "commands.h"

int RunInfo(const Args&)
{
    std::fprintf(stderr, "tovrel-cli: info is not available yet\n");
    return 2;
}

int RunConvert(const Args&)
{
    std::fprintf(stderr, "tovrel-cli: convert is not available yet\n");
    return 2;
}
