/*
 * Keeps names to a single line of text. Names can be repaired, with blanks put in place of control
 * characters, or checked as typed, where such a character refuses the whole name. Both ways rest
 * on IsControlCharacter.
 */
#include "common/item_name.h"

#include <algorithm>

bool IsControlCharacter(wxUniChar c)
{
    const wxUint32 code = static_cast<wxUint32>(c.GetValue());
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

bool HasControlCharacters(const wxString& name)
{
    return std::any_of(name.begin(), name.end(), [](wxUniChar c) { return IsControlCharacter(c); });
}

wxString ReplaceControlCharacters(const wxString& name)
{
    wxString clean(name);
    for (auto it = clean.begin(); it != clean.end(); ++it) {
        if (IsControlCharacter(*it))
            *it = ' ';
    }
    return clean;
}

wxString AndMore(std::size_t notListed)
{
    if (notListed == 0)
        return {};
    return wxString::FromUTF8("\xE2\x80\xA6 and ") + wxString::Format("%zu", notListed) + " more";
}

wxString TypedColumnName(const wxString& typed)
{
    wxString name(typed);
    // Trimming comes before the check, so a line break at the end is dropped and the name kept,
    // while one in the middle refuses it.
    name.Trim(true).Trim(false);
    return HasControlCharacters(name) ? wxString() : name;
}

NameCheck CheckItemName(const wxString& typed)
{
    wxString name(typed);
    name.Trim(true).Trim(false);
    if (name.empty())
        return {{}, kUnspecifiedName, Severity::information};
    if (HasControlCharacters(name))
        return {{}, kInvalidName, Severity::information};
    return {name, {}, Severity::information};
}
