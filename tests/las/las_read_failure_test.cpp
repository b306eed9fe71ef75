// Reads that cannot complete load nothing and say why: out of memory, a file
// whose columns would not fit in the machine, a file that shrinks while read.
#include <algorithm>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "las/las_reader.h"
#include "las/las_text.h"
#include "las_test_util.h"

namespace {

long VirtualSizeKib()
{
    long kib = -1;
    FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmSize: %ld kB", &kib) == 1)
            break;
    if (status)
        std::fclose(status);
    return kib;
}

} // namespace

TEST(LasReadFailure, ColumnsLargerThanTheMachineAreRefusedBeforeTheyGrow)
{
    // 80 KB of curve lines and 800 KB of rows ask for 64 GB.
    ScratchFile file("degenerate.las");
    file.Write(ManyCurvesLas(20000, 400000));
    const DatasetRead read = ReadLasFile(file.Path());
    EXPECT_FALSE(read.Completed());
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_TRUE(read.failure.StartsWith("\"" + file.Path() + "\" asks for about 420016 rows of 20000 curves, "
                                        "which need 67.2 GB of memory; "))
        << read.failure;
    EXPECT_TRUE(read.failure.EndsWith(" GB are available. Nothing was loaded.")) << read.failure;
    EXPECT_EQ(read.dataset.GetColumnCount(), 0);
    EXPECT_TRUE(read.dataset.GetHeader().empty());
    EXPECT_FALSE(read.dataset.IsLoaded());
}

TEST(LasReadFailure, AReadThatRunsOutOfMemoryLoadsNothing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // 2000 curves of 10,000 rows need 160 MB; the process may grow by 64 MB.
    ScratchFile file("hungry.las");
    file.Write(ManyCurvesLas(2000, 10000));
    rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = static_cast<rlim_t>(VirtualSizeKib() + 64 * 1024) * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);
    const DatasetRead read = ReadLasFile(file.Path());
    setrlimit(RLIMIT_AS, &before);
    EXPECT_FALSE(read.Completed());
    // Refused before the columns grow: the room under the limit is what the
    // read is measured against.
    EXPECT_TRUE(read.failure.StartsWith("\"" + file.Path() +
                                        "\" asks for about 10516 rows of 2000 curves, which need 0.2 GB of memory; "))
        << read.failure;
    EXPECT_TRUE(read.failure.EndsWith(" GB are available. Nothing was loaded.")) << read.failure;
    EXPECT_EQ(read.dataset.GetColumnCount(), 0);
    EXPECT_FALSE(read.dataset.IsLoaded());
#endif
}

TEST(LasReadFailure, AFileShorterThanItWasWhenOpenedIsAReadError)
{
    ScratchFile file("shrunk.las");
    file.Write(std::string(4096, '1'));
    const int fd = open(file.Path().fn_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    LasText text;
    EXPECT_TRUE(text.LoadBytes(fd, 4096));
    lseek(fd, 0, SEEK_SET);
    LasText shrunk;
    EXPECT_FALSE(shrunk.LoadBytes(fd, 8192));  // the size it had before a logger cut it
    close(fd);
}

TEST(LasReadFailure, AFileThatIsNotTextIsRefusedInsteadOfConverted)
{
    const struct {
        const char* file;
        bool nulBytes;
    } cases[] = {
        {"binary.las", true},                    // a PNG header and random bytes
        {"not_text_control_bytes.las", false},   // random bytes without a NUL: no encoding makes text of them
    };
    for (const auto& c : cases) {
        const wxString path = LasFixture(c.file);
        const DatasetRead read = ReadLasFile(path);
        EXPECT_FALSE(read.Completed());
        EXPECT_EQ(read.failure, NotTextMessage(path, c.nulBytes) + " Nothing was loaded.");
        EXPECT_EQ(read.dataset.GetColumnCount(), 0) << c.file;
        EXPECT_TRUE(read.dataset.GetHeader().empty()) << c.file;
        EXPECT_FALSE(read.dataset.IsLoaded()) << c.file;
    }
    EXPECT_EQ(NotTextMessage("x.las", true), "\"x.las\" is not a text file (it holds NUL bytes): it is not a LAS file.");
}

TEST(LasReadFailure, TextInAnySingleByteEncodingIsStillRead)
{
    // ISO-8859-1 letters and a few Windows quotes (0x93, 0x94) are text.
    ScratchFile file("latin.las");
    file.Write("~V\nVERS. 2.0 :\n~W\nWELL. Po\xE7o \x93L\xE2mina\x94 :\n~C\nDEPT.M :\n~A\n1000\n");
    const DatasetRead read = ReadLasFile(file.Path());
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_TRUE(read.dataset.IsLoaded());
    EXPECT_EQ(read.dataset.GetColumnValues(0), std::vector<double>{1000});
}

TEST(LasReadFailure, MarkedUtf16ThatCannotBeDecodedLoadsNothingAndSaysSo)
{
    // A byte-order mark, "~V", then a high surrogate with no low one after it.
    ScratchFile file("broken_utf16.las");
    file.Write(std::string("\xFF\xFE~\0V\0\0\xD8" "A\0\n\0", 12));
    const DatasetRead read = ReadLasFile(file.Path());
    EXPECT_FALSE(read.Completed());
    EXPECT_EQ(read.failure, "Failed to convert \"" + file.Path() + "\" to Unicode. Nothing was loaded.");
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.dataset.GetColumnCount(), 0);
    EXPECT_FALSE(read.dataset.IsLoaded());
}

TEST(LasReadFailure, AReadItsProgressCancelsLoadsNothingAndTellsNothing)
{
    // 200,000 rows: the progress hears the read three times before its end.
    std::string text = "~V\nVERS. 2.0 :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nGR.API :\n~A\n";
    for (int row = 0; row < 200000; ++row)
        text += std::to_string(1000 + row) + " 42\n";
    ScratchFile file("long.las");
    file.Write(text);

    std::vector<double> heard;
    const DatasetRead whole = ReadLasFile(file.Path(), [&](double fraction) {
        heard.push_back(fraction);
        return true;
    });
    EXPECT_TRUE(whole.Completed());
    EXPECT_EQ(whole.dataset.GetRowCount(0), 200000);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_GT(heard.front(), 0.0);
    EXPECT_LT(heard.back(), 1.0);

    const DatasetRead cancelled = ReadLasFile(file.Path(), [](double) { return false; });
    EXPECT_FALSE(cancelled.Completed());
    EXPECT_TRUE(cancelled.failure.empty());
    EXPECT_TRUE(cancelled.warnings.empty());
    EXPECT_EQ(cancelled.dataset.GetColumnCount(), 0);
    EXPECT_TRUE(cancelled.dataset.GetHeader().empty());
    EXPECT_FALSE(cancelled.dataset.IsLoaded());
}
