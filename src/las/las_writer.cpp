// WriteLasFile: a LAS 2.0 file with the header the dataset holds and its
// data rows, UTF-8 without a byte-order mark, every line ending in CR LF. It
// goes through the atomic writer, so a failed write never leaves half a file
// over a good one.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <wx/stream.h>

#include "common/atomic_file.h"
#include "las/las_data.h"
#include "las/las_format.h"
#include "las/las_reader.h"
#include "las/las_text.h"
#include "las/las_writer.h"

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

// MNEM .UNIT VALUE : DESCRIPTION, read back by ParseHeaderLine as the same
// four fields: without a unit the value follows a blank after the period.
void AppendEntry(std::string& b, const wxString& mnemonic, const wxString& unit, const wxString& value,
                 const wxString& description)
{
    b += EncodeUtf8(mnemonic);
    b += " .";
    b += EncodeUtf8(unit);
    b += ' ';
    if (!value.empty()) {
        b += EncodeUtf8(value);
        b += ' ';
    }
    b += ": ";
    b += EncodeUtf8(description);
    b += "\r\n";
}

// A ~Well entry the writer makes, with the unit and description of the
// dataset's own entry of that name where there is one.
void AppendWellEntry(std::string& b, const LasData& dataset, const char* mnemonic, const wxString& value,
                     const char* description)
{
    const int i = dataset.FindHeaderEntry(mnemonic, LasSection::Well);
    if (i < 0)
        AppendEntry(b, mnemonic, {}, value, description);
    else
        AppendEntry(b, mnemonic, dataset.GetHeader()[i].unit, value, dataset.GetHeader()[i].description);
}

// A line of ~Other text that is no MNEM.UNIT VALUE : DESCRIPTION entry:
// written as it was read, which the reader keeps as the same text. Text
// that would read as a marker or a comment once its leading blanks (control
// characters the reader made blanks) are trimmed is written as an entry.
bool IsFreeText(const LasHeaderEntry& entry)
{
    const wxString start = wxString(entry.description).Trim(false);
    return entry.section == LasSection::Other && entry.mnemonic.empty() && entry.unit.empty() &&
           entry.value.empty() && !start.empty() && !IsHeaderLine(entry.description) && start[0] != '~' &&
           start[0] != '#';
}

bool IsWrittenWellEntry(const wxString& mnemonic)
{
    const wxString m = mnemonic.Upper();
    return m == "STRT" || m == "STOP" || m == "STEP" || m == "NULL" || m == "WELL";
}

void AppendHeader(std::string& b, const LasData& dataset)
{
    b += "~version information\r\nVERS. 2.0: \r\nWRAP. NO: \r\n~well information\r\n";
    const std::vector<double> none;
    const std::vector<double>& depth = dataset.GetColumns().empty() ? none : dataset.GetColumns()[0].values;
    const double start = depth.empty() ? dataset.GetNullValue() : depth.front();
    const double stop = depth.empty() ? dataset.GetNullValue() : depth.back();
    AppendWellEntry(b, dataset, "STRT", FormatLasNumber(start), "START DEPTH");
    AppendWellEntry(b, dataset, "STOP", FormatLasNumber(stop), "STOP DEPTH");
    AppendWellEntry(b, dataset, "STEP", FormatLasStep(DepthStep(depth)), "STEP");
    AppendWellEntry(b, dataset, "NULL", FormatLasNumber(dataset.GetNullValue()), "NULL VALUE");
    AppendWellEntry(b, dataset, "WELL", dataset.GetName(), "WELL");
    for (const LasHeaderEntry& entry : dataset.GetHeader()) {
        if (entry.section == LasSection::Well && !IsWrittenWellEntry(entry.mnemonic))
            AppendEntry(b, entry.mnemonic, entry.unit, entry.value, entry.description);
    }
    b += "~curve information\r\n";
    for (int column = 0; column < dataset.GetColumnCount(); ++column) {
        const LasHeaderEntry line = dataset.CurveLine(column);
        AppendEntry(b, dataset.GetColumns()[column].name, line.unit, line.value, line.description);
    }
    for (const auto& [section, marker] : {std::pair{LasSection::Parameter, "~parameter information\r\n"},
                                          std::pair{LasSection::Other, "~other information\r\n"}}) {
        b += marker;
        for (const LasHeaderEntry& entry : dataset.GetHeader()) {
            if (entry.section != section)
                continue;
            if (IsFreeText(entry)) {
                b += EncodeUtf8(entry.description);
                b += "\r\n";
            } else {
                AppendEntry(b, entry.mnemonic, entry.unit, entry.value, entry.description);
            }
        }
    }
}

void WriteContent(const LasData& dataset, BlockWriter& out)
{
    std::string& b = out.Buffer();
    AppendHeader(b, dataset);
    b += "~A\r\n";

    // No other reader takes "nan" or "inf": a value that is not finite is
    // written as a gap.
    // A column shorter than the first has gaps at its end.
    const std::size_t rows = dataset.GetColumns().empty() ? 0 : dataset.GetColumns()[0].values.size();
    char number[32];
    for (std::size_t r = 0; r < rows; ++r) {
        for (const LogColumn& column : dataset.GetColumns()) {
            const double value = r < column.values.size() ? column.values[r] : dataset.GetNullValue();
            const int length = FormatLasValue(number, std::isfinite(value) ? value : dataset.GetNullValue());
            b.append(number, static_cast<std::size_t>(length));
            b += "  ";
        }
        b += "\r\n";
        out.MaybeFlush();
    }
}

} // namespace

bool WriteLasFile(const LasData& dataset, const wxString& path)
{
    return WriteFileAtomically(path, [&dataset](wxOutputStream& stream) { return WriteLasFile(dataset, stream); });
}

bool WriteLasFile(const LasData& dataset, wxOutputStream& stream)
{
    BlockWriter out(stream);
    WriteContent(dataset, out);
    return out.Flush();
}
