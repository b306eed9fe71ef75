// Text that came from outside the program on its way to the toolkit.
#pragma once

#include <wx/string.h>

// Replaces what is not a Unicode character (surrogates, and code points
// above U+10FFFF that a lenient UTF-8 decoder lets through) by U+FFFD, so
// that no later conversion of the text to UTF-8 meets it: the toolkit's
// encoder asserts on such characters.
void ReplaceNonCharacters(wxString& text);

// Whether `name` can stand as a column name in a LAS file: it holds no
// control character (U+0000 to U+001F, U+007F to U+009F) and no line or
// paragraph separator. A line break or tab in a curve name would change
// the lines of the file written, which then reads back as other data.
bool IsWritableColumnName(const wxString& name);
