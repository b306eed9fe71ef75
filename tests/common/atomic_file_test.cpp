// Every file the program writes goes through the one atomic writer: a write
// that fails half-way leaves the old file as it was and no temporary file,
// and a new file gets the usual mode.
#include <functional>
#include <new>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/log.h>
#include <wx/stream.h>

#include "calc/formula_file.h"
#include "common/atomic_file.h"
#include "las/las_writer.h"
#include "support/dataset_builder.h"
#include "support/files.h"
#include "template/plot_template.h"

namespace {

// One way of writing a file, run by the tests below against the same expectations. The content
// must stay far above the 16 KiB limit used there, or the limited write would succeed. The file
// name is also the whole folder listing expected afterwards.
struct WriterCase {
    const char* name;
    const char* file;
    std::function<bool(const wxString& path)> write; // well over 64 KiB
};

const WriterCase kWriters[] = {
    {"LAS", "out.las",
     [](const wxString& path) {
         return WriteLasFile(MakeDataset("W", {{"DEPT", RowNumbers(20000)}, {"GR", RowNumbers(20000, 0.5)}}), path);
     }},
    {"template", "out.template",
     [](const wxString& path) {
         PlotTemplate t;
         for (int k = 0; k < 20; ++k) {
             TemplateTrack track;
             // NewCurve() runs once per track and its result is repeated four times, which makes
             // 80 curves over the 20 tracks.
             track.Curves.assign(4, t.NewCurve());
             t.Tracks.push_back(track);
         }
         return t.Write(path);
     }},
    {"formula", "out.FORMULA",
     [](const wxString& path) {
         // 14 characters and a two-byte line end make 16 bytes a line, 320,000 bytes in all.
         return WriteFormulaLines(path, std::vector<wxString>(20000, "log10(x1)*2+x3"));
     }},
};

} // namespace

TEST(AtomicWrite, AWriteFailingHalfWayKeepsTheOldFileAndLeavesNoTemporary)
{
    for (const WriterCase& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        ScratchDir dir;
        const wxString path = dir.File(writer.file);
        WriteBytes(path, "the old file\r\n");
        // 0640 is not what a new file gets under the common umask 022 (0644), so a mode that was
        // not carried over shows.
        chmod(path.fn_str(), 0640);
        bool written = true;
        {
            wxLogNull quiet;
            // The limit holds only inside this block; the checks and the second write below need
            // it gone.
            FileSizeLimit limit(16 * 1024);
            written = writer.write(path);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadBytes(path), "the old file\r\n");
        EXPECT_EQ(dir.Names(), std::vector<wxString>{writer.file});

        // The same write without the limit replaces the file and keeps its mode.
        ASSERT_TRUE(writer.write(path));
        // Shows that the content really exceeds the limit, so the first attempt did fail part of
        // the way through.
        EXPECT_GT(ReadBytes(path).size(), 16u * 1024);
        struct stat info;
        ASSERT_EQ(stat(path.fn_str(), &info), 0);
        // 07777 keeps the permission bits and drops the file type that st_mode also holds.
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        EXPECT_EQ(dir.Names(), std::vector<wxString>{writer.file});
    }
}

