#include "support/reference_las_reader.h"

#include <array>
#include <cwchar>
#include <memory>
#include <string_view>
#include <vector>

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

#include "common/item_name.h"
#include "las/las_reader.h"
#include "las/las_text.h"

namespace {

wxString Trimmed(wxString s)
{
    return s.Trim(true).Trim(false);
}

void StoreRow(LasData& dataset, const std::vector<double>& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        LogColumn& column = dataset.columns[i];
        const double v = slots[i];
        column.values.push_back(v);
        if (v != dataset.nullValue) {
            if (v > column.maxValue)
                column.maxValue = v;
            if (v < column.minValue)
                column.minValue = v;
        }
    }
}

} // namespace

// UTF-16 without a byte-order mark gets that converter; every other file
// the toolkit's automatic one.
std::unique_ptr<wxMBConv> ConverterFor(const wxString& path)
{
    char start[64];
    wxFile file(path);
    const ssize_t got = file.IsOpened() ? file.Read(start, sizeof start) : 0;
    switch (DetectUnmarkedUtf16(std::string_view(start, got > 0 ? static_cast<std::size_t>(got) : 0))) {
    case ByteOrder::Little: return std::make_unique<wxMBConvUTF16LE>();
    case ByteOrder::Big: return std::make_unique<wxMBConvUTF16BE>();
    default: return std::make_unique<wxConvAuto>();
    }
}

void ReadLasReference(LasData& dataset, const wxString& path, const Reporter& report)
{
    dataset.columns.clear();
    dataset.header.clear();
    dataset.name = wxFileName(path).GetName();
    dataset.wrapped = false;

    wxTextFile file;
    std::vector<wxString> lines;
    if (file.Open(path, *ConverterFor(path))) {
        for (std::size_t i = 0; i < file.GetLineCount(); ++i)
            lines.push_back(Trimmed(file[i]));
    }
    const long count = static_cast<long>(lines.size());

    // Version, Well, Curve, Parameter, Other, data.
    const char* const markers[] = {"~v", "~w", "~c", "~p", "~o", "~a"};
    std::array<long, 6> at;
    at.fill(-1);
    for (long i = 0; i < count; ++i) {
        const wxString head = lines[i].Mid(0, 2).Lower();
        int found = -1;
        for (int m = 0; m < 6; ++m)
            if (head == markers[m])
                found = m;
        if (found >= 0)
            at[found] = i;
        if (found == 5)
            break;
    }
    if ((at[0] < 0 || at[1] < 0 || at[2] < 0 || at[5] < 0) && report)
        report(Severity::warning, kMissingSectionWarning);

    for (int section = 0; section < 5; ++section) {
        if (section >= 3 && at[section] < 0)
            continue;
        for (long i = at[section] + 1; i < count; ++i) {
            if (lines[i].StartsWith("~"))
                break;
            const bool withoutColon = section == 2 && at[2] >= 0 && IsCurveLineWithoutColon(lines[i]);
            const wxString line = withoutColon ? lines[i] + ":" : lines[i];
            if (!IsHeaderLine(line))
                continue;
            LasHeaderEntry entry = ParseHeaderLine(line);
            entry.section = static_cast<LasSection>(section);
            if (section == 2)
                dataset.AddColumn(entry.mnemonic);
            dataset.header.push_back(entry);
        }
    }
    if (const int i = dataset.FindHeaderEntry("NULL", LasSection::Well); i >= 0)
        dataset.nullValue = std::wcstod(dataset.header[i].value.wc_str(), nullptr);
    if (const int i = dataset.FindHeaderEntry("WRAP"); i >= 0)
        dataset.wrapped = dataset.header[i].value == "YES";
    if (const int i = dataset.FindHeaderEntry("WELL", LasSection::Well); i >= 0 && !dataset.header[i].value.empty())
        dataset.name = ReplaceControlCharacters(dataset.header[i].value);

    // No ~A line: no data part.
    const std::size_t curves = dataset.columns.size();
    std::vector<double> slots(curves, dataset.nullValue);
    std::size_t slot = 0, bad = 0, firstBadLine = 0;
    const auto convert = [&](const wxString& token, double& into, long line) {
        if (ConvertLasNumber(Trimmed(token).wc_str(), into))
            return;
        into = dataset.nullValue;
        if (bad++ == 0)
            firstBadLine = static_cast<std::size_t>(line) + 1;
    };
    for (long i = at[5] + 1; at[5] >= 0 && curves > 0 && i < count; ++i) {
        if (lines[i].empty() || lines[i].StartsWith("#"))
            continue;
        wxStringTokenizer tokens(lines[i], " \t");
        if (!dataset.wrapped) {
            for (slot = 0; slot < curves; ++slot) {
                if (tokens.HasMoreTokens())
                    convert(tokens.GetNextToken(), slots[slot], i);
                else
                    slots[slot] = dataset.nullValue;
            }
            StoreRow(dataset, slots);
            continue;
        }
        while (tokens.HasMoreTokens()) {
            convert(tokens.GetNextToken(), slots[slot], i);
            if (++slot == curves) {
                StoreRow(dataset, slots);
                slot = 0;
            }
        }
    }
    if (bad > 0 && report)
        report(Severity::warning, NotNumbersWarning(bad, firstBadLine));
    dataset.loaded = true;
}
