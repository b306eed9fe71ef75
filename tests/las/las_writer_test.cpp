// WriteLasFile: the exact file, number texts, the null entry, the round trip
// through ReadLasFile and failures that leave the target alone.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <random>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include "common/function.h"
#include "las/las_format.h"
#include "las/las_reader.h"
#include "las/las_writer.h"
#include "las_test_util.h"

namespace {

// Names and values are matched by index, so there must be a list of values for each name. The
// lists may differ in length, which the test of shorter and longer columns uses.
LasData Dataset(const std::vector<wxString>& names, const std::vector<std::vector<double>>& values)
{
    LasData d;
    for (std::size_t i = 0; i < names.size(); ++i) {
        d.AddColumn(names[i]);
        d.SetColumnValues(static_cast<int>(i), values[i]);
    }
    return d;
}

// Returns the exact bytes, line endings included, of the file the writer makes. The scratch folder
// is gone by the time the caller compares them.
std::string Written(const LasData& d)
{
    ScratchFile file("out.las");
    EXPECT_TRUE(WriteLasFile(d, file.Path()));
    return file.Read();
}

// The writer spells VERS and WRAP without a blank before the period or the colon, unlike the
// entries that follow them, and the comparison is byte for byte.
const std::string kHead = "~version information\r\nVERS. 2.0: \r\nWRAP. NO: \r\n~well information\r\n";

// Adds the section number to the four fields, so an entry that moved to another section counts as
// different. Well is 1, Curve 2, Parameter 3 and Other 4.
std::string Entry(const LasHeaderEntry& e)
{
    return (e.mnemonic + "|" + e.unit + "|" + e.value + "|" + e.description).ToStdString() + "|" +
           std::to_string(static_cast<int>(e.section));
}

} // namespace

TEST(LasWriter, WritesTheHeaderAndTheLinesWithCrLfAndTwoSpacesAfterEveryValue)
{
    // STRT and STOP come from the first and last depth and STEP from their difference, 1000.5 -
    // 1000 = 0.5. The null value is not set here, so the expected -999.25 is the default of
    // LasData.
    LasData d = Dataset({"DEPT", "GR"}, {{1000, 1000.5}, {50.5, -999.25}});
    d.SetName("WELL-1");
    EXPECT_EQ(Written(d), kHead +
                              "STRT . 1000 : START DEPTH\r\nSTOP . 1000.5 : STOP DEPTH\r\nSTEP . 0.5 : STEP\r\n"
                              "NULL . -999.25 : NULL VALUE\r\nWELL . WELL-1 : WELL\r\n"
                              "~curve information\r\nDEPT . : \r\nGR . : \r\n"
                              "~parameter information\r\n~other information\r\n~A\r\n"
                              "1000  50.5  \r\n1000.5  -999.25  \r\n");
}

TEST(LasWriter, DatasetWithoutColumnsGivesTheHeaderAlone)
{
    // With no depths to take them from, STRT and STOP get the null value and STEP gets 0, and the
    // data section keeps its marker.
    EXPECT_EQ(Written(LasData()), kHead +
                                      "STRT . -999.25 : START DEPTH\r\nSTOP . -999.25 : STOP DEPTH\r\n"
                                      "STEP . 0 : STEP\r\nNULL . -999.25 : NULL VALUE\r\nWELL . : WELL\r\n"
                                      "~curve information\r\n~parameter information\r\n~other information\r\n~A\r\n");
}

TEST(LasWriter, StepIsTheFirstDifferenceOnlyWhenEveryDifferenceEqualsIt)
{
    // In doubles the differences of the second case are 0.1, 0.10000000000000003 and
    // 0.09999999999999998, yet the step must be 0.1, so equality here allows for rounding.
    // Differences of 0.5 and 1, or a single depth, give 0.
    const struct {
        std::vector<double> depth;
        const char* step;
    } cases[] = {
        {{1000, 999.875, 999.75, 999.625}, "-0.125"},
        {{0.1, 0.2, 0.30000000000000004, 0.4}, "0.1"},
        {{1000, 1000.5, 1001.5}, "0"},
        {{1000}, "0"},
        // A step as engineers wrote it, not as the subtraction gives it
        // (0.15239999999994 here).
        {{1000, 1000 + 0.1524, 1000 + 2 * 0.1524, 1000 + 3 * 0.1524}, "0.1524"},
        {{0, 100, 200}, "100"},
    };
    for (const auto& c : cases) {
        const std::string file = Written(Dataset({"DEPT"}, {c.depth}));
        // The search takes in the line break before and the description after, so that a step of 0
        // cannot match the start of 0.5.
        EXPECT_NE(file.find("\r\nSTEP . " + std::string(c.step) + " : STEP\r\n"), std::string::npos) << c.step;
    }
}

