// tovrel-cli calc, run as a user runs it.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "las/las_data.h"
#include "las/las_reader.h"
#include "support/files.h"

namespace {

// Throws away both output streams and returns the status as std::system gives it, not the bare
// exit code: exit code 1 comes back as 256, so callers shift right by 8 when they need the code
// itself. The arguments pass through the shell, so formulas with brackets or * have to be quoted
// by the caller.
int Cli(const std::string& arguments)
{
    const std::string command = std::string(TOVREL_CLI) + " calc " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

class CalcCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three rows with DEPT as x0 and GR as x1. The middle GR value is the file's null,
        // -999.25, so each formula test also shows what happens to a null input.
        WriteBytes(Path("in.las"), std::string("~VERSION INFORMATION\r\n VERS. 2.0 :\r\n WRAP. NO :\r\n~WELL INFORMATION\r\n NULL. -999.25 :\r\n"
                             "~CURVE INFORMATION\r\n DEPT.M :\r\n GR.GAPI :\r\n"
                             "~A\r\n1000.0 50.0\r\n1000.5 -999.25\r\n1001.0 120.0\r\n"));
    }
    std::string Path(const char* name) const { return dir.File(name).ToStdString(); }

    ScratchDir dir;
};

} // namespace

TEST_F(CalcCli, AddsTheColumnAsTheCalculatorDoes)
{
    // X1 is the second curve, GR, as numbering starts at 0 and the letter's case does not matter.
    // 50 gives 100, 120 gives 240, and the null stays null instead of becoming -1998.5.
    ASSERT_EQ(Cli(Path("in.las") + " 'X1*2' GR2 " + Path("out.las")), 0);
    const LasData out = ReadLasFile(Path("out.las")).dataset;
    ASSERT_EQ(out.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "GR2"}));
    EXPECT_EQ(out.GetColumnValues(2), (std::vector<double>{100.0, -999.25, 240.0}));
}

TEST_F(CalcCli, AFormulaThatDoesNotParseWritesNothing)
{
    // GRR is no curve of the file, x2 is one past its last curve, x1, and the third formula lacks
    // its closing bracket.
    for (const char* formula : {"'GRR*2'", "'x2'", "'log10(x1'"}) {
        EXPECT_NE(Cli(Path("in.las") + " " + formula + " GR2 " + Path("out.las")), 0) << formula;
        EXPECT_FALSE(wxFileExists(Path("out.las"))) << formula;
    }
    EXPECT_NE(Cli(Path("missing.las") + " x1 GR2 " + Path("out.las")), 0);
    // The output path is left out, so the command has too few arguments to run.
    EXPECT_NE(Cli(Path("in.las") + " x1 GR2"), 0) << "usage";
    EXPECT_FALSE(wxFileExists(Path("out.las")));
}

namespace {

// What the command prints on stderr and its exit status.
std::pair<std::string, int> CliErrors(const std::string& arguments)
{
    // The order of the redirections matters: stderr is pointed at the pipe first, and only then is
    // stdout sent to /dev/null. The other way round both would be thrown away.
    const std::string command = std::string(TOVREL_CLI) + " calc " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string errors;
    char buffer[256];
    // Reads until fread returns 0 at the end of the output, so a message longer than the buffer is
    // put together from pieces.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        errors.append(buffer, n);
    // pclose waits for the command and returns a wait status, with the exit code in the bits above
    // the lowest 8.
    return {errors, pclose(pipe)};
}

} // namespace

TEST_F(CalcCli, TakesTheCalculatorsFormulasAndMessages)
{
    // The curve's lowest value is 50 and its highest 120, with the null left out, so the rows give
    // (50-50)/70 = 0, null and (120-50)/70 = 1. GR, gr and the backquoted name all mean the same
    // curve.
    ASSERT_EQ(Cli(Path("in.las") + " '(GR-pct(GR,0))/(pct(gr,100)-pct(`GR`,0))' IGR " + Path("out.las")), 0);
    const LasData out = ReadLasFile(Path("out.las")).dataset;
    ASSERT_EQ(out.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "IGR"}));
    // fparser divides by a constant as a multiplication by its reciprocal.
    const std::vector<double> index = out.GetColumnValues(2);
    ASSERT_EQ(index.size(), 3u);
    EXPECT_EQ(index[0], 0.0);
    EXPECT_EQ(index[1], -999.25);
    EXPECT_NEAR(index[2], 1.0, 1e-15);
    // Removes the good result, so the last check of this test proves that the refused formulas
    // wrote nothing.
    wxRemoveFile(Path("out.las"));

    const auto [unknown, status] = CliErrors(Path("in.las") + " 'GRR*2' N " + Path("out.las"));
    EXPECT_EQ(unknown, "tovrel-cli: Unknown curve or function: GRR\n");
    EXPECT_NE(status, 0);
    // 16,300 brackets once overflowed the parser's stack.
    const std::string deep = std::string(16300, '(') + "x1" + std::string(16300, ')');
    const auto [nested, nestedStatus] = CliErrors(Path("in.las") + " '" + deep + "' N " + Path("out.las"));
    EXPECT_EQ(nested, "tovrel-cli: The formula is nested too deeply: more than 100 brackets inside each other.\n");
    // Requiring exit code 1 tells an orderly refusal from a crash, which a mere non-zero check
    // would let through.
    EXPECT_EQ(nestedStatus >> 8, 1);
    EXPECT_FALSE(wxFileExists(Path("out.las")));
}

