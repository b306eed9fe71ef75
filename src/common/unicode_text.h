// Text that came from outside the program on its way to the toolkit.
#pragma once

#include <wx/string.h>

// Replaces what is not a Unicode character (surrogates, and code points
// above U+10FFFF that a lenient UTF-8 decoder lets through) by U+FFFD, so
// that no later conversion of the text to UTF-8 meets it: the toolkit's
// encoder asserts on such characters.
void ReplaceNonCharacters(wxString& text);
