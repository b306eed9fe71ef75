// Saving a project fast and safely: large members deflated in pieces that
// join into one stream any zip tool reads, a save cancelled or killed
// half-way that leaves the previous archive as it was, what a killed save
// left removed once it is a day old, and the formula history's move out of
// the working folder.
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "archive_test_util.h"
#include "common/log_collector.h"
#include "common/program_files.h"
#include "las/las_writer.h"
#include "project/project_archive.h"

namespace {

// A dataset of `rows` rows whose LAS text spans several deflate pieces.
LasData LargeDataset(int rows, const wxString& name)
{
    LasData dataset = SampleProject().datasets[0];
    std::vector<double> depth(static_cast<std::size_t>(rows));
    std::vector<double> gamma(depth.size());
    for (std::size_t i = 0; i < depth.size(); ++i) {
        depth[i] = 1000 + 0.125 * static_cast<double>(i);
        gamma[i] = static_cast<double>((i * 7919) % 100003) / 8.0; // exact in a LAS file
    }
    dataset.SetColumnValues(0, depth);
    dataset.SetColumnValues(1, gamma);
    dataset.SetName(name);
    return dataset;
}

class ProjectSave : public ::testing::Test {
protected:
    void SetUp() override { wxMkdir(scratch.File("tmp")); }
    wxString Archive() const { return scratch.File("project.pro++"); }

    ScratchDir scratch;
    ScopedTmpdir tmpdir{scratch.File("tmp")};
};

} // namespace

TEST_F(ProjectSave, ALargeMemberIsTheSameBytesAsTheLasWriterWrites)
{
    Project project = SampleProject();
    project.datasets[1] = LargeDataset(300000, "big");
    ASSERT_TRUE(WriteProject(Archive(), project));
    ASSERT_TRUE(WriteLasFile(project.datasets[1], scratch.File("big.las")));

    const std::vector<ZipMember> members = ReadZip(Archive()); // the toolkit checks each CRC
    ASSERT_EQ(members.size(), 14u);
    EXPECT_EQ(members[2].name, "ASCI/2.las");
    EXPECT_GT(members[2].bytes.size(), 3u << 20) << "several pieces";
    EXPECT_EQ(members[2].bytes, ReadBytes(scratch.File("big.las")));
    if (std::system("command -v unzip >/dev/null") == 0) {
        const std::string test = "unzip -tqq '" + Archive().ToStdString() + "'";
        EXPECT_EQ(std::system(test.c_str()), 0) << "unzip -t";
    }
    const ProjectContent content = ReadProject(Archive());
    EXPECT_TRUE(content.complete);
    ASSERT_EQ(content.datasets.size(), 3u);
    EXPECT_EQ(content.datasets[1].GetColumnValues(1), project.datasets[1].GetColumnValues(1));
}

TEST_F(ProjectSave, TheProgressNamesEachItemAndGrowsToOne)
{
    Project project = SampleProject();
    project.datasets[0] = LargeDataset(200000, "first");
    std::vector<wxString> items;
    std::vector<double> fractions;
    ASSERT_TRUE(WriteProject(Archive(), project, [&](const wxString& item, double fraction) {
        items.push_back(item);
        fractions.push_back(fraction);
        return true;
    }));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), "first");
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(fractions.back(), 1.0);
}

// Cancelled half-way, at the first sign of progress past the start (how far
// the members have got by then depends on the machine's cores), or at the
// last call, when the whole archive is written but has not replaced the old.
TEST_F(ProjectSave, ASaveCancelledLeavesTheOldArchiveByteForByte)
{
    const struct {
        const char* name;
        std::function<bool(double)> cancelsAt;
        bool halfWay;
    } cases[] = {
        {"half way", [](double fraction) { return fraction > 0; }, true},
        {"at the last call", [](double fraction) { return fraction == 1.0; }, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
        const std::string old = ReadBytes(Archive());

        Project project;
        for (int d = 0; d < 4; ++d)
            project.datasets.push_back(LargeDataset(100000, "well" + std::to_string(d)));
        double cancelledAt = -1;
        ProjectSaveResult result;
        {
            LogCollector log;
            result = WriteProject(Archive(), project, [&](const wxString&, double fraction) {
                if (!row.cancelsAt(fraction))
                    return true;
                cancelledAt = fraction;
                return false;
            });
            EXPECT_TRUE(log.Messages().empty()) << "a cancel is no failure";
        }
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.cancelled);
        EXPECT_TRUE(result.reason.empty());
        if (row.halfWay) {
            EXPECT_GT(cancelledAt, 0.0);
            EXPECT_LT(cancelledAt, 1.0);
        } else {
            EXPECT_EQ(cancelledAt, 1.0);
        }
        EXPECT_EQ(ReadBytes(Archive()), old);
        EXPECT_EQ(scratch.Names(), (std::vector<wxString>{"project.pro++", "tmp"}));
        EXPECT_TRUE(scratch.Names("tmp").empty());
    }
}

