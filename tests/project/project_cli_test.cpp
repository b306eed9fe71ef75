// tovrel-cli project-info, run in a working folder as a user runs it.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/filefn.h>

#include "archive_test_util.h"
#include "project/project_archive.h"

namespace {

// Runs the command-line program through the shell and judges it by what a caller sees: the exit
// code, the JSON on standard output and the files left behind. ProjectInfo prepares the folders,
// runs the command and returns both results. The tests write their archives through the scratch
// folder's path but name them to the command relative to its working folder. Exit code 0 goes with
// a whole archive, 1 with one that could not be read and 2 with one that was read in part.
struct InfoRun {
    int exitCode;
    nlohmann::json info;
};

// Runs the command in the working folder `cwd` (the scratch folder when
// empty), with the system's temporary folder `tmp`; as a plain user when the
// tests run as root, so that folder permissions hold.
InfoRun ProjectInfo(const ScratchDir& scratch, const std::string& archive, const wxString& cwd = {})
{
    const wxString tmp = scratch.File("tmp");
    const wxString out = scratch.File("out");
    wxMkdir(tmp);
    wxMkdir(out);
    // The mode given to mkdir is cut by the umask, that of chmod is not, and the command may run
    // as another user who needs to write here.
    chmod(tmp.fn_str(), 0777);
    chmod(out.fn_str(), 0777);
    const std::string user = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // The paths stand in single quotes, so they may hold spaces but no single quote. Output goes
    // to a folder of its own, which keeps the working folder free for checks and lets it be
    // read-only.
    const std::string command = "cd '" + (cwd.empty() ? scratch.Path() : cwd).ToStdString() + "' && TMPDIR='" +
                                tmp.ToStdString() + "' " + user + TOVREL_CLI + " project-info '" + archive +
                                "' > '" + out.ToStdString() + "/out.json' 2>/dev/null";
    const int status = std::system(command.c_str());
    // The status from system is packed, and WEXITSTATUS takes the exit code out of it. With false
    // as its last argument, parse throws nothing on bad output but gives a discarded value, which
    // then fails the comparisons.
    return {WEXITSTATUS(status), nlohmann::json::parse(ReadBytes(out + "/out.json"), nullptr, false)};
}

} // namespace

TEST(ProjectCli, ProjectInfoPrintsEveryItemAsJson)
{
    ScratchDir scratch;
    ASSERT_TRUE(WriteProject(scratch.File("p.pro++"), SampleProject()));
    const InfoRun run = ProjectInfo(scratch, "p.pro++");
    EXPECT_EQ(run.exitCode, 0);
    // Both sides are parsed values, so spacing and the order of keys do not matter, but the order
    // within the arrays does.
    EXPECT_EQ(run.info, nlohmann::json::parse(R"({
        "datasets": [
            {"name": "A", "null": -999.25, "rows": 3, "columns": ["DEPT", "GR"]},
            {"name": "B", "null": -9999, "rows": 4, "columns": ["DEPT", "RHOB"]},
            {"name": "C well", "null": -999.25, "rows": 2, "columns": ["DEPT", "GR", "NPHI"]}],
        "templates": [{"name": "T1", "loaded": true, "tracks": 1}, {"name": "T2", "loaded": true, "tracks": 2}],
        "plots": [{"name": "P1", "dataset": 2, "template": 1}, {"name": "P2", "dataset": 1, "template": -1},
                  {"name": "P3", "dataset": 0, "template": 0}],
        "errors": []})"));
    EXPECT_EQ(scratch.Names(), (std::vector<wxString>{"out", "p.pro++", "tmp"})) << "no ./Temp";
    EXPECT_TRUE(scratch.Names("tmp").empty());
}

TEST(ProjectCli, AnArchiveThatCannotBeReadFailsWithItsReports)
{
    ScratchDir scratch;
    const InfoRun run = ProjectInfo(scratch, "missing.pro++");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.info["datasets"], nlohmann::json::array());
    // The message repeats the name as it was given on the command line, without the working
    // folder.
    EXPECT_EQ(run.info["errors"], nlohmann::json::array({"Can not open file 'missing.pro++'."}));
}

TEST(ProjectCli, APartialArchiveExitsTwoWithWhatItHeld)
{
    ScratchDir scratch;
    ASSERT_TRUE(WriteProject(scratch.File("p.pro++"), SampleProject()));
    RemoveMember(scratch.File("p.pro++"), "PLOT/1.plot");
    const InfoRun run = ProjectInfo(scratch, "p.pro++");
    EXPECT_EQ(run.exitCode, 2);
    // P1 is skipped, and P2 and P3 remain.
    EXPECT_EQ(run.info["plots"].size(), 2u);
}

TEST(ProjectCli, AReadOnlyWorkingFolderIsNoObstacle)
{
    ScratchDir scratch;
    const wxString readOnly = scratch.File("ro");
    wxMkdir(readOnly);
    ASSERT_TRUE(WriteProject(readOnly + "/p.pro++", SampleProject()));
    // Locked only after the archive has been written into it.
    chmod(readOnly.fn_str(), 0555);
    const InfoRun run = ProjectInfo(scratch, "p.pro++", readOnly);
    // Unlocked before the checks, since files in a folder without write permission could not be
    // removed when the scratch folder is cleared.
    chmod(readOnly.fn_str(), 0755);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.info["datasets"].size(), 3u);
    EXPECT_EQ(scratch.Names("ro"), std::vector<wxString>{"p.pro++"});
}

TEST(ProjectCli, AFifoIsRefusedAtOnce)
{
    ScratchDir scratch;
    // Opening a FIFO for reading waits for a writer, and none comes here, so a command that opened
    // it before looking at its type would hang.
    ASSERT_EQ(mkfifo(scratch.File("p.pro++").fn_str(), 0666), 0);
    const InfoRun run = ProjectInfo(scratch, "p.pro++");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.info["errors"], nlohmann::json::array({"Can not open file 'p.pro++': it is not a regular file."}));
}

TEST(ProjectCli, TheHelpSaysWhatExitTwoMeans)
{
    const std::string command = std::string(TOVREL_CLI) + " --help";
    FILE* help = popen(command.c_str(), "r");
    ASSERT_NE(help, nullptr);
    std::string text;
    char buffer[256];
    // Each call gives at most 255 characters or one line, so the text is put together from pieces
    // before it is searched.
    while (std::fgets(buffer, sizeof buffer, help))
        text += buffer;
    pclose(help);
    EXPECT_NE(text.find("(exit 2: read, but members were skipped)"), std::string::npos) << text;
}
