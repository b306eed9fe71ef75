#include "common/unicode_text.h"

void ReplaceNonCharacters(wxString& text)
{
    for (auto it = text.begin(); it != text.end(); ++it) {
        const wxUint32 code = static_cast<wxUint32>((*it).GetValue());
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            *it = wxUniChar(0xFFFD);
    }
}

bool IsWritableColumnName(const wxString& name)
{
    for (const wxUniChar c : name) {
        const wxUint32 code = static_cast<wxUint32>(c.GetValue());
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029)
            return false;
    }
    return true;
}
