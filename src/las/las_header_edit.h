// Rules for editing a dataset's header lines in place: which texts a field
// can take without breaking its line MNEM.UNIT VALUE : DESCRIPTION, and
// which values the LAS writer takes from the data instead.
#pragma once

#include <wx/string.h>

#include "las/las_data.h"

enum class HeaderField { Unit, Value, Description };

// Why `text` cannot be the `field` of `entry`, naming the field ("The unit of
// GR cannot hold ..."); empty when it can. A unit runs from the period to the
// first blank, a value up to the first colon, and a line ends at a line break.
wxString HeaderEditRefusal(const LasHeaderEntry& entry, HeaderField field, const wxString& text);

// Whether the file takes this entry's value from the data rather than from
// the entry: VERS and WRAP of ~Version, STRT, STOP, STEP, NULL and WELL of
// ~Well (the first depth, the last, the step, the null value, the name).
bool IsValueFromData(const LasHeaderEntry& entry);

// Sets one field of `entry` to `text`, trimmed as the reader stores fields.
void SetHeaderField(LasHeaderEntry& entry, HeaderField field, const wxString& text);
