// Shared helpers of the project archive tests: zip files listed and written
// member by member, and a project with every kind of item.
#pragma once

#include <string>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

#include "project/project.h"
#include "support/files.h"

struct ZipMember {
    wxString name; // as stored, with "/" after a folder
    std::string bytes;
    bool deflated = true;
    wxDateTime time;
};

inline ZipMember FileMember(const wxString& name, const std::string& bytes)
{
    ZipMember member;
    member.name = name;
    member.bytes = bytes;
    return member;
}

std::vector<ZipMember> ReadZip(const wxString& path);
std::vector<wxString> MemberNames(const std::vector<ZipMember>& members);
// Writes the members exactly as given, names included.
void WriteZip(const wxString& path, const std::vector<ZipMember>& members);
// Copies an archive without the member of that name.
void RemoveMember(const wxString& path, const wxString& name);

// Points the system's temporary folder (TMPDIR), where saves and opens make
// their private folders, at `path` while it lives, so a test sees what is
// left there.
class ScopedTmpdir {
public:
    explicit ScopedTmpdir(const wxString& path);
    ~ScopedTmpdir();
    ScopedTmpdir(const ScopedTmpdir&) = delete;
    ScopedTmpdir& operator=(const ScopedTmpdir&) = delete;

private:
    wxString previous_;
    bool had_;
};

// Datasets A (DEPT, GR), B (DEPT, RHOB, with null -9999 and null samples)
// and C (DEPT, GR, NPHI); templates T1 (one track, curve GR, one area) and
// T2 (two tracks); plots P1 bound to C and T2, P2 to B alone, P3 to A and T1.
Project SampleProject();
