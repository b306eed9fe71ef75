// tovrel-cli calc, run as a user runs it.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "las/las_data.h"
#include "support/files.h"

namespace {

int Cli(const std::string& arguments)
{
    const std::string command = std::string(TOVREL_CLI) + " calc " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

class CalcCli : public ::testing::Test {
protected:
    void SetUp() override
    {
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
    ASSERT_EQ(Cli(Path("in.las") + " 'X1*2' GR2 " + Path("out.las")), 0);
    LasData out;
    out.ReadLas(Path("out.las"));
    ASSERT_EQ(out.GetColumnNames(), (std::vector<wxString>{"DEPT", "GR", "GR2"}));
    EXPECT_EQ(out.GetColumnValues(2), (std::vector<double>{100.0, -1998.5, 240.0}));
}

TEST_F(CalcCli, AFormulaThatDoesNotParseWritesNothing)
{
    for (const char* formula : {"'GR*2'", "'x2'", "'log10(x1'"}) {
        EXPECT_NE(Cli(Path("in.las") + " " + formula + " GR2 " + Path("out.las")), 0) << formula;
        EXPECT_FALSE(wxFileExists(Path("out.las"))) << formula;
    }
    EXPECT_NE(Cli(Path("missing.las") + " x1 GR2 " + Path("out.las")), 0);
    EXPECT_NE(Cli(Path("in.las") + " x1 GR2"), 0) << "usage";
    EXPECT_FALSE(wxFileExists(Path("out.las")));
}
