// The names a user gives columns: a new column (the calculator, in the
// window and on the command line) and a renamed one. Each refusal is the
// message the user sees, the same in the window and on the command line.
#pragma once

#include <wx/string.h>

#include "common/item_name.h"
#include "las/las_data.h"

inline const char* const kInvalidColumn = "Invalid Column!";
inline const char* const kInvalidColumnName = "Invalid Column Name!";
// Plots find their curves by name, so two columns of one name would be
// ambiguous.
inline const char* const kColumnNameTaken = "Column name already exists!";

// The name of a column to be added to `dataset`: TypedColumnName of
// `typed`; refused (kInvalidColumnName, an error) when that is not a valid
// column name (IsValidColumnName), and (kColumnNameTaken, a note) when a
// column of `dataset` has it already, letter case ignored.
NameCheck CheckNewColumnName(const LasData& dataset, const wxString& typed);

// The new name of column `column` of `dataset`: refused with kInvalidColumn
// (an error) when there is no such column, else as CheckNewColumnName,
// except that the column may take its own name in another letter case.
NameCheck CheckColumnRename(const LasData& dataset, int column, const wxString& typed);

// Why column `column` of `dataset` cannot be deleted; empty when it can.
// The first column is the depth (or time) every other value is indexed by:
// without it the next column would become the index and the header's
// STRT, STOP and STEP would describe it.
wxString ColumnDeletionRefusal(const LasData& dataset, int column);
