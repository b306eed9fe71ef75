// LasData::WriteLas: a minimal LAS 2.0 file (version, curve names, data
// rows), UTF-8 without a byte-order mark, every line ending in CR LF. The
// file is written beside the target under a temporary name and renamed over
// it at the end, so a failed write never leaves half a file over a good one.
#include <cstring>
#include <string>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "common/function.h"
#include "las/las_data.h"
#include "las/las_format.h"
#include "las/las_text.h"

#ifdef __UNIX__
#include <sys/stat.h>
#endif

namespace {

// Output in blocks to a file opened by the caller; remembers a failed write.
class BlockWriter {
public:
    explicit BlockWriter(wxFile& file) : file_(file) { buffer_.reserve(kBlock + 1024); }
    std::string& Buffer() { return buffer_; }
    void MaybeFlush()
    {
        if (buffer_.size() >= kBlock)
            Flush();
    }
    bool Flush()
    {
        if (ok_ && !buffer_.empty())
            ok_ = file_.Write(buffer_.data(), buffer_.size()) == buffer_.size();
        buffer_.clear();
        return ok_;
    }

private:
    static constexpr std::size_t kBlock = 1 << 18;
    wxFile& file_;
    std::string buffer_;
    bool ok_ = true;
};

void WriteContent(const LasData& dataset, BlockWriter& out)
{
    std::string& b = out.Buffer();
    b += "~version information\r\nVERS. 2.0: \r\nWRAP. NO: \r\n~well information\r\n";
    // A dataset's own null value must come back with it; the LAS default
    // -999.25 needs no entry, which keeps those files as they always were.
    if (dataset.nullValue != kDefaultNullValue) {
        b += "NULL. ";
        b += FormatNumber(dataset.nullValue).ToStdString();
        b += " : \r\n";
    }
    b += "~curve information\r\n";
    for (const LogColumn& column : dataset.columns) {
        b += EncodeUtf8(column.name);
        b += " . : \r\n";
    }
    b += "~other information\r\n~A\r\n";

    const int rows = dataset.GetRowCount(0);
    const int columns = dataset.GetColumnCount();
    char number[32];
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int length = FormatLasValue(number, dataset.GetValue(c, r));
            b.append(number, static_cast<std::size_t>(length));
            b += "  ";
        }
        b += "\r\n";
        out.MaybeFlush();
    }
}

// New files get the permissions the user's umask gives; a replaced file
// keeps its own.
void SetPermissions(const wxString& temporary, const wxString& target)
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

} // namespace

bool LasData::WriteLas(const wxString& path) const
{
    const wxFileName target(path);
    const wxString folder = target.GetPath().empty() ? wxString(".") : target.GetPath();
    wxFile file;
    const wxString temporary =
        wxFileName::CreateTempFileName(folder + wxFILE_SEP_PATH + "." + target.GetFullName(), &file);
    if (temporary.empty()) {
        wxLogError("Cannot write the LAS file \"%s\".", path);
        return false;
    }
    BlockWriter out(file);
    WriteContent(*this, out);
    bool ok = out.Flush();
    ok = file.Close() && ok;
    if (ok) {
        SetPermissions(temporary, path);
        ok = wxRenameFile(temporary, path, true);
    }
    if (!ok) {
        wxRemoveFile(temporary);
        wxLogError("Cannot write the LAS file \"%s\".", path);
    }
    return ok;
}
