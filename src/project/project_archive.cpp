#include "project/project_archive.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <deque>
#include <functional>
#include <condition_variable>
#include <map>
#include <mutex>
#include <memory>
#include <new>
#include <optional>
#include <thread>

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "common/atomic_file.h"
#include "common/function.h"
#include "common/item_name.h"
#include "common/log_collector.h"
#include "common/program_files.h"
#include "common/zip_extract.h"
#include "project/project_files.h"
#include "project/temp_folder.h"
#include "project/zip_writer.h"
#include "las/las_reader.h"
#include "las/las_text.h"
#include "las/las_writer.h"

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

// Builds the archive in archive order while the members' pieces are
// deflated on the pool: a member is written as soon as it and every member
// before it are deflated. Producing the members' text (on the calling
// thread) and deflating them (on the pool) overlap, and the caller hears of
// the progress between blocks.
class ArchiveBuilder {
public:
    ArchiveBuilder(wxOutputStream& out, const ArchiveProgress& progress, int level, double totalWork)
        : zip_(out, static_cast<std::uint32_t>(wxDateTime::Now().GetAsDOS())), progress_(progress),
          level_(level), totalWork_(std::max(totalWork, 1.0))
    {
    }

    bool Folder(const char* name)
    {
        pending_.push_back({std::string(name) + "/", nullptr});
        return WriteReady();
    }

    // Adds a file member whose bytes `produce` streams; `item` names it for
    // the progress.
    bool File(const wxString& member, const wxString& item, const std::function<bool(wxOutputStream&)>& produce)
    {
        item_ = item;
        auto deflated = std::make_unique<DeflatedMember>(pool_, level_);
        MemberStream stream(*deflated, *this);
        if (!produce(stream) || cancelled_) {
            if (!cancelled_ && reason_.empty())
                reason_ = wxString::Format("The member %s could not be written.", member);
            deflated->Finish();
            deflated->Wait(); // the pool's jobs hold no reference past this
            return false;
        }
        deflated->Finish();
        pending_.push_back({member.ToStdString(), std::move(deflated)});
        return WriteReady();
    }

    bool Close()
    {
        while (!pending_.empty()) {
            pending_.front().data->Wait();
            if (!WriteReady())
                return false;
        }
        if (!zip_.Close())
            return Fail(zip_.TooLarge() ? "The project is too large for a zip archive (4 GB)."
                                        : "The archive could not be completed.");
        // The last word before the archive replaces the old file: a cancel
        // here still keeps the old file.
        return Tell(1.0);
    }

    bool Cancelled() const { return cancelled_; }
    const wxString& Reason() const { return reason_; }
    bool Fail(const wxString& reason)
    {
        if (reason_.empty())
            reason_ = reason;
        return false;
    }

private:
    // A member's bytes as the writers of LAS and template files stream them.
    class MemberStream : public wxOutputStream {
    public:
        MemberStream(DeflatedMember& member, ArchiveBuilder& builder) : member_(member), builder_(builder) {}

    protected:
        size_t OnSysWrite(const void* buffer, size_t size) override
        {
            member_.Append(static_cast<const char*>(buffer), size);
            builder_.produced_ += static_cast<double>(size);
            return builder_.Pump() ? size : 0;
        }

    private:
        DeflatedMember& member_;
        ArchiveBuilder& builder_;
    };

    struct Pending {
        std::string name;
        std::unique_ptr<DeflatedMember> data; // null for a folder
    };

    // Between two blocks of a member: writes what is ready, holds the
    // producer back while too much waits for the pool, tells the progress.
    bool Pump()
    {
        if (!WriteReady())
            return false;
        const std::size_t limit = std::size_t{8} << 20 << (pool_.Size() > 1 ? 1 : 0);
        while (Outstanding() > limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!WriteReady() || !Tick())
                return false;
        }
        return Tick();
    }

    std::size_t Outstanding() const
    {
        std::size_t bytes = 0;
        for (const Pending& pending : pending_)
            bytes += pending.data ? pending.data->Outstanding() : 0;
        return bytes;
    }

    bool WriteReady()
    {
        while (!pending_.empty() && (!pending_.front().data || pending_.front().data->Ready())) {
            const Pending& head = pending_.front();
            const bool written = head.data ? zip_.AddFile(head.name, *head.data) : zip_.AddFolder(head.name);
            if (!written)
                return Fail(zip_.TooLarge() ? "The project is too large for a zip archive (4 GB)."
                                            : wxString::Format("The member %s could not be written.", head.name));
            pending_.pop_front();
        }
        return !cancelled_;
    }

    // Tells the progress at most every 50 ms.
    bool Tick()
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastTold_ < std::chrono::milliseconds(50))
            return !cancelled_;
        lastTold_ = now;
        return Tell(std::min(0.99, produced_ / totalWork_));
    }

    bool Tell(double fraction)
    {
        if (progress_ && !progress_(item_, fraction))
            cancelled_ = true;
        return !cancelled_;
    }

    ZipWriter zip_;
    const ArchiveProgress& progress_;
    const int level_;
    const double totalWork_;
    double produced_ = 0;
    wxString item_;
    std::deque<Pending> pending_;
    std::chrono::steady_clock::time_point lastTold_{};
    bool cancelled_ = false;
    wxString reason_;
    // Last, so it is stopped first: its jobs write into the pending members.
    WorkPool pool_;
};

