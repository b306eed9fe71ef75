// WriteLas: the exact file, number texts, the null entry, the round trip
// through ReadLas and failures that leave the target alone.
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

} // namespace

TEST(LasWriter, WritesTheLineTableWithCrLfAndTwoSpacesAfterEveryValue)
{
    const LasData d = Dataset({"DEPT", "GR"}, {{1000, 1000.5}, {50.5, -999.25}});
    EXPECT_EQ(Written(d), kHead +
                              "~curve information\r\nDEPT . : \r\nGR . : \r\n~other information\r\n~A\r\n"
                              "1000  50.5  \r\n1000.5  -999.25  \r\n");
}

TEST(LasWriter, DatasetWithoutColumnsGivesSevenLines)
{
    EXPECT_EQ(Written(LasData()), kHead + "~curve information\r\n~other information\r\n~A\r\n");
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

TEST(LasWriter, OwnNullValueIsTheOnlyWellEntry)
{
    LasData d = Dataset({"DEPT", "GR"}, {{1000, 1001}, {-9999, 5}});
    d.nullValue = -9999;
    const std::string file = Written(d);
    EXPECT_EQ(file.substr(0, file.find("~curve")), kHead + "NULL. -9999 : \r\n");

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
    EXPECT_EQ(file.Read(), kHead + "~curve information\r\nA . : \r\n~other information\r\n~A\r\n1  \r\n");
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
