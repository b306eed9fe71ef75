// Index and plot files: their exact bytes, and plot files as they may arrive
// (short, damaged, other encodings and line ends).
#include <gtest/gtest.h>

#include "archive_test_util.h"
#include "project/project_files.h"
#include "support/recorded_reports.h"

// The expected bytes fix the rule: the text goes out with its own LFs untouched, then one CR LF is
// added. A text that already ends in LF therefore gains an empty last line, and an empty text
// still gives a file of two bytes.
TEST(ProjectFiles, AnIndexFileIsItsTextAndCrLf)
{
    ScratchDir scratch;
    ASSERT_TRUE(WriteTextFile("A\nB\n", scratch.File("asci.ini")));
    EXPECT_EQ(ReadBytes(scratch.File("asci.ini")), "A\nB\n\r\n");
    ASSERT_TRUE(WriteTextFile("", scratch.File("plot.ini")));
    EXPECT_EQ(ReadBytes(scratch.File("plot.ini")), "\r\n");
    ASSERT_TRUE(WriteTextFile(wxString::FromUTF8("Sumur-\xC3\xA9\n"), scratch.File("asci.ini")));
    EXPECT_EQ(ReadBytes(scratch.File("asci.ini")), "Sumur-\xC3\xA9\n\r\n");
}

TEST(ProjectFiles, APlotFileIsThreeCrLfLines)
{
    ScratchDir scratch;
    // templateIndex is left at its default, so the -1 on the file's second line also pins that
    // default.
    StoredPlot plot;
    plot.datasetIndex = 1;
    plot.name = "LogPlot1";
    ASSERT_TRUE(WritePlotFile(plot, scratch.File("1.plot")));
    EXPECT_EQ(ReadBytes(scratch.File("1.plot")), "1\r\n-1\r\nLogPlot1\r\n");
}

TEST(ProjectFiles, PlotFilesReadAsTheyMayArrive)
{
    struct Case {
        const char* label;
        // A std::string, not a char pointer, because the UTF-16 case holds zero bytes; its length
        // is passed by hand: 2 for the mark plus 7 units of 2 bytes make 16.
        std::string bytes;
        int dataset;
        int plotTemplate;
        const char* name;
    };
    // Number lines skip leading blanks, take a sign and digits and ignore what follows, so "
    // +3xyz" gives 3. No digits, a value below -1 or one above 2147483647 gives -1. Lines that are
    // absent count as -1 or an empty name, and control characters in a name become spaces.
    const Case cases[] = {
        {"as written", "2\r\n0\r\nP1\r\n", 2, 0, "P1"},
        {"LF line ends", "2\n0\nP1\n", 2, 0, "P1"},
        {"CR line ends", "2\r0\rP1\r", 2, 0, "P1"},
        {"no line end at the end", "2\r\n0\r\nP1", 2, 0, "P1"},
        {"blanks and sign before the number, text after it", "  +3xyz\r\n\t-1 \r\nP\r\n", 3, -1, "P"},
        {"no number", "abc\r\n\r\nP\r\n", -1, -1, "P"},
        {"below -1", "-2\r\n-999999999999\r\nP\r\n", -1, -1, "P"},
        {"beyond an int", "2147483648\r\n99999999999999999999999\r\nP\r\n", -1, -1, "P"},
        {"the largest int", "2147483647\r\n0\r\nP\r\n", 2147483647, 0, "P"},
        {"two lines", "4\r\n5\r\n", 4, 5, ""},
        {"one line", "4", 4, -1, ""},
        {"empty", "", -1, -1, ""},
        {"control characters in the name", "0\r\n0\r\nP\x01q\tr\x7f\r\n", 0, 0, "P q r "},
        {"UTF-8", "0\r\n0\r\nSumur-\xC3\xA9\r\n", 0, 0, "Sumur-\xC3\xA9"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "0\r\n1\r\nSumur-\xC3\xA9\r\n", 0, 1, "Sumur-\xC3\xA9"},
        {"ISO 8859-1", "0\r\n0\r\nSumur-\xE9\r\n", 0, 0, "Sumur-\xC3\xA9"},
        {"UTF-16 with a byte-order mark", std::string("\xFF\xFE" "7\0\r\0\n\0" "8\0\r\0\n\0" "P\0", 16), 7, 8, "P"},
        {"more than three lines", "1\r\n2\r\nP\r\nextra\r\n", 1, 2, "P"},
    };
    ScratchDir scratch;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        WriteBytes(scratch.File("k.plot"), test.bytes);
        const std::optional<StoredPlot> plot = ReadPlotFile(scratch.File("k.plot"), {});
        // Even the empty file must give a plot; the check stops the test here because the lines
        // below dereference it.
        ASSERT_TRUE(plot.has_value());
        EXPECT_EQ(plot->datasetIndex, test.dataset);
        EXPECT_EQ(plot->templateIndex, test.plotTemplate);
        EXPECT_EQ(plot->name, wxString::FromUTF8(test.name));
    }
}

TEST(ProjectFiles, APlotFileThatCannotBeReadIsNoPlotAndIsReported)
{
    ScratchDir scratch;
    const wxString undecodable = wxString(TOVREL_TEST_DIR) + "/project/fixtures/bom_invalid_utf8.plot";
    RecordedReports reports;
    EXPECT_FALSE(ReadPlotFile(scratch.File("missing.plot"), reports.Get()).has_value());
    EXPECT_FALSE(ReadPlotFile(undecodable, reports.Get()).has_value());
    // One report for each failed read, in call order. The end of the first text is the system's
    // own wording for a missing file.
    EXPECT_EQ(reports.texts, (std::vector<wxString>{
                                 "Can not open file '" + scratch.File("missing.plot") + "': No such file or directory.",
                                 "Can not decode file '" + undecodable + "'."}));
}

TEST(ProjectFiles, IndexLinesEndWithTheEmptyLineAfterTheLastName)
{
    ScratchDir scratch;
    WriteBytes(scratch.File("asci.ini"), "A\nB\n\r\n");
    const std::optional<TextLines> all = ReadTextLines(scratch.File("asci.ini"), 10, {});
    ASSERT_TRUE(all.has_value());
    // LF and CR LF both end a line here, and nothing is counted after the final CR LF, so the
    // bytes give three lines, not four.
    EXPECT_EQ(all->lines, (std::vector<wxString>{"A", "B", ""}));
    EXPECT_EQ(all->count, 3u);
    EXPECT_TRUE(all->lastEmpty);

    const std::optional<TextLines> first = ReadTextLines(scratch.File("asci.ini"), 1, {});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->lines, (std::vector<wxString>{"A"}));
    // The limit of 1 cuts the lines kept, not the count, which still covers the whole file.
    EXPECT_EQ(first->count, 3u);
}