// Bytes the LAS text of a dataset takes, about: for the progress only.
double EstimatedBytes(const LasData& dataset)
{
    const double rows = dataset.GetRowCount(0); // 0 without columns
    return 2000.0 + rows * dataset.GetColumnCount() * 12.0;
}

bool WriteText(wxOutputStream& out, const wxString& text)
{
    const std::string bytes = EncodeUtf8(text);
    return out.WriteAll(bytes.data(), bytes.size());
}

// Appends a section: its folder, its members, its index.
template <typename Item>
bool AddSection(ArchiveBuilder& builder, const Section& section, const std::vector<Item>& items,
                const std::function<bool(const Item&, wxOutputStream&)>& write)
{
    if (!builder.Folder(section.folder))
        return false;
    wxString index;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const wxString name = items[i].GetName();
        if (!builder.File(MemberName(section, i), name, [&](wxOutputStream& out) { return write(items[i], out); }))
            return builder.Cancelled() ||
                   builder.Fail(wxString::Format("The %s \"%s\" could not be written.", section.kind, name));
        index << ReplaceControlCharacters(name) << '\n';
    }
    return builder.File(section.index, section.index,
                        [&](wxOutputStream& out) { return WriteText(out, index + "\r\n"); });
}

// Template files are written by their own writer to a file: one at a
// time through a private temporary folder, then copied into the member.
bool WriteTemplate(const PlotTemplate& plotTemplate, wxOutputStream& out, const TemporaryFolder& folder)
{
    const wxString path = folder / "template";
    if (!plotTemplate.Write(path))
        return false;
    wxFFileInputStream in(path);
    if (!in.IsOk())
        return false;
    in.Read(out);
    const bool copied = in.GetLastError() == wxSTREAM_EOF && out.IsOk();
    wxRemoveFile(path);
    return copied;
}

// The plot file of `plot`: its bindings as positions in the project's lists,
// which are the archive's.
StoredPlot StoredPlotOf(const Project& project, const LogPlot& plot)
{
    return {project.IndexOf(ItemKind::Dataset, plot.dataset), project.IndexOf(ItemKind::Template, plot.plotTemplate),
            plot.name};
}

} // namespace

