// The project archive ("*.pro++"): a zip file holding every dataset as a LAS
// file, every template as a template file and every plot as a plot file,
// with an index file of names per list. Members, in this order:
//   ASCI/, ASCI/1.las ... ASCI/D.las, asci.ini,
//   TEMPLATE/, TEMPLATE/1.template ... TEMPLATE/T.template, template.ini,
//   PLOT/, PLOT/1.plot ... PLOT/P.plot, plot.ini
// Member k holds item k - 1 of its list; line k of an index file its name.
// File members are deflated (level kProjectDeflateLevel, in pieces on every
// core), every member carries the time of saving, names are plain ASCII.
//
// Nothing is written into the working folder: a save is built in memory and
// written through the atomic writer beside the target; an open extracts the
// members it reads into a private folder under the system's temporary
// folder (see TemporaryFolder), removed before it returns.
//
// How the window side uses this:
//   Save / Save As / Yes at the exit prompt:
//       const ProjectSaveResult saved = WriteProject(path, project, progress);
//       if (!saved) show saved.reason unless saved.cancelled; the old file at
//       `path` is untouched (and the exit prompt keeps the window open).
//   Open:
//       ResetProject(); ProjectContent content = ReadProject(path, reporter, progress);
//       AddContentTo(project, content); the project's file is `path` only
//       when content.complete.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

#include "common/reporter.h"
#include "las/las_data.h"
#include "plot/log_plot.h"
#include "project/project.h"
#include "project/project_files.h"
#include "template/plot_template.h"

// The outcome of a save. On failure the file at the path is as it was
// before (or still absent), no partial archive is left beside it, and
// `reason` says in one sentence what could not be written; the toolkit's
// error log holds the system's details.
struct ProjectSaveResult {
    bool saved = false;
    bool cancelled = false; // the progress callback asked to stop
    wxString reason;
    explicit operator bool() const { return saved; }
};

// Told, now and then on the calling thread, which item a long save or open
// works on and the fraction of the work done (0 to 1). A save stops when it
// answers false, at any call up to the last (1), which comes before the
// archive replaces the old file; an open ignores the answer.
using ArchiveProgress = std::function<bool(const wxString& item, double fraction)>;

// Chosen by measuring levels 1, 3 and 6 on synthetic and real LAS members
// (bench/project_bench.cpp): level 1 keeps most of the ratio at a fraction
// of the time.
inline constexpr int kProjectDeflateLevel = 1;

// Writes the datasets, templates and plots of `project` as the archive at
// `path`, replacing a file there only once the whole archive is written.
// Names are written with control characters replaced by blanks, so every
// name keeps its own line. Nothing in `project` changes.
ProjectSaveResult WriteProject(const wxString& path, const Project& project, const ArchiveProgress& progress = {},
                               int deflateLevel = kProjectDeflateLevel);

// What an archive held, ready to be added to an empty project in this order.
// Every dataset and template is read into a fresh item and named from its
// index line; plots come from their plot files. Each plot's indices refer to
// positions in `datasets` and `templates` here: a plot whose member is
// missing, was refused by its reader, or whose index lies outside the list
// is unbound (-1) on that side, the other plots keep their bindings.
struct ProjectContent {
    std::vector<LasData> datasets;
    std::vector<PlotTemplate> templates;
    std::vector<StoredPlot> plots;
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
// Dataset members are read in parallel; reports keep the members' order.
ProjectContent ReadProject(const wxString& path, const Reporter& report = {}, const ArchiveProgress& progress = {});

// Adds what an archive held to the end of the project's lists, in order,
// binding each plot to the items its positions name.
void AddContentTo(Project& project, ProjectContent content);
