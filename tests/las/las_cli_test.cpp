// tovrel-cli info and convert, run as a user runs them.
#include <cstdio>
#include <sys/wait.h>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/filefn.h>

#include "las_test_util.h"

namespace {

// The status is the raw wait status that pclose returns, not the exit code: a program that exits
// with 2 leaves 512 here. Tests therefore compare it with 0 for success, or take the code out with
// `>> 8` or WEXITSTATUS. It stays -1 when the pipe could not be opened.
struct CliRun {
    int status;
    std::string out;
};

// stdout, or with `errors` stderr instead.
CliRun Cli(const std::string& arguments, bool errors = false, const std::string& limit = "")
{
    // The limit goes in front of the program, so it can be an environment assignment or a wrapper
    // command such as prlimit; it must end with a space of its own. The order of the redirections
    // matters for stderr: `2>&1` first points stderr at the pipe, then stdout is sent away. The
    // other way round, both streams would end in /dev/null.
    const std::string command = limit + std::string(TOVREL_CLI) + " " + arguments +
                                (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    CliRun run{-1, {}};
    if (!pipe)
        return run;
    char buffer[4096];
    // Reads until the program closes its end, so that a long output neither fills the pipe nor is
    // cut off. Appending by length keeps NUL bytes as well.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    // Waits for the program to end, which is why the pipe has to be read out first.
    run.status = pclose(pipe);
    return run;
}

// Single quotes keep spaces and other special characters of a path away from the shell that popen
// starts. The path itself must not hold a single quote, which would end the quoting.
std::string Quoted(const wxString& path)
{
    return "'" + path.ToStdString() + "'";
}

} // namespace

TEST(LasCli, InfoPrintsTheDatasetAsJson)
{
    const CliRun run = Cli("info " + Quoted(LasFixture("null_values.las")));
    ASSERT_EQ(run.status, 0);
    // The file's own null value is -9999, so in GR the -999.25 is an ordinary reading and becomes
    // the minimum. The first value is reported as it stands in the file, even though it is a null:
    // -9999 is "first" but not "min".
    const nlohmann::json expected = nlohmann::json::parse(R"({
      "name": "NULLS", "null": -9999, "wrapped": false, "warnings": [],
      "header": [
        {"mnemonic": "VERS", "unit": "", "value": "2.0", "description": "", "section": 0},
        {"mnemonic": "NULL", "unit": "", "value": "-9999", "description": "NULL VALUE", "section": 1},
        {"mnemonic": "WELL", "unit": "", "value": "NULLS", "description": "", "section": 1},
        {"mnemonic": "DEPT", "unit": "M", "value": "", "description": "", "section": 2},
        {"mnemonic": "GR", "unit": "GAPI", "value": "", "description": "", "section": 2},
        {"mnemonic": "RHOB", "unit": "G/C3", "value": "", "description": "", "section": 2}],
      "columns": [
        {"name": "DEPT", "count": 3, "min": 1000, "max": 1001, "first": 1000, "last": 1001, "family": "depth"},
        {"name": "GR", "count": 3, "min": -999.25, "max": 70, "first": -9999, "last": 70, "family": "gamma ray"},
        {"name": "RHOB", "count": 3, "min": 2.45, "max": 2.55, "first": 2.45, "last": 2.55,
         "family": "bulk density"}]})");
    // Both sides are parsed, so spacing and the way a number is written (1000 or 1000.0) make no
    // difference. Parsing also loses the order of the keys, hence the separate look at the raw
    // text below.
    EXPECT_EQ(nlohmann::json::parse(run.out), expected) << run.out;
    // Keys in the documented order.
    EXPECT_LT(run.out.find("\"name\""), run.out.find("\"null\""));
    // find gives the first occurrence, so the later "name" keys of the columns do not disturb
    // these comparisons.
    EXPECT_LT(run.out.find("\"warnings\""), run.out.find("\"header\""));
}

