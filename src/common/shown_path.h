// File names in messages: a name whose bytes are not UTF-8 is kept byte
// exact by the file-name conversion as private-use characters; a message
// shows those bytes as \xE9 escapes rather than as nothing or as '?'.
#pragma once

#include <wx/string.h>

wxString ShownPath(const wxString& path);
