#include "common/shown_path.h"

namespace {

// Where wxMBConvUTF8's MAP_INVALID_UTF8_TO_PUA puts a byte b that is not
// valid UTF-8: U+100000 + b, in the supplementary private use area B.
constexpr wxUint32 kByteCharacters = 0x100000;

} // namespace

wxString ShownPath(const wxString& path)
{
    wxString shown;
    for (const wxUniChar c : path) {
        const wxUint32 code = static_cast<wxUint32>(c.GetValue());
        if (code >= kByteCharacters && code <= kByteCharacters + 0xFF)
            shown += wxString::Format("\\x%02X", code - kByteCharacters);
        else
            shown += c;
    }
    return shown;
}
