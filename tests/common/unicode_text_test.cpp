#include <gtest/gtest.h>

#include "common/unicode_text.h"

TEST(UnicodeText, NonCharactersBecomeReplacementCharacters)
{
    wxString text = "a";
    text += wxUniChar(0x110000);
    text += wxUniChar(0xD800);
    text += wxString::FromUTF8("\xc3\xbc\xf4\x8f\xbf\xbf"); // ü and U+10FFFF stay
    ReplaceNonCharacters(text);
    EXPECT_EQ(text, wxString::FromUTF8("a\xef\xbf\xbd\xef\xbf\xbd\xc3\xbc\xf4\x8f\xbf\xbf"));
}

TEST(UnicodeText, ColumnNamesWithControlCharactersCannotBeWritten)
{
    for (const char* name : {"GR", "GR CORR", "", "\xc3\xbc" "ber", "A.B:C", "~A"})
        EXPECT_TRUE(IsWritableColumnName(wxString::FromUTF8(name))) << name;
    const char* const refused[] = {"NEW\r\n~A\r\n7 7 7", "A\nB", "A\rB", "A\tB", "\x01", "A\x7f",
                                   "A\xc2\x85" "B", "A\xe2\x80\xa8" "B"};
    for (const char* name : refused)
        EXPECT_FALSE(IsWritableColumnName(wxString::FromUTF8(name))) << name;
    EXPECT_FALSE(IsWritableColumnName(wxString("A\0B", 3)));
}
