// WriteLas: the exact file, number texts, the null entry, the round trip
// through ReadLas and failures that leave the target alone.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <random>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include "common/function.h"
#include "las/las_format.h"
#include "las_test_util.h"

namespace {

LasData Dataset(const std::vector<wxString>& names, const std::vector<std::vector<double>>& values)
{
    LasData d;
    for (std::size_t i = 0; i < names.size(); ++i) {
        d.AddColumn(names[i]);
        d.SetColumnValues(static_cast<int>(i), values[i]);
    }
    return d;
}

std::string Written(const LasData& d)
{
    ScratchFile file("out.las");
    EXPECT_TRUE(d.WriteLas(file.Path()));
    return file.Read();
}

const std::string kHead = "~version information\r\nVERS. 2.0: \r\nWRAP. NO: \r\n~well information\r\n";

std::string Entry(const LasHeaderEntry& e)
{
    return (e.mnemonic + "|" + e.unit + "|" + e.value + "|" + e.description).ToStdString() + "|" +
           std::to_string(static_cast<int>(e.section));
}

} // namespace

TEST(LasWriter, WritesTheHeaderAndTheLinesWithCrLfAndTwoSpacesAfterEveryValue)
{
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
    EXPECT_EQ(Written(LasData()), kHead +
                                      "STRT . -999.25 : START DEPTH\r\nSTOP . -999.25 : STOP DEPTH\r\n"
                                      "STEP . 0 : STEP\r\nNULL . -999.25 : NULL VALUE\r\nWELL . : WELL\r\n"
                                      "~curve information\r\n~parameter information\r\n~other information\r\n~A\r\n");
}

TEST(LasWriter, StepIsTheFirstDifferenceOnlyWhenEveryDifferenceEqualsIt)
{
    const struct {
        std::vector<double> depth;
        const char* step;
    } cases[] = {
        {{1000, 999.875, 999.75, 999.625}, "-0.125"},
        {{0.1, 0.2, 0.30000000000000004, 0.4}, "0.1"},
        {{1000, 1000.5, 1001.5}, "0"},
        {{1000}, "0"},
    };
    for (const auto& c : cases) {
        const std::string file = Written(Dataset({"DEPT"}, {c.depth}));
        EXPECT_NE(file.find("\r\nSTEP . " + std::string(c.step) + " : STEP\r\n"), std::string::npos) << c.step;
    }
}

TEST(LasWriter, ValuesThatAreNotFiniteAreWrittenAsTheNullValue)
{
    LasData d = Dataset({"A", "B"}, {{1, 2}, {HUGE_VAL, std::nan("")}});
    d.nullValue = -9999;
    const std::string file = Written(d);
    EXPECT_EQ(file.substr(file.find("~A\r\n") + 4), "1  -9999  \r\n2  -9999  \r\n");
}

TEST(LasWriter, AnExportedFileKeepsTheHeaderAndReadsBackAsTheSameDataset)
{
    SKIP_WITHOUT_FILE(LasFixture("sample_2.0.las"));
    const LasData source = ReadRecorded(LasFixture("sample_2.0.las")).dataset;
    ScratchFile out("exported.las");
    ASSERT_TRUE(source.WriteLas(out.Path()));
    const ReadResult back = ReadRecorded(out.Path());
    EXPECT_TRUE(back.messages.empty());
    const LasData& d = back.dataset;
    EXPECT_EQ(d.GetName(), "AAAAA_2");
    EXPECT_EQ(d.nullValue, -999.25);
    EXPECT_EQ(d.GetColumnNames(), source.GetColumnNames());
    for (int c = 0; c < source.GetColumnCount(); ++c)
        EXPECT_EQ(d.columns[c].values, source.columns[c].values) << c;

    // Version: VERS and WRAP only; Well: the entries the writer makes, then
    // the others as read; Curve, Parameter and Other entries as read.
    std::vector<std::string> expected = {"VERS||2.0||0", "WRAP||NO||0",
                                         "STRT|M|1670|START DEPTH|1", "STOP|M|1669.75|STOP DEPTH|1",
                                         "STEP|M|-0.125|STEP|1", "NULL||-999.25|NULL VALUE|1",
                                         "WELL||AAAAA_2|WELL|1"};
    for (const LasHeaderEntry& e : source.header) {
        const wxString m = e.mnemonic.Upper();
        if (e.section != LasSection::Version && m != "STRT" && m != "STOP" && m != "STEP" && m != "NULL" && m != "WELL")
            expected.push_back(Entry(e));
    }
    std::vector<std::string> got;
    for (const LasHeaderEntry& e : d.header)
        got.push_back(Entry(e));
    EXPECT_EQ(got, expected);
    EXPECT_NE(std::find(got.begin(), got.end(), "DT|US/M|60 520 32 00|2  SONIC TRANSIT TIME|2"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "BHT|DEGC|35.5000|BOTTOM HOLE TEMPERATURE|3"), got.end());
}

TEST(LasWriter, CurvesNamedNullOrWellChangeNeitherTheNullValueNorTheName)
{
    LasData d = Dataset({"DEPT", "NULL", "WELL"}, {{1000, 1001}, {5, -9999}, {7, 8}});
    d.nullValue = -9999;
    d.SetName("W-1");
    ScratchFile out("named.las");
    ASSERT_TRUE(d.WriteLas(out.Path()));
    const LasData back = ReadRecorded(out.Path()).dataset;
    EXPECT_EQ(back.nullValue, -9999);
    EXPECT_EQ(back.GetName(), "W-1");
    EXPECT_EQ(back.GetColumnNames(), d.GetColumnNames());
    EXPECT_EQ(back.GetColumnMin("NULL"), 5);
}

