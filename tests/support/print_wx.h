// How GoogleTest prints a wxString in its messages: the text, quoted, in
// UTF-8 (without it a wxString shows as a list of characters). Every test
// source is compiled with this header included first (tests/CMakeLists.txt).
// It sits in the global namespace, wxString's own, so that GoogleTest finds
// it by argument-dependent lookup.
#pragma once

#include <iosfwd>

class wxString;

void PrintTo(const wxString& text, std::ostream* out);
