// Extraction of a zip archive (the project archive) into a folder.
#pragma once

#include <wx/string.h>

// Extracts every member of the archive at `archive` into `folder`, in
// archive order: a directory member becomes a folder (0777, parents not
// created), a file member a new file whose bytes are the member's. Answers
// true when every member was extracted.
//
// Stops with false, after telling why through the error log, when:
//   - the archive cannot be opened: "Can not open file '<archive>'.";
//   - the archive's structure cannot be read: "Can not read the zip archive
//     '<archive>'.";
//   - a member cannot be read, or holds more bytes than it declares:
//     "Can not read zip entry '<name>'.";
//   - a member's file cannot be created (its folder was never made by a
//     directory member, or the name is taken): "Can not create file '<path>'.";
//   - a member's name leaves the folder ("..", an absolute path, a drive
//     letter): "Refused zip entry '<name>': its name leads outside the folder.";
//   - a file cannot be written in full: "Can not write file '<path>'.";
//   - a member declares more bytes than the folder's file system has free:
//     then the folder itself is removed with everything in it, so that
//     nothing of the archive is read.
// Files extracted before any other failure stay where they are. Nothing is
// ever written outside `folder`, and no file receives more bytes than its
// member declares.
bool ExtractZipFiles(const wxString& archive, const wxString& folder);
