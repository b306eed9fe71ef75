// Formula files and the formula history: plain text, one formula per line,
// UTF-8 without a byte-order mark and CR LF line ends when written; any
// encoding wxConvAuto detects and any line end when read.
#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

// Every line of the file, as read (not trimmed); nothing when the file is
// missing or cannot be read, so a caller never mistakes it for an empty file.
std::optional<std::vector<wxString>> ReadFormulaLines(const wxString& path);

// Writes the lines through the atomic writer, so a failed write never leaves
// half a file, creating the missing folders of the path. Answers whether the
// file was written; LastWriteFailure() says why it was not.
bool WriteFormulaLines(const wxString& path, const std::vector<wxString>& lines);
