#include "project/project_archive.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "common/atomic_file.h"
#include "common/function.h"
#include "common/item_name.h"
#include "common/zip_extract.h"
#include "project/project_files.h"
#include "project/temp_folder.h"

namespace {

// One list of the project as the archive keeps it: its folder member, the
// extension of its numbered members and its index file.
struct Section {
    const char* folder;
    const char* extension;
    const char* index;
    const char* kind; // as a user reads it in a message
};
const Section kDatasets{"ASCI", "las", "asci.ini", "dataset"};
const Section kTemplates{"TEMPLATE", "template", "template.ini", "template"};
const Section kPlots{"PLOT", "plot", "plot.ini", "plot"};

wxString MemberName(const Section& section, std::size_t position)
{
    return wxString(section.folder) + "/" + FormatInteger(static_cast<long>(position + 1)) + "." +
           section.extension;
}

// Passes the archive's bytes on to the file and remembers the first write
// that failed, answering the zip stream as if it had succeeded: the
// toolkit's zip writer, once a write under it failed, crashes when it is
// closed or destroyed. Positions are kept here, so seeks (to complete an
// entry's header) never depend on the failed file.
class WriteRecorder : public wxOutputStream {
public:
    explicit WriteRecorder(wxOutputStream& target) : target_(target), position_(target.TellO()) {}
    bool Failed() const { return failed_; }
    bool IsSeekable() const override { return target_.IsSeekable(); }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (!failed_ && !target_.WriteAll(buffer, size))
            failed_ = true;
        position_ += static_cast<wxFileOffset>(size);
        return size;
    }
    wxFileOffset OnSysSeek(wxFileOffset offset, wxSeekMode mode) override
    {
        const wxFileOffset wanted = mode == wxFromStart ? offset : mode == wxFromCurrent ? position_ + offset : -1;
        if (wanted < 0)
            return wxInvalidOffset;
        if (!failed_ && target_.SeekO(wanted) != wanted)
            failed_ = true;
        position_ = wanted;
        return position_;
    }
    wxFileOffset OnSysTell() const override { return position_; }

private:
    wxOutputStream& target_;
    wxFileOffset position_;
    bool failed_ = false;
};

// Writes every item into the temporary folder and streams each file into the
// zip right after; the first failure stops the save with its reason.
class ArchiveWriter {
public:
    ArchiveWriter(wxZipOutputStream& zip, const WriteRecorder& file, const TemporaryFolder& folder)
        : zip_(zip), file_(file), folder_(folder), now_(wxDateTime::Now())
    {
    }

    template <typename Item>
    bool Add(const Section& section, const std::vector<Item>& items,
             const std::function<bool(const Item&, const wxString&)>& write,
             const std::function<wxString(const Item&)>& name)
    {
        if (!wxMkdir(folder_ / section.folder, 0777) || !zip_.PutNextDirEntry(wxString(section.folder) + "/", now_))
            return Fail(wxString::Format("The folder %s could not be written.", section.folder));
        wxString index;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const wxString member = MemberName(section, i);
            if (!write(items[i], folder_ / member))
                return Fail(wxString::Format("The %s \"%s\" could not be written.", section.kind, name(items[i])));
            if (!AddFile(member))
                return false;
            index << ReplaceControlCharacters(name(items[i])) << '\n';
        }
        if (!WriteTextFile(index, folder_ / section.index))
            return Fail(wxString::Format("The index file %s could not be written.", section.index));
        return AddFile(section.index);
    }

    bool Close() { return (zip_.Close() && !file_.Failed()) || Fail("The archive could not be completed."); }
    const wxString& Reason() const { return reason_; }

private:
    // Copies a written file into the archive and deletes it, so the folder
    // never holds more than one item besides the archive.
    bool AddFile(const wxString& member)
    {
        const wxString path = folder_ / member;
        {
            wxFFileInputStream in(path);
            if (!in.IsOk() || !zip_.PutNextEntry(member, now_))
                return Fail(wxString::Format("The member %s could not be added to the archive.", member));
            zip_.Write(in);
            if (in.GetLastError() != wxSTREAM_EOF || !zip_.IsOk() || file_.Failed())
                return Fail(wxString::Format("The member %s could not be added to the archive.", member));
        }
        wxRemoveFile(path);
        return true;
    }

    bool Fail(const wxString& reason)
    {
        if (reason_.empty())
            reason_ = reason;
        return false;
    }

    wxZipOutputStream& zip_;
    const WriteRecorder& file_;
    const TemporaryFolder& folder_;
    const wxDateTime now_; // every member carries the time of saving
    wxString reason_;
};

} // namespace

