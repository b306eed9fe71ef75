#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/string.h>

// A wxString in a test's message reads as its text, also inside a list and
// in the message of a failed comparison. (The text is built from UTF-8: a
// wxString made from a plain char literal follows the C locale the tests run
// in, where "Ü" is no character.)
TEST(PrintWxString, ShowsTheTextQuotedInUtf8)
{
    EXPECT_EQ(testing::PrintToString(wxString::FromUTF8("Ünïcode")), "\"Ünïcode\"");
    EXPECT_EQ(testing::PrintToString(std::vector<wxString>{"a", ""}), "{ \"a\", \"\" }");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(wxString::FromUTF8("Ünïcode"), wxString("Unicode")), "\"Ünïcode\"");
}
