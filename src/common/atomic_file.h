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
// temporary file is removed, the old file stays as it was, the reason is kept
// for LastWriteFailure(), and the answer is false.
//
// What is at `path` decides what is replaced:
// - a symbolic link is followed (through every link of a chain, dangling or
//   not): the file it leads to is replaced and the link stays a link;
// - anything that exists and is not a regular file (a device, a FIFO, a
//   folder, a socket) is refused: "... is not a regular file";
// - a file nobody may write (no write bit, such as 0444) is kept unless the
//   user confirmed replacing it (AllowReplacingReadOnly);
// - a file with other hard links is replaced under this name only: the
//   other names keep the old content, whole. Writing through the shared
//   inode instead would leave every name half-written when a write fails.
bool WriteFileAtomically(const wxString& path, const std::function<bool(wxOutputStream&)>& write);

// Why this thread's last failed WriteFileAtomically failed, a sentence
// naming the file ("Cannot write "out.las": No space left on device.");
// empty after a write that succeeded.
wxString LastWriteFailure();

// The user confirmed that the read-only file at `path` may be replaced: the
// next write to it does so (keeping its mode); later writes ask again.
void AllowReplacingReadOnly(const wxString& path);

// True when `path` is an existing file (links followed) without any write
// permission bit: the writer keeps it unless allowed.
bool IsReadOnlyFile(const wxString& path);
