// The project archive without a window: members and their bytes, round
// trips, damaged and hostile archives, and a save that fails half-way.
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "archive_test_util.h"
#include "common/log_collector.h"
#include "project/project_archive.h"
#include "support/recorded_reports.h"

namespace {

// Saves small projects into a scratch folder, reads them back and compares both the raw zip
// members and the content that comes out with what went in. Damaged archives are made between the
// two steps: a test takes the member list from ReadZip, edits it and puts it back with WriteZip,
// or drops one entry with RemoveMember. Plots are compared by the list positions they name, -1
// meaning unbound, through the Binding helpers. Each test gets its own folders and recorded
// reports, but a test that opens several archives has to clear the reports between them.
class ProjectArchive : public ::testing::Test {
protected:
    wxString Archive() const { return scratch.File("project.pro++"); }
    ProjectSaveResult Save(const Project& project) const { return WriteProject(Archive(), project); }
    ProjectContent Open(const wxString& path) { return ReadProject(path, reports.Get()); }
    // Nothing is left in the system's temporary folder.
    void ExpectNoTemporaryFolder() const { EXPECT_TRUE(scratch.Names("tmp").empty()); }
    // The tmpdir member is given this path while the fixture is constructed; the folder itself is
    // made here, before the test body saves or opens anything.
    void SetUp() override { wxMkdir(scratch.File("tmp")); }

    // Has to be declared before tmpdir, whose initializer asks it for a path. Members are
    // destroyed in reverse order, so tmpdir also ends before the scratch folder does.
    ScratchDir scratch;
    ScopedTmpdir tmpdir{scratch.File("tmp")};
    RecordedReports reports;
};

// Keeps the list order, so comparing two results also catches items that were swapped, doubled or
// dropped.
std::vector<wxString> Names(const std::vector<LasData>& datasets)
{
    std::vector<wxString> names;
    for (const LasData& dataset : datasets)
        names.push_back(dataset.GetName());
    return names;
}

std::vector<wxString> Names(const std::vector<PlotTemplate>& templates)
{
    std::vector<wxString> names;
    for (const PlotTemplate& plotTemplate : templates)
        names.push_back(plotTemplate.GetName());
    return names;
}

// A plot reduced to its name and the positions of its dataset and template in the archive's lists.
struct Binding {
    wxString name;
    int dataset;
    int plotTemplate;
    bool operator==(const Binding&) const = default;
};

// A StoredPlot carries list positions, while a plot in a Project holds item ids, so this helper
// serves content that has been read but not yet added to a project.
std::vector<Binding> Bindings(const std::vector<StoredPlot>& plots)
{
    std::vector<Binding> bindings;
    for (const StoredPlot& plot : plots)
        bindings.push_back({plot.name, plot.datasetIndex, plot.templateIndex});
    return bindings;
}

// googletest finds this function through the namespace of Binding and uses it to print a failed
// comparison; without it the message would show raw bytes.
void PrintTo(const Binding& binding, std::ostream* out)
{
    *out << binding.name << " " << binding.dataset << " " << binding.plotTemplate;
}

// Gives the first member of that name, or null when there is none. The pointer leads into the
// vector passed in, so it is good only while that vector lives unchanged.
const ZipMember* Find(const std::vector<ZipMember>& members, const wxString& name)
{
    for (const ZipMember& member : members)
        if (member.name == name)
            return &member;
    return nullptr;
}

} // namespace

TEST_F(ProjectArchive, AnEmptyProjectIsTheSixMembersInOrderWithIndexFilesOfCrLfAlone)
{
    // Taken before the save, so that the member times must fall between this moment and the check
    // below, give or take the rounding of the zip format.
    const wxDateTime before = wxDateTime::Now();
    ASSERT_TRUE(Save(Project{}));

    const std::vector<ZipMember> members = ReadZip(Archive());
    EXPECT_EQ(MemberNames(members),
              (std::vector<wxString>{"ASCI/", "asci.ini", "TEMPLATE/", "template.ini", "PLOT/", "plot.ini"}));
    for (const ZipMember& member : members) {
        // Folder entries end in a slash and have no text to compare; only the three index files
        // are held to the bare line end.
        if (!member.name.EndsWith("/")) {
            EXPECT_EQ(member.bytes, "\r\n") << member.name;
        }
        // The zip format keeps times to two seconds.
        EXPECT_GE(member.time, before - wxTimeSpan::Seconds(2)) << member.name;
        EXPECT_LE(member.time, wxDateTime::Now() + wxTimeSpan::Seconds(2)) << member.name;
    }
    ExpectNoTemporaryFolder();
}

