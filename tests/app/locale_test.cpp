#include <clocale>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "app/app.h"
#include "common/function.h"

// Under a comma-decimal locale the program still writes and reads numbers
// with a period, so its files read the same on every machine.
TEST(StartupLocale, KeepsThePeriodForNumbersUnderACommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    SetUserLocaleKeepingNumbers();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STRNE(std::setlocale(LC_TIME, nullptr), "C");
    EXPECT_EQ(FormatNumber(0.5), "0.5");
    EXPECT_EQ(std::strtod("1670.25", nullptr), 1670.25);
    unsetenv("LC_ALL");
    std::setlocale(LC_ALL, saved.c_str());
    std::setlocale(LC_NUMERIC, "C");
}
