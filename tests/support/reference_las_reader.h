// The LAS reader the plain way: the file as wide-character lines through
// wxTextFile and wxConvAuto, each line a wxString, each token converted by
// wcstod. Slow and memory-hungry, kept as the benchmark's baseline and as the
// reference the core tests hold the real reader to.
#pragma once

#include "las/dataset_formats.h"

// The dataset and the warning records (kind, line, count, message; no rule or
// action) of the file at `path`.
DatasetRead ReadLasReference(const wxString& path);
