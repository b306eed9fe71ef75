#include "common/atomic_file.h"

#include <cerrno>
#include <cstring>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#ifdef __UNIX__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A replaced file keeps its permissions; a new one gets what the umask gives.
void CopyPermissions(const wxString& temporary, const wxString& target)
{
#ifdef __UNIX__
    struct stat info;
    mode_t mode;
    if (stat(target.fn_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    chmod(temporary.fn_str(), mode);
#else
    (void)temporary;
    (void)target;
#endif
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

} // namespace

bool WriteFileAtomically(const wxString& path, const std::function<bool(wxOutputStream&)>& write)
{
    const wxFileName target(path);
    const wxString folder = target.GetPath().empty() ? wxString(".") : target.GetPath();
    wxFile file;
    errno = 0;
    const wxString temporary =
        wxFileName::CreateTempFileName(folder + wxFILE_SEP_PATH + "." + target.GetFullName(), &file);
    if (temporary.empty()) {
        wxLogError("Cannot write \"%s\": %s.", path, LastSystemError());
        return false;
    }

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
#ifdef __UNIX__
    if (reason.empty() && fsync(file.fd()) != 0)
        reason = LastSystemError();
#endif
    errno = 0;
    if (!file.Close() && reason.empty())
        reason = LastSystemError();
    if (reason.empty()) {
        CopyPermissions(temporary, path);
        errno = 0;
        if (!wxRenameFile(temporary, path, /*overwrite*/ true))
            reason = LastSystemError();
    }
    if (!reason.empty()) {
        wxRemoveFile(temporary);
        wxLogError("Cannot write \"%s\": %s.", path, reason);
        return false;
    }
    return true;
}
