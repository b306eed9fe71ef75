// Extraction of a zip archive (the project archive) into a folder.
#pragma once

#include <functional>

#include <wx/string.h>

#include "common/reporter.h"

enum class ExtractResult {
    Complete, // every wanted member was extracted
    Partial,  // extraction stopped at a member; what came before stays
    Refused,  // nothing was extracted: no readable archive, or too large
};

// Extracts the members of the archive at `archive` that `wanted` accepts
// (every member when it is empty) into `folder`, in archive order: a
// directory member becomes a folder (0777, parents not created), a file
// member a new file whose bytes are the member's. `progress`, when given,
// hears the member being extracted and the fraction of the declared bytes
// done. Once the toolkit is initialised, members' bytes are copied on every
// core; the results, reports, log and progress are those of extracting one
// member after another.
//
// Refuses, after telling `report` why (as an error):
//   - a path that cannot be opened, or is not a regular file (a FIFO would
//     block the reader forever): "Can not open file '<archive>'." (with
//     ": it is not a regular file" for those);
//   - an archive whose wanted members declare more bytes than the folder's
//     file system has free: "Can not extract '<archive>': its members need
//     N bytes, more than the disk has free." Nothing is written then.
// Stops with Partial, after telling why, when:
//   - the archive's structure cannot be read: "Can not read the zip archive
//     '<archive>'.";
//   - a member cannot be read, or holds more bytes than it declares:
//     "Can not read zip entry '<name>'.";
//   - a member's file cannot be created (its folder was never made by a
//     directory member, or the name is taken): "Can not create file '<path>'.";
//   - a member's name leaves the folder ("..", an absolute path, a drive
//     letter): "Refused zip entry '<name>': its name leads outside the folder.";
//   - a file cannot be written in full: "Can not write file '<path>'.".
// Nothing is ever written outside `folder`, and no file receives more bytes
// than its member declares.
ExtractResult ExtractZipFiles(const wxString& archive, const wxString& folder, const Reporter& report,
                              const std::function<bool(const wxString& name)>& wanted = {},
                              const std::function<void(const wxString& name, double fraction)>& progress = {});
