// Log plots for tests, bound by the positions of their dataset and template
// in the project's lists (-1 for unbound), and those positions read back.
#pragma once

#include "project/project.h"

inline LogPlot PlotBoundTo(const Project& project, int dataset, int plotTemplate, const wxString& name)
{
    LogPlot plot;
    plot.dataset = project.IdOf(ItemKind::Dataset, dataset);
    plot.plotTemplate = project.IdOf(ItemKind::Template, plotTemplate);
    plot.name = name;
    return plot;
}

// Position of the plot's dataset and template; -1 when unbound or gone.
inline int DatasetIndexOf(const Project& project, const LogPlot& plot)
{
    return project.IndexOf(ItemKind::Dataset, plot.dataset);
}

inline int TemplateIndexOf(const Project& project, const LogPlot& plot)
{
    return project.IndexOf(ItemKind::Template, plot.plotTemplate);
}
