// Editing header lines in place: the texts each field can take without
// breaking its LAS line, and the values the file takes from the data.
#include <gtest/gtest.h>

#include "las/las_header_edit.h"

// Runs tables of cases through the helpers behind in-place header editing. HeaderEditRefusal
// judges a text before it is stored and gives an empty string when it accepts it, IsValueFromData
// tells whether the file itself sets an entry's value, and SetHeaderField writes one field of an
// entry.
TEST(LasHeaderEdit, RefusesTextsThatWouldBreakTheLineNamingTheField)
{
    const LasHeaderEntry gr{"GR", "GAPI", "45 310 01 00", "GAMMA RAY", LasSection::Curve};
    const wxString unit = "The unit of GR cannot hold a period, a colon, a space or a line break.";
    const wxString value = "The value of GR cannot hold a colon or a line break.";
    const wxString description = "The description of GR cannot hold a line break.";
    // An empty refusal means the text is accepted. Blanks around a unit pass because " API " is
    // stored as "API", but a blank inside it would end the unit early. A colon is refused in a
    // value and allowed in a description, the last field of the line.
    const struct {
        HeaderField field;
        const char* text;
        wxString refusal;
    } cases[] = {
        {HeaderField::Unit, "API", ""},           {HeaderField::Unit, " API ", ""},
        {HeaderField::Unit, "", ""},              {HeaderField::Unit, "G/CM3", ""},
        {HeaderField::Unit, "G.API", unit},       {HeaderField::Unit, "A:PI", unit},
        {HeaderField::Unit, "G API", unit},       {HeaderField::Unit, "G\nAPI", unit},
        {HeaderField::Value, "45 310 01 00", ""}, {HeaderField::Value, "1670.5", ""},
        {HeaderField::Value, "12:30", value},     {HeaderField::Value, "A\r\nB", value},
        {HeaderField::Description, "GAMMA RAY: CORRECTED. API", ""},
        {HeaderField::Description, "GAMMA\nRAY", description},
        {HeaderField::Description, "GAMMA\xe2\x80\xa8RAY", description},
    };
    // The texts go through FromUTF8 because the last one holds the bytes of U+2028, the Unicode
    // line separator, which must be refused like "\n".
    for (const auto& c : cases)
        EXPECT_EQ(HeaderEditRefusal(gr, c.field, wxString::FromUTF8(c.text)), c.refusal) << c.text;
}

TEST(LasHeaderEdit, ValuesTheFileTakesFromTheDataAreKnown)
{
    // Mnemonic and section decide together: "wrap" matches in lower case, while STRT is taken from
    // the data in ~Well but not in ~Parameter.
    const struct {
        LasHeaderEntry entry;
        bool fromData;
    } cases[] = {
        {{"VERS", "", "2.0", "", LasSection::Version}, true},
        {{"wrap", "", "NO", "", LasSection::Version}, true},
        {{"STRT", "M", "1670", "", LasSection::Well}, true},
        {{"STEP", "M", "0.1524", "", LasSection::Well}, true},
        {{"NULL", "", "-999.25", "", LasSection::Well}, true},
        {{"WELL", "", "SCORPIO E1", "", LasSection::Well}, true},
        {{"COMP", "", "ANY OIL", "", LasSection::Well}, false},
        {{"STRT", "M", "1670", "", LasSection::Parameter}, false},
        {{"NULL", "", "", "", LasSection::Curve}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValueFromData(c.entry), c.fromData) << c.entry.mnemonic;
}

TEST(LasHeaderEdit, FieldsAreStoredTrimmed)
{
    LasHeaderEntry entry{"GR", "GAPI", "", "", LasSection::Curve};
    SetHeaderField(entry, HeaderField::Unit, " API ");
    SetHeaderField(entry, HeaderField::Value, "\t45 310 01 00 ");
    SetHeaderField(entry, HeaderField::Description, " GAMMA RAY ");
    EXPECT_EQ(entry.unit, "API");
    EXPECT_EQ(entry.value, "45 310 01 00");
    EXPECT_EQ(entry.description, "GAMMA RAY");
}