TEST(LasWriter, NumbersHaveFourteenSignificantDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {0.00001, "1e-05"},
        {12345678901234.0, "12345678901234"},
        {123456789012345.0, "1.2345678901234e+14"},
        {-0.0, "-0"},
        {1.0 / 3.0, "0.33333333333333"},
    };
    for (const auto& c : cases) {
        const std::string file = Written(Dataset({"X"}, {{c.value}}));
        EXPECT_EQ(file.substr(file.find("~A\r\n") + 4), std::string(c.text) + "  \r\n") << c.text;
    }
}

TEST(LasWriter, ShorterColumnsAreFilledWithTheNullValueAndLongerOnesCut)
{
    const LasData d = Dataset({"A", "B", "C"}, {{1, 2}, {3}, {4, 5, 6}});
    const std::string file = Written(d);
    EXPECT_EQ(file.substr(file.find("~A\r\n") + 4), "1  3  4  \r\n2  -999.25  5  \r\n");
}

TEST(LasWriter, OwnNullValueComesBack)
{
    LasData d = Dataset({"DEPT", "GR"}, {{1000, 1001}, {-9999, 5}});
    d.nullValue = -9999;
    const std::string file = Written(d);
    EXPECT_NE(file.find("\r\nNULL . -9999 : NULL VALUE\r\n"), std::string::npos);

    ScratchFile out("null.las");
    ASSERT_TRUE(d.WriteLas(out.Path()));
    const ReadResult back = ReadRecorded(out.Path());
    EXPECT_TRUE(back.messages.empty());
    EXPECT_EQ(back.dataset.nullValue, -9999);
    EXPECT_EQ(back.dataset.GetColumnMin("GR"), 5);
    EXPECT_EQ(back.dataset.GetColumnMax("GR"), 5);
}

TEST(LasWriter, WhatItWritesReadsBackWithTheSameColumnsAndValues)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    const std::vector<wxString> names = {"DEPT", "", wxString::FromUTF8("\xCE\xA3\xCF\x86"), "G R", "c\ty"};
    std::vector<std::vector<double>> values(names.size());
    for (auto& column : values)
        for (int r = 0; r < 200; ++r)
            column.push_back(r % 17 == 0 ? -999.25 : mantissa(random) * std::pow(10.0, exponent(random)));
    LasData d = Dataset(names, values);

    ScratchFile out("round.las");
    ASSERT_TRUE(d.WriteLas(out.Path()));
    const ReadResult back = ReadRecorded(out.Path());
    EXPECT_TRUE(back.messages.empty());
    EXPECT_EQ(back.dataset.GetName(), "round");
    ASSERT_EQ(back.dataset.GetColumnNames(), names);
    for (std::size_t c = 0; c < names.size(); ++c) {
        for (std::size_t r = 0; r < values[c].size(); ++r) {
            const double expected = std::wcstod(FormatNumber(values[c][r]).wc_str(), nullptr);
            ASSERT_EQ(back.dataset.columns[c].values[r], expected) << c << "," << r;
        }
    }
}

TEST(LasWriter, FailureReturnsFalseAndLeavesTheTargetAlone)
{
    ScratchFile scratch("x.las");
    const LasData d = Dataset({"A"}, {{1}});
    EXPECT_FALSE(d.WriteLas(scratch.Path() + "/missing-folder/out.las"));

    // A folder where the file should go: the rename fails, the folder stays
    // as it was and no temporary file is left beside it.
    const wxString folder = scratch.Path() + ".d";
    ASSERT_TRUE(wxMkdir(folder));
    EXPECT_FALSE(d.WriteLas(folder));
    EXPECT_TRUE(wxDirExists(folder));
    wxArrayString left;
    EXPECT_EQ(wxDir::GetAllFiles(wxPathOnly(folder), &left, "", wxDIR_FILES | wxDIR_HIDDEN), 0u);
    wxRmdir(folder);
}

TEST(LasWriter, ReplacesAnExistingFileWhole)
{
    ScratchFile file("old.las");
    file.Write(std::string(100000, 'x'));
    ASSERT_TRUE(Dataset({"A"}, {{1}}).WriteLas(file.Path()));
    const std::string written = file.Read();
    EXPECT_EQ(written, Written(Dataset({"A"}, {{1}})));
    EXPECT_EQ(written.substr(written.find("~curve")),
              "~curve information\r\nA . : \r\n~parameter information\r\n~other information\r\n~A\r\n1  \r\n");
}

TEST(LasWriter, BulkNumberTextIsFormatNumbersText)
{
    std::vector<double> values = {0.0, -0.0, 1e-4, 9.9999999999999e-5, 0.00010000000000000001, 1e14, 99999999999999.0,
                                  99999999999999.5, 1e13 + 0.5, 0.1, 0.3, 1.0 / 3, -999.25, 2.45, 1e22, 1e-320,
                                  HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan(""), 1000.5, 5e-5, 0.05, 123456.7891};
    std::mt19937_64 random(3);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = static_cast<int>(random() % 9);
        const double scaled = static_cast<double>(static_cast<long long>(random() % 20000000000LL) - 10000000000LL);
        values.push_back(scaled / std::pow(10.0, decimals));
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    for (double v : values) {
        char text[32];
        const int length = FormatLasValue(text, v);
        ASSERT_EQ(std::string(text, length), FormatNumber(v).ToStdString()) << v;
    }
}
