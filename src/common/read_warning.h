// What a file reader tolerated, as records rather than sentences: each thing
// a reader read past (a missing section, values that were no numbers) is one
// record with its severity, its kind, where in the file it is, the rule of
// the format it breaks and what the reader did instead. A read answers them
// in one list; the window shows each record's message, the command-line
// companion prints the records, tests check kind and place.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "common/reporter.h"

enum class ReadWarningKind {
    MissingSection,  // a section the format requires is not there
    NonNumericValue, // data values that are not numbers
    BadNullValue,    // the null value the file names is no finite number
    OtherDataSets,   // data sets besides the log, kept as text but not imported
};

// The kind's stable name ("missing-section", "non-numeric-value",
// "bad-null-value", "other-data-sets"), for output that scripts read.
const char* WarningKindCode(ReadWarningKind kind);
// "information", "warning" or "error".
const char* SeverityCode(Severity severity);

struct ReadWarning {
    Severity severity = Severity::warning;
    ReadWarningKind kind = ReadWarningKind::MissingSection;
    // Where: the line of a text file, counted from 1 (the first of `count`
    // places); 0 when the record concerns the file as a whole.
    std::size_t line = 0;
    // Or the record of a binary file, counted from 1; 0 when there is none.
    std::size_t record = 0;
    // The places one record stands for: a file of many values that are no
    // numbers gives one record, not one a value.
    std::size_t count = 1;
    wxString rule;    // the rule of the format the file breaks
    wxString action;  // what the reader did instead
    wxString message; // what the user is told, as the window shows it
};

using ReadWarnings = std::vector<ReadWarning>;

// Tells each record's message with its severity, in order.
void TellWarnings(const Reporter& report, const ReadWarnings& warnings);
