// tovrel-cli against odd targets, bad input and a process memory limit, run
// as a user runs it: the exit status, what it says on stderr, and the files
// it leaves.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/files.h"

namespace {

// A small LAS text with two columns and three rows. Its sections are headed by single upper-case
// letters, so a target that starts with "~version " was written by the converter and is no copy of
// these bytes.
const char* const kLas = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\nWELL. W :\n~C\nDEPT.M :\nGR.GAPI :\n"
                         "~A\n1000 50\n1000.5 60\n1001 70\n";

struct CliRun {
    int status; // the exit code; -1 when the process did not exit (a signal)
    std::string errors;
};

// Runs the program through a shell and collects its stderr until it ends. The arguments are pasted
// into the command line as they are, so each path has to come through Quoted. The prefix stands
// before env: a limit set there by prlimit is inherited by everything started after it.
CliRun Cli(const std::string& arguments, const std::string& prefix = "")
{
    // The order of the redirections matters: stderr is first pointed at the pipe, and only then is
    // stdout sent to /dev/null. The other way round both would be thrown away. Without DISPLAY the
    // run cannot lean on an X server that happens to be there.
    const std::string command = prefix + "env -u DISPLAY '" TOVREL_CLI "' " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    // The status starts at -1, so a popen that fails matches neither the 0 nor the 1 the tests
    // expect.
    CliRun run{-1, {}};
    if (!pipe)
        return run;
    char buffer[4096];
    // Reads to the end of the stream before pclose: closing the pipe earlier could kill a program
    // that is still writing its message.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.errors.append(buffer, n);
    const int status = pclose(pipe);
    // What pclose returns is a wait status, not an exit code; WEXITSTATUS means something only
    // where WIFEXITED holds.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep blanks, dollar signs and double quotes in a path from the shell. A path that
// itself holds a single quote would end the quoting early, so none may be passed here.
std::string Quoted(const wxString& path)
{
    return "'" + std::string(path.fn_str()) + "'";
}

} // namespace

TEST(CliTargets, ConvertRefusesWhatIsNotARegularFileAndFollowsALink)
{
    ScratchDir dir;
    WriteBytes(dir.File("in.las"), kLas);
    // Nothing reads from this FIFO, so a plain open for writing would block: a converter that
    // opened its target before looking at its type would hang here.
    ASSERT_EQ(mkfifo(dir.File("fifo.las").fn_str(), 0644), 0);
    // The link's target is relative and is looked up in the link's own folder. It does not exist
    // yet, which symlink allows.
    ASSERT_EQ(symlink("real.las", dir.File("link.las").fn_str()), 0);
    WriteBytes(dir.File("real.las"), "old");

    CliRun run = Cli("convert " + Quoted(dir.File("in.las")) + " " + Quoted(dir.File("fifo.las")));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "tovrel-cli: \"" + dir.File("fifo.las").ToStdString() + "\" is not a regular file.\n");
    struct stat info;
    // With lstat the entry itself is examined, not what it points to. That is what tells a link
    // written through from a link replaced by a regular file.
    ASSERT_EQ(lstat(dir.File("fifo.las").fn_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    run = Cli("convert " + Quoted(dir.File("in.las")) + " " + Quoted(dir.File("link.las")));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(ReadBytes(dir.File("real.las")).substr(0, 9), "~version ");
    ASSERT_EQ(lstat(dir.File("link.las").fn_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // The complete listing also shows that neither run left a temporary file beside its target.
    EXPECT_EQ(dir.Names(), (std::vector<wxString>{"fifo.las", "in.las", "link.las", "real.las"}));
}

TEST(CliTargets, ConvertKeepsAReadOnlyFileAndSaysSo)
{
    ScratchDir dir;
    WriteBytes(dir.File("in.las"), kLas);
    WriteBytes(dir.File("kept.las"), "old");
    // Replacing a file by renaming another over it needs write permission on the folder only, so
    // mode 0444 alone would not keep the old content. Hence both the message and the bytes are
    // checked.
    chmod(dir.File("kept.las").fn_str(), 0444);
    const CliRun run = Cli("convert " + Quoted(dir.File("in.las")) + " " + Quoted(dir.File("kept.las")));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "tovrel-cli: \"" + dir.File("kept.las").ToStdString() + "\" is read-only: it was kept as it is.\n");
    EXPECT_EQ(ReadBytes(dir.File("kept.las")), "old");
}

TEST(CliTargets, AFailedWriteSaysWhyAndShowsANameThatIsNotUtf8WithEscapes)
{
    ScratchDir dir;
    WriteBytes(dir.File("in.las"), kLas);
    // The lone byte E9 would open a three-byte sequence in UTF-8, but a slash follows, so the name
    // is not valid UTF-8. The path is put together as bytes, without a detour through wxString,
    // and the message must show that byte as the four characters \xE9.
    const std::string out = std::string(dir.Path().fn_str()) + "/caf\xE9/out.las"; // no such folder
    const CliRun run = Cli("convert " + Quoted(dir.File("in.las")) + " '" + out + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "tovrel-cli: Cannot write \"" + std::string(dir.Path().fn_str()) +
                              "/caf\\xE9/out.las\": No such file or directory.\n");
}

TEST(CliTargets, RenderRefusesATemplateOfRandomBytes)
{
    ScratchDir dir;
    WriteBytes(dir.File("in.las"), kLas);
    std::string junk(200000, '\0');
    // A fixed seed gives the same junk in each run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the byte is taken from bit 16 upwards because the low
    // bits of such a generator repeat after very few steps.
    unsigned state = 7;
    for (char& c : junk) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    WriteBytes(dir.File("junk.tovrel++"), junk);
    const CliRun run = Cli("render " + Quoted(dir.File("in.las")) + " " + Quoted(dir.File("junk.tovrel++")) + " " +
                           Quoted(dir.File("out.PNG")));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("it is not a text file"), std::string::npos) << run.errors;
    // No out.PNG in the listing: the refusal comes without an empty or half-written picture left
    // behind.
    EXPECT_EQ(dir.Names(), (std::vector<wxString>{"in.las", "junk.tovrel++"}));
}

TEST(CliTargets, RenderSaysThePngLimitBeforeDrawing)
{
    ScratchDir dir;
    // 1,000 m at 250 pixels a metre (Scale 0.5): 250,000 rows... Scale 0.1 gives 1,250,000.
    std::string las = "~V\nVERS. 2.0 :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nGR.GAPI :\n~A\n0 1\n1000 2\n";
    // Two rows are enough, since the height follows from the depth range and not from the number
    // of rows: 1,000 m at 1,250 pixels a metre is 1,250,000, above the limit of 1,000,000.
    WriteBytes(dir.File("in.las"), las);
    WriteBytes(dir.File("plot.tovrel++"), "All.PosX=100\r\nAll.PosY=100\r\nAll.Scale=0.1\r\nAll.nTrack=1\r\n"
                                           "All.AxisY=DEPT\r\nTrack1.PosX=100\r\nTrack1.PosY=100\r\n"
                                           "Track1.Width=200\r\nTrack1.nCurve=0\r\nTrack1.nArea=0\r\n");
    const CliRun run = Cli("render " + Quoted(dir.File("in.las")) + " " + Quoted(dir.File("plot.tovrel++")) + " " +
                           Quoted(dir.File("out.PNG")));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("PNG holds at most 1000000 pixels a side"), std::string::npos) << run.errors;
    EXPECT_EQ(dir.Names(), (std::vector<wxString>{"in.las", "plot.tovrel++"}));
}

#ifndef __SANITIZE_ADDRESS__ // the sanitizer's shadow memory does not fit under an address-space limit
// Under `prlimit --as` the room left below the limit, not the machine's free
// memory, decides whether a plot can be drawn: refused with a message and
// exit 1, where it used to die in cairo or with an uncaught std::bad_alloc.
TEST(CliTargets, RenderUnderAnAddressSpaceLimitIsRefusedWithAMessage)
{
    if (std::system("command -v prlimit >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "prlimit is not installed";
    ScratchDir dir;
    WriteBytes(dir.File("in.las"), "~V\nVERS. 2.0 :\n~W\nNULL. -999.25 :\n~C\nDEPT.M :\nGR.GAPI :\n~A\n0 1\n400 2\n");
    // 400 m at Scale 1: 50,000 rows of about 2,000 pixels, some 700 MB to draw.
    WriteBytes(dir.File("plot.tovrel++"), "All.PosX=100\r\nAll.PosY=100\r\nAll.Scale=1\r\nAll.nTrack=1\r\n"
                                           "All.AxisY=DEPT\r\nTrack1.PosX=100\r\nTrack1.PosY=100\r\n"
                                           "Track1.Width=1800\r\nTrack1.nCurve=0\r\nTrack1.nArea=0\r\n");
    // Half of the 1,200,000,000 bytes is 600 MB, and the room left under the limit is smaller
    // still, so some 700 MB is over the half the message speaks of, though less than the limit
    // itself.
    const CliRun run = Cli("render " + Quoted(dir.File("in.las")) + " " + Quoted(dir.File("plot.tovrel++")) + " " +
                               Quoted(dir.File("out.BMP")),
                           "prlimit --as=1200000000 ");
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("of memory, more than half of the"), std::string::npos) << run.errors;
    EXPECT_EQ(dir.Names(), (std::vector<wxString>{"in.las", "plot.tovrel++"}));
}
#endif
