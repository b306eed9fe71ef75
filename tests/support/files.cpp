/*
 * Gives tests temporary folders and raw file access, so that they see exactly the bytes on disk. A
 * folder exists as long as its ScratchDir, and ScratchFile reads and writes through the same free
 * functions that tests can call directly. The size limit changes state of the whole process, which
 * its destructor puts back.
 */
#include "support/files.h"

#include <algorithm>
#include <csignal>

#include <sys/resource.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

ScratchDir::ScratchDir()
{
    path_ = wxFileName::CreateTempFileName("tovrel-test");
    // CreateTempFileName leaves an empty file behind to reserve the name; it has to go before a
    // folder can take the path.
    wxRemoveFile(path_);
    wxFileName::Mkdir(path_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

ScratchDir::~ScratchDir()
{
    wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
}

std::vector<wxString> ScratchDir::Names(const wxString& sub) const
{
    std::vector<wxString> names;
    wxDir dir(sub.empty() ? path_ : path_ + "/" + sub);
    wxString name;
    for (bool more = dir.GetFirst(&name, "", wxDIR_FILES | wxDIR_HIDDEN | wxDIR_DIRS); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    // wxDir promises no order, so sorting lets a test compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

void ScratchFile::Write(const std::string& bytes) const
{
    WriteBytes(path_, bytes);
}

std::string ScratchFile::Read() const
{
    return ReadBytes(path_);
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return "<missing>";
    std::string bytes(static_cast<std::size_t>(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN))
{
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    previousLimit_ = limit.rlim_cur;
    // The hard limit stays as it was, so the destructor may raise the soft one again without
    // privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previousLimit_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}
