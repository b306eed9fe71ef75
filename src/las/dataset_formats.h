// The file formats a dataset can be imported from, each registered once with
// its name, the file extensions it is recognised by, the filter the file
// prompt offers for it and its reader. An import picks the reader by the
// file's extension; a file of any other extension is read as LAS, the format
// every import read before there were others.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

#include "common/read_warning.h"
#include "common/reporter.h"
#include "las/las_data.h"

// Told the fraction (0 to 1) of a long read done; false asks it to stop.
using ReadProgress = std::function<bool(double fraction)>;

// What a read answers. A read either completes (the dataset is loaded, with
// what the reader tolerated in `warnings`) or loads nothing: then `failure`
// says why, or is empty when the progress asked the read to stop.
struct DatasetRead {
    LasData dataset;
    ReadWarnings warnings;
    wxString failure;

    bool Completed() const { return dataset.IsLoaded(); }
};

// Tells the warnings of a read and then its failure, if any, as an error.
void TellRead(const Reporter& report, const DatasetRead& read);

struct DatasetFormat {
    wxString name;                     // "LAS"
    std::vector<wxString> extensions;  // without the period, any letter case: "las"
    wxString wildcard;                 // the file prompt's filter: "Las File|*.LAS"
    std::function<DatasetRead(const wxString& path, const ReadProgress& progress)> read;
};

// Every format the program reads, LAS first.
const std::vector<DatasetFormat>& DatasetFormats();

// The format of `formats` whose extensions hold the extension of `path`,
// letter case ignored; null when none does.
const DatasetFormat* FindDatasetFormat(const std::vector<DatasetFormat>& formats, const wxString& path);
// The program's format for `path`: by its extension, else LAS.
const DatasetFormat& DatasetFormatFor(const wxString& path);
// Reads `path` with the reader of its format.
DatasetRead ReadDatasetFile(const wxString& path, const ReadProgress& progress = {});

// The file prompt's filters for an import: each format's, in order.
wxString ImportWildcard();
