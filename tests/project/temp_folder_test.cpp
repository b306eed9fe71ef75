// The private temporary folder: made fresh under "<base>/Temp", names already
// taken skipped, a search that ends, and removal with everything inside.
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "archive_test_util.h"
#include "common/function.h"
#include "common/log_collector.h"
#include "project/temp_folder.h"

TEST(TemporaryFolder, IsMadeUnderTempAndRemovedWithItsContent)
{
    ScratchDir scratch;
    wxString path;
    {
        const std::optional<TemporaryFolder> folder = TemporaryFolder::Create(scratch.Path());
        ASSERT_TRUE(folder.has_value());
        path = folder->Path();
        EXPECT_TRUE(path.StartsWith(scratch.File("Temp/Temp")));
        EXPECT_TRUE(wxDirExists(path));
        wxMkdir(*folder / "ASCI");
        WriteBytes(*folder / "ASCI/1.las", "~A\r\n");
        EXPECT_EQ(*folder / "ASCI/1.las", path + "/ASCI/1.las");
    }
    EXPECT_FALSE(wxDirExists(path));
    EXPECT_TRUE(wxDirExists(scratch.File("Temp")));
}

TEST(TemporaryFolder, SkipsTakenNamesAndEndsWhenAllAreTaken)
{
    ScratchDir scratch;
    wxMkdir(scratch.File("Temp"));
    for (long n = 0; n < 10000; ++n) {
        if (n != 4321)
            wxMkdir(scratch.File("Temp/Temp") + FormatInteger(n));
    }
    {
        const std::optional<TemporaryFolder> folder = TemporaryFolder::Create(scratch.Path());
        ASSERT_TRUE(folder.has_value());
        EXPECT_EQ(folder->Path(), scratch.File("Temp/Temp4321"));

        LogCollector log;
        EXPECT_FALSE(TemporaryFolder::Create(scratch.Path()).has_value());
        EXPECT_EQ(log.Messages(), (std::vector<wxString>{"Cannot create a temporary folder in \"" + scratch.File("Temp") +
                                                         "\": every name is taken."}));
    }
    // A folder left by an earlier run is never reused nor removed.
    EXPECT_TRUE(wxDirExists(scratch.File("Temp/Temp0")));
}
