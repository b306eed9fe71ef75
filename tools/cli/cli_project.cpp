// project-info FILE.pro++: opens a project archive exactly as "Open Project"
// does (through a private folder under the system's temporary folder, so it
// works from a read-only folder and leaves nothing there) and prints what it
// held as JSON, with every report made while reading it. Exits 1 when
// nothing could be read, 2 when the archive was read but members were
// skipped, 0 when every member was read.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "common/log_collector.h"
#include "common/program_files.h"
#include "las/las_text.h"
#include "project/project_archive.h"

namespace {

using Json = nlohmann::ordered_json;

Json Text(const wxString& text)
{
    return EncodeUtf8(text);
}

Json Describe(const ProjectContent& content, const std::vector<wxString>& errors)
{
    Json info;
    info["datasets"] = Json::array();
    for (const LasData& dataset : content.datasets) {
        Json columns = Json::array();
        for (const wxString& name : dataset.GetColumnNames())
            columns.push_back(Text(name));
        info["datasets"].push_back({{"name", Text(dataset.GetName())},
                                    {"null", dataset.GetNullValue()}, // a NULL entry of "nan" prints null
                                    {"rows", dataset.GetRowCount(0)},
                                    {"columns", columns}});
    }
    info["templates"] = Json::array();
    for (const PlotTemplate& plotTemplate : content.templates) {
        info["templates"].push_back({{"name", Text(plotTemplate.GetName())},
                                     {"loaded", plotTemplate.Loaded},
                                     {"tracks", plotTemplate.Tracks.size()}});
    }
    info["plots"] = Json::array();
    for (const StoredPlot& plot : content.plots) {
        info["plots"].push_back(
            {{"name", Text(plot.name)}, {"dataset", plot.datasetIndex}, {"template", plot.templateIndex}});
    }
    info["errors"] = Json::array();
    for (const wxString& error : errors)
        info["errors"].push_back(Text(error));
    return info;
}

} // namespace

int RunProjectInfo(const Args& args)
{
    if (args.size() != 1) {
        std::fputs("Usage: tovrel-cli project-info FILE.pro++\n", stderr);
        return 2;
    }
    const wxString path(args[0].c_str(), *wxConvFileName);
    RemoveStaleProgramFiles();
    ProjectContent content;
    std::vector<wxString> errors;
    {
        // The toolkit's own log joins the reports, in the order told.
        LogCollector log;
        content = ReadProject(path, [&](Severity, const wxString& message) { errors.push_back(message); });
        errors.insert(errors.end(), log.Messages().begin(), log.Messages().end());
    }
    const std::string text =
        Describe(content, errors).dump(2, ' ', false, Json::error_handler_t::replace);
    std::printf("%s\n", text.c_str());
    if (content.complete)
        return 0;
    const bool nothingRead = content.datasets.empty() && content.templates.empty() && content.plots.empty();
    return nothingRead ? 1 : 2;
}