ProjectSaveResult WriteProject(const wxString& path, const Project& project, const wxString& base)
{
    ProjectSaveResult result;
    const std::optional<TemporaryFolder> folder = TemporaryFolder::Create(base);
    if (!folder) {
        result.reason = wxString::Format("No temporary folder could be created in \"%s\".",
                                         base + wxFILE_SEP_PATH + "Temp");
        return result;
    }
    wxString reason;
    result.saved = WriteFileAtomically(path, [&](wxOutputStream& out) {
        WriteRecorder file(out);
        wxZipOutputStream zip(file, -1, wxConvLocal);
        ArchiveWriter writer(zip, file, *folder);
        const bool written =
            writer.Add<LasData>(
                kDatasets, project.datasets, [](const LasData& d, const wxString& p) { return d.WriteLas(p); },
                [](const LasData& d) { return d.GetName(); }) &&
            writer.Add<PlotTemplate>(
                kTemplates, project.templates, [](const PlotTemplate& t, const wxString& p) { return t.Write(p); },
                [](const PlotTemplate& t) { return t.GetName(); }) &&
            writer.Add<LogPlot>(
                kPlots, project.plots, [](const LogPlot& l, const wxString& p) { return WritePlotFile(l, p); },
                [](const LogPlot& l) { return l.name; }) &&
            writer.Close();
        reason = writer.Reason();
        return written;
    });
    if (!result.saved) {
        result.reason = wxString::Format("The project could not be saved to \"%s\".", path);
        if (!reason.empty())
            result.reason << ' ' << reason;
        else if (!LastWriteFailure().empty())
            result.reason << ' ' << LastWriteFailure();
    }
    return result;
}

namespace {

// Numbers k of the members "<k>.<extension>" extracted into a section's
// folder, ascending; names with leading zeros or other text are no members.
std::vector<long> MemberNumbers(const wxString& folder, const wxString& extension)
{
    std::vector<long> numbers;
    if (!wxDirExists(folder))
        return numbers;
    wxDir dir(folder);
    wxString file;
    for (bool more = dir.GetFirst(&file, "*." + extension, wxDIR_FILES); more; more = dir.GetNext(&file)) {
        const wxString digits = file.BeforeLast('.');
        long number = 0;
        if (!digits.empty() && digits[0] != '0' && digits.IsNumber() && digits.ToLong(&number) &&
            number <= INT_MAX)
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Reads the members of one section whose index lists them, each into a fresh
// item, in member order. Answers, for each member read, its position in
// `items`; `complete` turns false when a listed member is missing or refused.
template <typename Item>
std::map<long, int> ReadSection(const TemporaryFolder& folder, const Section& section, std::vector<Item>& items,
                                const std::function<bool(Item&, const wxString&, const wxString&)>& read,
                                bool& complete)
{
    std::map<long, int> positions;
    if (!complete && !wxFileExists(folder / section.index))
        return positions; // nothing came out of the archive; the extraction told why
    const std::vector<long> numbers = MemberNumbers(folder / section.folder, section.extension);
    const std::size_t wanted = numbers.empty() ? 0 : static_cast<std::size_t>(numbers.back());
    const std::optional<TextLines> index = ReadTextLines(folder / section.index, wanted);
    if (!index) {
        complete = false;
        return positions;
    }
    // The index ends with an empty line after the last name.
    const std::size_t listed = index->count - (index->lastEmpty ? 1 : 0);
    for (const long number : numbers) {
        if (static_cast<std::size_t>(number) > listed)
            break;
        const wxString member = MemberName(section, static_cast<std::size_t>(number - 1));
        Item item;
        if (!read(item, folder / member, ReplaceControlCharacters(index->lines[number - 1]))) {
            wxLogError("The archive member %s holds no %s; it was skipped.", member, section.kind);
            continue;
        }
        positions[number] = static_cast<int>(items.size());
        items.push_back(std::move(item));
    }
    if (positions.size() != listed)
        complete = false;
    return positions;
}

// A stored index names member index + 1; anything not read is unbound.
int Remap(int index, const std::map<long, int>& positions)
{
    if (index < 0)
        return -1;
    const auto found = positions.find(static_cast<long>(index) + 1);
    return found == positions.end() ? -1 : found->second;
}

ProjectContent ReadFromFolder(const wxString& path, const Reporter& report, const wxString& base)
{
    ProjectContent content;
    const std::optional<TemporaryFolder> folder = TemporaryFolder::Create(base);
    if (!folder)
        return content;
    bool complete = ExtractZipFiles(path, folder->Path());
    if (!wxDirExists(folder->Path())) // the archive does not fit on the disk
        return content;

    const auto datasets = ReadSection<LasData>(
        *folder, kDatasets, content.datasets,
        [&](LasData& dataset, const wxString& file, const wxString& name) {
            dataset.ReadLas(file, report);
            dataset.SetName(name);
            return dataset.loaded && (!dataset.header.empty() || !dataset.columns.empty());
        },
        complete);
    const auto templates = ReadSection<PlotTemplate>(
        *folder, kTemplates, content.templates,
        [&](PlotTemplate& plotTemplate, const wxString& file, const wxString& name) {
            const bool read = plotTemplate.Read(file, report);
            plotTemplate.SetName(name);
            return read;
        },
        complete);
    ReadSection<LogPlot>(
        *folder, kPlots, content.plots,
        [](LogPlot& plot, const wxString& file, const wxString&) {
            std::optional<LogPlot> read = ReadPlotFile(file);
            if (read)
                plot = *read;
            return read.has_value();
        },
        complete);
    for (LogPlot& plot : content.plots) {
        plot.datasetIndex = Remap(plot.datasetIndex, datasets);
        plot.templateIndex = Remap(plot.templateIndex, templates);
    }
    content.complete = complete;
    return content;
}

} // namespace

ProjectContent ReadProject(const wxString& path, const Reporter& report, const wxString& base)
{
    try {
        return ReadFromFolder(path, report, base);
    } catch (const std::bad_alloc&) {
        wxLogError("Not enough memory to open the project \"%s\".", path);
        return {};
    }
}
