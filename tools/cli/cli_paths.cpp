/*
 * Applies one byte-exact conversion to file names coming in, and a separate readable form to names
 * going out in messages.
 */
#include "cli_paths.h"

#include <cstdio>

#include <wx/strconv.h>

#include "common/shown_path.h"

void UseByteExactFileNames()
{
    // Static, because wxConvFileName keeps only the pointer after this function returns.
    static wxMBConvUTF8 byteExact(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    wxConvFileName = &byteExact;
}

wxString PathArgument(const std::string& argument)
{
    return wxString(argument.c_str(), *wxConvFileName);
}

std::string DisplayName(const wxString& path)
{
    return ShownPath(path).utf8_string();
}
