// Every file the program writes goes through the one atomic writer: a write
// that fails half-way leaves the old file as it was and no temporary file,
// and a new file gets the usual mode.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/log.h>

#include "calc/formula_file.h"
#include "support/dataset_builder.h"
#include "support/files.h"
#include "template/plot_template.h"

namespace {

struct WriterCase {
    const char* name;
    const char* file;
    std::function<bool(const wxString& path)> write; // well over 64 KiB
};

const WriterCase kWriters[] = {
    {"LAS", "out.las",
     [](const wxString& path) {
         return MakeDataset("W", {{"DEPT", RowNumbers(20000)}, {"GR", RowNumbers(20000, 0.5)}})
             .WriteLas(path);
     }},
    {"template", "out.template",
     [](const wxString& path) {
         PlotTemplate t;
         for (int k = 0; k < 20; ++k) {
             TemplateTrack track;
             track.Curves.assign(4, t.NewCurve());
             t.Tracks.push_back(track);
         }
         return t.Write(path);
     }},
    {"formula", "out.FORMULA",
     [](const wxString& path) {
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
        chmod(path.fn_str(), 0640);
        bool written = true;
        {
            wxLogNull quiet;
            FileSizeLimit limit(16 * 1024);
            written = writer.write(path);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadBytes(path), "the old file\r\n");
        EXPECT_EQ(dir.Names(), std::vector<wxString>{writer.file});

        // The same write without the limit replaces the file and keeps its mode.
        ASSERT_TRUE(writer.write(path));
        EXPECT_GT(ReadBytes(path).size(), 16u * 1024);
        struct stat info;
        ASSERT_EQ(stat(path.fn_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        EXPECT_EQ(dir.Names(), std::vector<wxString>{writer.file});
    }
}

TEST(AtomicWrite, ANewFileGetsTheUsualModeLessTheUmask)
{
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(077)}) {
        const mode_t old = umask(mask);
        for (const WriterCase& writer : kWriters) {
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
