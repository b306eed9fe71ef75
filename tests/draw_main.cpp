// Entry point of the drawing tests: the toolkit started as a console program
// (no display, no windows), which is all the drawing library needs.
#include <cstdio>

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include "support/fail_on_assert.h"


int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "cannot start the toolkit\n");
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    return RUN_ALL_TESTS();
}
