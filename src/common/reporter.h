// How core code tells the user something without knowing about windows: the
// caller passes a Reporter; the GUI shows a message box with the text and
// caption, tests and the command-line companion record or print it.
#pragma once

#include <functional>

#include <wx/string.h>

using Reporter = std::function<void(const wxString& message, const wxString& caption)>;
