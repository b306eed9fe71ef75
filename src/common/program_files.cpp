/*
 * Finds the program's own files, moves user files from older places to the XDG folders, and clears
 * out old temporary files. UseProgramFileLayout has to run before the functions that ask for the
 * user data folder, because it sets the application name and layout those paths are built from.
 * Moving and clearing are done quietly: what fails is left in place.
 */
#include "common/program_files.h"

#include <vector>

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {

// An absolute `relative` comes back without `folder` in front, since MakeAbsolute changes relative
// names only.
wxString Joined(const wxString& folder, const wxString& relative)
{
    wxFileName name(relative);
    name.MakeAbsolute(folder);
    return name.GetFullPath();
}

// The history's place before it moved to the user's data folder.
const char* const kOldHistory = "Data/formula.Tovrel++";

} // namespace

wxString ProgramFile(const wxString& relative)
{
    // The working folder wins over the installed copies. It is also the answer when nothing is
    // found, so the caller gets a full path that may not exist.
    const wxString inWorkingFolder = Joined(wxGetCwd(), relative);
    if (wxFileName::Exists(inWorkingFolder))
        return inWorkingFolder;
    const wxString programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    // A build keeps the files beside the program; an installed program
    // (PREFIX/bin/tovrel) finds them in PREFIX/share/tovrel.
    for (const wxString& folder : {programFolder, Joined(programFolder, "../share/tovrel")}) {
        const wxString candidate = Joined(folder, relative);
        if (wxFileName::Exists(candidate))
            return candidate;
    }
    return inWorkingFolder;
}

namespace {

// Copies `from` to `to` when only the first exists, then removes `from`.
void MoveOnce(const wxString& from, const wxString& to)
{
    // An existing target is never overwritten, which makes repeated calls harmless.
    if (!wxFileName::FileExists(from) || wxFileName::Exists(to))
        return;
    if (!wxFileName::DirExists(wxFileName(to).GetPath()) &&
        !wxFileName::Mkdir(wxFileName(to).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return;
    // The source is removed only after a complete copy, so a failed copy does not lose the user's
    // file.
    if (wxCopyFile(from, to, /*overwrite*/ false))
        wxRemoveFile(from);
}

} // namespace

void UseProgramFileLayout()
{
    if (wxTheApp != nullptr)
        wxTheApp->SetAppName("tovrel");
    wxStandardPaths& paths = wxStandardPaths::Get();
    // The old place may be a folder holding several files or a single settings file; the two cases
    // are told apart below.
    const wxString oldPlace = Joined(wxFileName::GetHomeDir(), ".tovrel");
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    wxLogNull quiet; // what cannot move stays where it was
    if (wxFileName::DirExists(oldPlace)) {
        for (const char* name : {"formula.Tovrel++", "curve-families.txt"})
            MoveOnce(Joined(oldPlace, name), Joined(paths.GetUserDataDir(), name));
        wxFileName::Rmdir(oldPlace); // only when now empty
    } else {
        MoveOnce(oldPlace, Joined(paths.GetUserConfigDir(), paths.MakeConfigFileName("tovrel")));
    }
}

// Creates the folder if needed; an empty string means it could not be made.
wxString ProgramDataFolder()
{
    const wxString folder = wxStandardPaths::Get().GetUserDataDir();
    wxLogNull quiet;
    if (wxFileName::DirExists(folder) || wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return folder;
    return wxString();
}

wxString FormulaHistoryFile()
{
    const wxString folder = wxStandardPaths::Get().GetUserDataDir();
    const wxString history = Joined(folder, "formula.Tovrel++");
    const wxString old = Joined(wxGetCwd(), kOldHistory);
    if (wxFileName::FileExists(old)) {
        // MoveOnce keeps an existing new history, and then the old file stays where it is and its
        // folder is not removed.
        wxLogNull quiet; // a history that cannot move is read where it is next time
        MoveOnce(old, history);
        wxFileName::Rmdir(wxFileName(old).GetPath()); // only when now empty
    }
    return history;
}

wxString ProgramTemporaryFolder()
{
    return wxFileName::GetTempDir();
}

// Matches the prefix followed by exactly six characters, the same length as the ending mkostemp
// fills in for WriteFileAtomically. Hidden entries are included because those names start with a
// dot.
void RemoveStaleTemporaries(const wxString& folder, const wxString& prefix)
{
    wxLogNull quiet;
    wxDir dir(folder.empty() ? wxString(".") : folder);
    if (!dir.IsOpened())
        return;
    const wxDateTime dayAgo = wxDateTime::Now() - wxTimeSpan::Day();
    // Paths are gathered first and removed afterwards, so the folder does not change while it is
    // being listed.
    std::vector<wxString> stale;
    wxString name;
    for (bool more = dir.GetFirst(&name, prefix + "??????", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name)) {
        const wxFileName path(dir.GetName(), name);
        wxDateTime modified;
        // Entries changed within the last day are left alone, as a running program may still use
        // them; so are those whose time cannot be read.
        if (path.GetTimes(nullptr, &modified, nullptr) && modified.IsValid() && modified < dayAgo)
            stale.push_back(path.GetFullPath());
    }
    for (const wxString& path : stale) {
        if (wxFileName::DirExists(path))
            wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE);
        else
            wxRemoveFile(path);
    }
}

void RemoveStaleProgramFiles()
{
    RemoveStaleTemporaries(ProgramTemporaryFolder(), kTemporaryPrefix);
    const wxString oldTemp = Joined(wxGetCwd(), "Temp");
    if (wxFileName::DirExists(oldTemp)) {
        wxLogNull quiet;
        wxDir dir(oldTemp);
        wxString name;
        std::vector<wxString> numbered;
        for (bool more = dir.GetFirst(&name, "Temp*", wxDIR_DIRS); more; more = dir.GetNext(&name)) {
            // Temp12 qualifies because "12" is a number; Template does not, because "late" is not.
            if (name.Mid(4).IsNumber())
                numbered.push_back(oldTemp + wxFILE_SEP_PATH + name);
        }
        const wxDateTime dayAgo = wxDateTime::Now() - wxTimeSpan::Day();
        for (const wxString& folder : numbered) {
            wxDateTime modified;
            if (wxFileName::DirName(folder).GetTimes(nullptr, &modified, nullptr) && modified < dayAgo)
                wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        }
        wxFileName::Rmdir(oldTemp); // only when now empty
    }
}

// True when the folder already exists or could be made, with any missing parents.
bool MakeFolderFor(const wxString& path)
{
    const wxString folder = wxFileName(path).GetPath();
    return wxFileName::DirExists(folder) ||
           wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}
