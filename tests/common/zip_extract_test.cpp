// Zip extraction into a folder: archive order, the reports of a damaged
// archive, and archives that try to write outside the folder or fill the disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/utils.h>
#include <wx/filename.h>

#include "../project/archive_test_util.h"
#include "common/log_collector.h"
#include "common/zip_extract.h"
#include "support/recorded_reports.h"

namespace {

wxString Fixture(const char* name)
{
    return wxString(TOVREL_TEST_DIR) + "/common/fixtures/" + name;
}

// Makes every file member of a zip declare `size` bytes, in its local
// header and in the central directory.
void DeclareEverySize(const wxString& path, std::uint32_t size)
{
    std::string bytes = ReadBytes(path);
    // Zip numbers are little-endian, so the lowest byte goes first.
    const auto put = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    };
    const auto isFolder = [&](std::size_t nameAt, std::size_t nameLength) {
        return nameLength > 0 && bytes[nameAt + nameLength - 1] == '/';
    };
    // The bytes pass through unsigned char because a plain char may be signed, and a value from
    // 0x80 up would then spoil the sum.
    const auto read16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]) |
                                        (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    // Looks for the header signatures at every byte instead of following the archive's offsets, so
    // member data must not contain one. In a local header the size stands at 22, the name length
    // at 26 and the name at 30; in the central directory they stand at 24, 28 and 46. The
    // compressed sizes are left alone, which keeps the archive readable.
    for (std::size_t at = 0; at + 46 <= bytes.size(); ++at) {
        if (bytes.compare(at, 4, std::string("PK\3\4", 4)) == 0 && !isFolder(at + 30, read16(at + 26)))
            put(at + 22);
        if (bytes.compare(at, 4, std::string("PK\1\2", 4)) == 0 && !isFolder(at + 46, read16(at + 28)))
            put(at + 24);
    }
    WriteBytes(path, bytes);
}

// Gives each test its own scratch folder with an empty "out" in it. The archive lies beside that
// folder, so a listing of "out" shows only what the extraction made.
class ZipExtract : public ::testing::Test {
protected:
    void SetUp() override { wxMkdir(Folder()); }
    wxString Folder() const { return scratch.File("out"); }
    wxString Archive() const { return scratch.File("a.zip"); }

    ScratchDir scratch;
    RecordedReports reports;
    wxInitializer toolkit; // as in the program: members are copied on every core
};

} // namespace

TEST_F(ZipExtract, FoldersAndFilesAreMadeInArchiveOrder)
{
    // The odd line ends in asci.ini have to arrive byte for byte, without any newline translation.
    WriteZip(Archive(), {FileMember("ASCI/", ""), FileMember("ASCI/1.las", "~A\r\n"), FileMember("asci.ini", "A\n\r\n")});
    EXPECT_EQ(ExtractZipFiles(Archive(), Folder(), reports.Get()), ExtractResult::Complete);
    EXPECT_EQ(ReadBytes(Folder() + "/ASCI/1.las"), "~A\r\n");
    EXPECT_EQ(ReadBytes(Folder() + "/asci.ini"), "A\n\r\n");
    EXPECT_TRUE(reports.texts.empty());
}

// A missing parent folder is not created for a file. The extraction stops at ASCI/1.las, so the
// entry for ASCI/ behind it is never reached and the folder does not exist at the end.
TEST_F(ZipExtract, AFileBeforeItsFolderStopsWithTheCreateReport)
{
    WriteZip(Archive(), {FileMember("asci.ini", "\r\n"), FileMember("ASCI/1.las", "~A\r\n"), FileMember("ASCI/", "")});
    EXPECT_EQ(ExtractZipFiles(Archive(), Folder(), reports.Get()), ExtractResult::Partial);
    EXPECT_EQ(reports.texts, (std::vector<wxString>{"Can not create file '" + Folder() + "/ASCI/1.las'."}));
    EXPECT_EQ(reports.severities, std::vector<Severity>{Severity::error});
    EXPECT_EQ(ReadBytes(Folder() + "/asci.ini"), "\r\n"); // what came before stays
    EXPECT_FALSE(wxDirExists(Folder() + "/ASCI"));
}