TEST(AtomicWrite, ANewFileGetsTheUsualModeLessTheUmask)
{
    // The expected modes are 0644, 0664 and 0600. Three masks are needed because a fixed mode
    // could match one of them by chance: 0600, usual for temporary files, would pass under 077
    // alone.
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(077)}) {
        const mode_t old = umask(mask);
        for (const WriterCase& writer : kWriters) {
            // The mask appears in decimal here: 022 reads as 18 and 077 as 63.
            SCOPED_TRACE(std::string(writer.name) + " umask " + std::to_string(mask));
            ScratchDir dir;
            ASSERT_TRUE(writer.write(dir.File(writer.file)));
            struct stat info;
            ASSERT_EQ(stat(dir.File(writer.file).fn_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
        }
        umask(old);
    }
}

namespace {

// Uses the atomic writer directly, so the tests below can choose the exact content and size. The
// callback returns false when the stream did not take all the bytes.
bool WriteText(const wxString& path, const std::string& text)
{
    return WriteFileAtomically(path, [&](wxOutputStream& out) { return out.WriteAll(text.data(), text.size()); });
}

std::string LinkTarget(const wxString& path)
{
    char buffer[4096];
    const ssize_t length = readlink(path.fn_str(), buffer, sizeof buffer);
    // readlink() adds no terminating zero, so the length has to be passed on. On a plain file it
    // fails, and the text returned then makes a link that was overwritten visible in the
    // comparison.
    return length < 0 ? "<no link>" : std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace

// What is at the target decides what is replaced; none of these leaves a
// temporary file behind.
TEST(AtomicWrite, ASymbolicLinkIsFollowedToTheFileItNames)
{
    ScratchDir dir;
    ASSERT_EQ(mkdir(dir.File("data").fn_str(), 0755), 0);
    WriteBytes(dir.File("data/real.las"), "old");
    chmod(dir.File("data/real.las").fn_str(), 0640);
    // A relative target counts from the folder of the link, not from the working directory, so the
    // writer has to resolve each step of the chain that way.
    ASSERT_EQ(symlink("data/real.las", dir.File("first").fn_str()), 0);
    ASSERT_EQ(symlink("first", dir.File("link.las").fn_str()), 0); // a chain of two, relative
    // The target does not exist yet but its folder does, so writing through the link must create
    // the file.
    ASSERT_EQ(symlink("data/new.las", dir.File("dangling.las").fn_str()), 0);

    ASSERT_TRUE(WriteText(dir.File("link.las"), "new")) << LastWriteFailure();
    ASSERT_TRUE(WriteText(dir.File("dangling.las"), "made")) << LastWriteFailure();

    EXPECT_EQ(ReadBytes(dir.File("data/real.las")), "new");
    // Renaming a new file onto the link itself would turn it into a plain file and leave real.las
    // old; both links must survive.
    EXPECT_EQ(LinkTarget(dir.File("link.las")), "first");
    EXPECT_EQ(LinkTarget(dir.File("first")), "data/real.las");
    struct stat info;
    ASSERT_EQ(stat(dir.File("data/real.las").fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(dir.File("data/new.las")), "made");
    EXPECT_EQ(LinkTarget(dir.File("dangling.las")), "data/new.las");
    EXPECT_EQ(dir.Names(), (std::vector<wxString>{"dangling.las", "data", "first", "link.las"}));
    // The replaced file lives in this folder, so a temporary file could be left here as well as
    // beside the links.
    EXPECT_EQ(dir.Names("data"), (std::vector<wxString>{"new.las", "real.las"}));
}

TEST(AtomicWrite, WhatIsNotARegularFileIsRefusedAndKept)
{
    ScratchDir dir;
    // Opening a fifo for writing normally blocks until a reader comes, so a writer that opened it
    // would hang this test instead of failing it.
    ASSERT_EQ(mkfifo(dir.File("fifo").fn_str(), 0644), 0);
    ASSERT_EQ(symlink("fifo", dir.File("to-fifo").fn_str()), 0);
    ASSERT_EQ(mkdir(dir.File("folder").fn_str(), 0755), 0);
    // The link names itself, so resolving it never ends and the system gives up with an error.
    ASSERT_EQ(symlink("loop", dir.File("loop").fn_str()), 0);
    // The messages name the path the caller gave: "to-fifo" is reported under its own name, not as
    // the fifo behind it.
    const struct {
        const char* name;
        std::string failure;
    } cases[] = {
        {"fifo", "\"" + dir.File("fifo").ToStdString() + "\" is not a regular file."},
        {"to-fifo", "\"" + dir.File("to-fifo").ToStdString() + "\" is not a regular file."},
        {"folder", "\"" + dir.File("folder").ToStdString() + "\" is not a regular file."},
        {"loop", "Cannot write \"" + dir.File("loop").ToStdString() + "\": Too many levels of symbolic links."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(WriteText(dir.File(c.name), "data"));
        EXPECT_EQ(LastWriteFailure().ToStdString(), c.failure);
    }
    struct stat info;
    // lstat() looks at the entry itself, without following a link that might have taken its place.
    ASSERT_EQ(lstat(dir.File("fifo").fn_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(lstat(dir.File("folder").fn_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(dir.Names(), (std::vector<wxString>{"fifo", "folder", "loop", "to-fifo"}));
}

TEST(AtomicWrite, AReadOnlyFileIsKeptUnlessTheUserConfirmed)
{
    ScratchDir dir;
    const wxString path = dir.File("kept.las");
    WriteBytes(path, "old");
    // A rename needs write permission on the folder, not on the file it replaces, so the system
    // would not stop it here; the writer has to check the mode itself.
    chmod(path.fn_str(), 0444);
    ASSERT_TRUE(IsReadOnlyFile(path));
    EXPECT_FALSE(WriteText(path, "new"));
    EXPECT_EQ(LastWriteFailure(), "\"" + path + "\" is read-only: it was kept as it is.");
    EXPECT_EQ(ReadBytes(path), "old");

    // Confirmed once: replaced, still read-only; the next write asks again.
    AllowReplacingReadOnly(path);
    ASSERT_TRUE(WriteText(path, "new")) << LastWriteFailure();
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat info;
    ASSERT_EQ(stat(path.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_FALSE(WriteText(path, "newer"));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(dir.Names(), std::vector<wxString>{"kept.las"});
}

TEST(AtomicWrite, AHardLinkedFileIsReplacedUnderThisNameOnly)
{
    ScratchDir dir;
    WriteBytes(dir.File("a.las"), "old");
    // Both names now share one file. Writing in place would change both, while a rename gives
    // "a.las" a new file and leaves the old one to "b.las".
    ASSERT_EQ(link(dir.File("a.las").fn_str(), dir.File("b.las").fn_str()), 0);
    ASSERT_TRUE(WriteText(dir.File("a.las"), "new"));
    EXPECT_EQ(ReadBytes(dir.File("a.las")), "new");
    EXPECT_EQ(ReadBytes(dir.File("b.las")), "old"); // whole, never half of either
}

TEST(AtomicWrite, AFailureSaysWhatTheSystemSaid)
{
    ScratchDir dir;
    EXPECT_FALSE(WriteText(dir.File("missing/out.las"), "data"));
    EXPECT_EQ(LastWriteFailure(), "Cannot write \"" + dir.File("missing/out.las") + "\": No such file or directory.");
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(WriteText(dir.File("big.las"), std::string(100000, 'x')));
    }
    EXPECT_EQ(LastWriteFailure(), "Cannot write \"" + dir.File("big.las") + "\": File too large.");
    EXPECT_TRUE(WriteText(dir.File("small.las"), "x"));
    // A successful write clears the message, so an earlier failure is not reported again.
    EXPECT_EQ(LastWriteFailure(), "");
    // "big.las" did not exist before, so its failed write must leave nothing under that name
    // either.
    EXPECT_EQ(dir.Names(), std::vector<wxString>{"small.las"});
}

TEST(AtomicWrite, AnExceptionFromTheContentLeavesNoTemporaryFile)
{
    ScratchDir dir;
    WriteBytes(dir.File("kept.las"), "old");
    EXPECT_THROW(WriteFileAtomically(dir.File("kept.las"),
                                     [](wxOutputStream& out) -> bool {
                                         // Some content goes out before the throw, so the writer
                                         // is left with an unfinished file to remove while the
                                         // exception passes on to the caller.
                                         out.WriteAll("half", 4);
                                         throw std::bad_alloc();
                                     }),
                 std::bad_alloc);
    EXPECT_EQ(ReadBytes(dir.File("kept.las")), "old");
    EXPECT_EQ(dir.Names(), std::vector<wxString>{"kept.las"});
}
