// LasData::WriteLas: a minimal LAS 2.0 file (version, curve names, data
// rows), UTF-8 without a byte-order mark, every line ending in CR LF. It
// goes through the atomic writer, so a failed write never leaves half a file
// over a good one.
#include <cstring>
#include <string>

#include <wx/stream.h>

#include "common/atomic_file.h"
#include "common/function.h"
#include "las/las_data.h"
#include "las/las_format.h"
#include "las/las_text.h"

namespace {

// Output in blocks to a stream opened by the caller; remembers a failed write.
class BlockWriter {
public:
    explicit BlockWriter(wxOutputStream& stream) : stream_(stream) { buffer_.reserve(kBlock + 1024); }
    std::string& Buffer() { return buffer_; }
    void MaybeFlush()
    {
        if (buffer_.size() >= kBlock)
            Flush();
    }
    bool Flush()
    {
        if (ok_ && !buffer_.empty())
            ok_ = stream_.Write(buffer_.data(), buffer_.size()).LastWrite() == buffer_.size();
        buffer_.clear();
        return ok_;
    }

private:
    static constexpr std::size_t kBlock = 1 << 18;
    wxOutputStream& stream_;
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

} // namespace

bool LasData::WriteLas(const wxString& path) const
{
    return WriteFileAtomically(path, [this](wxOutputStream& stream) {
        BlockWriter out(stream);
        WriteContent(*this, out);
        return out.Flush();
    });
}
