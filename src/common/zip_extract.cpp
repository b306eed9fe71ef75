#include "common/zip_extract.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#ifdef __UNIX__
#include <sys/stat.h>
#endif

namespace {

// Member names are outside input: one that climbs out of the folder or
// names an absolute place would be written there.
bool LeavesFolder(const wxString& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return true;
    if (name.length() >= 2 && name[1] == ':' && wxIsalpha(name[0]))
        return true;
    for (const wxString& part : wxSplit(name, '/', '\0')) {
        for (const wxString& piece : wxSplit(part, '\\', '\0')) {
            if (piece == "..")
                return true;
        }
    }
    return false;
}

// A declared size the disk cannot hold is a damaged archive or a zip bomb.
bool FitsOnDisk(const wxString& folder, wxFileOffset size)
{
    wxDiskspaceSize_t free = 0;
    if (!wxGetDiskSpace(folder, nullptr, &free))
        return true;
    return size <= free.GetValue();
}

enum class Copy { Done, ReadFailed, WriteFailed };

// Copies the member's bytes, never more than `declared`: a member that has
// more than it declares is refused rather than allowed to fill the disk.
Copy CopyMember(wxZipInputStream& zip, wxFile& file, wxFileOffset declared)
{
    std::vector<char> buffer(1 << 16);
    wxFileOffset remaining = declared;
    while (remaining > 0) {
        const size_t want = static_cast<size_t>(std::min<wxFileOffset>(remaining, buffer.size()));
        const size_t got = zip.Read(buffer.data(), want).LastRead();
        if (got == 0)
            return Copy::ReadFailed;
        if (file.Write(buffer.data(), got) != got)
            return Copy::WriteFailed;
        remaining -= static_cast<wxFileOffset>(got);
    }
    char extra;
    if (zip.Read(&extra, 1).LastRead() != 0 || zip.GetLastError() == wxSTREAM_READ_ERROR)
        return Copy::ReadFailed;
    return Copy::Done;
}

// Opens the archive for reading; null, after telling why, for a path that
// is missing or is not a regular file (a FIFO or a device would block or
// never end).
std::unique_ptr<wxFFileInputStream> OpenArchive(const wxString& archive, const Reporter& report)
{
#ifdef __UNIX__
    struct stat info {};
    if (stat(archive.fn_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        Tell(report, Severity::error,
             wxString::Format("Can not open file '%s': it is not a regular file.", archive));
        return nullptr;
    }
#endif
    std::unique_ptr<wxFFileInputStream> in;
    {
        wxLogNull quiet;
        in = std::make_unique<wxFFileInputStream>(archive);
    }
    if (!in->IsOk()) {
        Tell(report, Severity::error, wxString::Format("Can not open file '%s'.", archive));
        return nullptr;
    }
    return in;
}

// One member as the archive's catalogue lists it.
struct Member {
    wxString name;         // as the host writes paths
    wxString unixName;     // with "/" between folders, for `wanted`
    wxString internalName; // as stored, checked before anything is written
    bool dir = false;
    wxFileOffset size = 0; // declared
    bool headerOk = false; // its header could be read
};

struct Catalogue {
    std::vector<Member> members;
    bool unreadable = false; // the structure after the last member could not be read
};

// Reads the catalogue; nothing, after telling why, for an archive that
// cannot be opened or has no readable structure at all.
std::optional<Catalogue> ReadCatalogue(const wxString& archive, const Reporter& report)
{
    std::unique_ptr<wxFFileInputStream> in = OpenArchive(archive, report);
    if (!in)
        return std::nullopt;
    wxZipInputStream zip(*in, wxConvLocal);
    Catalogue catalogue;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
        catalogue.members.push_back({entry->GetName(), entry->GetName(wxPATH_UNIX), entry->GetInternalName(),
                                     entry->IsDir(), entry->GetSize(), zip.IsOk()});
    }
    catalogue.unreadable = zip.GetLastError() == wxSTREAM_READ_ERROR;
    if (catalogue.members.empty() && catalogue.unreadable) {
        Tell(report, Severity::error, wxString::Format("Can not read the zip archive '%s'.", archive));
        return std::nullopt;
    }
    return catalogue;
}

// A file member whose bytes are still to be copied into its (created, empty) file.
struct Job {
    std::size_t member;
    wxString target;
};

// A wanted member, in archive order, as the calling thread walks them.
struct Step {
    std::size_t member = 0;
    wxString target;
    int job = -1;         // its bytes' job, for a file member
    bool madeFolder = false;
    wxString failure;     // known before any bytes are copied
};

// Everything that needs no member's bytes, done in archive order before the
// bytes are copied: names checked, folders made, files created empty. It
// stops at the first member that fails; `stop` says why the members after
// the last step were not extracted (told only if every step succeeds).
struct Plan {
    std::vector<Step> steps;
    std::vector<Job> jobs;
    wxString stop;

