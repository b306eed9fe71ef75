/*
 * Reads a zip archive whole into a list of members and writes such a list back, so a test can
 * inspect an archive or change it by hand between the two. Removing a member is that same round
 * trip with a filter in the middle. The rest builds a small project in memory, datasets and
 * templates first because the plots refer to them by index, and redirects TMPDIR for the length of
 * a scope.
 */
#include "archive_test_util.h"
#include "support/plot_builder.h"

#include <wx/utils.h>

#include <algorithm>
#include <memory>

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

std::vector<ZipMember> ReadZip(const wxString& path)
{
    std::vector<ZipMember> members;
    wxFFileInputStream file(path);
    wxZipInputStream zip(file);
    // GetNextEntry hands over ownership of each entry and returns null after the last one, which
    // ends the loop.
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
        ZipMember member;
        // The internal name of a folder has no trailing slash; adding it lets WriteZip tell
        // folders from files.
        member.name = entry->GetInternalName() + (entry->IsDir() ? "/" : "");
        member.deflated = entry->GetMethod() == wxZIP_METHOD_DEFLATE;
        member.time = entry->GetDateTime();
        char buffer[4096];
        // Reading stops at the end of the current member, not of the archive, so LastRead falls to
        // 0 once per member.
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            member.bytes.append(buffer, zip.LastRead());
        members.push_back(std::move(member));
    }
    return members;
}

std::vector<wxString> MemberNames(const std::vector<ZipMember>& members)
{
    std::vector<wxString> names;
    for (const ZipMember& member : members)
        names.push_back(member.name);
    return names;
}

void WriteZip(const wxString& path, const std::vector<ZipMember>& members)
{
    wxFFileOutputStream file(path);
    wxZipOutputStream zip(file);
    for (const ZipMember& member : members) {
        if (member.name.EndsWith("/")) {
            zip.PutNextDirEntry(member.name);
            continue;
        }
        // PutNextEntry takes ownership of the entry, so it isn't deleted here. The member's time
        // isn't passed on; a rewritten entry carries the time of writing.
        auto* entry = new wxZipEntry(member.name);
        entry->SetMethod(member.deflated ? wxZIP_METHOD_DEFLATE : wxZIP_METHOD_STORE);
        zip.PutNextEntry(entry);
        zip.Write(member.bytes.data(), member.bytes.size());
    }
    // Closing writes the central directory, which has to reach `file` while that stream still
    // exists.
    zip.Close();
}

void RemoveMember(const wxString& path, const wxString& name)
{
    // The archive is read completely before the same path is overwritten. Every member with the
    // name goes, and a folder matches only with its trailing "/".
    std::vector<ZipMember> members = ReadZip(path);
    std::erase_if(members, [&](const ZipMember& member) { return member.name == name; });
    WriteZip(path, members);
}

namespace {

LasData Dataset(const wxString& name, const std::vector<wxString>& columns,
                const std::vector<std::vector<double>>& values, double nullValue)
{
    LasData dataset;
    dataset.SetNullValue(nullValue);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        dataset.AddColumn(columns[c]);
        dataset.SetColumnValues(static_cast<int>(c), values[c]);
    }
    dataset.SetName(name);
    dataset.SetLoaded(true);
    return dataset;
}

TemplateTrack Track(const PlotTemplate& plotTemplate, double posX, const wxString& curveName)
{
    TemplateTrack track;
    track.PosX = posX;
    track.PosY = 50;
    track.Width = 200;
    TemplateCurve curve = plotTemplate.NewCurve();
    curve.NameX = curveName;
    curve.Color = "rgb(255, 0, 0)";
    curve.ScaleXMin = 0;
    curve.ScaleXMax = 150;
    track.Curves.push_back(curve);
    return track;
}

PlotTemplate Template(const wxString& name, const std::vector<wxString>& curves)
{
    PlotTemplate plotTemplate;
    plotTemplate.AxisY = "DEPT";
    plotTemplate.Scale = 500;
    // Tracks are 200 wide and start 220 apart, at 10 and 230 for two curves, which leaves a gap of
    // 20.
    for (std::size_t t = 0; t < curves.size(); ++t)
        plotTemplate.Tracks.push_back(Track(plotTemplate, 10 + 220.0 * t, curves[t]));
    // The first track and curve are used unchecked, so `curves` must not be empty.
    plotTemplate.Tracks[0].Areas.push_back({"$LEFT_BORDER", curves[0], "rgb(0, 128, 0)"});
    plotTemplate.Loaded = true;
    plotTemplate.SetName(name);
    return plotTemplate;
}

} // namespace

Project SampleProject()
{
    Project project;
    project.Add(Dataset("A", {"DEPT", "GR"}, {{1000, 1000.5, 1001}, {50.5, 61.25, 0.001}}, -999.25));
    // This dataset's null is -9999, unlike the -999.25 of the other two, and two of its RHOB
    // samples hold it.
    project.Add(Dataset("B", {"DEPT", "RHOB"}, {{2000, 2000.5, 2001, 2001.5}, {2.35, -9999, 2.41, -9999}}, -9999));
    project.Add(Dataset("C well", {"DEPT", "GR", "NPHI"}, {{10, 20}, {1e-5, 123456.75}, {0.25, -999.25}}, -999.25));
    project.Add(Template("T1", {"GR"}));
    project.Add(Template("T2", {"GR", "NPHI"}));
    // The numbers are positions in the order of the Add calls above, dataset then template, with
    // -1 for no template. Reordering those calls would bind the plots to other items.
    project.Add(PlotBoundTo(project, 2, 1, "P1"));
    project.Add(PlotBoundTo(project, 1, -1, "P2"));
    project.Add(PlotBoundTo(project, 0, 0, "P3"));
    return project;
}

// wxGetEnv writes into previous_ while had_ is being initialised, so previous_ must stay declared
// before had_ in the class.
ScopedTmpdir::ScopedTmpdir(const wxString& path) : had_(wxGetEnv("TMPDIR", &previous_))
{
    wxSetEnv("TMPDIR", path);
}

ScopedTmpdir::~ScopedTmpdir()
{
    // A variable that was unset before is removed again, since setting it to an empty string would
    // not be the same state.
    if (had_)
        wxSetEnv("TMPDIR", previous_);
    else
        wxUnsetEnv("TMPDIR");
}
