// The one way the program replaces a file: all of it or nothing. Large
// files stream through it and are never held whole in memory.
#pragma once

#include <functional>

#include <wx/string.h>

class wxOutputStream;

// Writes the file at `path`. `write` streams the content into a temporary
// file in the target's folder and answers false to abandon the write. The
// temporary file is flushed to the disk, given the old file's permissions (a
// new file gets 0666 less the umask) and renamed over the target. On any
// failure (the callback's, a short write, a full disk, a failed rename) the
// temporary file is removed, the old file stays as it was, the reason is
// logged with wxLogError naming `path`, and the answer is false.
bool WriteFileAtomically(const wxString& path, const std::function<bool(wxOutputStream&)>& write);
