// The LAS reader on any bytes. Beyond not crashing, hanging or asserting:
// every column has as many values as the first; a small input reads the
// same through the fast reader as through the plain reference reader; and
// what was read survives the writer and a second read (column names, the
// null value, and every value exactly: the writer writes the shortest text
// that reads back to the same double).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>

#include "common/function.h"
#include "common/unicode_text.h"
#include "fuzz_input.h"
#include "las/las_data.h"
#include "las/las_reader.h"
#include "las/las_writer.h"
#include "support/reference_las_reader.h"

namespace {

// The reference reader holds every line as a wide string: keep it to small
// inputs so the fuzzer keeps its pace.
constexpr std::size_t kReferenceLimit = 4096;
// Files of every line a curve and a row give millions of values from a few
// kilobytes; comparing those or writing and reading them back would slow
// the fuzzer to a crawl while adding no shape of its own.
constexpr std::size_t kComparedValues = 20000;

std::size_t ValueCount(const LasData& dataset)
{
    return dataset.GetColumns().empty() ? 0 : dataset.GetColumns().size() * dataset.GetColumns().front().values.size();
}

bool SameNumber(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b);
}


void CheckShape(const LasData& dataset)
{
    for (const LogColumn& column : dataset.GetColumns())
        if (column.values.size() != dataset.GetColumns().front().values.size())
            fuzz::Fail("columns of different lengths");
}

// A read that failed has no name or null value of the file's to compare;
// the reference reader must still find no columns there.
void CheckSameAsReference(const DatasetRead& read, const std::string& path)
{
    const LasData& fast = read.dataset;
    const LasData reference = ReadLasReference(path).dataset;
    if (read.Completed() && fast.GetName() != reference.GetName())
        fuzz::Fail("name differs from the reference reader's");
    if (read.Completed() && !SameNumber(fast.GetNullValue(), reference.GetNullValue()))
        fuzz::Fail("null value differs from the reference reader's");
    if (fast.GetColumnNames() != reference.GetColumnNames())
        fuzz::Fail("column names differ from the reference reader's");
    for (std::size_t c = 0; c < fast.GetColumns().size(); ++c) {
        const std::vector<double>& a = fast.GetColumns()[c].values;
        const std::vector<double>& b = reference.GetColumns()[c].values;
        if (a.size() != b.size())
            fuzz::Fail("row count differs from the reference reader's");
        for (std::size_t r = 0; r < a.size(); ++r)
            if (!SameNumber(a[r], b[r]))
                fuzz::Fail("a value differs from the reference reader's");
    }
}

void CheckRoundTrip(const LasData& read, const std::string& path)
{
    if (!WriteLasFile(read, path))
        fuzz::Fail("writing the dataset read failed");
    const LasData again = ReadLasFile(path).dataset;
    // A UTF-16 file can hold lone surrogates, which no UTF-8 file can: the
    // writer puts U+FFFD in their place.
    std::vector<wxString> names = read.GetColumnNames();
    for (wxString& name : names)
        ReplaceNonCharacters(name);
    if (again.GetColumnNames() != names)
        fuzz::Fail("column names change in a write and read");
    if (!SameNumber(again.GetNullValue(), read.GetNullValue()))
        fuzz::Fail("the null value changes in a write and read");
    for (std::size_t c = 0; c < read.GetColumns().size(); ++c) {
        const std::vector<double>& a = read.GetColumns()[c].values;
        const std::vector<double>& b = again.GetColumns()[c].values;
        if (a.size() != b.size())
            fuzz::Fail("the row count changes in a write and read");
        for (std::size_t r = 0; r < a.size(); ++r)
            if (!SameNumber(a[r], b[r]))
                fuzz::Fail("a value changes in a write and read");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    static const std::string input = fuzz::ScratchPath("las", ".las");
    static const std::string written = fuzz::ScratchPath("las", "_written.las");
    if (!fuzz::WriteFile(input, data, size))
        return 0;

    // Each kind of warning (missing sections, values that are not numbers)
    // comes at most once a read, never once a line, and within the file; a
    // failed read has none.
    const DatasetRead read = ReadLasFile(input);
    const LasData& dataset = read.dataset;
    std::set<ReadWarningKind> kinds;
    for (const ReadWarning& warning : read.warnings) {
        if (!kinds.insert(warning.kind).second)
            fuzz::Fail("a kind of warning told more than once in one read");
        if (warning.line > size + 1 || warning.count == 0 || warning.message.empty())
            fuzz::Fail("a warning outside the file, of no places or without a text");
    }
    if (!read.Completed() && !read.warnings.empty())
        fuzz::Fail("warnings of a read that loaded nothing");
    CheckShape(dataset);
    if (ValueCount(dataset) > kComparedValues)
        return 0;
    if (size <= kReferenceLimit)
        CheckSameAsReference(read, input);
    if (!dataset.GetColumns().empty())
        CheckRoundTrip(dataset, written);
    return 0;
}