TEST_F(ZipExtract, AFileThatIsNoArchiveIsReported)
{
    WriteBytes(Archive(), "not a zip file at all");
    EXPECT_EQ(ExtractZipFiles(Archive(), Folder(), reports.Get()), ExtractResult::Refused);
    EXPECT_FALSE(reports.texts.empty());
}

TEST_F(ZipExtract, AMemberNeverGetsMoreBytesThanItDeclares)
{
    EXPECT_EQ(ExtractZipFiles(Fixture("more_than_declared.zip"), Folder(), reports.Get()), ExtractResult::Partial);
    // GetSize answers with the largest value for a file it cannot find, so this also requires that
    // the file was made.
    EXPECT_LE(wxFileName::GetSize(Folder() + "/ASCI/1.las"), 10);
    // Has to be an ASSERT: back() on an empty vector is undefined.
    ASSERT_FALSE(reports.texts.empty());
    EXPECT_EQ(reports.texts.back(), "Can not read zip entry 'ASCI/1.las'.");
}

TEST_F(ZipExtract, MembersLargerThanTheFreeSpaceAreRefusedBeforeAnythingIsWritten)
{
    // Refused goes with an untouched folder here, while Partial is the result where extraction had
    // already begun.
    EXPECT_EQ(ExtractZipFiles(Fixture("huge_declared_size.zip"), Folder(), reports.Get()), ExtractResult::Refused);
    EXPECT_TRUE(scratch.Names("out").empty());
    EXPECT_EQ(reports.texts, std::vector<wxString>{"Can not extract '" + Fixture("huge_declared_size.zip") +
                                                    "': its members need 1152921504606846976 bytes, more than "
                                                    "the disk has free."});
}

// Each member alone fits on the disk; together they would not.
TEST_F(ZipExtract, TheDeclaredSizesAreSummedBeforeExtracting)
{
    wxDiskspaceSize_t free = 0;
    ASSERT_TRUE(wxGetDiskSpace(Folder(), nullptr, &free));
    // A little over half of the free space, so one member fits and two do not. The size field has
    // 32 bits and 0xFFFFFFFF marks a Zip64 size, hence the cap one below it. With 10 GB free the
    // cap applies, and three members of about 4.29 GB are needed to pass the total.
    const std::uint64_t each = std::min<std::uint64_t>(0xFFFFFFFEu, free.GetValue() / 2 + 4096);
    std::vector<ZipMember> members{FileMember("ASCI/", "")};
    for (std::uint64_t total = 0, k = 1; total <= static_cast<std::uint64_t>(free.GetValue()); total += each, ++k)
        members.push_back(FileMember("ASCI/" + std::to_string(k) + ".las", "~A\r\n"));
    WriteZip(Archive(), members);
    // Has to follow WriteZip, which stores the true sizes. Each file really holds five bytes, so
    // only the declared sizes can cause the refusal.
    DeclareEverySize(Archive(), static_cast<std::uint32_t>(each));
    EXPECT_EQ(ExtractZipFiles(Archive(), Folder(), reports.Get()), ExtractResult::Refused);
    EXPECT_TRUE(scratch.Names("out").empty());
}

// What the project does not read is neither extracted nor counted.
TEST_F(ZipExtract, OnlyWantedMembersAreExtracted)
{
    WriteZip(Archive(), {FileMember("ASCI/", ""), FileMember("ASCI/1.las", "~A\r\n"), FileMember("junk.bin", "junk")});
    std::vector<wxString> told;
    // The filter sees the full member name, and the progress callback is told of folders as well
    // as files, but not of a member that was filtered out.
    EXPECT_EQ(ExtractZipFiles(
                  Archive(), Folder(), reports.Get(), [](const wxString& name) { return name.StartsWith("ASCI/"); },
                  [&](const wxString& name, double) { told.push_back(name); }),
              ExtractResult::Complete);
    EXPECT_EQ(scratch.Names("out"), std::vector<wxString>{"ASCI"});
    EXPECT_EQ(told, (std::vector<wxString>{"ASCI/", "ASCI/1.las"}));
}

