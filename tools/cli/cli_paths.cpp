#include "cli_paths.h"

#include <cstdio>

#include <wx/strconv.h>

namespace {

// Where wxMBConvUTF8's MAP_INVALID_UTF8_TO_PUA puts a byte b that is not
// valid UTF-8: U+100000 + b, in the supplementary private use area B.
constexpr wxUint32 kByteCharacters = 0x100000;

} // namespace

void UseByteExactFileNames()
{
    static wxMBConvUTF8 byteExact(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    wxConvFileName = &byteExact;
}

wxString PathArgument(const std::string& argument)
{
    return wxString(argument.c_str(), *wxConvFileName);
}

std::string DisplayName(const wxString& path)
{
    wxString shown;
    for (const wxUniChar c : path) {
        const wxUint32 code = static_cast<wxUint32>(c.GetValue());
        if (code >= kByteCharacters && code <= kByteCharacters + 0xFF)
            shown += wxString::Format("\\x%02X", code - kByteCharacters);
        else
            shown += c;
    }
    return shown.utf8_string();
}
