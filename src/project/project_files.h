// The small text files of a project archive: the index files (asci.ini,
// template.ini, plot.ini: one name per line in list order) and the plot files
// (PLOT/k.plot: dataset index, template index, name). Written in UTF-8
// without a byte-order mark through the atomic writer; read with the
// encoding detected (byte-order mark, else UTF-8, else ISO 8859-1) and any
// of LF, CR LF or CR as line end.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "common/reporter.h"

// A plot as its file holds it: its dataset and template by position in the
// archive's lists, -1 when unbound on that side.
struct StoredPlot {
    int datasetIndex = -1;
    int templateIndex = -1;
    wxString name;
};

// Writes `text` followed by CR LF as the whole file; line feeds inside the
// text are written as they are. Index files are the names each followed by
// LF, so an index of A and B is the bytes A LF B LF CR LF. False (logged)
// when the file could not be written.
bool WriteTextFile(const wxString& text, const wxString& path);

// Writes the plot file's three lines, each ended by CR LF: datasetIndex,
// templateIndex (-1 when unbound), name (control characters written as
// blanks, so it stays one line). False (logged) on failure.
bool WritePlotFile(const StoredPlot& plot, const wxString& path);
// The plot file's text, as WritePlotFile writes it.
wxString PlotFileText(const StoredPlot& plot);

// Reads a plot file. Lines 1 and 2 give the indices: leading blanks, an
// optional sign and decimal digits, as the C library's atol reads them; a
// line without such a number, a number below -1 or beyond an int, and a
// missing line give -1 (unbound). Line 3 gives the name, empty when
// missing, with control characters replaced by blanks. Empty when the file
// cannot be opened or decoded, after telling `report` why.
std::optional<StoredPlot> ReadPlotFile(const wxString& path, const Reporter& report);

// The lines of a text file as the project's index files are read.
struct TextLines {
    std::vector<wxString> lines; // the first `maxLines` lines at most
    std::size_t count = 0;       // every line of the file
    bool lastEmpty = false;      // the file's last line is empty
};
// Reads at most `maxLines` lines of a text file, counting all of them, so a
// huge file costs no memory per line beyond those kept. Empty when the file
// cannot be opened or decoded, after telling `report` why.
std::optional<TextLines> ReadTextLines(const wxString& path, std::size_t maxLines, const Reporter& report);

// Reads a plot file's index line: the checked form of atol. -1 when the text
// holds no number, or one below -1 or beyond an int.
int ReadPlotIndex(const wxString& line);
