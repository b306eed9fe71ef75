// Names of datasets, templates, plots and columns: those that come from
// files (a LAS WELL value, a template file's name, a line of a project's
// index or plot file) and those the user types. Every such name is written
// on one line of some file, so one rule says which characters it may hold.
#pragma once

#include <cstddef>

#include <wx/string.h>

#include "common/reporter.h"

// A message that lists names (missing curves, missing template keys) shows
// the first kListedNames of them, then AndMore of the rest, so a junk file
// naming millions cannot make a message box taller than the screen.
constexpr std::size_t kListedNames = 30;
// "… and N more" for `notListed` names left out; empty when none is.
wxString AndMore(std::size_t notListed);

// Whether `c` cannot stand in a name: a control character (C0, DEL and C1)
// or the line or paragraph separator (U+2028, U+2029), which editors and
// readers take for line breaks.
bool IsControlCharacter(wxUniChar c);
bool HasControlCharacters(const wxString& name);

// The name with every control character replaced by a blank. Index and plot
// files hold one name per line, so a line break inside a name would shift
// every name after it.
wxString ReplaceControlCharacters(const wxString& name);

// The column name a user typed, without white space at either end; empty
// when nothing is left or it holds a control character (a line break or tab
// in a curve name would change the lines of the LAS file written, which then
// reads back as other data). The LAS reader trims names too, so a name kept
// as typed would not survive a round trip.
wxString TypedColumnName(const wxString& typed);

// A name the user gave a new item or column, as it is to be kept, or why it
// is refused: the message the window shows (its severity chooses the box's
// title) and the command line prints.
struct NameCheck {
    wxString name;    // the name to keep, trimmed; empty when refused
    wxString refusal; // empty when the name is accepted
    Severity severity = Severity::information;

    bool Accepted() const { return refusal.empty(); }
};

inline const char* const kUnspecifiedName = "Unspecified new name.";
inline const char* const kInvalidName = "Invalid Name!";

// The new name of a dataset, template or plot, without white space at
// either end; refused when nothing is left (kUnspecifiedName) or it holds a
// control character (kInvalidName): index and plot files hold one name a
// line. Items may share a name: the project knows them by their ids.
NameCheck CheckItemName(const wxString& typed);
