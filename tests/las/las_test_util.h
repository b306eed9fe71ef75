// Shared helpers of the LAS tests: fixture paths, warning records by kind and
// line, header entries as text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "las/las_data.h"
#include "las/las_reader.h"
#include "support/files.h"

// A file of tests/las/fixtures; the whole logs are in its standard_cases
// folder (TOVREL_LAS_CASES), e.g. LasFixture("standard_cases/las20_wrapped.las").
inline wxString LasFixture(const char* name)
{
    return wxString(TOVREL_TEST_DIR) + "/las/fixtures/" + name;
}

// A warning record as the tests compare it: its kind, its line and the
// places it stands for, not its words.
struct WarningAt {
    ReadWarningKind kind;
    std::size_t line;
    std::size_t count = 1;
    bool operator==(const WarningAt&) const = default;
};

inline void PrintTo(const WarningAt& w, std::ostream* os)
{
    *os << WarningKindCode(w.kind) << " at line " << w.line << " (" << w.count << ")";
}

inline std::vector<WarningAt> WarningsOf(const DatasetRead& read)
{
    std::vector<WarningAt> warnings;
    for (const ReadWarning& w : read.warnings)
        warnings.push_back({w.kind, w.line, w.count});
    return warnings;
}

// The entries of one header section as "MNEM|UNIT|VALUE|DESCRIPTION".
inline std::vector<std::string> EntriesOf(const LasData& d, LasSection section)
{
    std::vector<std::string> entries;
    for (const LasHeaderEntry& e : d.GetHeader())
        if (e.section == section)
            entries.push_back((e.mnemonic + "|" + e.unit + "|" + e.value + "|" + e.description).ToStdString());
    return entries;
}

// A LAS file of `curves` curves named a and `rows` data lines holding one
// value each: a small file whose columns need rows x curves x 8 bytes.
inline std::string ManyCurvesLas(int curves, int rows)
{
    std::string text = "~V\nVERS. 2.0 :\n~W\nWELL. BIG :\n~C\n";
    for (int i = 0; i < curves; ++i)
        text += "a.:\n";
    text += "~A\n";
    for (int i = 0; i < rows; ++i)
        text += "1\n";
    return text;
}
