/*
 * Overwrites each offending character in place, so the text keeps its length and its other
 * characters.
 */
#include "common/unicode_text.h"

void ReplaceNonCharacters(wxString& text)
{
    for (auto it = text.begin(); it != text.end(); ++it) {
        const wxUint32 code = static_cast<wxUint32>((*it).GetValue());
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            *it = wxUniChar(0xFFFD);
    }
}
