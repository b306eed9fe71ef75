// Template files that are no text, and the memory a read takes.
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "template_test_util.h"

namespace {

// Seeding mt19937 with a constant makes the bytes the same on every run, because the C++ standard
// fixes that generator's sequence. A failing case can therefore be repeated exactly.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Latin-1 text as UTF-16, little-endian, with its byte-order mark.
std::string Utf16(const std::string& latin1)
{
    std::string bytes = "\xFF\xFE";
    // A Latin-1 byte has the same value as its Unicode code point, so the low byte is the
    // character itself and the high byte is zero: 0xC9 becomes C9 00.
    for (const char c : latin1) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

} // namespace

TEST(TemplateInput, BytesThatAreNoTextAreRefusedWithAMessage)
{
    // Among 100000 random bytes some 390 are expected to be NUL. Replacing them leaves a case that
    // has to be refused for something other than a NUL.
    std::string withoutNul = RandomBytes(100000, 2);
    for (char& c : withoutNul)
        if (c == '\0')
            c = 'x';
    // The NUL case passes its length, 32, because a string built from the bare literal would end
    // at the NUL: 14 bytes, 15 bytes, the NUL and a last line end.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"random bytes", RandomBytes(100000, 1)},
        {"random bytes without a NUL (not UTF-8, controls throughout)", withoutNul},
        {"a good template with one NUL byte", std::string("All.nTrack=0\r\nAll.Scale=250\r\n\0\r\n", 32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFile file("junk.tovrel++");
        file.Write(c.bytes);
        // The reporter points back at this recorder, so the recorder has to live until Read
        // returns.
        Recorder recorder;
        PlotTemplate read;
        EXPECT_FALSE(read.Read(file.Path(), recorder.reporter()));
        EXPECT_FALSE(read.Loaded);
        EXPECT_EQ(recorder.Texts(),
                  std::vector<wxString>{"Cannot read the template \"" + file.Path() +
                                        "\": it is not a text file (it holds NUL bytes or control characters)."});
    }
}

TEST(TemplateInput, Latin1AndUtf16TemplatesStillRead)
{
    // The byte-order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows, and the A of "All" is one.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Latin-1", "All.AxisY=D\xC9PTH\r\nAll.nTrack=0\r\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" "All.AxisY=D\xC3\x89PTH\nAll.nTrack=0\n"},
        {"UTF-16 little-endian", Utf16("All.AxisY=D\xC9PTH\r\nAll.nTrack=0\r\n")},
        {"old Mac line ends", "All.nTrack=0\rAll.AxisY=D\xC3\x89PTH\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFile file("old.tovrel++");
        file.Write(c.bytes);
        PlotTemplate read;
        ASSERT_TRUE(read.Read(file.Path()));
        EXPECT_EQ(read.AxisY, wxString::FromUTF8("D\xC3\x89PTH"));
    }
}

#ifndef __SANITIZE_ADDRESS__
// In a child process under an address-space limit of what it uses plus five
// times the file's size: a read that held every line as strings in a map
// took 12 to 21 times the size and failed here.
TEST(TemplateInput, AReadTakesAFewTimesTheFileSizeAtMost)
{
    ScratchFile file("big.tovrel++");
    std::string text = "All.nTrack=1\r\nAll.AxisY=DEPT\r\nTrack1.nCurve=0\r\nTrack1.nArea=0\r\n";
    // The current length becomes part of each key, so no two keys are alike. The lines after it
    // lack an equals sign, a key or a field name, and the read must still succeed.
    while (text.size() < (16u << 20)) {
        text += "Track1.Curve7.GridX.Micro" + std::to_string(text.size()) + "=1\r\n";
        text += "x\r\n=\r\nAll\r\n";
    }
    file.Write(text);
    // The limit cannot be lifted from a running test without risk to later ones, so it is set in a
    // forked child and ends with it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FILE* statm = std::fopen("/proc/self/statm", "r");
        // The first number in statm is the whole address space in pages, the same quantity that
        // RLIMIT_AS caps.
        unsigned long long pages = 0;
        if (!statm || std::fscanf(statm, "%llu", &pages) != 1)
            _exit(10);
        std::fclose(statm);
        struct rlimit limit;
        getrlimit(RLIMIT_AS, &limit);
        // Only the soft limit changes. The child's inherited copy of the text is already in the
        // page count, so the allowance of about 80 MiB for a 16 MiB file is left to the read.
        limit.rlim_cur = pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + 5 * text.size();
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(11);
        PlotTemplate read;
        // _exit ends the child without running destructors or exit handlers, which belong to the
        // parent's copy of the test program.
        _exit(read.Read(file.Path()) && read.AxisY == "DEPT" && read.Tracks.size() == 1 ? 0 : 12);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal, as after an uncaught bad_alloc, has no exit code to read, so
    // that case stops here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 statm, 11 setrlimit, 12 the read failed";
}
#endif