TEST(LasCli, InfoShowsWarningsEmptyColumnsAndNonFiniteNumbers)
{
    ScratchFile file("odd.las");
    file.Write("~V\nVERS. 2.0 :\n~C\nA.M :\nB.M :\nC.M :\n~A\n0.1 inf -inf\n0.30000000000000004 nan 1e-320\n");
    CliRun run = Cli("info " + Quoted(file.Path()));
    ASSERT_EQ(run.status, 0);
    const nlohmann::json info = nlohmann::json::parse(run.out);
    const std::string notNumbers = "3 values of the data were not numbers and were read as null values (the first on line 8).";
    // Each warning a record, with the message the window shows.
    const nlohmann::json& warnings = info["warnings"];
    // One warning for the missing section and one for the three bad values together, not one per
    // value.
    ASSERT_EQ(warnings.size(), 2u) << warnings;
    EXPECT_EQ(warnings[0]["severity"], "warning");
    EXPECT_EQ(warnings[0]["kind"], "missing-section");
    EXPECT_TRUE(warnings[0]["line"].is_null()) << "the file as a whole";
    EXPECT_EQ(warnings[0]["message"], "Warning! Missing log header section. May causes unexpected results.");
    EXPECT_EQ(warnings[0]["action"], "Read on without ~Well.");
    EXPECT_EQ(warnings[1]["kind"], "non-numeric-value");
    EXPECT_EQ(warnings[1]["line"], 8);
    EXPECT_EQ(warnings[1]["count"], 3);
    EXPECT_EQ(warnings[1]["message"], notNumbers);
    for (const nlohmann::json& warning : warnings) {
        EXPECT_TRUE(warning["record"].is_null());
        EXPECT_FALSE(warning["rule"].get<std::string>().empty());
    }
    EXPECT_EQ(info["columns"][0]["last"].get<double>(), 0.30000000000000004);  // exact round trip
    // Column B read inf and nan, both now nulls, so its maximum never left the starting value of
    // -1e10.
    EXPECT_EQ(info["columns"][1]["max"], -1e10);  // nothing but gaps
    EXPECT_EQ(info["columns"][1]["last"], -999.25);
    EXPECT_EQ(info["columns"][2]["first"], -999.25);
    // 1e-320 is below the smallest normal double; it has to come through as a number and not as
    // zero or a null.
    EXPECT_EQ(info["columns"][2]["last"].get<double>(), 1e-320);
    // The same command again, this time for stderr. The messages are those of the JSON records,
    // each behind the program's name, and warnings leave the exit code at 0.
    run = Cli("info " + Quoted(file.Path()), true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tovrel-cli: Warning! Missing log header section. May causes unexpected results.\n"
                       "tovrel-cli: " + notNumbers + "\n");

    run = Cli("info " + Quoted(LasFixture("header_only.las")));
    const nlohmann::json empty = nlohmann::json::parse(run.out)["columns"][0];
    // With no rows there is no first or last value to tell, so these are JSON null, while the
    // extremes keep their starting values: a minimum of 1e10 above a maximum of -1e10.
    EXPECT_EQ(empty["count"], 0);
    EXPECT_TRUE(empty["first"].is_null());
    EXPECT_TRUE(empty["last"].is_null());
    EXPECT_EQ(empty["min"], 1e10);
    EXPECT_EQ(empty["max"], -1e10);

    const nlohmann::json nan = nlohmann::json::parse(Cli("info " + Quoted(LasFixture("null_nan.las"))).out)["warnings"];
    EXPECT_EQ(nan[0]["kind"], "bad-null-value");
    EXPECT_EQ(nan[0]["line"], 4);
    EXPECT_EQ(nan[0]["message"], "The NULL entry \"nan\" is not a number; the null value -999.25 is used.");
}

