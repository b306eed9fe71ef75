// The LAS writer: a LAS 2.0 file (CR LF, UTF-8) with the header the dataset
// holds and its data rows.
#pragma once

#include <wx/string.h>

#include "las/las_data.h"

class wxOutputStream;

// Writes a temporary file beside the target and renames it over; false when
// that failed (LastWriteFailure says why).
bool WriteLasFile(const LasData& dataset, const wxString& path);
// The same bytes into a stream of the caller's (a project archive's member);
// false when a write failed.
bool WriteLasFile(const LasData& dataset, wxOutputStream& stream);
