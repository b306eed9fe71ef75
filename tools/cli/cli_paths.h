// File names on the command line: taken as the system's bytes, so that any
// existing file opens whatever its encoding (a Latin-1 name from an old
// share under a UTF-8 locale), and shown readably in messages.
#pragma once

#include <string>

#include <wx/string.h>

// Makes the toolkit's file-name conversion byte-exact: UTF-8, with every
// byte that is not part of valid UTF-8 kept as a private-use character that
// converts back to the same byte when the file is opened. Call once, first.
void UseByteExactFileNames();

// A file argument as the toolkit's file functions take it.
wxString PathArgument(const std::string& argument);

// The name for a message, in UTF-8: bytes that are not UTF-8 appear as
// \xE9 escapes.
std::string DisplayName(const wxString& path);
