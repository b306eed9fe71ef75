// Curve families: a template's curve name bound to the log's column of the
// same measurement under another mnemonic.
#include <gtest/gtest.h>
#include <wx/dir.h>

#include "las/curve_families.h"
#include "las_test_util.h"
#include "support/dataset_builder.h"
#include "template/plot_template.h"

namespace {

CurveFamilies Families(const wxString& text, std::vector<wxString>* messages = nullptr)
{
    CurveFamilies families;
    families.Parse(text, "families", [&](Severity, const wxString& message) {
        if (messages)
            messages->push_back(message);
    });
    return families;
}

const char* const kGammaAndDensity =
    "gamma ray | GAPI | 0 | 150 | linear | rgb(0,128,0) | GR GRC GAMN SGR\n"
    "bulk density | G/C3 | 1.95 | 2.95 | linear | rgb(255,0,0) | RHOB RHOZ DEN\n";

LasData Columns(std::vector<wxString> names)
{
    LasData dataset;
    for (const wxString& name : names)
        dataset.AddColumn(name);
    return dataset;
}

} // namespace

TEST(CurveFamilies, AnExactNameWinsThenAliasesInOrderOfPreference)
{
    const CurveFamilies families = Families(kGammaAndDensity);
    const struct {
        const char* name;
        std::vector<wxString> columns;
        const char* wanted;
        int expected;
    } cases[] = {
        {"exact name", {"DEPT", "SGR", "GR"}, "GR", 2},
        {"first alias the log holds", {"DEPT", "SGR", "GAMN"}, "GR", 2},
        {"letter case ignored", {"DEPT", "gamn"}, "Gr", 1},
        {"any alias finds its family", {"DEPT", "GR"}, "SGR", 1},
        {"another family is not taken", {"DEPT", "RHOZ"}, "GR", -1},
        {"a name of no family", {"DEPT", "GR"}, "XYZ", -1},
        {"density through its alias", {"DEPT", "DEN", "RHOZ"}, "RHOB", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindColumnOrFamily(Columns(c.columns), c.wanted, families), c.expected) << c.name;
}

TEST(CurveFamilies, AUsersFileAddsAndReplacesFamilies)
{
    CurveFamilies families = Families(kGammaAndDensity);
    families.Parse("gamma ray | API | 0 | 200 | linear | rgb(0,0,0) | GR GAMMA_USER\n"
                   "lithology | | 0 | 1 | linear | rgb(0,0,0) | LITH\n",
                   "user", {});
    ASSERT_EQ(families.All().size(), 3u);
    EXPECT_EQ(families.All()[0].unit, "API");
    EXPECT_EQ(families.All()[0].aliases, (std::vector<wxString>{"GR", "GAMMA_USER"}));
    EXPECT_EQ(families.FamilyOf("gamn"), nullptr); // replaced, not merged
    EXPECT_EQ(families.FamilyOf("lith")->name, "lithology");
    EXPECT_EQ(FindColumnOrFamily(Columns({"DEPT", "GAMMA_USER"}), "GR", families), 1);
}

// Malformed lines are skipped and told with their numbers, in one message
// per file, so a damaged file is one message box.
TEST(CurveFamilies, MalformedLinesAreToldWithTheirNumbersAndSkipped)
{
    std::vector<wxString> messages;
    const CurveFamilies families = Families("# comment\n\n"
                                            "gamma ray | GAPI | 0 | 150 | linear | green\n"
                                            "resistivity | OHMM | 0 | 2000 | log | red | ILD\n"
                                            "density | G/C3 | a | 3 | linear | red | RHOB\n"
                                            "sonic | US/F | 140 | 40 | linear | black | DT\n",
                                            &messages);
    EXPECT_EQ(messages, (std::vector<wxString>{"families: 3 lines are skipped:\n"
                                               "- line 3: it has 6 fields, not 7\n"
                                               "- line 4: a logarithmic scale needs numbers above 0\n"
                                               "- line 5: the scale is not two numbers"}));
    ASSERT_EQ(families.All().size(), 1u);
    EXPECT_EQ(families.All()[0].name, "sonic");

    messages.clear();
    Families("sonic | US/F | 140 | 40 | linear | black | DT\nbroken\n", &messages);
    EXPECT_EQ(messages, (std::vector<wxString>{"families, line 2: it has 1 fields, not 7; the line is skipped."}));

    // A junk file: the first 30 lines listed, the rest counted.
    messages.clear();
    wxString junk = "\n\n";
    for (int i = 0; i < 1000; ++i)
        junk << "junk " << i << "\n";
    Families(junk, &messages);
    ASSERT_EQ(messages.size(), 1u);
    const wxArrayString lines = wxSplit(messages[0], '\n', '\0');
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "families: 1000 lines are skipped:");
    EXPECT_EQ(lines[1], "- line 3: it has 1 fields, not 7");
    EXPECT_EQ(lines[30], "- line 32: it has 1 fields, not 7");
    EXPECT_EQ(lines[31], wxString::FromUTF8("\xE2\x80\xA6 and 970 more"));
}

// Every curve of the shipped default template finds a column in every whole
// log that holds a curve of its family.
TEST(CurveFamilies, TheDefaultTemplateFindsEveryFamilyTheWholeLogsHold)
{
    CurveFamilies families;
    std::vector<wxString> problems;
    families.Read(wxString(TOVREL_RESOURCES_DIR) + "/data/curve-families.txt",
                  [&](Severity, const wxString& message) { problems.push_back(message); });
    EXPECT_TRUE(problems.empty()) << problems.front();
    PlotTemplate plot;
    ASSERT_TRUE(plot.Read(wxString(TOVREL_RESOURCES_DIR) + "/data/template.tovrel++"));
    wxArrayString files;
    wxDir::GetAllFiles(TOVREL_LAS_CASES, &files, "*.las");
    ASSERT_EQ(files.size(), 6u);
    int found = 0, byFamily = 0;
    for (const wxString& path : files) {
        const DatasetRead datasetRead = ReadLasFile(path);
        ASSERT_TRUE(datasetRead.Completed());
        const LasData& dataset = datasetRead.dataset;
        for (const TemplateTrack& track : plot.Tracks) {
            for (const TemplateCurve& curve : track.Curves) {
                for (const wxString& name : {curve.NameX, curve.NameY}) {
                    const CurveFamily* family = families.FamilyOf(name);
                    ASSERT_NE(family, nullptr) << name;
                    bool held = false;
                    for (const wxString& column : dataset.GetColumnNames())
                        held = held || families.FamilyOf(column) == family;
                    const int column = FindColumnOrFamily(dataset, name, families);
                    EXPECT_EQ(column >= 0, held) << path << " " << name;
                    found += column >= 0;
                    byFamily += column >= 0 && dataset.FindColumn(name) < 0;
                }
            }
        }
    }
    // Five of the six logs are by depth (ten names found in each), but two
    // of them hold no medium resistivity (nine); the wrapped one names deep
    // and medium resistivity RESD and RESM, and the one with API codes names
    // its depth DEPTH (the depth of each of the five curves). The log by
    // time holds none of the families.
    EXPECT_EQ(found, 3 * 10 + 2 * 9);
    EXPECT_EQ(byFamily, 2 + 5);
}