TEST(LasWriter, ValuesThatAreNotFiniteAreWrittenAsTheNullValue)
{
    // HUGE_VAL is infinity. Neither it nor NaN may reach the file as text, so both rows of B must
    // show -9999.
    LasData d = Dataset({"A", "B"}, {{1, 2}, {HUGE_VAL, std::nan("")}});
    d.SetNullValue(-9999);
    const std::string file = Written(d);
    // The marker with its line ending is four characters, so this leaves the data lines alone.
    EXPECT_EQ(file.substr(file.find("~A\r\n") + 4), "1  -9999  \r\n2  -9999  \r\n");
}

TEST(LasWriter, AnExportedFileKeepsTheHeaderAndReadsBackAsTheSameDataset)
{
    const LasData source = ReadLasFile(LasFixture("standard_cases/las20_unwrapped.las")).dataset;
    ScratchFile out("exported.las");
    ASSERT_TRUE(WriteLasFile(source, out.Path()));
    const DatasetRead back = ReadLasFile(out.Path());
    EXPECT_TRUE(back.warnings.empty());
    const LasData& d = back.dataset;
    EXPECT_EQ(d.GetName(), "KESTREL RIDGE 7-22");
    EXPECT_EQ(d.GetNullValue(), -999.25);
    EXPECT_EQ(d.GetColumnNames(), source.GetColumnNames());
    // Values are compared exactly, without a tolerance, because the number text must read back to
    // the same double.
    for (int c = 0; c < source.GetColumnCount(); ++c)
        EXPECT_EQ(d.GetColumns()[c].values, source.GetColumns()[c].values) << c;

    // Version: VERS and WRAP only; Well: the entries the writer makes, then
    // the others as read; Curve, Parameter and Other entries as read.
    std::vector<std::string> expected = {"VERS||2.0||0", "WRAP||NO||0",
                                         "STRT|M|1204|START DEPTH|1", "STOP|M|1204.75|STOP DEPTH|1",
                                         "STEP|M|0.25|STEP|1", "NULL||-999.25|NULL VALUE|1",
                                         "WELL||KESTREL RIDGE 7-22|WELL|1"};
    // The entries the writer makes itself are already in the list, so they are skipped here. The
    // order matters too: the lists are compared as they stand, not sorted.
    for (const LasHeaderEntry& e : source.GetHeader()) {
        const wxString m = e.mnemonic.Upper();
        if (e.section != LasSection::Version && m != "STRT" && m != "STOP" && m != "STEP" && m != "NULL" && m != "WELL")
            expected.push_back(Entry(e));
    }
    std::vector<std::string> got;
    for (const LasHeaderEntry& e : d.GetHeader())
        got.push_back(Entry(e));
    EXPECT_EQ(got, expected);
    // The expected list is built from what the reader returned, so a line the reader lost would be
    // missing from both sides. These entries are spelled out to catch that.
    for (const char* entry : {"UWI|||UNIQUE WELL ID|1", "DATE||03-MAR-2019|LOG DATE|1",
                              "ILD|OHMM||DEEP INDUCTION RESISTIVITY|2", "BHT|DEGC|61.5000|BOTTOM HOLE TEMPERATURE|3",
                              "|||Remark: repeat pass from 1210 m to 1190 m kept on the field tape only|4"})
        EXPECT_NE(std::find(got.begin(), got.end(), entry), got.end()) << entry;
}

TEST(LasWriter, CurvesNamedNullOrWellChangeNeitherTheNullValueNorTheName)
{
    // The Curve section gets lines whose mnemonics are NULL and WELL. A reader that looked at the
    // mnemonic without its section would take them for the null value and the well name.
    LasData d = Dataset({"DEPT", "NULL", "WELL"}, {{1000, 1001}, {5, -9999}, {7, 8}});
    d.SetNullValue(-9999);
    d.SetName("W-1");
    ScratchFile out("named.las");
    ASSERT_TRUE(WriteLasFile(d, out.Path()));
    const LasData back = ReadLasFile(out.Path()).dataset;
    EXPECT_EQ(back.GetNullValue(), -9999);
    EXPECT_EQ(back.GetName(), "W-1");
    EXPECT_EQ(back.GetColumnNames(), d.GetColumnNames());
    // The second value of this curve is -9999, the null value, so the minimum leaves it out and 5
    // remains.
    EXPECT_EQ(back.GetColumnMin("NULL"), 5);
}

