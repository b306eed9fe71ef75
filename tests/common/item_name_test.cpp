// One rule for the characters a name may hold, whether it names an item or a
// column, comes from a file or is typed.
#include <gtest/gtest.h>

#include "common/item_name.h"

TEST(ItemName, ControlCharactersBecomeBlanks)
{
    // Each character is replaced by one blank, so the length stays: carriage return and tab give
    // two blanks, not one.
    EXPECT_EQ(ReplaceControlCharacters("a\nb\r\tc"), "a b  c");
    EXPECT_EQ(ReplaceControlCharacters(wxString::FromUTF8("x\xC2\x85y\xC3\xA9")), wxString::FromUTF8("x y\xC3\xA9"));
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    EXPECT_EQ(ReplaceControlCharacters(wxString::FromUTF8("a\xe2\x80\xa8" "b\xe2\x80\xa9")), "a b ");
    EXPECT_EQ(ReplaceControlCharacters("GR well 7"), "GR well 7");
}

TEST(ItemName, ControlCharactersAreC0DelC1AndTheLineAndParagraphSeparators)
{
    // The last name holds U+202F, a narrow blank close to the refused U+2028 and U+2029; it has to
    // pass.
    for (const char* name : {"GR", "GR CORR", "", "\xc3\xbc" "ber", "A.B:C", "~A", "A\xe2\x80\xaf" "B"})
        EXPECT_FALSE(HasControlCharacters(wxString::FromUTF8(name))) << name;
    const char* const refused[] = {"NEW\r\n~A\r\n7 7 7", "A\nB", "A\rB", "A\tB", "\x01", "A\x7f",
                                   "A\xc2\x85" "B", "A\xe2\x80\xa8" "B", "A\xe2\x80\xa9"};
    for (const char* name : refused)
        EXPECT_TRUE(HasControlCharacters(wxString::FromUTF8(name))) << name;
    // The length is given, as the text would otherwise end at the NUL and nothing would be left to
    // refuse.
    EXPECT_TRUE(HasControlCharacters(wxString("A\0B", 3)));
}

// Trimming comes before the check: a tab at the end of "GR\t" is dropped and the name accepted,
// while the one inside "G\tR" refuses it. An empty result stands for a refusal.
TEST(ItemName, ATypedColumnNameIsTrimmedAndRefusedEmptyOrWithControlCharacters)
{
    const struct {
        const char* typed;
        const char* name; // "": refused
    } cases[] = {
        {"GR", "GR"},          {" GR2 ", "GR2"},       {"GR CORR", "GR CORR"},
        {"GR\t", "GR"},        {"\r\nGR", "GR"},       {"", ""},
        {" \t ", ""},          {"G\tR", ""},           {"NEW\r\n~A\r\n7 7 7", ""},
        {"A\xe2\x80\xa8" "B", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedColumnName(wxString::FromUTF8(c.typed)), wxString::FromUTF8(c.name)) << c.typed;
}

// A refused name comes back empty with the reason in refusal; an accepted one has an empty
// refusal. The severity is information in both cases, so it does not tell them apart.
TEST(ItemName, ANewItemNameIsTrimmedAndRefusedEmptyOrWithControlCharacters)
{
    const struct {
        const char* typed;
        const char* kept;    // when accepted
        const char* refusal; // "" when accepted
    } cases[] = {
        {"Scorpio E1", "Scorpio E1", ""},
        {"  LogPlot 2\t", "LogPlot 2", ""},
        {"A.B:C ~#", "A.B:C ~#", ""}, // items are no LAS mnemonics
        {"", "", "Unspecified new name."},
        {" \t ", "", "Unspecified new name."},
        {"two\nlines", "", "Invalid Name!"},
        {"del\x7f", "", "Invalid Name!"},
        {"line\xe2\x80\xa8separator", "", "Invalid Name!"},
    };
    for (const auto& c : cases) {
        const NameCheck checked = CheckItemName(wxString::FromUTF8(c.typed));
        EXPECT_EQ(checked.name, wxString::FromUTF8(c.kept)) << c.typed;
        EXPECT_EQ(checked.refusal, c.refusal) << c.typed;
        EXPECT_EQ(checked.severity, Severity::information) << c.typed;
    }
}

TEST(ItemName, NamesPastTheListedOnesAreCounted)
{
    // Zero gives an empty text, so it can be appended to a list without asking first whether names
    // were left out.
    EXPECT_EQ(AndMore(0), "");
    EXPECT_EQ(AndMore(1), wxString::FromUTF8("\xE2\x80\xA6 and 1 more"));
    EXPECT_EQ(AndMore(9970), wxString::FromUTF8("\xE2\x80\xA6 and 9970 more"));
}