// A process killed while it writes leaves its half-written file beside the
// archive, never over it; the next save a day later removes the leftover.
TEST_F(ProjectSave, ASaveKilledHalfWayLeavesThePreviousArchiveCompleteAndReadable)
{
    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    const std::string old = ReadBytes(Archive());

    Project project;
    for (int d = 0; d < 10; ++d)
        project.datasets.push_back(LargeDataset(200000, "well" + std::to_string(d)));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteProject(Archive(), project);
        _exit(0);
    }
    // Kill it once its temporary file beside the archive holds data.
    bool writing = false;
    for (int wait = 0; wait < 6000 && !writing; ++wait) {
        for (const wxString& name : scratch.Names())
            writing = writing || (name.StartsWith(".project") &&
                                  wxFileName::GetSize(scratch.File(name)) > 100000);
        if (!writing)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(writing) << "the child never started writing";
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(ReadBytes(Archive()), old);
    const ProjectContent content = ReadProject(Archive());
    EXPECT_TRUE(content.complete);
    EXPECT_EQ(content.datasets.size(), 3u);

    std::vector<wxString> leftovers;
    for (const wxString& name : scratch.Names()) {
        if (name.StartsWith("."))
            leftovers.push_back(name);
    }
    ASSERT_EQ(leftovers.size(), 1u);
    const wxDateTime twoDaysAgo = wxDateTime::Now() - wxTimeSpan::Days(2);
    wxFileName(scratch.File(leftovers[0])).SetTimes(&twoDaysAgo, &twoDaysAgo, nullptr);
    ASSERT_TRUE(WriteProject(Archive(), SampleProject()));
    EXPECT_EQ(scratch.Names(), (std::vector<wxString>{"project.pro++", "tmp"}));
}

TEST_F(ProjectSave, TheFormulaHistoryMovesOnceFromTheWorkingFolderToTheDataFolder)
{
    wxInitializer toolkit; // the user's folders are the application's
    const wxString home = scratch.File("home");
    const wxString work = scratch.File("work");
    wxMkdir(home);
    wxMkdir(work);
    wxMkdir(work + "/Data");
    WriteBytes(work + "/Data/formula.Tovrel++", "X0+1\r\nX1*2\r\n");
    wxString oldHome;
    const bool hadHome = wxGetEnv("HOME", &oldHome);
    const wxString oldCwd = wxGetCwd();
    wxSetEnv("HOME", home);
    wxSetWorkingDirectory(work);

    const wxString history = FormulaHistoryFile();
    const wxString again = FormulaHistoryFile();

    wxSetWorkingDirectory(oldCwd);
    if (hadHome)
        wxSetEnv("HOME", oldHome);
    EXPECT_TRUE(history.StartsWith(home + "/")) << history;
    EXPECT_EQ(again, history);
    EXPECT_EQ(ReadBytes(history), "X0+1\r\nX1*2\r\n");
    EXPECT_TRUE(scratch.Names("work").empty()) << "no Data folder left in the working folder";
}

// Earlier versions kept the settings file and the data folder both at
// ~/.tovrel, so one blocked the other; the settings now have their own file.
TEST_F(ProjectSave, SettingsOfEarlierVersionsMoveOutOfTheDataFoldersWay)
{
    wxInitializer toolkit;
    wxString oldHome, oldConfig;
    const bool hadHome = wxGetEnv("HOME", &oldHome);
    const bool hadConfig = wxGetEnv("XDG_CONFIG_HOME", &oldConfig);
    wxUnsetEnv("XDG_CONFIG_HOME");
    const wxString home = scratch.File("home");
    wxMkdir(home);
    WriteBytes(home + "/.tovrel", "[RecentProjects]\nFile1=/wells/north.pro++\n");
    wxSetEnv("HOME", home);

    UseProgramFileLayout();
    const wxString dataFolder = ProgramDataFolder();
    const wxString history = FormulaHistoryFile();
    WriteBytes(history, "X0+1\r\n");
    UseProgramFileLayout(); // the next start moves nothing

    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_Classic);
    hadHome ? wxSetEnv("HOME", oldHome) : wxUnsetEnv("HOME");
    if (hadConfig)
        wxSetEnv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(ReadBytes(home + "/.config/tovrel.conf"), "[RecentProjects]\nFile1=/wells/north.pro++\n");
    EXPECT_TRUE(dataFolder.StartsWith(home + "/") && wxDirExists(dataFolder)) << dataFolder;
    EXPECT_EQ(ReadBytes(history), "X0+1\r\n");
    EXPECT_TRUE(history.StartsWith(dataFolder + "/")) << history;
}
