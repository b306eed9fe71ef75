// The private temporary folder: made fresh with a unique name under the
// system's temporary folder, removed with everything inside; leftovers of
// killed runs removed once they are a day old.
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "archive_test_util.h"
#include "common/program_files.h"
#include "project/temp_folder.h"
#include "support/recorded_reports.h"

// The inner block ends the life of both folders, so the checks after it see what their destruction
// left behind. The path is copied out first, because the object that knows it is gone by then.
TEST(TemporaryFolder, IsMadeWithAUniqueNameAndRemovedWithItsContent)
{
    ScratchDir scratch;
    wxString path;
    {
        const std::optional<TemporaryFolder> folder = TemporaryFolder::Create({}, scratch.Path());
        const std::optional<TemporaryFolder> other = TemporaryFolder::Create({}, scratch.Path());
        ASSERT_TRUE(folder.has_value() && other.has_value());
        path = folder->Path();
        EXPECT_TRUE(path.StartsWith(scratch.File("tovrel-work-")));
        EXPECT_NE(path, other->Path());
        EXPECT_TRUE(wxDirExists(path));
        wxMkdir(*folder / "ASCI");
        WriteBytes(*folder / "ASCI/1.las", "~A\r\n");
        EXPECT_EQ(*folder / "ASCI/1.las", path + "/ASCI/1.las");
    }
    EXPECT_FALSE(wxDirExists(path));
    // An empty parent covers the second folder too, whose path was not kept.
    EXPECT_TRUE(scratch.Names().empty());
}

TEST(TemporaryFolder, TheSystemTemporaryFolderIsTheDefault)
{
    ScratchDir scratch;
    wxMkdir(scratch.File("tmp"));
    // Declared after the scratch folder and before the temporary one: destruction runs backwards,
    // so the work folder goes first, then the setting, then the parent.
    ScopedTmpdir tmpdir(scratch.File("tmp"));
    const std::optional<TemporaryFolder> folder = TemporaryFolder::Create({});
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(folder->Path().StartsWith(scratch.File("tmp/tovrel-work-"))) << folder->Path();
}

TEST(TemporaryFolder, AParentThatIsAFileSaysWhy)
{
    ScratchDir scratch;
    WriteBytes(scratch.File("file"), "not a folder");
    RecordedReports reports;
    EXPECT_FALSE(TemporaryFolder::Create(reports.Get(), scratch.File("file")).has_value());
    EXPECT_EQ(reports.texts, std::vector<wxString>{"Cannot create the folder \"" + scratch.File("file") + "\"."});
}

// Only names of the program's own making, and only when a day old.
TEST(StaleTemporaries, OnlyOwnNamesOlderThanADayAreRemoved)
{
    ScratchDir scratch;
    // Two days and two hours lie well on either side of the one-day limit, so the time the test
    // takes cannot tip an entry over it.
    const wxDateTime old = wxDateTime::Now() - wxTimeSpan::Days(2);
    const wxDateTime recent = wxDateTime::Now() - wxTimeSpan::Hours(2);
    struct Entry {
        const char* name;
        bool folder;
        wxDateTime time;
        bool stays;
    };
    // A plain file with the prefix goes like a folder does. Age and prefix alone are not enough:
    // "longer-name" stays, while the names removed end in six characters.
    const Entry entries[] = {
        {"tovrel-work-old111", true, old, false}, {"tovrel-work-new222", true, recent, true},
        {"tovrel-work-file33", false, old, false}, {"tovrel-test-old444", true, old, true},
        {"tovrel-work-longer-name", true, old, true},
        {"mine.txt", false, old, true},
    };
    for (const Entry& entry : entries) {
        const wxString path = scratch.File(entry.name);
        if (entry.folder) {
            wxMkdir(path);
            WriteBytes(path + "/inside", "x");
        } else {
            WriteBytes(path, "x");
        }
        // The times are set last, since creating "inside" would make the folder's modification
        // time recent again. The null pointer leaves the creation time alone.
        wxFileName(path).SetTimes(&entry.time, &entry.time, nullptr);
    }
    RemoveStaleTemporaries(scratch.Path(), kTemporaryPrefix);
    for (const Entry& entry : entries)
        EXPECT_EQ(wxFileName::Exists(scratch.File(entry.name)), entry.stays) << entry.name;
}
