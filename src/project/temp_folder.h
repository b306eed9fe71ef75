// The private folder where a project is taken apart while it is saved or
// opened: "<base>/Temp/Temp<n>", n from 0 to 9999.
#pragma once

#include <optional>

#include <wx/string.h>

class TemporaryFolder {
public:
    // Creates "<base>/Temp" when it is missing, then a fresh numbered folder
    // in it (0777). The first number is drawn from the C library's
    // generator; a name already taken is skipped, each number is tried at
    // most once, so the search always ends. Empty, after telling why
    // through the error log, when no folder could be created.
    static std::optional<TemporaryFolder> Create(const wxString& base);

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
