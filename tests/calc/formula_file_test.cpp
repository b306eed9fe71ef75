/*
 * Checks the formula line reader and writer on real files: the bytes a write leaves, the lines a
 * read returns, and what remains after a failed write. Each test works in its own scratch folder,
 * so its listing can be compared with an exact set of names and a leftover temporary file shows as
 * an extra one. Most checks go through raw bytes on one side, so that a mistake shared by reader
 * and writer cannot cancel out.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "calc/formula_file.h"
#include "common/atomic_file.h"
#include "support/files.h"

namespace {

// A fresh folder per test, removed afterwards.
class FormulaFile : public ::testing::Test {
protected:
    wxString Path(const wxString& name) const { return dir.File(name); }
    // Mid(1) drops the leading slash, so "/Data" lists "Data"; the empty default stays empty and
    // lists the scratch folder itself.
    std::vector<wxString> Entries(const wxString& sub = "") const { return dir.Names(sub.Mid(1)); }

    ScratchDir dir;
};

} // namespace

TEST_F(FormulaFile, WritesUtf8LinesEndedByCrLfAndReadsThemBack)
{
    // The space before "if" would be lost if either side trimmed its lines.
    const std::vector<wxString> lines = {"x0*2", "log10(x1)", " if(x1>100, 1, 0)", wxString::FromUTF8("x1*2 \xc2\xb5")};
    ASSERT_TRUE(WriteFormulaLines(Path("set.FORMULA"), lines));
    EXPECT_EQ(ReadBytes(Path("set.FORMULA")),
              "x0*2\r\nlog10(x1)\r\n if(x1>100, 1, 0)\r\nx1*2 \xc2\xb5\r\n");
    EXPECT_EQ(ReadFormulaLines(Path("set.FORMULA")), lines);
    EXPECT_EQ(Entries(), (std::vector<wxString>{"set.FORMULA"})) << "no temporary file left behind";
}

TEST_F(FormulaFile, CreatesTheMissingFolderOfTheHistory)
{
    const wxString path = Path("Data/formula.Tovrel++");
    ASSERT_TRUE(WriteFormulaLines(path, {"x1"}));
    EXPECT_EQ(ReadBytes(path), "x1\r\n");
    // An empty list still counts as a write: it must cut the existing file to zero bytes, not
    // leave "x1" there.
    ASSERT_TRUE(WriteFormulaLines(path, {}));
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(Entries("/Data"), (std::vector<wxString>{"formula.Tovrel++"}));
}

TEST_F(FormulaFile, ReadsAnyLineEndAndEncoding)
{
    // A line end closes a line and opens no further one, so "a\r\nb\r\n" and "a\nb" both give two
    // lines, while blank lines in between are kept. The byte order mark is a separate literal
    // because the "a" after it would be read as part of the hex escape.
    const std::pair<std::string, std::vector<wxString>> cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\xef\xbb\xbf" "a\n\n  \nb\n", {"a", "", "  ", "b"}},
        {"x1*2 \xb5\n", {wxString::FromUTF8("x1*2 \xc2\xb5")}}, // Latin-1 fallback
        // Beyond U+10FFFF: replaced, so that showing or saving it never asserts.
        {"x0\xf4\x90\x80\x80\n", {wxString::FromUTF8("x0\xef\xbf\xbd")}},
        {"", {}},
    };
    for (const auto& [bytes, expected] : cases) {
        WriteBytes(Path("in.FORMULA"), bytes);
        EXPECT_EQ(ReadFormulaLines(Path("in.FORMULA")), expected) << bytes;
    }
    // A missing file gives no value, an empty one an empty list, so a caller can tell them apart.
    EXPECT_FALSE(ReadFormulaLines(Path("missing.FORMULA")).has_value());
}

TEST_F(FormulaFile, AFailedWriteKeepsTheOldFile)
{
    // "Data" is a plain file, so the folder cannot be made.
    WriteBytes(Path("Data"), "keep");
    wxLogNull quiet;
    EXPECT_FALSE(WriteFormulaLines(Path("Data/formula.Tovrel++"), {"x1"}));
    EXPECT_TRUE(LastWriteFailure().StartsWith("Cannot write \"" + Path("Data/formula.Tovrel++") + "\""))
        << LastWriteFailure();
    EXPECT_EQ(ReadBytes(Path("Data")), "keep");
    EXPECT_EQ(Entries(), (std::vector<wxString>{"Data"}));

    // The target is a folder: the rename fails and the temporary file goes.
    wxFileName::Mkdir(Path("busy.FORMULA"));
    EXPECT_FALSE(WriteFormulaLines(Path("busy.FORMULA"), {"x1"}));
    EXPECT_TRUE(wxDirExists(Path("busy.FORMULA")));
    // The two entries are "Data" from the first half and "busy.FORMULA"; a third would be a
    // temporary file.
    EXPECT_EQ(Entries().size(), 2u);
}
