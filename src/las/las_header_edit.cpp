/*
 * Decides whether a new text fits one field of a header line, and stores it there. The check and
 * the setter trim alike, so the text judged is the text stored. SetHeaderField checks nothing
 * itself, so HeaderEditRefusal has to answer empty first. Neither of them consults
 * IsValueFromData; a caller must ask it separately.
 */
#include "las/las_header_edit.h"

namespace {

bool HasLineBreakOrControl(const wxString& text)
{
    for (const wxUniChar c : text) {
        const wxUint32 code = static_cast<wxUint32>(c.GetValue());
        // Besides the ASCII controls this catches DEL, the C1 range with its next-line character
        // 0x85, and the Unicode line and paragraph separators. A tab inside the text is below
        // 0x20, so it is refused in all three fields.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029)
            return true;
    }
    return false;
}

wxString Trimmed(const wxString& text)
{
    return wxString(text).Trim(true).Trim(false);
}

} // namespace

wxString HeaderEditRefusal(const LasHeaderEntry& entry, HeaderField field, const wxString& text)
{
    const wxString trimmed = Trimmed(text);
    switch (field) {
    case HeaderField::Unit:
        if (HasLineBreakOrControl(trimmed) || trimmed.find_first_of(".: ") != wxString::npos)
            return "The unit of " + entry.mnemonic + " cannot hold a period, a colon, a space or a line break.";
        break;
    case HeaderField::Value:
        if (HasLineBreakOrControl(trimmed) || trimmed.find(':') != wxString::npos)
            return "The value of " + entry.mnemonic + " cannot hold a colon or a line break.";
        break;
    case HeaderField::Description:
        if (HasLineBreakOrControl(trimmed))
            return "The description of " + entry.mnemonic + " cannot hold a line break.";
        break;
    }
    return {};
}

bool IsValueFromData(const LasHeaderEntry& entry)
{
    const wxString m = entry.mnemonic.Upper();
    if (entry.section == LasSection::Version)
        return m == "VERS" || m == "WRAP";
    if (entry.section == LasSection::Well)
        return m == "STRT" || m == "STOP" || m == "STEP" || m == "NULL" || m == "WELL";
    return false;
}

void SetHeaderField(LasHeaderEntry& entry, HeaderField field, const wxString& text)
{
    switch (field) {
    case HeaderField::Unit: entry.unit = Trimmed(text); break;
    case HeaderField::Value: entry.value = Trimmed(text); break;
    case HeaderField::Description: entry.description = Trimmed(text); break;
    }
}
