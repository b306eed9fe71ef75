// main of the core tests: a toolkit assertion fails the test that caused it
// instead of printing a prompt and carrying on.
#include <gtest/gtest.h>

#include "support/fail_on_assert.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(FailOnAssert);
    return RUN_ALL_TESTS();
}
