#include "common/program_files.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {

wxString Joined(const wxString& folder, const wxString& relative)
{
    wxFileName name(relative);
    name.MakeAbsolute(folder);
    return name.GetFullPath();
}

} // namespace

wxString ProgramFile(const wxString& relative)
{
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

wxString ProgramWriteFolder()
{
    const wxString workingFolder = wxGetCwd();
    return wxFileName::IsDirWritable(workingFolder) ? workingFolder
                                                    : wxStandardPaths::Get().GetUserDataDir();
}

wxString ProgramWrittenFile(const wxString& relative)
{
    return Joined(ProgramWriteFolder(), relative);
}

bool MakeFolderFor(const wxString& path)
{
    const wxString folder = wxFileName(path).GetPath();
    return wxFileName::DirExists(folder) ||
           wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}
