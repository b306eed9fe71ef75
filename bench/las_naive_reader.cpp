/*
 * Loads a LAS file as trimmed lines, notes where each section starts, and then parses the header
 * sections before the data. That order matters: the curve section creates the columns, and the
 * NULL and WRAP entries decide how the rows are read. Each complete row is gathered in one slot
 * per curve, and StoreRow appends it to the columns.
 */
#include "las_naive_reader.h"

#include <array>
#include <cwchar>
#include <vector>

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

#include "las/las_reader.h"

namespace {

wxString Trimmed(wxString s)
{
    return s.Trim(true).Trim(false);
}

// Needs a column for every slot, as the index is not checked. Null values are stored too, which
// keeps the columns equally long, but they stay out of the minimum and maximum.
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

void ReadLasNaive(LasData& dataset, const wxString& path, const Reporter& report)
{
    dataset.columns.clear();
    dataset.header.clear();
    dataset.name = wxFileName(path).GetName();
    dataset.wrapped = false;

    wxTextFile file;
    std::vector<wxString> lines;
    // A file that does not open leaves no lines, so it is reported below as missing its sections.
    if (file.Open(path, wxConvAuto())) {
        for (std::size_t i = 0; i < file.GetLineCount(); ++i)
            lines.push_back(Trimmed(file[i]));
    }
    const long count = static_cast<long>(lines.size());

    // Version, Well, Curve, Parameter, Other, data.
    const char* const markers[] = {"~v", "~w", "~c", "~p", "~o", "~a"};
    std::array<long, 6> at;
    at.fill(-1);
    for (long i = 0; i < count; ++i) {
        // Two characters in lower case are enough: "~Curve Information" gives "~c". If a section
        // occurs twice before the data, the later one wins.
        const wxString head = lines[i].Mid(0, 2).Lower();
        int found = -1;
        for (int m = 0; m < 6; ++m)
            if (head == markers[m])
                found = m;
        if (found >= 0)
            at[found] = i;
        // Data runs to the end of the file, so the search for markers ends here.
        if (found == 5)
            break;
    }
    if ((at[0] < 0 || at[1] < 0 || at[2] < 0 || at[5] < 0) && report)
        report(kMissingSectionWarning, kMissingSectionCaption);

    for (int section = 0; section < 5; ++section) {
        // Parameter and Other may be absent without a warning.
        if (section >= 3 && at[section] < 0)
            continue;
        for (long i = at[section] + 1; i < count; ++i) {
            if (lines[i].StartsWith("~"))
                break;
            if (!IsHeaderLine(lines[i]))
                continue;
            LasHeaderEntry entry = ParseHeaderLine(lines[i]);
            entry.section = static_cast<LasSection>(section);
            if (section == 2)
                dataset.AddColumn(entry.mnemonic);
            dataset.header.push_back(entry);
        }
    }
    if (const int i = dataset.FindHeaderEntry("NULL"); i >= 0)
        dataset.nullValue = std::wcstod(dataset.header[i].value.wc_str(), nullptr);
    if (const int i = dataset.FindHeaderEntry("WRAP"); i >= 0)
        dataset.wrapped = dataset.header[i].value == "YES";
    if (const int i = dataset.FindHeaderEntry("WELL"); i >= 0)
        dataset.name = dataset.header[i].value;

    const std::size_t curves = dataset.columns.size();
    // Built after the NULL entry has been read, so the slots start from the file's own null value.
    std::vector<double> slots(curves, dataset.nullValue);
    std::size_t slot = 0;
    // Without curves there is no slot to write to, hence the test on every pass.
    for (long i = at[5] + 1; curves > 0 && i < count; ++i) {
        if (lines[i].empty())
            continue;
        wxStringTokenizer tokens(lines[i], " ");
        if (!dataset.wrapped) {
            // One line is one row here: missing values are converted from an empty string, and
            // values beyond the last curve are ignored.
            for (slot = 0; slot < curves; ++slot) {
                const wxString token = tokens.HasMoreTokens() ? Trimmed(tokens.GetNextToken()) : wxString();
                ConvertLasNumber(token.wc_str(), slots[slot]);
            }
            StoreRow(dataset, slots);
            continue;
        }
        // A wrapped row spans lines, so slot keeps its place between them. With 5 curves, lines of
        // 1, 3 and 1 values move it to 1, 4 and 5, and the row is stored. A row still incomplete
        // at the end of the file is not stored.
        while (tokens.HasMoreTokens()) {
            ConvertLasNumber(Trimmed(tokens.GetNextToken()).wc_str(), slots[slot]);
            if (++slot == curves) {
                StoreRow(dataset, slots);
                slot = 0;
            }
        }
    }
    dataset.loaded = true;
}