ProjectSaveResult WriteProject(const wxString& path, const Project& project, const ArchiveProgress& progress,
                               int deflateLevel)
{
    ProjectSaveResult result;
    // The atomic writer's file beside the target (".NAME.XXXXXX"), left by a killed save.
    RemoveStaleTemporaries(wxFileName(path).GetPath(), "." + wxFileName(path).GetFullName() + ".");
    // Template files are written through a private folder; nothing else is.
    wxString folderFailure;
    const std::optional<TemporaryFolder> folder =
        project.templates.empty()
            ? std::nullopt
            : TemporaryFolder::Create([&](Severity, const wxString& text) { folderFailure = text; });
    if (!project.templates.empty() && !folder) {
        result.reason = "No temporary folder could be created in \"" + ProgramTemporaryFolder() + "\". " +
                        folderFailure;
        return result;
    }
    double work = 1000.0 * static_cast<double>(project.templates.size() + project.plots.size());
    for (const LasData& dataset : project.datasets)
        work += EstimatedBytes(dataset);

    wxString reason;
    bool cancelled = false;
    std::vector<wxString> logged;
    {
        LogCollector log; // a cancelled save is no failure to report
        result.saved = WriteFileAtomically(path, [&](wxOutputStream& out) {
            ArchiveBuilder builder(out, progress, deflateLevel, work);
            const bool written =
                AddSection<LasData>(builder, kDatasets, project.datasets,
                                    [](const LasData& d, wxOutputStream& o) { return WriteLasFile(d, o); }) &&
                AddSection<PlotTemplate>(builder, kTemplates, project.templates,
                                         [&](const PlotTemplate& t, wxOutputStream& o) {
                                             return WriteTemplate(t, o, *folder);
                                         }) &&
                AddSection<LogPlot>(builder, kPlots, project.plots,
                                    [&](const LogPlot& l, wxOutputStream& o) {
                                        return WriteText(o, PlotFileText(StoredPlotOf(project, l)));
                                    }) &&
                !builder.Cancelled() && builder.Close();
            reason = builder.Reason();
            cancelled = builder.Cancelled();
            return written;
        });
        logged = log.Messages();
    }
    if (cancelled) {
        result.saved = false;
        result.cancelled = true;
        return result;
    }
    if (!result.saved) {
        result.reason = wxString::Format("The project could not be saved to \"%s\".", path);
        if (!reason.empty())
            result.reason << ' ' << reason;
        else if (!LastWriteFailure().empty())
            result.reason << ' ' << LastWriteFailure();
        else
            for (const wxString& message : logged) // what the toolkit said while writing
                result.reason << ' ' << message;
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

// What reading one member told, kept to be told on the calling thread in
// member order: the readers' reports and the toolkit's log.
struct Told {
    Severity severity;
    wxString message;
};

// Records the toolkit's log of the thread it is set up on.
class ThreadLogRecorder : public wxLog {
public:
    explicit ThreadLogRecorder(std::vector<Told>& told) : told_(told), previous_(SetThreadActiveTarget(this)) {}
    ~ThreadLogRecorder() override { SetThreadActiveTarget(previous_); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            told_.push_back({level == wxLOG_Warning ? Severity::warning : Severity::error, message});
    }

private:
    std::vector<Told>& told_;
    wxLog* previous_;
};

template <typename Item>
struct MemberRead {
    long number = 0;
    Item item;
    bool read = false;
    bool outOfMemory = false;
    std::vector<Told> told;
};

// The progress of an open: extraction, then the members read.
class OpenProgress {
public:
    explicit OpenProgress(const ArchiveProgress& progress) : progress_(progress) {}
    void Extracting(const wxString& member, double fraction) { Tell(member, 0.4 * fraction); }
    void Reading(const wxString& item, double fraction) { Tell(item, 0.4 + 0.6 * fraction); }
    void Tell(const wxString& item, double fraction)
    {
        const auto now = std::chrono::steady_clock::now();
        if (progress_ && now - lastTold_ >= std::chrono::milliseconds(50)) {
            lastTold_ = now;
            progress_(item, fraction);
        }
    }

private:
    const ArchiveProgress& progress_;
    std::chrono::steady_clock::time_point lastTold_{};
};

// Reads the members of one section whose index lists them, each into a fresh
// item, on every core; answers, for each member read, its position in
// `items`, which receives them in member order. What the readers told is
// told here, in member order. `complete` turns false when a listed member is
// missing or refused.
template <typename Item>
std::map<long, int> ReadSection(const TemporaryFolder& folder, const Section& section, std::vector<Item>& items,
                                const std::function<bool(Item&, const wxString&, const wxString&, const Reporter&)>& read,
                                const Reporter& report, OpenProgress& progress, bool& complete)
{
    std::map<long, int> positions;
    if (!complete && !wxFileExists(folder / section.index))
        return positions; // nothing came out of the archive; the extraction told why
    const std::vector<long> numbers = MemberNumbers(folder / section.folder, section.extension);
    const std::size_t wanted = numbers.empty() ? 0 : static_cast<std::size_t>(numbers.back());
    const std::optional<TextLines> index = ReadTextLines(folder / section.index, wanted, report);
    if (!index) {
        complete = false;
        return positions;
    }
    // The index ends with an empty line after the last name.
    const std::size_t listed = index->count - (index->lastEmpty ? 1 : 0);
    std::vector<MemberRead<Item>> reads;
    for (const long number : numbers) {
        if (static_cast<std::size_t>(number) > listed)
            break;
        reads.emplace_back();
        reads.back().number = number;
    }

    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    {
        // The toolkit tells its threads apart (and keeps a log per thread)
        // only once it is initialised; without it, members are read one at
        // a time, their log going straight to the caller's.
        const bool threadsKnown = wxTheApp != nullptr;
        WorkPool pool(threadsKnown ? 0 : 1);
        for (MemberRead<Item>& member : reads) {
            pool.Submit([&, path = folder / MemberName(section, static_cast<std::size_t>(member.number - 1)),
                         name = ReplaceControlCharacters(index->lines[member.number - 1])] {
                {
                    std::optional<ThreadLogRecorder> log;
                    if (threadsKnown)
                        log.emplace(member.told);
                    const Reporter record = [&member](Severity severity, const wxString& message) {
                        member.told.push_back({severity, message});
                    };
                    try {
                        member.read = read(member.item, path, name, record);
                    } catch (const std::bad_alloc&) {
                        member.outOfMemory = true;
                    }
                }
                std::lock_guard lock(mutex);
                ++done;
                finished.notify_all();
            });
        }
        std::unique_lock lock(mutex);
        while (done < reads.size()) {
            finished.wait_for(lock, std::chrono::milliseconds(50));
            const std::size_t now = done;
            lock.unlock();
            progress.Reading(section.kind, static_cast<double>(now) / static_cast<double>(reads.size()));
            lock.lock();
        }
    }

    items.reserve(items.size() + reads.size()); // a growing vector would copy the items read
    for (MemberRead<Item>& member : reads) {
        if (member.outOfMemory)
            throw std::bad_alloc();
        for (const Told& told : member.told)
            Tell(report, told.severity, told.message);
        if (!member.read) {
            Tell(report, Severity::error,
                 wxString::Format("The archive member %s holds no %s; it was skipped.",
                                  MemberName(section, static_cast<std::size_t>(member.number - 1)), section.kind));
            continue;
        }
        positions[member.number] = static_cast<int>(items.size());
        items.push_back(std::move(member.item));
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

// The members a project is read from: the three index files, their
// folders and the numbered item files. Anything else in an archive is
// neither extracted nor counted.
bool IsProjectMember(const wxString& name)
{
    for (const Section& section : {kDatasets, kTemplates, kPlots}) {
        if (name == section.index || name == wxString(section.folder) + "/")
            return true;
        const wxString prefix = wxString(section.folder) + "/";
        const wxString suffix = wxString(".") + section.extension;
        if (name.StartsWith(prefix) && name.EndsWith(suffix)) {
            const wxString digits = name.Mid(prefix.length(), name.length() - prefix.length() - suffix.length());
            if (!digits.empty() && digits[0] != '0' && digits.IsNumber() && digits.length() <= 9)
                return true;
        }
    }
    return false;
}

ProjectContent ReadFromFolder(const wxString& path, const Reporter& report, const ArchiveProgress& told)
{
    ProjectContent content;
    const std::optional<TemporaryFolder> folder = TemporaryFolder::Create(report);
    if (!folder)
        return content;
    OpenProgress progress(told);
    const ExtractResult extracted = ExtractZipFiles(
        path, folder->Path(), report, IsProjectMember,
        [&](const wxString& member, double fraction) { progress.Extracting(member, fraction); });
    if (extracted == ExtractResult::Refused) // no archive, or one that does not fit on the disk
        return content;
    bool complete = extracted == ExtractResult::Complete;

    const auto datasets = ReadSection<LasData>(
        *folder, kDatasets, content.datasets,
        [](LasData& dataset, const wxString& file, const wxString& name, const Reporter& record) {
            DatasetRead read = ReadLasFile(file);
            TellRead(record, read);
            dataset = std::move(read.dataset);
            dataset.SetName(name);
            return dataset.IsLoaded() && (!dataset.GetHeader().empty() || !dataset.GetColumns().empty());
        },
        report, progress, complete);
    const auto templates = ReadSection<PlotTemplate>(
        *folder, kTemplates, content.templates,
        [](PlotTemplate& plotTemplate, const wxString& file, const wxString& name, const Reporter& record) {
            const bool read = plotTemplate.Read(file, record);
            plotTemplate.SetName(name);
            return read;
        },
        report, progress, complete);
    ReadSection<StoredPlot>(
        *folder, kPlots, content.plots,
        [](StoredPlot& plot, const wxString& file, const wxString&, const Reporter& record) {
            std::optional<StoredPlot> read = ReadPlotFile(file, record);
            if (read)
                plot = *read;
            return read.has_value();
        },
        report, progress, complete);
    for (StoredPlot& plot : content.plots) {
        plot.datasetIndex = Remap(plot.datasetIndex, datasets);
        plot.templateIndex = Remap(plot.templateIndex, templates);
    }
    content.complete = complete;
    if (told)
        told(wxString(), 1.0);
    return content;
}

} // namespace

ProjectContent ReadProject(const wxString& path, const Reporter& report, const ArchiveProgress& progress)
{
    try {
        return ReadFromFolder(path, report, progress);
    } catch (const std::bad_alloc&) {
        Tell(report, Severity::error, wxString::Format("Not enough memory to open the project \"%s\".", path));
        return {};
    }
}

void AddContentTo(Project& project, ProjectContent content)
{
    const int firstDataset = project.CountOf(ItemKind::Dataset);
    const int firstTemplate = project.CountOf(ItemKind::Template);
    for (LasData& dataset : content.datasets)
        project.Add(std::move(dataset));
    for (PlotTemplate& plotTemplate : content.templates)
        project.Add(std::move(plotTemplate));
    for (const StoredPlot& stored : content.plots) {
        LogPlot plot;
        plot.name = stored.name;
        if (stored.datasetIndex >= 0)
            plot.dataset = project.IdOf(ItemKind::Dataset, firstDataset + stored.datasetIndex);
        if (stored.templateIndex >= 0)
            plot.plotTemplate = project.IdOf(ItemKind::Template, firstTemplate + stored.templateIndex);
        project.Add(std::move(plot));
    }
}