TEST_F(ZipExtract, AFifoIsRefusedWithoutBlocking)
{
    // Opening a FIFO for reading waits for a writer, and there is none: the type must be looked at
    // without a blocking open, or this test hangs.
    ASSERT_EQ(mkfifo(Archive().fn_str(), 0666), 0);
    EXPECT_EQ(ExtractZipFiles(Archive(), Folder(), reports.Get()), ExtractResult::Refused);
    EXPECT_EQ(reports.texts, std::vector<wxString>{"Can not open file '" + Archive() + "': it is not a regular file."});
}

// Members are copied side by side; a damaged one in the middle still stops
// the extraction there, with its own report first, whatever else is wrong
// further on: the members before it stay whole, none after it stays.
TEST_F(ZipExtract, ADamagedMemberInTheMiddleStopsThereAsReadInOrder)
{
    const struct {
        const char* name;
        const char* after; // a member after the damaged one
    } cases[] = {
        {"damaged member", "ASCI/9.las"},
        {"damaged member, then a name leaving the folder", "../evil"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Both rows use the same folder, so files and reports of the first are cleared; the exact
        // listings below would otherwise include them.
        wxFileName::Rmdir(Folder(), wxPATH_RMDIR_RECURSIVE);
        wxMkdir(Folder());
        reports = {};
        std::vector<ZipMember> members{FileMember("ASCI/", "")};
        for (int k = 1; k <= 8; ++k) {
            // Each file is 1 MiB of its own digit, which makes its data easy to find in the
            // archive and to compare afterwards. The digit is a single character, so k must stay
            // below 10.
            members.push_back(FileMember("ASCI/" + std::to_string(k) + ".las", std::string(1 << 20, char('0' + k))));
            members.back().deflated = false; // its bytes stand in the archive as they are
        }
        members.push_back(FileMember(row.after, "after"));
        members.push_back(FileMember("asci.ini", "A\n\r\n"));
        WriteZip(Archive(), members);
        std::string bytes = ReadBytes(Archive());
        // Finds the stored data of member 3 by its run of threes and changes one byte inside it.
        // The length stays the same, so the headers and all later offsets still fit.
        bytes[bytes.find(std::string(1 << 20, '3')) + 1000] = 'x'; // its CRC no longer matches
        WriteBytes(Archive(), bytes);

        std::vector<wxString> told;
        LogCollector log;
        EXPECT_EQ(ExtractZipFiles(Archive(), Folder(), reports.Get(), {},
                                  [&](const wxString& name, double) { told.push_back(name); }),
                  ExtractResult::Partial);
        EXPECT_EQ(reports.texts, std::vector<wxString>{"Can not read zip entry 'ASCI/3.las'."});
        // The callback runs in archive order although the copying is parallel, and it names the
        // damaged member too, but none behind it.
        EXPECT_EQ(told, (std::vector<wxString>{"ASCI/", "ASCI/1.las", "ASCI/2.las", "ASCI/3.las"}));
        EXPECT_FALSE(log.Messages().empty()) << "what the zip stream logged reaches the caller's log";
        EXPECT_EQ(ReadBytes(Folder() + "/ASCI/1.las"), std::string(1 << 20, '1'));
        EXPECT_EQ(ReadBytes(Folder() + "/ASCI/2.las"), std::string(1 << 20, '2'));
        EXPECT_EQ(scratch.Names("out"), std::vector<wxString>{"ASCI"});
        // The damaged 3.las itself stays on disk; 4.las to 8.las are absent even if their copies
        // had already been started.
        EXPECT_EQ(scratch.Names("out/ASCI"), (std::vector<wxString>{"1.las", "2.las", "3.las"}));
    }
}
