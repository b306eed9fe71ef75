// The project archive ("*.pro++"): a zip file holding every dataset as a LAS
// file, every template as a template file and every plot as a plot file,
// with an index file of names per list. Members, in this order:
//   ASCI/, ASCI/1.las ... ASCI/D.las, asci.ini,
//   TEMPLATE/, TEMPLATE/1.template ... TEMPLATE/T.template, template.ini,
//   PLOT/, PLOT/1.plot ... PLOT/P.plot, plot.ini
// Member k holds item k - 1 of its list; line k of an index file its name.
// File members are deflated at the default level, every member carries the
// time of saving, names are in the system's 8-bit encoding.
//
// Both directions go through a private temporary folder "<base>/Temp/Temp<n>"
// (see TemporaryFolder), which is removed before they return. `base` is the
// folder that holds "Temp": the working folder unless the caller chooses
// another one.
//
// How the window side uses this:
//   Save / Save As / Yes at the exit prompt:
//       const ProjectSaveResult saved = WriteProject(path, project);
//       if (!saved) show saved.reason; the old file at `path` is untouched
//       (and the exit prompt keeps the window open). An existing file is
//       replaced by the save itself: never delete it beforehand.
//   Open:
//       ResetProject(); ProjectContent content = ReadProject(path, reporter);
//       add content.datasets, .templates, .plots through the workspace's add
//       operations, in order (plot indices already refer to those lists);
//       projectFile = content.complete ? path : wxString();
#pragma once

#include <vector>

#include <wx/string.h>

#include "common/reporter.h"
#include "las/las_data.h"
#include "plot/log_plot.h"
#include "project/project.h"
#include "template/plot_template.h"

// The outcome of a save. On failure the file at the path is as it was
// before (or still absent), no partial archive is left beside it, and
// `reason` says in one sentence what could not be written; the toolkit's
// error log holds the system's details.
struct ProjectSaveResult {
    bool saved = false;
    wxString reason;
    explicit operator bool() const { return saved; }
};

// Writes the datasets, templates and plots of `project` as the archive at
// `path`, replacing a file there only once the whole archive is written.
// Names are written with control characters replaced by blanks, so every
// name keeps its own line. Nothing in `project` changes.
ProjectSaveResult WriteProject(const wxString& path, const Project& project, const wxString& base = ".");

// What an archive held, ready to be added to an empty project in this order.
// Every dataset and template is read into a fresh item and named from its
// index line; plots come from their plot files. Each plot's indices refer to
// positions in `datasets` and `templates` here: a plot whose member is
// missing, was refused by its reader, or whose index lies outside the list
// is unbound (-1) on that side, the other plots keep their bindings.
struct ProjectContent {
    std::vector<LasData> datasets;
    std::vector<PlotTemplate> templates;
    std::vector<LogPlot> plots;
    // True only when the archive was extracted whole, its three index files
    // were read, and the member of every index line was read. A project that
    // is not complete must not be saved over the file it came from without
    // asking for a name.
    bool complete = false;
};

// Opens the archive at `path`. Problems with the archive and its files
// (missing or damaged archive, refused members, missing index files, not
// enough disk space, not enough memory) are told through the toolkit's
// error log; the LAS and template readers' own warnings through `report`.
// A damaged archive gives what could be read of it; an archive that needs
// more disk space than there is, or more memory, gives nothing.
ProjectContent ReadProject(const wxString& path, const Reporter& report = {}, const wxString& base = ".");