TEST_F(ProjectArchive, DatasetsAreNumberedMembersNamedInTheIndex)
{
    Project project = SampleProject();
    // Without C well, plot P1 at dataset position 2 would point at nothing, so the next line keeps
    // only the plot that uses B.
    project.datasets.resize(2);
    project.plots = {project.plots[1]}; // P2: the second dataset, no template
    ASSERT_TRUE(Save(project));

    const std::vector<ZipMember> members = ReadZip(Archive());
    EXPECT_EQ(MemberNames(members),
              (std::vector<wxString>{"ASCI/", "ASCI/1.las", "ASCI/2.las", "asci.ini", "TEMPLATE/",
                                     "TEMPLATE/1.template", "TEMPLATE/2.template", "template.ini", "PLOT/",
                                     "PLOT/1.plot", "plot.ini"}));
    // GR belongs to A and RHOB to B, so finding each in its file shows that the file numbers
    // follow the list order, counted from 1.
    EXPECT_NE(Find(members, "ASCI/1.las")->bytes.find("GR . : "), std::string::npos);
    EXPECT_NE(Find(members, "ASCI/2.las")->bytes.find("RHOB . : "), std::string::npos);
    // An index is one name per line, each ended by a bare line feed, and a closing CR LF. With no
    // names that leaves the two bytes seen for an empty project.
    EXPECT_EQ(Find(members, "asci.ini")->bytes, "A\nB\n\r\n");
    EXPECT_EQ(Find(members, "template.ini")->bytes, "T1\nT2\n\r\n");
    EXPECT_EQ(Find(members, "plot.ini")->bytes, "P2\n\r\n");
    // The lines are dataset position, template position and name. Positions count from 0, so B is
    // 1 although its file is number 2. The plot file is number 1 because P2 is now the first plot.
    EXPECT_EQ(Find(members, "PLOT/1.plot")->bytes, "1\r\n-1\r\nP2\r\n");
    // Only the first three lines are compared: 12 + 12 + 15 characters, line ends included, make
    // 39.
    EXPECT_EQ(Find(members, "TEMPLATE/1.template")->bytes.substr(0, 39),
              "All.PosX=0\r\nAll.PosY=0\r\nAll.Scale=500\r\n");
    // Deflated at the default level; the toolkit stores a member that
    // deflate would make larger, as the two bytes of an empty index.
    for (const char* name : {"ASCI/1.las", "ASCI/2.las", "TEMPLATE/1.template", "TEMPLATE/2.template"})
        EXPECT_TRUE(Find(members, name)->deflated) << name;
}

TEST_F(ProjectArchive, ANameWithALineBreakKeepsItsOwnLine)
{
    Project project = SampleProject();
    project.datasets[0].SetName("two\nlines");
    project.plots[0].name = "tab\there";
    ASSERT_TRUE(Save(project));

    const std::vector<ZipMember> members = ReadZip(Archive());
    // Kept as it was, the break in the first name would look like two index entries. It becomes a
    // space, so three datasets still give three lines; the tab in the plot's name is replaced in
    // the same way.
    EXPECT_EQ(Find(members, "asci.ini")->bytes, "two lines\nB\nC well\n\r\n");
    EXPECT_EQ(Find(members, "PLOT/1.plot")->bytes, "2\r\n1\r\ntab here\r\n");
}

