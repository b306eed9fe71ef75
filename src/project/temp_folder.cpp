/*
 * Makes a uniquely named folder and deletes it with its contents when the owning object goes.
 * Moving an object hands over both the path and the duty to delete, so one folder has one owner.
 */
#include "project/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

std::optional<TemporaryFolder> TemporaryFolder::Create(const Reporter& report, const wxString& parent)
{
    bool made = wxFileName::DirExists(parent);
    if (!made) {
        wxLogNull quiet; // told below, in one sentence
        made = wxFileName::Mkdir(parent, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    if (!made) {
        Tell(report, Severity::error, wxString::Format("Cannot create the folder \"%s\".", parent));
        return std::nullopt;
    }
    // mkdtemp picks the name and takes it in one step, so two programs never
    // share a folder.
    std::string pattern((parent + wxFILE_SEP_PATH + kTemporaryPrefix + "XXXXXX").fn_str());
    // Rewrites the six X in `pattern` in place, so afterwards it holds the folder's real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        Tell(report, Severity::error,
             wxString::Format("Cannot create a folder in \"%s\": %s.", parent, std::strerror(errno)));
        return std::nullopt;
    }
    return TemporaryFolder(wxString(pattern.c_str(), *wxConvFileName));
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_))
{
    // An empty path tells the destructor there is nothing to remove; otherwise the moved-from
    // object could delete the folder while it is still in use.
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
