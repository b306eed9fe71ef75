#include "project/temp_folder.h"

#include <cerrno>
#include <cstdlib>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "common/function.h"

#ifdef __UNIX__
#include <sys/stat.h>
#endif

namespace {

constexpr int kFolderNumbers = 10000;

// mkdir alone tells a name already taken from a real failure, and takes the
// name in the same step, so two saves can never share a folder.
enum class Made { Created, Taken, Failed };

Made MakeFolder(const wxString& path)
{
#ifdef __UNIX__
    if (mkdir(path.fn_str(), 0777) == 0)
        return Made::Created;
    return errno == EEXIST ? Made::Taken : Made::Failed;
#else
    if (wxDirExists(path))
        return Made::Taken;
    return wxMkdir(path, 0777) ? Made::Created : Made::Failed;
#endif
}

} // namespace

std::optional<TemporaryFolder> TemporaryFolder::Create(const wxString& base)
{
    const wxString parent = base + wxFILE_SEP_PATH + "Temp";
    if (MakeFolder(parent) == Made::Failed) {
        wxLogError("Cannot create the folder \"%s\".", parent);
        return std::nullopt;
    }
    const int first = std::rand() % kFolderNumbers;
    for (int i = 0; i < kFolderNumbers; ++i) {
        const wxString path =
            parent + wxFILE_SEP_PATH + "Temp" + FormatInteger((first + i) % kFolderNumbers);
        switch (MakeFolder(path)) {
        case Made::Created:
            return TemporaryFolder(path);
        case Made::Taken:
            continue;
        case Made::Failed:
            wxLogError("Cannot create the folder \"%s\".", path);
            return std::nullopt;
        }
    }
    wxLogError("Cannot create a temporary folder in \"%s\": every name is taken.", parent);
    return std::nullopt;
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_))
{
    other.path_.clear();
}

TemporaryFolder::~TemporaryFolder()
{
    if (!path_.empty() && wxDirExists(path_))
        wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
}

wxString TemporaryFolder::operator/(const wxString& relative) const
{
    wxString native(relative);
    native.Replace("/", wxString(wxFILE_SEP_PATH));
    return path_ + wxFILE_SEP_PATH + native;
}