TEST_F(ProjectArchive, ARoundTripGivesTheSameItemsBindingsValuesAndNullValues)
{
    const Project project = SampleProject();
    ASSERT_TRUE(Save(project));
    const ProjectContent content = Open(Archive());

    EXPECT_TRUE(content.complete);
    EXPECT_EQ(Names(content.datasets), Names(project.datasets));
    EXPECT_EQ(Names(content.templates), Names(project.templates));
    // Positions, not ids, are what the archive stores: P1 uses C well at 2 and T2 at 1, while P2
    // has no template and keeps its -1.
    EXPECT_EQ(Bindings(content.plots), (std::vector<Binding>{{"P1", 2, 1}, {"P2", 1, -1}, {"P3", 0, 0}}));
    for (std::size_t d = 0; d < project.datasets.size(); ++d) {
        const LasData& saved = project.datasets[d];
        const LasData& read = content.datasets[d];
        EXPECT_TRUE(read.IsLoaded());
        EXPECT_EQ(read.GetNullValue(), saved.GetNullValue()) << saved.GetName();
        EXPECT_EQ(read.GetColumnNames(), saved.GetColumnNames()) << saved.GetName();
        // The values are compared exactly, so the text in the dataset files must give back the
        // very same doubles.
        for (int c = 0; c < saved.GetColumnCount(); ++c)
            EXPECT_EQ(read.GetColumnValues(c), saved.GetColumnValues(c)) << saved.GetName() << " column " << c;
    }
    // Were -9999 read as an ordinary sample, it would be the lower value and come out here instead
    // of 2.35.
    EXPECT_EQ(content.datasets[1].GetColumnMin("RHOB"), 2.35); // -9999 is still the null value
    for (std::size_t t = 0; t < project.templates.size(); ++t) {
        const PlotTemplate& saved = project.templates[t];
        const PlotTemplate& read = content.templates[t];
        EXPECT_TRUE(read.Loaded);
        EXPECT_EQ(read.AxisY, saved.AxisY);
        EXPECT_EQ(read.Scale, saved.Scale);
        // Fatal, because the lines below index the first track of both templates.
        ASSERT_EQ(read.Tracks.size(), saved.Tracks.size());
        EXPECT_EQ(read.Tracks[0].Curves[0].NameX, saved.Tracks[0].Curves[0].NameX);
        EXPECT_EQ(read.Tracks[0].Curves[0].Color, saved.Tracks[0].Curves[0].Color);
        EXPECT_EQ(read.Tracks[0].Areas[0].Color, saved.Tracks[0].Areas[0].Color);
    }
    ExpectNoTemporaryFolder();
}

TEST_F(ProjectArchive, EveryMemberIsReadIntoAFreshDataset)
{
    // B's -9999 must not carry over to C, whose file has no NULL entry.
    Project project = SampleProject();
    // B goes first, so both datasets with -999.25 are read after it. One dataset object reused for
    // all members would hand them -9999.
    std::swap(project.datasets[0], project.datasets[1]);
    ASSERT_TRUE(Save(project));
    const ProjectContent content = Open(Archive());
    ASSERT_EQ(content.datasets.size(), 3u);
    EXPECT_EQ(content.datasets[0].GetNullValue(), -9999);
    EXPECT_EQ(content.datasets[1].GetNullValue(), -999.25);
    EXPECT_EQ(content.datasets[2].GetNullValue(), -999.25);
}

