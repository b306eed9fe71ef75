#include "common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/file.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/wfstream.h>

#include "common/shown_path.h"

namespace {

// A replaced file keeps its permissions; a new one gets what the umask gives.
void CopyPermissions(const std::string& temporary, const struct stat* old)
{
    mode_t mode;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    chmod(temporary.c_str(), mode);
}

// A file stream that hands what it has written to the disk as it goes, so
// that the flush before the rename finds little left to write and the
// writing overlaps the making of the content.
class WritebackStream : public wxFileOutputStream {
public:
    explicit WritebackStream(wxFile& file) : wxFileOutputStream(file), fd_(file.fd()) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        const size_t written = wxFileOutputStream::OnSysWrite(buffer, size);
        written_ += static_cast<off_t>(written);
#ifdef __linux__
        if (written_ - started_ >= kWritebackBlock) {
            sync_file_range(fd_, started_, written_ - started_, SYNC_FILE_RANGE_WRITE);
            started_ = written_;
        }
#endif
        return written;
    }

private:
    static constexpr off_t kWritebackBlock = 8 << 20;
    int fd_;
    off_t written_ = 0;
    off_t started_ = 0;
};

wxString LastSystemError()
{
    return errno != 0 ? wxString(std::strerror(errno)) : wxString("unknown error");
}

thread_local wxString lastFailure;

std::mutex allowedMutex;
std::set<std::string> allowedReadOnly; // resolved names, as bytes

std::string FileBytes(const wxString& path)
{
    const wxCharBuffer bytes = path.fn_str();
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

// The name a write to `path` replaces: symbolic links followed to the end of
// their chain, which may not exist yet (a dangling link makes its target).
// Empty, with errno set, when the chain loops.
std::string ResolveLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1);
        const ssize_t length = readlink(path.c_str(), link.data(), link.size() - 1);
        if (length <= 0)
            return path;
        std::string next(link.data(), static_cast<std::size_t>(length));
        if (next[0] != '/') {
            const std::size_t slash = path.rfind('/');
            next = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + next;
        }
        path = next;
    }
    errno = ELOOP;
    return {};
}

bool TakeReadOnlyAllowance(const std::string& resolved)
{
    const std::lock_guard lock(allowedMutex);
    return allowedReadOnly.erase(resolved) > 0;
}

bool Fail(const wxString& path, const wxString& reason)
{
    lastFailure = wxString::Format("Cannot write \"%s\": %s.", ShownPath(path), reason);
    return false;
}

} // namespace

bool WriteFileAtomically(const wxString& path, const std::function<bool(wxOutputStream&)>& write)
{
    lastFailure.clear();
    errno = 0;
    const std::string resolved = ResolveLinks(FileBytes(path));
    if (resolved.empty())
        return Fail(path, LastSystemError());
    struct stat existing;
    const bool exists = stat(resolved.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        lastFailure = wxString::Format("\"%s\" is not a regular file.", ShownPath(path));
        return false;
    }
    if (exists && (existing.st_mode & 0222) == 0 && !TakeReadOnlyAllowance(resolved)) {
        lastFailure = wxString::Format("\"%s\" is read-only: it was kept as it is.", ShownPath(path));
        return false;
    }

    const std::size_t slash = resolved.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : resolved.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? resolved : resolved.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    errno = 0;
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(path, LastSystemError());
    wxFile file(fd);
    // Whatever leaves this function before the rename (a failure, or an
    // exception such as std::bad_alloc from the callback) removes the
    // temporary file.
    struct TemporaryRemover {
        const std::string& name;
        bool renamed = false;
        ~TemporaryRemover()
        {
            if (!renamed)
                unlink(name.c_str());
        }
    } remover{temporary};

    wxString reason;
    {
        WritebackStream stream(file);
        // The file's own log of a failed write would overwrite errno, the
        // reason this function reports.
        wxLogNull quiet;
        errno = 0;
        const bool written = write(stream);
        if (!written || !stream.IsOk())
            reason = stream.IsOk() ? wxString("the content could not be written") : LastSystemError();
    }
    if (reason.empty() && fsync(file.fd()) != 0)
        reason = LastSystemError();
    errno = 0;
    {
        wxLogNull quiet;
        if (!file.Close() && reason.empty())
            reason = LastSystemError();
    }
    if (reason.empty()) {
        CopyPermissions(temporary, exists ? &existing : nullptr);
        errno = 0;
        if (std::rename(temporary.c_str(), resolved.c_str()) != 0)
            reason = LastSystemError();
        else
            remover.renamed = true;
    }
    if (!reason.empty())
        return Fail(path, reason);
    return true;
}

wxString LastWriteFailure()
{
    return lastFailure;
}

void AllowReplacingReadOnly(const wxString& path)
{
    const std::string resolved = ResolveLinks(FileBytes(path));
    const std::lock_guard lock(allowedMutex);
    allowedReadOnly.insert(resolved);
}

bool IsReadOnlyFile(const wxString& path)
{
    struct stat info;
    return stat(path.fn_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0222) == 0;
}
