// The header line grammar MNEM.UNIT VALUE : DESCRIPTION.
#include <cmath>

#include <gtest/gtest.h>

#include "las/las_reader.h"

TEST(LasHeaderLine, IsHeaderLineAcceptsOnlyEntryLines)
{
    const struct {
        const char* line;
        bool entry;
    } cases[] = {
        {"STRT.M 1670.0 : START DEPTH", true},
        {"VERS. 2.0:", true},
        {"A:B.C", true},               // colon before the period still counts
        {" . : ", true},               // an empty column name as the writer writes it
        {".:", false},                 // all four fields empty
        {"", false},
        {"#DEPT.M : commented", false},
        {"DEPT.M DEPTH", false},       // no colon
        {"DEPT M : DEPTH", false},     // no period
        {"~A DEPTH.M : x", true},      // the grammar does not look at "~"
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsHeaderLine(wxString::FromUTF8(c.line)), c.entry) << c.line;
}

TEST(LasHeaderLine, ParseHeaderLineSplitsTheFourFields)
{
    const struct {
        const char* line;
        const char *mnemonic, *unit, *value, *description;
    } cases[] = {
        {"STRT.M 1670.0 : START DEPTH", "STRT", "M", "1670.0", "START DEPTH"},
        {"WELL.   ANY ET AL 12-34 : WELL", "WELL", "", "ANY ET AL 12-34", "WELL"},
        {"NULL. -999.25 : NULL VALUE", "NULL", "", "-999.25", "NULL VALUE"},
        {"VERS. 2.0:", "VERS", "", "2.0", ""},
        {"DEPT.M : 1 DEPTH", "DEPT", "", "M", "1 DEPTH"},
        {"DT     .US/M           60 520 32 00             :  2  SONIC", "DT", "US/M", "60 520 32 00", "2  SONIC"},
        {"A:B.C", "A:B", "", "C", "B.C"},
        {" . : ", "", "", "", ""},
        {"GR.GAPI\tx : a tab separates", "GR", "GAPI", "x", "a tab separates"},
        {"VERS.\t2.0\t:\tVERSION", "VERS", "", "2.0", "VERSION"},
        {"STRT.M\t1670.0\t: START", "STRT", "M", "1670.0", "START"},
        {"D.M 1 : a : b", "D", "M", "1", "a : b"},
    };
    for (const auto& c : cases) {
        const LasHeaderEntry entry = ParseHeaderLine(wxString::FromUTF8(c.line));
        EXPECT_EQ(entry.mnemonic, c.mnemonic) << c.line;
        EXPECT_EQ(entry.unit, c.unit) << c.line;
        EXPECT_EQ(entry.value, c.value) << c.line;
        EXPECT_EQ(entry.description, c.description) << c.line;
    }
}

TEST(LasNumber, IsATextThatIsWhollyAFiniteNumber)
{
    const struct {
        const wchar_t* text;
        bool number;
        double value;
    } cases[] = {
        {L"1670.5", true, 1670.5},     {L"-999.25", true, -999.25}, {L"+2.5", true, 2.5},
        {L"1e3x", false, 0.0},         {L"0x10", true, 16.0},       {L" 7", true, 7.0},
        {L".5", true, 0.5},            {L"abc", false, 0.0},        {L"", false, 0.0},
        {L"-", false, 0.0},            {L"1e999", false, 0.0},      {L"-1e999", false, 0.0},
        {L"1e-999", true, 0.0},        {L"INF", false, 0.0},        {L"nan", false, 0.0},
        {L"ERR", false, 0.0},          {L"(null)", false, 0.0},     {L"--", false, 0.0},
        {L"****************", false, 0.0}, {L"-1.#IND0000", false, 0.0}, {L"1e309", false, 0.0},
        {L"7.020101130.188", false, 0.0},  {L"123,420", false, 0.0},
    };
    for (const auto& c : cases) {
        double value = -1.0;
        EXPECT_EQ(ConvertLasNumber(c.text, value), c.number) << c.text;
        if (c.number)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -1.0) << c.text;
    }
}
