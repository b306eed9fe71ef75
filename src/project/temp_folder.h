// The private folder where a project's members are extracted while it is
// opened (and template files written while it is saved):
// "<parent>/tovrel-XXXXXX", a fresh name under the system's temporary folder.
#pragma once

#include <optional>

#include <wx/string.h>

#include "common/program_files.h"
#include "common/reporter.h"

class TemporaryFolder {
public:
    // Creates a fresh folder (0700) with a unique name in `parent`, which is
    // made when missing. Empty, after telling `report` why, when no folder
    // could be created.
    static std::optional<TemporaryFolder> Create(const Reporter& report,
                                                 const wxString& parent = ProgramTemporaryFolder());

    // Removes the folder with everything in it.
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder&& other) noexcept;
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const wxString& Path() const { return path_; }
    // Path of a file or folder inside, given with "/" as in the archive.
    wxString operator/(const wxString& relative) const;

private:
    explicit TemporaryFolder(const wxString& path) : path_(path) {}
    wxString path_;
};
