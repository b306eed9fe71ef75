#include "common/zip_extract.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#ifdef __UNIX__
#include <sys/stat.h>
#endif

namespace {

// Member names are outside input: one that climbs out of the folder or
// names an absolute place would be written there.
bool LeavesFolder(const wxString& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return true;
    if (name.length() >= 2 && name[1] == ':' && wxIsalpha(name[0]))
        return true;
    for (const wxString& part : wxSplit(name, '/', '\0')) {
        for (const wxString& piece : wxSplit(part, '\\', '\0')) {
            if (piece == "..")
                return true;
        }
    }
    return false;
}

// A declared size the disk cannot hold is a damaged archive or a zip bomb.
bool FitsOnDisk(const wxString& folder, wxFileOffset size)
{
    wxDiskspaceSize_t free = 0;
    if (!wxGetDiskSpace(folder, nullptr, &free))
        return true;
    return size <= free.GetValue();
}

enum class Copy { Done, ReadFailed, WriteFailed };

// Copies the member's bytes, never more than `declared`: a member that has
// more than it declares is refused rather than allowed to fill the disk.
Copy CopyMember(wxZipInputStream& zip, wxFile& file, wxFileOffset declared)
{
    std::vector<char> buffer(1 << 16);
    wxFileOffset remaining = declared;
    while (remaining > 0) {
        const size_t want = static_cast<size_t>(std::min<wxFileOffset>(remaining, buffer.size()));
        const size_t got = zip.Read(buffer.data(), want).LastRead();
        if (got == 0)
            return Copy::ReadFailed;
        if (file.Write(buffer.data(), got) != got)
            return Copy::WriteFailed;
        remaining -= static_cast<wxFileOffset>(got);
    }
    char extra;
    if (zip.Read(&extra, 1).LastRead() != 0 || zip.GetLastError() == wxSTREAM_READ_ERROR)
        return Copy::ReadFailed;
    return Copy::Done;
}

bool ExtractFile(wxZipInputStream& zip, const wxZipEntry& entry, const wxString& target, const Reporter& report)
{
    const wxString name = entry.GetName();
    const wxFileOffset declared = entry.GetSize();
    if (!zip.IsOk() || declared < 0) {
        Tell(report, Severity::error, wxString::Format("Can not read zip entry '%s'.", name));
        return false;
    }
    wxFile file;
    bool created;
    {
        wxLogNull quiet;
        created = file.Create(target, /*overwrite*/ false);
    }
    if (!created) {
        Tell(report, Severity::error, wxString::Format("Can not create file '%s'.", target));
        return false;
    }
    switch (CopyMember(zip, file, declared)) {
    case Copy::Done:
        break;
    case Copy::ReadFailed:
        Tell(report, Severity::error, wxString::Format("Can not read zip entry '%s'.", name));
        return false;
    case Copy::WriteFailed:
        Tell(report, Severity::error, wxString::Format("Can not write file '%s'.", target));
        return false;
    }
    if (!file.Close()) {
        Tell(report, Severity::error, wxString::Format("Can not write file '%s'.", target));
        return false;
    }
    return true;
}

// Opens the archive for reading; null, after telling why, for a path that
// is missing or is not a regular file (a FIFO or a device would block or
// never end).
std::unique_ptr<wxFFileInputStream> OpenArchive(const wxString& archive, const Reporter& report)
{
#ifdef __UNIX__
    struct stat info {};
    if (stat(archive.fn_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        Tell(report, Severity::error,
             wxString::Format("Can not open file '%s': it is not a regular file.", archive));
        return nullptr;
    }
#endif
    std::unique_ptr<wxFFileInputStream> in;
    {
        wxLogNull quiet;
        in = std::make_unique<wxFFileInputStream>(archive);
    }
    if (!in->IsOk()) {
        Tell(report, Severity::error, wxString::Format("Can not open file '%s'.", archive));
        return nullptr;
    }
    return in;
}

} // namespace

ExtractResult ExtractZipFiles(const wxString& archive, const wxString& folder, const Reporter& report,
                              const std::function<bool(const wxString& name)>& wanted,
                              const std::function<void(const wxString& name, double fraction)>& progress)
{
    // First the members' declared sizes (from the central directory), so an
    // archive that cannot fit is refused before anything is written.
    wxFileOffset total = 0;
    {
        std::unique_ptr<wxFFileInputStream> in = OpenArchive(archive, report);
        if (!in)
            return ExtractResult::Refused;
        wxZipInputStream zip(*in, wxConvLocal);
        bool any = false;
        while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
            any = true;
            const wxFileOffset size = entry->GetSize();
            if (!entry->IsDir() && (!wanted || wanted(entry->GetName(wxPATH_UNIX))) && size > 0)
                total = size > std::numeric_limits<wxFileOffset>::max() - total
                            ? std::numeric_limits<wxFileOffset>::max()
                            : total + size;
        }
        if (!any && zip.GetLastError() == wxSTREAM_READ_ERROR) {
            Tell(report, Severity::error, wxString::Format("Can not read the zip archive '%s'.", archive));
            return ExtractResult::Refused;
        }
    }
    if (!FitsOnDisk(folder, total)) {
        Tell(report, Severity::error,
             wxString::Format("Can not extract '%s': its members need %lld bytes, more than the disk has free.",
                              archive, static_cast<long long>(total)));
        return ExtractResult::Refused;
    }

    std::unique_ptr<wxFFileInputStream> in = OpenArchive(archive, report);
    if (!in)
        return ExtractResult::Refused;
    wxZipInputStream zip(*in, wxConvLocal);
    wxFileOffset done = 0;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
        const wxString name = entry->GetName();
        if (LeavesFolder(entry->GetInternalName())) {
            Tell(report, Severity::error,
                 wxString::Format("Refused zip entry '%s': its name leads outside the folder.", name));
            return ExtractResult::Partial;
        }
        if (wanted && !wanted(entry->GetName(wxPATH_UNIX)))
            continue;
        if (progress)
            progress(name, total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0);
        const wxString target = folder + wxFILE_SEP_PATH + name;
        if (entry->IsDir()) {
            wxLogNull quiet; // a folder made twice is no failure; a missing one shows at its first file
            wxMkdir(target, 0777);
        } else if (!ExtractFile(zip, *entry, target, report)) {
            return ExtractResult::Partial;
        }
        done += std::max<wxFileOffset>(entry->GetSize(), 0);
    }
    if (zip.GetLastError() == wxSTREAM_READ_ERROR) {
        Tell(report, Severity::error, wxString::Format("Can not read the zip archive '%s'.", archive));
        return ExtractResult::Partial;
    }
    return ExtractResult::Complete;
}