TEST_F(ProjectArchive, AMissingMemberLeavesTheOtherItemsAndTheirBindings)
{
    struct Case {
        const char* removed;
        std::vector<wxString> datasets;
        std::vector<wxString> templates;
        std::vector<Binding> plots;
    };
    // Positions close up after a skipped item. Without ASCI/2.las, B is gone and C well moves from
    // 2 to 1: P1 follows it to 1, P2 loses its dataset and gets -1, and P3 stays at 0. Without
    // asci.ini no dataset is read, although the numbered files are still in the archive.
    const Case cases[] = {
        {"PLOT/2.plot", {"A", "B", "C well"}, {"T1", "T2"}, {{"P1", 2, 1}, {"P3", 0, 0}}},
        {"ASCI/2.las", {"A", "C well"}, {"T1", "T2"}, {{"P1", 1, 1}, {"P2", -1, -1}, {"P3", 0, 0}}},
        {"ASCI/1.las", {"B", "C well"}, {"T1", "T2"}, {{"P1", 1, 1}, {"P2", 0, -1}, {"P3", -1, 0}}},
        {"TEMPLATE/1.template", {"A", "B", "C well"}, {"T2"}, {{"P1", 2, 0}, {"P2", 1, -1}, {"P3", 0, -1}}},
        {"asci.ini", {}, {"T1", "T2"}, {{"P1", -1, 1}, {"P2", -1, -1}, {"P3", -1, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.removed);
        // Saved anew for each case, since RemoveMember changes the archive itself and the gaps
        // would otherwise add up.
        ASSERT_TRUE(Save(SampleProject()));
        RemoveMember(Archive(), test.removed);
        reports = {};
        const ProjectContent content = Open(Archive());
        EXPECT_FALSE(content.complete);
        EXPECT_EQ(Names(content.datasets), test.datasets);
        EXPECT_EQ(Names(content.templates), test.templates);
        EXPECT_EQ(Bindings(content.plots), test.plots);
        ExpectNoTemporaryFolder();
    }
}

TEST_F(ProjectArchive, AMemberItsReaderRefusesIsMissingToo)
{
    ASSERT_TRUE(Save(SampleProject()));
    std::vector<ZipMember> members = ReadZip(Archive());
    for (ZipMember& member : members) {
        // The member stays in the archive but is empty, so its reader gets nothing to load.
        // Datasets and bindings must come out as if ASCI/1.las were absent.
        if (member.name == "ASCI/1.las")
            member.bytes = "";
    }
    WriteZip(Archive(), members);
    const ProjectContent content = Open(Archive());
    EXPECT_FALSE(content.complete);
    EXPECT_EQ(Names(content.datasets), (std::vector<wxString>{"B", "C well"}));
    EXPECT_EQ(Bindings(content.plots), (std::vector<Binding>{{"P1", 1, 1}, {"P2", 0, -1}, {"P3", -1, 0}}));
    // Only the last report is compared; whatever was told before it is left open.
    EXPECT_EQ(reports.texts.back(), "The archive member ASCI/1.las holds no dataset; it was skipped.");
}

TEST_F(ProjectArchive, PlotIndicesOutsideTheListsAreUnbound)
{
    ASSERT_TRUE(Save(SampleProject()));
    std::vector<ZipMember> members = ReadZip(Archive());
    // With three datasets and two templates the valid positions are 0 to 2 and 0 to 1. P1 names
    // dataset 3 and P2 template 2, both one past the end, and P3 names dataset -7. Only the bad
    // half of each plot becomes -1; its other binding stays.
    for (ZipMember& member : members) {
        if (member.name == "PLOT/1.plot")
            member.bytes = "3\r\n1\r\nP1\r\n";
        if (member.name == "PLOT/2.plot")
            member.bytes = "1\r\n2\r\nP2\r\n";
        if (member.name == "PLOT/3.plot")
            member.bytes = "-7\r\n0\r\nP3\r\n";
    }
    WriteZip(Archive(), members);
    const ProjectContent content = Open(Archive());
    EXPECT_EQ(Bindings(content.plots), (std::vector<Binding>{{"P1", -1, 1}, {"P2", 1, -1}, {"P3", -1, 0}}));
}

TEST_F(ProjectArchive, OpenedPlotsAreBoundToTheItemsTheirPositionsName)
{
    ASSERT_TRUE(Save(SampleProject()));
    Project opened;
    opened.Add(LasData()); // what the project held before stays first
    // The dataset already there moves the archive's items up by one: C well, at 2 in the archive,
    // is at 3 in the project. Using the stored 2 directly would bind P1 to B.
    AddContentTo(opened, Open(Archive()));
    ASSERT_EQ(opened.plots.size(), 3u);
    EXPECT_EQ(opened.DatasetById(opened.plots[0].dataset)->GetName(), "C well");
    EXPECT_EQ(opened.TemplateById(opened.plots[0].plotTemplate)->GetName(), "T2");
    EXPECT_EQ(opened.DatasetById(opened.plots[1].dataset)->GetName(), "B");
    EXPECT_EQ(opened.plots[1].plotTemplate, ItemId::None);
}

TEST_F(ProjectArchive, ANonExistentPathIsReportedAndGivesAnEmptyIncompleteProject)
{
    const wxString missing = scratch.File("missing.pro++");
    const ProjectContent content = Open(missing);
    EXPECT_FALSE(content.complete);
    EXPECT_TRUE(content.datasets.empty());
    EXPECT_TRUE(content.templates.empty());
    EXPECT_TRUE(content.plots.empty());
    // The whole list is compared, so a second message about the same file would fail the test as
    // well.
    EXPECT_EQ(reports.texts, std::vector<wxString>{"Can not open file '" + missing + "'."}) << "one message";
    ExpectNoTemporaryFolder();
}

TEST_F(ProjectArchive, AMemberLeavingTheFolderWritesNothingOutsideIt)
{
    // Four ways out: a step up, a step up hidden behind a folder, a drive prefix and a backslash
    // path.
    for (const char* name : {"../evil", "ASCI/../../evil", "C:evil", "..\\evil"}) {
        SCOPED_TRACE(name);
        WriteZip(Archive(), {FileMember("ASCI/", ""), FileMember(name, "boom"), FileMember("asci.ini", "\r\n")});
        // The first report is checked below, and without this it would still be the one about the
        // previous name.
        reports = {};
        const ProjectContent content = Open(Archive());
        EXPECT_FALSE(content.complete);
        EXPECT_FALSE(wxFileExists(scratch.File("evil")));
        EXPECT_FALSE(wxFileExists(scratch.File("tmp/evil")));
        // The full listing also catches a file written under another name, such as one with the
        // drive prefix left in.
        EXPECT_EQ(scratch.Names(), (std::vector<wxString>{"project.pro++", "tmp"}));
        ASSERT_FALSE(reports.texts.empty());
        EXPECT_EQ(reports.texts.front(),
                  wxString("Refused zip entry '") + name + "': its name leads outside the folder.");
        ExpectNoTemporaryFolder();
    }
}

TEST_F(ProjectArchive, NothingLandsInTheWorkingFolder)
{
    const wxString work = scratch.File("work");
    wxMkdir(work);
    const wxString before = wxGetCwd();
    wxSetWorkingDirectory(work);
    const ProjectSaveResult saved = Save(SampleProject());
    const ProjectContent content = Open(Archive());
    // Put back before the first assertion: a failing ASSERT returns at once and would leave later
    // tests running in a folder that is about to go.
    wxSetWorkingDirectory(before);
    ASSERT_TRUE(saved);
    EXPECT_EQ(content.datasets.size(), 3u);
    EXPECT_TRUE(scratch.Names("work").empty());
    ExpectNoTemporaryFolder();
}

TEST_F(ProjectArchive, ASaveThatFailsHalfWayKeepsTheOldArchive)
{
    ASSERT_TRUE(Save(Project{}));
    const std::string old = ReadBytes(Archive());

    // Every dataset file fits under the limit, the archive of all of them not.
    Project project;
    LasData big = SampleProject().datasets[0];
    std::vector<double> values(4000);
    // Scattered values with long fractions compress poorly, which the archive needs to outgrow the
    // limit. For i = 1 the value is 1000 + 7919 / 7, about 2131.2857.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 1000 + static_cast<double>((i * 7919) % 100003) / 7.0;
    big.SetColumnValues(0, values);
    big.SetColumnValues(1, values);
    project.datasets.assign(12, big);

    // Declared outside the block, so that the size limit has ended before the result and the files
    // are looked at.
    ProjectSaveResult result;
    {
        FileSizeLimit limit(200 * 1024);
        LogCollector log;
        result = Save(project);
    }

    EXPECT_FALSE(result);
    // The text is compared only up to the folder, because which of the twelve files meets the
    // limit depends on how well they compress.
    EXPECT_TRUE(result.reason.StartsWith("The project could not be saved to \"" + Archive() + "\". The member ASCI/"))
        << result.reason;
    EXPECT_EQ(ReadBytes(Archive()), old);
    // A half-written archive left beside the old one would show up in this listing.
    EXPECT_EQ(scratch.Names(), (std::vector<wxString>{"project.pro++", "tmp"}));
    ExpectNoTemporaryFolder();
}