// The user's family file is read at the start of a command that names
// families: a malformed line is told on stderr with the file and its
// number, the file's good lines still count (its bulk density family,
// replacing the shipped one, does not list RHOB) and the command goes on.
TEST(LasCli, AMalformedUserFamilyFileIsToldWithItsLineAndTheCommandGoesOn)
{
    ScratchFile families("my-families.txt");
    families.Write("bulk density | G/C3 | 1.95 | 2.95 | linear | rgb(255,0,0) | ZDEN\n"
                   "\n"
                   "sonic | US/F | 140\n");
    // An assignment in front of a command sets the variable for that one process, so the other
    // tests do not see this family file.
    const std::string user = "TOVREL_CURVE_FAMILIES=" + Quoted(families.Path()) + " ";
    const std::string arguments = "info " + Quoted(LasFixture("null_values.las"));
    CliRun run = Cli(arguments, true, user);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tovrel-cli: " + families.Path().ToStdString() +
                           ", line 3: it has 3 fields, not 7; the line is skipped.\n");
    // Cli hands back one stream per run, so the JSON needs a second run.
    run = Cli(arguments, false, user);
    ASSERT_EQ(run.status, 0);
    const nlohmann::json columns = nlohmann::json::parse(run.out)["columns"];
    // GR still has its family from the shipped list: the user's file replaces the families it
    // names and leaves the others.
    EXPECT_EQ(columns[1]["family"], "gamma ray");
    EXPECT_TRUE(columns[2]["family"].is_null()) << columns[2];
}

TEST(LasCli, ConvertRoundTripsAndFailsClearlyOnBadPaths)
{
    ScratchFile out("converted.las");
    ASSERT_EQ(Cli("convert " + Quoted(LasFixture("markers_any_case.las")) + " " + Quoted(out.Path())).status, 0);
    const LasData original = ReadLasFile(LasFixture("markers_any_case.las")).dataset;
    const LasData converted = ReadLasFile(out.Path()).dataset;
    EXPECT_EQ(converted.GetColumnNames(), original.GetColumnNames());
    // Exact comparison of doubles: the writer must put out enough digits for each value to be read
    // back unchanged.
    for (int c = 0; c < original.GetColumnCount(); ++c)
        EXPECT_EQ(converted.GetColumns()[c].values, original.GetColumns()[c].values);
    // The 20 characters of the section title plus CR and LF, which also pins the line ending.
    EXPECT_EQ(out.Read().substr(0, 22), "~version information\r\n");

    EXPECT_NE(Cli("convert " + Quoted(LasFixture("no_such.las")) + " " + Quoted(out.Path())).status, 0);
    // The first conversion left a regular file at this path, so nothing can be created beneath it.
    EXPECT_NE(Cli("convert " + Quoted(LasFixture("markers_any_case.las")) + " " + Quoted(out.Path() + "/x/y.las")).status, 0);
    EXPECT_NE(Cli("info " + Quoted(LasFixture("no_such.las"))).status, 0);
    EXPECT_NE(Cli("info " + Quoted(LasFixture(""))).status, 0) << "a folder is no file";
}

TEST(LasCli, FilesWithoutCurvesFailAndWriteNothing)
{
    ScratchFile out("out.las");
    for (const char* name : {"binary.las", "empty.las", "wrapped_no_curves.las"}) {
        const wxString path = LasFixture(name);
        const CliRun info = Cli("info " + Quoted(path), true);
        // Exit code 1 is for a file that cannot be used; a wrong command line gives 2, as the
        // header and at tests check.
        EXPECT_EQ(info.status >> 8, 1) << name;
        const std::string why = std::string(name) == "binary.las"
                                    ? " is not a text file (it holds NUL bytes): it is not a LAS file. Nothing was loaded."
                                    : " holds no curves";
        // Searched for rather than compared whole, since for the two files without curves only the
        // start of the message is given here.
        EXPECT_NE(info.out.find("tovrel-cli: \"" + path.ToStdString() + "\"" + why), std::string::npos)
            << info.out;
        // Nothing may reach stdout on failure, or a program reading the JSON would get half an
        // answer.
        EXPECT_EQ(Cli("info " + Quoted(path)).out, "") << name;
        EXPECT_NE(Cli("convert " + Quoted(path) + " " + Quoted(out.Path())).status, 0) << name;
        // The input has to be judged before the target is opened; otherwise a failed conversion
        // would leave an empty file behind.
        EXPECT_FALSE(wxFileExists(out.Path())) << name;
    }
    // A header without rows is a dataset: its curves, no rows.
    const CliRun run = Cli("info " + Quoted(LasFixture("header_only.las")));
    ASSERT_EQ(run.status, 0);
    const nlohmann::json columns = nlohmann::json::parse(run.out)["columns"];
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1]["name"], "GR");
    EXPECT_EQ(columns[1]["count"], 0);
}

