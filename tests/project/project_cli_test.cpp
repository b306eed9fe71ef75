// tovrel-cli project-info, run in a working folder as a user runs it.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "archive_test_util.h"
#include "project/project_archive.h"

namespace {

struct InfoRun {
    int exitCode;
    nlohmann::json info;
};

// Runs the command in `folder`, where it makes its "Temp" folder.
InfoRun ProjectInfo(const ScratchDir& folder, const std::string& archive)
{
    const std::string command = "cd '" + folder.Path().ToStdString() + "' && " + TOVREL_CLI + " project-info '" +
                                archive + "' > out.json 2>/dev/null";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), nlohmann::json::parse(ReadBytes(folder.File("out.json")), nullptr, false)};
}

} // namespace

TEST(ProjectCli, ProjectInfoPrintsEveryItemAsJson)
{
    ScratchDir scratch;
    ASSERT_TRUE(WriteProject(scratch.File("p.pro++"), SampleProject(), scratch.Path()));
    const InfoRun run = ProjectInfo(scratch, "p.pro++");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.info, nlohmann::json::parse(R"({
        "datasets": [
            {"name": "A", "null": -999.25, "rows": 3, "columns": ["DEPT", "GR"]},
            {"name": "B", "null": -9999, "rows": 4, "columns": ["DEPT", "RHOB"]},
            {"name": "C well", "null": -999.25, "rows": 2, "columns": ["DEPT", "GR", "NPHI"]}],
        "templates": [{"name": "T1", "loaded": true, "tracks": 1}, {"name": "T2", "loaded": true, "tracks": 2}],
        "plots": [{"name": "P1", "dataset": 2, "template": 1}, {"name": "P2", "dataset": 1, "template": -1},
                  {"name": "P3", "dataset": 0, "template": 0}],
        "errors": []})"));
    EXPECT_TRUE(scratch.Names("Temp").empty());
}

TEST(ProjectCli, AnArchiveThatCannotBeReadFailsWithItsReports)
{
    ScratchDir scratch;
    const InfoRun run = ProjectInfo(scratch, "missing.pro++");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.info["datasets"], nlohmann::json::array());
    EXPECT_EQ(run.info["errors"], nlohmann::json::array({"Can not open file 'missing.pro++'."}));
}

TEST(ProjectCli, APartialArchiveSucceedsWithWhatItHeld)
{
    ScratchDir scratch;
    ASSERT_TRUE(WriteProject(scratch.File("p.pro++"), SampleProject(), scratch.Path()));
    RemoveMember(scratch.File("p.pro++"), "PLOT/1.plot");
    const InfoRun run = ProjectInfo(scratch, "p.pro++");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.info["plots"].size(), 2u);
}
