// Zip extraction into a folder: archive order, the reports of a damaged
// archive, and archives that try to write outside the folder or fill the disk.
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "../project/archive_test_util.h"
#include "common/log_collector.h"
#include "common/zip_extract.h"

namespace {

wxString Fixture(const char* name)
{
    return wxString(TOVREL_TEST_DIR) + "/common/fixtures/" + name;
}

class ZipExtract : public ::testing::Test {
protected:
    void SetUp() override { wxMkdir(Folder()); }
    wxString Folder() const { return scratch.File("out"); }
    wxString Archive() const { return scratch.File("a.zip"); }

    ScratchDir scratch;
    LogCollector log;
};

} // namespace

TEST_F(ZipExtract, FoldersAndFilesAreMadeInArchiveOrder)
{
    WriteZip(Archive(), {FileMember("ASCI/", ""), FileMember("ASCI/1.las", "~A\r\n"), FileMember("asci.ini", "A\n\r\n")});
    EXPECT_TRUE(ExtractZipFiles(Archive(), Folder()));
    EXPECT_EQ(ReadBytes(Folder() + "/ASCI/1.las"), "~A\r\n");
    EXPECT_EQ(ReadBytes(Folder() + "/asci.ini"), "A\n\r\n");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ZipExtract, AFileBeforeItsFolderStopsWithTheCreateReport)
{
    WriteZip(Archive(), {FileMember("asci.ini", "\r\n"), FileMember("ASCI/1.las", "~A\r\n"), FileMember("ASCI/", "")});
    EXPECT_FALSE(ExtractZipFiles(Archive(), Folder()));
    EXPECT_EQ(log.Messages(), (std::vector<wxString>{"Can not create file '" + Folder() + "/ASCI/1.las'."}));
    EXPECT_EQ(ReadBytes(Folder() + "/asci.ini"), "\r\n"); // what came before stays
    EXPECT_FALSE(wxDirExists(Folder() + "/ASCI"));
}

TEST_F(ZipExtract, AFileThatIsNoArchiveIsReported)
{
    WriteBytes(Archive(), "not a zip file at all");
    EXPECT_FALSE(ExtractZipFiles(Archive(), Folder()));
    EXPECT_FALSE(log.Messages().empty());
}

TEST_F(ZipExtract, AMemberNeverGetsMoreBytesThanItDeclares)
{
    EXPECT_FALSE(ExtractZipFiles(Fixture("more_than_declared.zip"), Folder()));
    EXPECT_LE(wxFileName::GetSize(Folder() + "/ASCI/1.las"), 10);
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_EQ(log.Messages().back(), "Can not read zip entry 'ASCI/1.las'.");
}

TEST_F(ZipExtract, AMemberLargerThanTheFreeSpaceStopsAndRemovesTheFolder)
{
    EXPECT_FALSE(ExtractZipFiles(Fixture("huge_declared_size.zip"), Folder()));
    EXPECT_FALSE(wxDirExists(Folder()));
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_EQ(log.Messages().back(), "Can not extract zip entry 'ASCI/1.las': it needs 1152921504606846976 bytes, "
                                     "more than the disk has free.");
}
