// The registry of dataset formats: a file's reader by its extension, letter
// case ignored, LAS for any other; the import's file filters.
#include <gtest/gtest.h>

#include "las/dataset_formats.h"
#include "las_test_util.h"

namespace {

// Checks the lookup of a dataset format by extension at two levels. FindDatasetFormat searches a
// list made up here and gives null when nothing matches, while DatasetFormatFor, ImportWildcard
// and ReadDatasetFile go by the program's own registry, where an unmatched file falls to LAS.
DatasetRead ReadNothing(const wxString&, const ReadProgress&)
{
    return {};
}

} // namespace

TEST(DatasetFormats, AFileFindsItsFormatByExtensionWhateverItsLetterCase)
{
    const std::vector<DatasetFormat> formats = {
        {"LAS", {"las"}, "Las File|*.LAS", ReadNothing},
        {"DLIS", {"dlis", "dls"}, "DLIS File|*.DLIS", ReadNothing},
    };
    // The extension is what follows the last period of the file name itself: /logs.las/well has
    // its period in a folder and /logs/well.las.bak ends in bak, so both find nothing.
    const struct {
        const char* path;
        const char* format;  // null: none
    } cases[] = {
        {"/logs/well.las", "LAS"},   {"/logs/WELL.LAS", "LAS"},     {"well.Las", "LAS"},
        {"/logs/well.DLIS", "DLIS"}, {"/logs/well.dls", "DLIS"},   {"/logs/well.txt", nullptr},
        {"/logs/well", nullptr},     {"/logs.las/well", nullptr},  {"/logs/well.las.bak", nullptr},
    };
    for (const auto& c : cases) {
        const DatasetFormat* found = FindDatasetFormat(formats, c.path);
        if (c.format == nullptr)
            EXPECT_EQ(found, nullptr) << c.path;
        else
            EXPECT_TRUE(found != nullptr && found->name == c.format) << c.path;
    }
}

TEST(DatasetFormats, TheProgramReadsLasByItsExtensionAndAnyUnknownFileAsLas)
{
    EXPECT_EQ(DatasetFormatFor("WELL.LAS").name, "LAS");
    EXPECT_EQ(DatasetFormatFor("well.txt").name, "LAS");
    EXPECT_EQ(DatasetFormatFor("well").name, "LAS");
    EXPECT_EQ(ImportWildcard(), "Las File|*.LAS");

    // A LAS file under another name is read all the same.
    ScratchFile file("well.txt");
    // The x stands on the ninth line of this text. It is kept as a second row holding the null
    // value, and the warning carries line number 9.
    file.Write("~V\nVERS. 2.0 :\n~W\nWELL. TXT :\n~C\nDEPT.M :\n~A\n1000\nx\n");
    const DatasetRead read = ReadDatasetFile(file.Path());
    ASSERT_TRUE(read.Completed());
    EXPECT_EQ(read.dataset.GetName(), "TXT");
    EXPECT_EQ(read.dataset.GetColumnValues(0), (std::vector<double>{1000, kDefaultNullValue}));
    EXPECT_EQ(WarningsOf(read), (std::vector<WarningAt>{{ReadWarningKind::NonNumericValue, 9}}));
}
