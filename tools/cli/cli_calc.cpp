#include <cstdio>

#include "commands.h"

int RunCalc(const Args&)
{
    std::fprintf(stderr, "tovrel-cli: calc is not available yet\n");
    return 2;
}