TEST(LasWriter, NumbersAreTheShortestTextThatReadsBackToTheSameDouble)
{
    // The texts show when an exponent is used (0.00001 is shorter as 1e-05) and that the sign of
    // zero is kept. Above 2 to the power 53 not every whole number is a double, so
    // 12345678901234567 is stored, and written, as 12345678901234568.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {0.00001, "1e-05"},
        {12345678901234.0, "12345678901234"},
        {123456789012345.0, "123456789012345"},
        {-0.0, "-0"},
        {1.0 / 3.0, "0.3333333333333333"},
        // Fourteen digits would make this the null value.
        {-999.2500000000001, "-999.2500000000001"},
        {12345678901234567.0, "12345678901234568"},
        {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : cases) {
        const std::string file = Written(Dataset({"X"}, {{c.value}}));
        EXPECT_EQ(file.substr(file.find("~A\r\n") + 4), std::string(c.text) + "  \r\n") << c.text;
    }
}

TEST(LasWriter, HeaderNumbersAreTheShortestTextThatReadsBack)
{
    // The first depth needs all seventeen digits, while 1670.1 must not grow any, so a fixed
    // number of digits would fail one of the two.
    LasData d = Dataset({"DEPT"}, {{0.30000000000000004, 1670.1}});
    d.SetNullValue(-999.2500000000001);
    const std::string file = Written(d);
    EXPECT_NE(file.find("STRT . 0.30000000000000004 : START DEPTH\r\nSTOP . 1670.1 : STOP DEPTH\r\n"),
              std::string::npos) << file;
    EXPECT_NE(file.find("NULL . -999.2500000000001 : NULL VALUE\r\n"), std::string::npos) << file;
}

TEST(LasWriter, ShorterColumnsAreFilledWithTheNullValueAndLongerOnesCut)
{
    // The file gets two rows, as many as A has values. B has no second value and is filled with
    // -999.25, and the third value of C, 6, is dropped.
    const LasData d = Dataset({"A", "B", "C"}, {{1, 2}, {3}, {4, 5, 6}});
    const std::string file = Written(d);
    EXPECT_EQ(file.substr(file.find("~A\r\n") + 4), "1  3  4  \r\n2  -999.25  5  \r\n");
}

TEST(LasWriter, OwnNullValueComesBack)
{
    // GR starts with the dataset's own null value. If the reader fell back to -999.25, that -9999
    // would count as data and become the minimum.
    LasData d = Dataset({"DEPT", "GR"}, {{1000, 1001}, {-9999, 5}});
    d.SetNullValue(-9999);
    const std::string file = Written(d);
    EXPECT_NE(file.find("\r\nNULL . -9999 : NULL VALUE\r\n"), std::string::npos);

    ScratchFile out("null.las");
    ASSERT_TRUE(WriteLasFile(d, out.Path()));
    const DatasetRead back = ReadLasFile(out.Path());
    EXPECT_TRUE(back.warnings.empty());
    EXPECT_EQ(back.dataset.GetNullValue(), -9999);
    EXPECT_EQ(back.dataset.GetColumnMin("GR"), 5);
    // The minimum and maximum are both 5 because the other value of GR is null and takes no part.
    EXPECT_EQ(back.dataset.GetColumnMax("GR"), 5);
}

