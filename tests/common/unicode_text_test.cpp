/*
 * Checks that ReplaceNonCharacters puts U+FFFD for a surrogate and for a value past U+10FFFF,
 * leaving valid characters alone.
 */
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
