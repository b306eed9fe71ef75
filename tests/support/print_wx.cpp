/*
 * Writes a wxString to a stream as quoted UTF-8 text.
 */
#include "support/print_wx.h"

#include <ostream>

#include <wx/string.h>

void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}