TEST(LasWriter, WhatItWritesReadsBackWithTheSameColumnsAndValues)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    // The names include an empty one, Greek letters, a blank and a tab inside a name; all must
    // come back unchanged from the lines of the Curve section.
    const std::vector<wxString> names = {"DEPT", "", wxString::FromUTF8("\xCE\xA3\xCF\x86"), "G R", "c\ty"};
    std::vector<std::vector<double>> values(names.size());
    for (auto& column : values)
        for (int r = 0; r < 200; ++r)
            column.push_back(r % 17 == 0 ? -999.25 : mantissa(random) * std::pow(10.0, exponent(random)));
    LasData d = Dataset(names, values);

    ScratchFile out("round.las");
    ASSERT_TRUE(WriteLasFile(d, out.Path()));
    const DatasetRead back = ReadLasFile(out.Path());
    EXPECT_TRUE(back.warnings.empty());
    // No name was set, so the WELL entry is empty and the reader takes the name from the file,
    // round.las.
    EXPECT_EQ(back.dataset.GetName(), "round");
    ASSERT_EQ(back.dataset.GetColumnNames(), names);
    for (std::size_t c = 0; c < names.size(); ++c) {
        for (std::size_t r = 0; r < values[c].size(); ++r) {
            // An ASSERT, so that a fault in the number text reports one value and not up to a
            // thousand.
            ASSERT_EQ(back.dataset.GetColumns()[c].values[r], values[c][r]) << c << "," << r;
        }
    }
}

TEST(LasWriter, FailureReturnsFalseAndLeavesTheTargetAlone)
{
    // Nothing is written to x.las itself; the object only supplies a folder that is cleaned up
    // afterwards.
    ScratchFile scratch("x.las");
    const LasData d = Dataset({"A"}, {{1}});
    EXPECT_FALSE(WriteLasFile(d, scratch.Path() + "/missing-folder/out.las"));

    // A folder where the file should go: the rename fails, the folder stays
    // as it was and no temporary file is left beside it.
    const wxString folder = scratch.Path() + ".d";
    ASSERT_TRUE(wxMkdir(folder));
    EXPECT_FALSE(WriteLasFile(d, folder));
    EXPECT_TRUE(wxDirExists(folder));
    wxArrayString left;
    // The search covers the scratch folder with hidden files included, so a leftover temporary
    // file would be counted even if its name hid it. The folder made above is not a file and does
    // not count.
    EXPECT_EQ(wxDir::GetAllFiles(wxPathOnly(folder), &left, "", wxDIR_FILES | wxDIR_HIDDEN), 0u);
    wxRmdir(folder);
}

TEST(LasWriter, ReplacesAnExistingFileWhole)
{
    ScratchFile file("old.las");
    // The old content is far longer than the new file, so writing over it without cutting it first
    // would leave a tail of x behind.
    file.Write(std::string(100000, 'x'));
    ASSERT_TRUE(WriteLasFile(Dataset({"A"}, {{1}}), file.Path()));
    const std::string written = file.Read();
    // The second file is written to a fresh path, so this also shows that neither the target's
    // name nor its old content affects the bytes.
    EXPECT_EQ(written, Written(Dataset({"A"}, {{1}})));
    EXPECT_EQ(written.substr(written.find("~curve")),
              "~curve information\r\nA . : \r\n~parameter information\r\n~other information\r\n~A\r\n1  \r\n");
}

TEST(LasWriter, BulkNumberTextReadsBackToTheSameDoubleInNoMoreDigitsThanNeeded)
{
    // Picked by hand: both zeros, values on either side of 1e-4 and 1e14, a subnormal, and
    // infinities and NaNs, which the loop below skips.
    std::vector<double> values = {0.0, -0.0, 1e-4, 9.9999999999999e-5, 0.00010000000000000001, 1e14, 99999999999999.0,
                                  99999999999999.5, 1e13 + 0.5, 0.1, 0.3, 1.0 / 3, -999.25, 2.45, 1e22, 1e-320,
                                  HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan(""), 1000.5, 5e-5, 0.05, 123456.7891};
    std::mt19937_64 random(3);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = static_cast<int>(random() % 9);
        // A whole number from -10000000000 to 9999999999 divided by up to 8 powers of ten gives
        // numbers as logs hold them: 12345 with two decimals becomes 123.45.
        const double scaled = static_cast<double>(static_cast<long long>(random() % 20000000000LL) - 10000000000LL);
        values.push_back(scaled / std::pow(10.0, decimals));
        // Arbitrary bits reach every kind of double, including subnormals, infinities and NaNs.
        // memcpy is the defined way to view them as a double.
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    for (double v : values) {
        if (!std::isfinite(v))
            continue;  // the writer writes the null value instead
        char text[32];
        const int length = FormatLasValue(text, v);
        // The text is built from the returned length, so the test does not rely on a terminating
        // zero in the buffer.
        const std::string written(text, static_cast<std::size_t>(length));
        double back = 0;
        ASSERT_TRUE(ConvertLasNumber(wxString(written).wc_str(), back)) << written;
        // Compared by bits, because == would let -0 come back as 0.
        ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << written;
        // As few significant digits as the shortest text std::to_chars finds.
        char shortest[32];
        const std::string best(shortest, std::to_chars(shortest, shortest + 32, v).ptr);
        // Counts significant digits apart from notation, since one text may use an exponent where
        // the other has zeros. It drops the exponent, sign and period, then the outer zeros:
        // -0.0125 becomes 00125 and counts 3, while 1e-05 counts 1. Zero has none.
        const auto digits = [](const std::string& t) {
            std::string mantissa = t.substr(0, t.find('e'));
            mantissa.erase(std::remove_if(mantissa.begin(), mantissa.end(), [](char c) { return c < '0' || c > '9'; }),
                           mantissa.end());
            const std::size_t first = mantissa.find_first_not_of('0');
            if (first == std::string::npos)
                return std::size_t(0);
            const std::size_t last = mantissa.find_last_not_of('0');
            return last - first + 1;
        };
        ASSERT_LE(digits(written), digits(best)) << written << " vs " << best;
    }
}

