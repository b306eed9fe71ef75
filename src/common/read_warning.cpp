/*
 * Turns warning kinds and severities into fixed lowercase codes, and passes a list of read
 * warnings to a reporter one at a time.
 */
#include "common/read_warning.h"

const char* WarningKindCode(ReadWarningKind kind)
{
    switch (kind) {
    case ReadWarningKind::MissingSection: return "missing-section";
    case ReadWarningKind::NonNumericValue: return "non-numeric-value";
    case ReadWarningKind::BadNullValue: return "bad-null-value";
    case ReadWarningKind::OtherDataSets: return "other-data-sets";
    }
    // Reached only by a value outside the enumerators; with no default label, a compiler can point
    // out an enumerator that has no case.
    return "unknown";
}

const char* SeverityCode(Severity severity)
{
    switch (severity) {
    case Severity::information: return "information";
    case Severity::warning: return "warning";
    case Severity::error: return "error";
    }
    return "unknown";
}

void TellWarnings(const Reporter& report, const ReadWarnings& warnings)
{
    for (const ReadWarning& warning : warnings)
        Tell(report, warning.severity, warning.message);
}