TEST(LasCli, ConvertWithoutEnoughMemoryLeavesTheFileAsItWas)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    // 2000 curves of 10,000 rows need 160 MB; the process gets 100 MB.
    const std::string text = ManyCurvesLas(2000, 10000);
    ScratchFile file("a.las");
    file.Write(text);
    // Input and output are the same file, so opening the target before the read has succeeded
    // would destroy the data. The limit is on address space: 100 << 20 is 104,857,600 bytes.
    const CliRun run = Cli("convert " + Quoted(file.Path()) + " " + Quoted(file.Path()), true,
                           "prlimit --as=" + std::to_string(100 << 20) + " ");
    EXPECT_EQ(run.status >> 8, 1);
    // The room under the limit, not the machine's free memory, is what the
    // read is measured against: refused before the columns grow.
    const std::string refused = "tovrel-cli: \"" + file.Path().ToStdString() +
                                "\" asks for about 10516 rows of 2000 curves, which need 0.2 GB of memory; ";
    // The row count is an estimate made before the rows are read, hence 10516 and not 10000. At 8
    // bytes a value, 10516 rows of 2000 curves take about 168 MB, shown as 0.2 GB. Only the start
    // is compared because the available amount that follows can differ between runs.
    EXPECT_EQ(run.out.substr(0, refused.size()), refused) << run.out;
    EXPECT_TRUE(wxString(run.out).EndsWith(" GB are available. Nothing was loaded.\n")) << run.out;
    EXPECT_EQ(file.Read(), text);
}

TEST(LasCli, HeaderPrintsTheSectionsAsAlignedText)
{
    const CliRun run = Cli("header " + Quoted(LasFixture("curve_units_glued.las")));
    ASSERT_EQ(run.status, 0);
    // Widths are worked out for each section on its own. In ~Curve the mnemonics are padded to 4
    // characters, the units to 4 and the values to the 12 of "60 520 32 00"; in ~Parameter BHT
    // needs no padding. An entry without a description ends at its colon, with no trailing space.
    EXPECT_EQ(run.out,
              "~Version\n"
              "VERS .  2.0  :\n"
              "\n"
              "~Well\n"
              "WELL .  GLUED UNITS  :\n"
              "\n"
              "~Curve\n"
              "DEPT .M                   : DEPTH\n"
              "GAMN .GAPI                : GAMN\n"
              "DT   .US/M  60 520 32 00  : SONIC\n"
              "\n"
              "~Parameter\n"
              "BHT .DEGC    : BOTTOM HOLE TEMPERATURE\n");
    EXPECT_EQ(Cli("header").status >> 8, 2);
    EXPECT_EQ(Cli("header " + Quoted(LasFixture("no_such.las"))).status >> 8, 1);
}

TEST(LasCli, ConvertKeepsUnitsGluedToThePeriodAndReadsLas3)
{
    ScratchFile out("out.las");
    ASSERT_EQ(Cli("convert " + Quoted(LasFixture("curve_units_glued.las")) + " " + Quoted(out.Path())).status, 0);
    const std::string written = out.Read();
    // The line breaks around the text make sure that these are whole lines, with the unit kept
    // apart from the mnemonic.
    EXPECT_NE(written.find("\r\nDEPT .M : DEPTH\r\nGAMN .GAPI : GAMN\r\n"), std::string::npos) << written;
    const nlohmann::json back = nlohmann::json::parse(Cli("info " + Quoted(out.Path())).out);
    // Index 7 is the first curve line: the written file has VERS and WRAP, then STRT, STOP, STEP,
    // NULL and WELL before it.
    EXPECT_EQ(back["header"][7]["mnemonic"], "DEPT");
    EXPECT_EQ(back["header"][7]["unit"], "M");

    ASSERT_EQ(Cli("convert " + Quoted(LasFixture("las3_standard_example.las")) + " " + Quoted(out.Path())).status, 0);
    const nlohmann::json info = nlohmann::json::parse(Cli("info " + Quoted(out.Path())).out);
    EXPECT_EQ(info["name"], "ANY ET AL 12-34-12-34");
    ASSERT_EQ(info["columns"].size(), 8u);
    EXPECT_EQ(info["columns"][7]["name"], "ILD");
    EXPECT_EQ(info["columns"][7]["last"], 105.6);
    // Asked of the original, not of the converted file: the other data sets are reported when the
    // LAS 3 file is read.
    const CliRun las3 = Cli("info " + Quoted(LasFixture("las3_standard_example.las")));
    const nlohmann::json otherSets = nlohmann::json::parse(las3.out)["warnings"][0];
    EXPECT_EQ(otherSets["kind"], "other-data-sets");
    EXPECT_EQ(otherSets["line"], 45) << "the first set besides the log";
    EXPECT_EQ(otherSets["count"], 2);
    EXPECT_EQ(otherSets["message"], "2 other data sets kept, not imported");
}