    // Takes back what the steps after step `k` made, so a failure at step
    // `k` leaves the folder as extracting one member after another would.
    void UndoAfter(std::size_t k) const
    {
        wxLogNull quiet;
        for (std::size_t i = steps.size(); i-- > k + 1;) {
            if (steps[i].job >= 0)
                wxRemoveFile(steps[i].target);
            else if (steps[i].madeFolder)
                wxRmdir(steps[i].target);
        }
    }
};

bool CreateEmptyFile(const wxString& path)
{
    wxLogNull quiet;
    wxFile file;
    return file.Create(path, /*overwrite*/ false) && file.Close();
}

Plan MakePlan(const Catalogue& catalogue, const wxString& archive, const wxString& folder,
              const std::function<bool(const wxString& name)>& wanted)
{
    Plan plan;
    for (std::size_t i = 0; i < catalogue.members.size(); ++i) {
        const Member& member = catalogue.members[i];
        if (LeavesFolder(member.internalName)) {
            plan.stop =
                wxString::Format("Refused zip entry '%s': its name leads outside the folder.", member.name);
            return plan;
        }
        if (wanted && !wanted(member.unixName))
            continue;
        Step step;
        step.member = i;
        step.target = folder + wxFILE_SEP_PATH + member.name;
        if (member.dir) {
            wxLogNull quiet; // a folder made twice is no failure; a missing one shows at its first file
            step.madeFolder = wxMkdir(step.target, 0777);
        } else if (!member.headerOk || member.size < 0) {
            step.failure = wxString::Format("Can not read zip entry '%s'.", member.name);
        } else if (!CreateEmptyFile(step.target)) {
            step.failure = wxString::Format("Can not create file '%s'.", step.target);
        } else {
            step.job = static_cast<int>(plan.jobs.size());
            plan.jobs.push_back({i, step.target});
        }
        plan.steps.push_back(step);
        if (!step.failure.empty())
            return plan;
    }
    if (catalogue.unreadable)
        plan.stop = wxString::Format("Can not read the zip archive '%s'.", archive);
    return plan;
}

// An archive opened on its own, read member after member in rising order:
// each thread that copies members has one.
class ArchiveCursor {
public:
    explicit ArchiveCursor(const wxString& archive)
    {
        wxLogNull quiet; // a vanished archive shows as the member that could not be read
        file_ = std::make_unique<wxFFileInputStream>(archive);
        zip_ = std::make_unique<wxZipInputStream>(*file_, wxConvLocal);
    }

    // The stream positioned at member `index`'s bytes, or null.
    wxZipInputStream* Open(std::size_t index)
    {
        if (!file_->IsOk() || index < next_)
            return nullptr;
        while (next_ <= index) {
            entry_.reset(zip_->GetNextEntry());
            if (!entry_)
                return nullptr;
            ++next_;
        }
        return zip_->IsOk() ? zip_.get() : nullptr;
    }

private:
    std::unique_ptr<wxFFileInputStream> file_;
    std::unique_ptr<wxZipInputStream> zip_;
    std::unique_ptr<wxZipEntry> entry_;
    std::size_t next_ = 0;
};

// Copies a job's member into its file; why it could not, or empty.
wxString CopyJob(ArchiveCursor& cursor, const Member& member, const Job& job)
{
    wxZipInputStream* zip = cursor.Open(job.member);
    if (zip == nullptr)
        return wxString::Format("Can not read zip entry '%s'.", member.name);
    wxFile file;
    bool opened;
    {
        wxLogNull quiet;
        opened = file.Open(job.target, wxFile::write);
    }
    if (!opened)
        return wxString::Format("Can not write file '%s'.", job.target);
    switch (CopyMember(*zip, file, member.size)) {
    case Copy::Done:
        break;
    case Copy::ReadFailed:
        return wxString::Format("Can not read zip entry '%s'.", member.name);
    case Copy::WriteFailed:
        return wxString::Format("Can not write file '%s'.", job.target);
    }
    if (!file.Close())
        return wxString::Format("Can not write file '%s'.", job.target);
    return {};
}

struct Logged {
    wxLogLevel level;
    wxString message;
};

// Keeps the toolkit's log of the thread it is set up on (the zip stream
// tells a bad CRC there), to be told on the calling thread in member order.
class ThreadLogRecorder : public wxLog {
public:
    explicit ThreadLogRecorder(std::vector<Logged>& logged) : logged_(logged), previous_(SetThreadActiveTarget(this))
    {
    }
    ~ThreadLogRecorder() override { SetThreadActiveTarget(previous_); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            logged_.push_back({level, message});
    }

private:
    std::vector<Logged>& logged_;
    wxLog* previous_;
};

// Copies the jobs' bytes, on every core when the toolkit tells its threads
// apart (it keeps a log per thread only once initialised), else one after
// another on the calling thread as they are waited for. Threads take jobs
// in archive order, so the calling thread, which waits for them in that
// order, rarely waits for a late one.
class Extraction {
public:
    Extraction(const wxString& archive, const std::vector<Member>& members, const std::vector<Job>& jobs)
        : archive_(archive), members_(members), jobs_(jobs), outcomes_(jobs.size())
    {
        const std::size_t threads = wxTheApp == nullptr ? 0 : std::min<std::size_t>(
                                                                  std::thread::hardware_concurrency(), jobs.size());
        if (threads > 1) {
            for (std::size_t t = 0; t < threads; ++t)
                workers_.emplace_back([this] { Work(); });
        }
    }
    ~Extraction() { Stop(); }
    Extraction(const Extraction&) = delete;
    Extraction& operator=(const Extraction&) = delete;