// Whole LAS 1.2 and 2.0 logs (wrapped, minimal, with API curve codes, by
// time, with ~Well entries left empty) and the other LAS 1.2 and 3.0
// fixtures, written and read back: every header line keeps its mnemonic,
// unit, value and description (STRT, STOP and STEP are written from the
// data, NULL is compared as a number; VERS and WRAP are the writer's own).
TEST(LasWriter, EveryStandardCaseKeepsEveryHeaderLinesFourFields)
{
    wxArrayString files;
    wxDir::GetAllFiles(TOVREL_LAS_CASES, &files, "*.las");
    ASSERT_EQ(files.size(), 6u);
    wxDir::GetAllFiles(wxString(TOVREL_TEST_DIR) + "/las/fixtures", &files, "las*.las", wxDIR_FILES);
    // At least eight files must come from the fixtures folder itself. The search does not enter
    // subfolders, so the six standard cases are not listed twice.
    ASSERT_GE(files.size(), 14u);
    const auto fields = [](const LasData& d) {
        std::vector<std::string> lines;
        for (const LasHeaderEntry& e : d.GetHeader()) {
            if (e.section == LasSection::Version)
                continue;
            const wxString m = e.mnemonic.Upper();
            // The special cases hold in the Well section only; a curve or parameter with the
            // mnemonic NULL or STEP keeps its value in the comparison.
            const bool well = e.section == LasSection::Well;
            // NULL goes through a number and back, so -999.2500 in the source equals the -999.25
            // that the writer gives.
            const wxString value = well && (m == "STRT" || m == "STOP" || m == "STEP") ? wxString()
                                   : well && m == "NULL" ? FormatLasNumber(std::wcstod(e.value.wc_str(), nullptr))
                                                         : e.value;
            lines.push_back((e.mnemonic + "|" + e.unit + "|" + value + "|" + e.description).ToStdString() + "|" +
                            std::to_string(static_cast<int>(e.section)));
        }
        // set_difference needs sorted input, and the writer puts its own Well entries first, so
        // the order of the source does not hold.
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    for (const wxString& file : files) {
        SCOPED_TRACE(file.ToStdString());
        const LasData source = ReadLasFile(file).dataset;
        ScratchFile out("case_out.las");
        ASSERT_TRUE(WriteLasFile(source, out.Path()));
        const LasData back = ReadLasFile(out.Path()).dataset;
        const std::vector<std::string> written = fields(back), read = fields(source);
        std::vector<std::string> lost;
        // Only lines of the source that are missing from the written file are collected; lines the
        // writer adds are no error here. A line that occurs twice in the source must also be
        // written twice.
        std::set_difference(read.begin(), read.end(), written.begin(), written.end(), std::back_inserter(lost));
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(lost.empty()) << lost.front();
        EXPECT_EQ(back.GetName(), source.GetName());
        ASSERT_EQ(back.GetColumnNames(), source.GetColumnNames());
        for (std::size_t c = 0; c < source.GetColumns().size(); ++c)
            EXPECT_EQ(back.GetColumns()[c].values, source.GetColumns()[c].values);
    }
}

TEST(LasWriter, ANameHoldingAColonComesBack)
{
    // A colon also parts the value from the description, so a reader that cut at the first one
    // would return 12 for "12:30 RUN". "ENDS:" puts the name's colon right before the separator.
    for (const char* name : {"WELL A:1", "12:30 RUN", "A: B", "ENDS:"}) {
        LasData d = Dataset({"DEPT"}, {{1}});
        d.SetName(name);
        ScratchFile out("colon.las");
        ASSERT_TRUE(WriteLasFile(d, out.Path()));
        EXPECT_EQ(ReadLasFile(out.Path()).dataset.GetName(), name);
    }
}

TEST(LasWriter, FreeTextOfTheOtherSectionIsKeptAndWrittenAsItWasRead)
{
    ScratchFile in("other.las");
    in.Write("~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nWELL. W1 :\n~C\nDEPT.M :\n"
             "~O\nCasing set at 1500.5 m, see the drilling report.\nNote: cement top unknown\n"
             "REMARK. 3 : a line that is an entry\n~A\n1000\n");
    const DatasetRead read = ReadLasFile(in.Path());
    // The first line has periods but no colon and the second a colon but no period; both are kept
    // whole as a description with the other three fields empty. The REMARK line has both and is
    // split.
    const std::vector<std::string> other = {"|||Casing set at 1500.5 m, see the drilling report.",
                                            "|||Note: cement top unknown", "REMARK||3|a line that is an entry"};
    EXPECT_EQ(EntriesOf(read.dataset, LasSection::Other), other);

    ScratchFile out("exported.las");
    ASSERT_TRUE(WriteLasFile(read.dataset, out.Path()));
    const std::string written = out.Read();
    // Free text goes out without added periods or colons, while REMARK, a real entry, gets the
    // writer's own spacing.
    EXPECT_NE(written.find("~other information\r\nCasing set at 1500.5 m, see the drilling report.\r\n"
                           "Note: cement top unknown\r\nREMARK . 3 : a line that is an entry\r\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(EntriesOf(ReadLasFile(out.Path()).dataset, LasSection::Other), other);
}

TEST(LasWriter, ControlCharactersInHeaderLinesAreBlanksSoTheFileWrittenReadsBack)
{
    ScratchFile in("control.las");
    // The literal is split after \x01 because the digit 1 would otherwise become part of the
    // escape.
    in.Write("~V\nVERS. 2.0 :\n~W\nWELL. W\x01" "1 :\n~C\nDEPT.M :\nGR\x02X.API : gamma\x7f ray\n"
             "\x01#OLD.M : a comment once its control character is a blank\n"
             "\x01~A.M : a marker once its control character is a blank\n"
             "~O\nnote\x1b" "d\n\x01\x01~V\n~A\n1000 42\n");
    const LasData read = ReadLasFile(in.Path()).dataset;
    // Neither the #OLD.M line nor the ~A.M line may give a curve, and the control character inside
    // GR\x02X becomes a blank in the name.
    EXPECT_EQ(read.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR X"}));
    // Two blanks: one stands for the \x7f, the other was already in the text.
    EXPECT_EQ(read.CurveLine(1).description, "gamma  ray");
    EXPECT_EQ(read.GetName(), "W 1");

    ScratchFile out("exported.las");
    ASSERT_TRUE(WriteLasFile(read, out.Path()));
    const std::string written = out.Read();
    // The cast keeps bytes from 0x80 up from being negative where char is signed, which would
    // count them as control characters.
    EXPECT_EQ(std::count_if(written.begin(), written.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n'; }),
              0);
    const LasData again = ReadLasFile(out.Path()).dataset;
    EXPECT_EQ(again.GetColumnNames(), read.GetColumnNames());
    // Text whose blanks stood for control characters is no marker once read
    // back, though the reader trims it to "~V".
    EXPECT_EQ(EntriesOf(read, LasSection::Other), (std::vector<std::string>{"|||note d", "|||  ~V"}));
    // Reading trims blanks at the start of the line but not those that stood for control
    // characters. In the written file they are ordinary blanks, so the second reading gives ~V
    // without them, still as text.
    EXPECT_EQ(EntriesOf(again, LasSection::Other), (std::vector<std::string>{"|||note d", "|||~V"}));
    // The source has no WRAP entry; the writer adds it.
    EXPECT_EQ(EntriesOf(again, LasSection::Version), (std::vector<std::string>{"VERS||2.0|", "WRAP||NO|"}));
}
