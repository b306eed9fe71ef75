// The column names the calculator and the rename take, and the messages
// they refuse the others with (the window and tovrel-cli show these texts).
#include <gtest/gtest.h>

#include "las/column_name.h"
#include "support/dataset_builder.h"

namespace {

LasData Logs()
{
    return MakeDataset("W", {{"DEPT", {1, 2}}, {"GR", {3, 4}}, {"RHOB", {5, 6}}});
}

struct NameCase {
    const char* typed;
    int renamed;         // the column renamed; -1 for a new column
    const char* kept;    // the name kept, when accepted
    const char* refusal; // "" when accepted
    Severity severity;
};

void Check(const NameCase& c, const NameCheck& checked)
{
    EXPECT_EQ(checked.refusal, c.refusal) << c.typed << " (column " << c.renamed << ")";
    EXPECT_EQ(checked.name, wxString::FromUTF8(c.kept)) << c.typed << " (column " << c.renamed << ")";
    EXPECT_EQ(checked.Accepted(), *c.refusal == '\0') << c.typed;
    if (!checked.Accepted()) {
        EXPECT_EQ(checked.severity, c.severity) << c.typed;
    }
}

} // namespace

TEST(ColumnName, ANewOrRenamedColumnTakesATrimmedNameThatSurvivesItsLasLineAndIsFree)
{
    const char* const invalid = "Invalid Column Name!";
    const char* const taken = "Column name already exists!";
    const Severity error = Severity::error;
    const Severity note = Severity::information;
    const NameCase cases[] = {
        {"GR2", -1, "GR2", "", note},
        {" GR2\t", -1, "GR2", "", note},
        {"A~", -1, "A~", "", note},
        {"\xc3\xbc" "ber", -1, "\xc3\xbc" "ber", "", note},
        {"~X", -1, "", invalid, error},     // a section marker
        {"#X", -1, "", invalid, error},     // a comment
        {"A.B C", -1, "", invalid, error},  // mnemonic A, unit B
        {"DF:AR", -1, "", invalid, error},  // the description's colon
        {"", -1, "", invalid, error},
        {" \t ", -1, "", invalid, error},
        {"NEW\r\n~A\r\n7 7 7", -1, "", invalid, error},
        {"A\xe2\x80\xa8" "B", -1, "", invalid, error},
        {"GR", -1, "", taken, note},
        {" rhob ", -1, "", taken, note},
        // A rename: the column's own name in another case is no clash.
        {"gr", 1, "gr", "", note},
        {" GR_CORR ", 1, "GR_CORR", "", note},
        {"RHOB", 1, "", taken, note},
        {"A.B", 1, "", invalid, error},
    };
    const LasData logs = Logs();
    for (const NameCase& c : cases) {
        const wxString typed = wxString::FromUTF8(c.typed);
        Check(c, c.renamed < 0 ? CheckNewColumnName(logs, typed) : CheckColumnRename(logs, c.renamed, typed));
    }
}

TEST(ColumnName, ARenameOfAColumnTheDatasetLacksIsRefused)
{
    const LasData logs = Logs();
    for (int column : {-1, 3}) {
        const NameCheck checked = CheckColumnRename(logs, column, "NEW");
        EXPECT_EQ(checked.refusal, "Invalid Column!") << column;
        EXPECT_EQ(checked.severity, Severity::error);
    }
}