// The calculator window's rules and messages (calculator_command_test.cpp):
// a name that would not survive its LAS line, or one the log has already,
// is refused on stderr, and no output is written nor an old one changed.
TEST_F(CalcCli, ANameTheCalculatorRefusesIsRefusedWithItsMessageAndNothingIsWritten)
{
    // The lower-case name with spaces round it counts as a duplicate of GR, so neither the spaces
    // at the ends nor the case make a name new. An empty name, line breaks, a tab or a control
    // character make it invalid.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"~X", "Invalid Column Name!"},    // would read back as a section marker
        {"A.B C", "Invalid Column Name!"}, // would read back as A with unit B
        {"DF:AR", "Invalid Column Name!"},
        {"GR", "Column name already exists!"},
        {" gr ", "Column name already exists!"},
        {"", "Invalid Column Name!"},
        {"NEW\r\n~A\r\n7 7 7", "Invalid Column Name!"},
        {"GR\t2", "Invalid Column Name!"},
        {"GR\x01", "Invalid Column Name!"},
    };
    const std::string old = "an older result\n";
    for (const auto& c : cases) {
        // Single quotes carry the name through the shell unchanged, line breaks included. A case
        // with a single quote in its name would need other quoting.
        const std::string arguments = Path("in.las") + " x1*2 '" + c.name + "' " + Path("out.las");
        // The previous round leaves its old file behind, which would spoil the check that no
        // output is created.
        if (wxFileExists(Path("out.las")))
            wxRemoveFile(Path("out.las"));
        const auto [errors, status] = CliErrors(arguments);
        EXPECT_EQ(errors, std::string("tovrel-cli: ") + c.message + "\n") << c.name;
        EXPECT_EQ(status >> 8, 1) << c.name;
        EXPECT_FALSE(wxFileExists(Path("out.las"))) << c.name;

        // The second run finds a file already at the output path; its bytes must be the same after
        // the refusal.
        WriteBytes(Path("out.las"), old);
        EXPECT_EQ(CliErrors(arguments).second >> 8, 1) << c.name;
        EXPECT_EQ(ReadBytes(Path("out.las")), old) << c.name;
    }
}

TEST_F(CalcCli, FileNamesThatAreNotUtf8OpenAndKeepTheirBytes)
{
    // Latin-1 names from an old share, whatever the locale the test runs under.
    const std::string latin1 = dir.Path().ToStdString() + "/caf\xe9.las";
    // A hex escape takes in every hex digit that follows it. It ends here because s is not one, so
    // a name with a letter from a to f after the escape would have to be split.
    const std::string out = dir.Path().ToStdString() + "/r\xe9sultat.las";
    // std::rename hands the bytes to the system as they are, with no conversion by the locale.
    ASSERT_EQ(std::rename(Path("in.las").c_str(), latin1.c_str()), 0);
    ASSERT_EQ(Cli("'" + latin1 + "' x1*2 GR2 '" + out + "'"), 0);
    // Renamed to a UTF-8 name for the reader under test.
    ASSERT_EQ(std::rename(out.c_str(), Path("out.las").c_str()), 0) << "the output keeps its name byte for byte";
    const LasData read = ReadLasFile(Path("out.las")).dataset;
    EXPECT_EQ(read.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "GR2"}));
    EXPECT_EQ(read.GetColumnValues(2), (std::vector<double>{100.0, -999.25, 240.0}));
}

TEST_F(CalcCli, SaysOnStderrHowManyEvaluationsFailed)
{
    // GR is 50, null, 120: log10(x1-50) fails on the first row only.
    const std::string command = std::string(TOVREL_CLI) + " calc " + Path("in.las") + " 'log10(x1-50)' L " +
                                Path("out.las") + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string errors;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        errors.append(buffer, n);
    // Failed evaluations are reported but are not an error: the command still exits with 0 and
    // writes its output.
    EXPECT_EQ(pclose(pipe), 0);
    // Two rows end up null but only one is counted, as the row whose input was already null is not
    // a failed evaluation.
    EXPECT_EQ(errors, "tovrel-cli: 1 row got the null value because its evaluation failed.\n");
    const LasData out = ReadLasFile(Path("out.las")).dataset;
    const std::vector<double> values = out.GetColumnValues(2);
    ASSERT_EQ(values.size(), 3u);
    // The first row is log10(50-50), which has no value and becomes null. The last is
    // log10(120-50), compared with a tolerance as it goes through text in the file.
    EXPECT_EQ(values[0], -999.25);
    EXPECT_EQ(values[1], -999.25);
    EXPECT_NEAR(values[2], std::log10(70.0), 1e-12);
}

TEST_F(CalcCli, AFileWithoutCurvesFailsAndWritesNothing)
{
    WriteBytes(Path("junk.las"), "not a log\n");
    // The formula itself is well formed, so the refusal comes from the input, which holds no curve
    // for x0 to mean.
    EXPECT_EQ(Cli(Path("junk.las") + " x0 N " + Path("out.las")) >> 8, 1);
    EXPECT_FALSE(wxFileExists(Path("out.las")));
}