    // Waits for job `j` (jobs are waited for in order), tells what its
    // thread logged, and answers why it failed, or empty.
    wxString Wait(std::size_t j)
    {
        if (workers_.empty()) {
            if (!cursor_)
                cursor_.emplace(archive_);
            return CopyJob(*cursor_, members_[jobs_[j].member], jobs_[j]);
        }
        Outcome outcome;
        {
            std::unique_lock lock(mutex_);
            finished_.wait(lock, [&] { return outcomes_[j].done; });
            outcome = std::move(outcomes_[j]);
        }
        for (const Logged& logged : outcome.logged)
            wxLog::OnLog(logged.level, logged.message, std::time(nullptr));
        if (outcome.outOfMemory) {
            Stop();
            throw std::bad_alloc();
        }
        return outcome.failure;
    }

    // Starts no more jobs, and waits for the running ones.
    void Stop()
    {
        stopAt_ = 0;
        for (std::thread& worker : workers_) {
            if (worker.joinable())
                worker.join();
        }
    }

private:
    struct Outcome {
        bool done = false;
        bool outOfMemory = false;
        wxString failure;
        std::vector<Logged> logged;
    };

    void Work()
    {
        // A path of its own: converting a wxString for the file system
        // writes a cache inside it.
        const wxString archive = archive_;
        std::optional<ArchiveCursor> cursor;
        for (;;) {
            const std::size_t j = next_++;
            if (j >= jobs_.size() || j > stopAt_)
                return; // jobs after a failed one are not needed
            Outcome outcome;
            {
                ThreadLogRecorder log(outcome.logged);
                try {
                    if (!cursor)
                        cursor.emplace(archive);
                    outcome.failure = CopyJob(*cursor, members_[jobs_[j].member], jobs_[j]);
                } catch (const std::bad_alloc&) {
                    outcome.outOfMemory = true;
                }
            }
            if (outcome.outOfMemory || !outcome.failure.empty()) {
                std::size_t stop = stopAt_;
                while (j < stop && !stopAt_.compare_exchange_weak(stop, j)) {
                }
            }
            {
                std::lock_guard lock(mutex_);
                outcome.done = true;
                outcomes_[j] = std::move(outcome);
            }
            finished_.notify_all();
        }
    }

    const wxString archive_;
    const std::vector<Member>& members_;
    const std::vector<Job>& jobs_;
    std::vector<Outcome> outcomes_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> stopAt_{std::numeric_limits<std::size_t>::max()};
    std::optional<ArchiveCursor> cursor_; // for jobs on the calling thread
    std::vector<std::thread> workers_;    // last: stopped before the rest goes
};

} // namespace

ExtractResult ExtractZipFiles(const wxString& archive, const wxString& folder, const Reporter& report,
                              const std::function<bool(const wxString& name)>& wanted,
                              const std::function<void(const wxString& name, double fraction)>& progress)
{
    // First the catalogue with the members' declared sizes, so an archive
    // that cannot fit is refused before anything is written.
    std::optional<Catalogue> catalogue = ReadCatalogue(archive, report);
    if (!catalogue)
        return ExtractResult::Refused;
    wxFileOffset total = 0;
    for (const Member& member : catalogue->members) {
        if (!member.dir && (!wanted || wanted(member.unixName)) && member.size > 0)
            total = member.size > std::numeric_limits<wxFileOffset>::max() - total
                        ? std::numeric_limits<wxFileOffset>::max()
                        : total + member.size;
    }
    if (!FitsOnDisk(folder, total)) {
        Tell(report, Severity::error,
             wxString::Format("Can not extract '%s': its members need %lld bytes, more than the disk has free.",
                              archive, static_cast<long long>(total)));
        return ExtractResult::Refused;
    }

    const Plan plan = MakePlan(*catalogue, archive, folder, wanted);
    Extraction extraction(archive, catalogue->members, plan.jobs);
    wxFileOffset done = 0;
    for (std::size_t k = 0; k < plan.steps.size(); ++k) {
        const Step& step = plan.steps[k];
        const Member& member = catalogue->members[step.member];
        if (progress)
            progress(member.name, total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0);
        wxString failure = step.failure;
        if (step.job >= 0)
            failure = extraction.Wait(static_cast<std::size_t>(step.job));
        if (!failure.empty()) {
            Tell(report, Severity::error, failure);
            extraction.Stop();
            plan.UndoAfter(k); // as if extraction had stopped at this member
            return ExtractResult::Partial;
        }
        done += std::max<wxFileOffset>(member.size, 0);
    }
    if (!plan.stop.empty()) {
        Tell(report, Severity::error, plan.stop);
        return ExtractResult::Partial;
    }
    return ExtractResult::Complete;
}
