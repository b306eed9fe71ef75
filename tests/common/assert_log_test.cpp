/*
 * Checks that a failed wxWidgets assertion becomes one line on stderr without stopping the caller,
 * and that the line is put together as expected.
 */
#include <gtest/gtest.h>
#include <wx/debug.h>

#include "common/assert_log.h"

TEST(AssertLog, AFailedAssertionIsOneLineOnStderrAndTheCallerGoesOn)
{
    // The handler is global to the process, so the one in use is saved here and put back before
    // the expectations run.
    const wxAssertHandler_t testHandler = wxTheAssertHandler;
    LogAssertionsToStderr();
    testing::internal::CaptureStderr();
    bool reached = false;
    wxASSERT_MSG(1 + 1 == 3, "sums");
    reached = true;
    const std::string written = testing::internal::GetCapturedStderr();
    wxSetAssertHandler(testHandler);

    EXPECT_TRUE(reached);
    EXPECT_NE(written.find("tovrel: toolkit assertion failed at "), std::string::npos) << written;
    EXPECT_NE(written.find("assert_log_test.cpp:"), std::string::npos) << written;
    EXPECT_NE(written.find("1 + 1 == 3 (sums)\n"), std::string::npos) << written;
}

TEST(AssertLog, LineNamesFileLineFunctionAndCondition)
{
    // An empty message leaves out the parentheses as well.
    EXPECT_EQ(AssertionLine("a.cpp", 12, "Fn", "x > 0", ""), "tovrel: toolkit assertion failed at a.cpp:12 in Fn: x > 0");
    EXPECT_EQ(AssertionLine("a.cpp", 12, "Fn", "x > 0", "why"),
              "tovrel: toolkit assertion failed at a.cpp:12 in Fn: x > 0 (why)");
}