TEST(LasCli, AtReadsEveryCurveAtADepthAndStatisticsOverAnInterval)
{
    ScratchFile file("at.las");
    file.Write("~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\nWELL. W1 :\n~C\n"
               "DEPT.M       00 001 00 : DEPTH\nGR.GAPI      07 310 01 : GAMMA\nRHOB.G/C3    45 350 02 : DENSITY\n"
               "~A\n100 10 2.5\n100.5 20 -999.25\n101 30 2.7\n");
    CliRun run = Cli("at " + Quoted(file.Path()) + " 100.25");
    ASSERT_EQ(run.status, 0);
    // 100.25 lies halfway between the rows at 100 and 100.5, so GR is 10 + 0.5 * (20 - 10) = 15.
    // RHOB is a null at 100.5, and a value next to a gap is not interpolated but reported as null.
    // The depth curve is not listed among the curves.
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(R"({"depth": 100.25, "unit": "M", "curves": {
        "GR": {"value": 15.0, "unit": "GAPI"}, "RHOB": {"value": null, "unit": "G/C3"}}})"));

    // The depths are given deepest first on purpose: the answer sorts them into top and base.
    run = Cli("at " + Quoted(file.Path()) + " 101 100");
    ASSERT_EQ(run.status, 0);
    const nlohmann::json interval = nlohmann::json::parse(run.out);
    EXPECT_EQ(interval["top"], 100.0);
    EXPECT_EQ(interval["base"], 101.0);
    EXPECT_EQ(interval["thickness"], 1.0);
    EXPECT_EQ(interval["curves"]["GR"], nlohmann::json::parse(R"({"count": 3, "nulls": 0, "min": 10.0,
        "max": 30.0, "mean": 20.0, "median": 20.0, "unit": "GAPI"})"));
    EXPECT_EQ(interval["curves"]["RHOB"]["nulls"], 1);
    // The median of the two values left, 2.5 and 2.7; their mean may differ from 2.6 in the last
    // bit, so the comparison allows for rounding.
    EXPECT_DOUBLE_EQ(interval["curves"]["RHOB"]["median"].get<double>(), 2.6);

    // Each argument string brings its own leading space, since it is pasted right behind the file
    // name. A well-formed depth outside the log exits with 1; text that is no depth ("1o0" has a
    // letter in it) or a missing depth is a usage error and exits with 2.
    const struct {
        const char* arguments;
        int status;
        const char* message;
    } refused[] = {
        {" 99", 1, "tovrel-cli: depth 99 is outside the log (100 to 101)\n"},
        {" 1o0", 2, "tovrel-cli: '1o0' is not a depth\n"},
        {"", 2, "Usage: tovrel-cli at FILE.las DEPTH [DEPTH2]\n"},
    };
    for (const auto& r : refused) {
        run = Cli("at " + Quoted(file.Path()) + r.arguments, true);
        EXPECT_EQ(WEXITSTATUS(run.status), r.status) << r.arguments;
        EXPECT_EQ(run.out, r.message);
    }
}
