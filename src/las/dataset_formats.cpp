/*
 * Keeps the table of importable formats and picks a file's reader from it by extension. The file
 * prompt's filters come from the same table, so a format added there is both offered and read.
 */
#include "las/dataset_formats.h"

#include <algorithm>

#include <wx/filename.h>

#include "las/las_reader.h"

void TellRead(const Reporter& report, const DatasetRead& read)
{
    TellWarnings(report, read.warnings);
    if (!read.failure.empty())
        Tell(report, Severity::error, read.failure);
}

const std::vector<DatasetFormat>& DatasetFormats()
{
    // Built at the first call and kept until the program ends, so pointers and references to its
    // entries stay valid.
    static const std::vector<DatasetFormat> formats = {
        {"LAS", {"las"}, "Las File|*.LAS", ReadLasFile},
    };
    return formats;
}

const DatasetFormat* FindDatasetFormat(const std::vector<DatasetFormat>& formats, const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt();
    if (extension.empty())
        return nullptr;
    for (const DatasetFormat& format : formats) {
        if (std::any_of(format.extensions.begin(), format.extensions.end(),
                        [&](const wxString& known) { return known.CmpNoCase(extension) == 0; }))
            return &format;
    }
    return nullptr;
}

const DatasetFormat& DatasetFormatFor(const wxString& path)
{
    const DatasetFormat* format = FindDatasetFormat(DatasetFormats(), path);
    // The fallback is the first entry, so LAS must stay at the front of the table.
    return format ? *format : DatasetFormats().front();
}

DatasetRead ReadDatasetFile(const wxString& path, const ReadProgress& progress)
{
    return DatasetFormatFor(path).read(path, progress);
}

wxString ImportWildcard()
{
    wxString wildcard;
    // A filter is itself a "description|pattern" pair, and a further `|` joins one pair to the
    // next.
    for (const DatasetFormat& format : DatasetFormats())
        wildcard += (wildcard.empty() ? "" : "|") + format.wildcard;
    return wildcard;
}
