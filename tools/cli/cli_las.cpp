// info and convert: a LAS file through the same reader and writer as the
// program, for batch work and outside checks.
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "cli_paths.h"
#include "commands.h"
#include "las/curve_families.h"
#include "las/las_data.h"
#include "las/las_reader.h"
#include "las/las_text.h"

namespace {

using Json = nlohmann::ordered_json;

// The reader treats a file it cannot open as an empty one; the command line
// says so instead.
bool CheckReadable(const wxString& path)
{
    wxLogNull quiet;
    wxFile file;
    if (wxFileName::FileExists(path) && file.Open(path, wxFile::read))
        return true;
    std::fprintf(stderr, "tovrel-cli: cannot read '%s'\n", DisplayName(path).c_str());
    return false;
}

// Finite numbers as JSON numbers (nlohmann prints the shortest text that
// reads back to the same double); the others as "nan", "inf", "-inf".
Json Number(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    return value;
}

void PrintReport(const wxString& message, const wxString&)
{
    std::fprintf(stderr, "tovrel-cli: %s\n", EncodeUtf8(message).c_str());
}

Json Info(const LasData& dataset, const std::vector<wxString>& warnings)
{
    Json info;
    info["name"] = DisplayName(dataset.GetName());
    info["null"] = Number(dataset.nullValue);
    info["wrapped"] = dataset.wrapped;
    info["warnings"] = Json::array();
    for (const wxString& warning : warnings)
        info["warnings"].push_back(EncodeUtf8(warning));
    info["header"] = Json::array();
    for (const LasHeaderEntry& entry : dataset.header) {
        info["header"].push_back({{"mnemonic", EncodeUtf8(entry.mnemonic)},
                                  {"unit", EncodeUtf8(entry.unit)},
                                  {"value", EncodeUtf8(entry.value)},
                                  {"description", EncodeUtf8(entry.description)},
                                  {"section", static_cast<int>(entry.section)}});
    }
    info["columns"] = Json::array();
    const CurveFamilies& families = ProgramCurveFamilies(PrintReport);
    for (const LogColumn& column : dataset.columns) {
        const bool empty = column.values.empty();
        const CurveFamily* family = families.FamilyOf(column.name);
        info["columns"].push_back({{"name", EncodeUtf8(column.name)},
                                   {"count", column.values.size()},
                                   {"min", Number(column.minValue)},
                                   {"max", Number(column.maxValue)},
                                   {"first", empty ? Json(nullptr) : Number(column.values.front())},
                                   {"last", empty ? Json(nullptr) : Number(column.values.back())},
                                   {"family", family ? Json(EncodeUtf8(family->name)) : Json(nullptr)}});
    }
    return info;
}

} // namespace

bool ReadLasForCommand(const wxString& path, LasData& dataset, std::vector<wxString>* warnings)
{
    const bool read = dataset.ReadLas(path, [&](const wxString& message, const wxString&) {
        std::fprintf(stderr, "tovrel-cli: %s\n", EncodeUtf8(message).c_str());
        if (warnings)
            warnings->push_back(message);
    });
    if (read && dataset.GetColumnCount() == 0)
        std::fprintf(stderr, "tovrel-cli: %s\n", EncodeUtf8(NoCurvesMessage(path)).c_str());
    return read && dataset.GetColumnCount() > 0;
}

int RunInfo(const Args& args)
{
    if (args.size() != 1) {
        std::fputs("Usage: tovrel-cli info FILE.las\n", stderr);
        return 2;
    }
    const wxString path = PathArgument(args[0]);
    if (!CheckReadable(path))
        return 1;
    std::vector<wxString> warnings;
    LasData dataset;
    if (!ReadLasForCommand(path, dataset, &warnings))
        return 1;
    const std::string text = Info(dataset, warnings).dump(2, ' ', false, Json::error_handler_t::replace);
    std::printf("%s\n", text.c_str());
    return 0;
}

int RunConvert(const Args& args)
{
    if (args.size() != 2) {
        std::fputs("Usage: tovrel-cli convert IN.las OUT.las\n", stderr);
        return 2;
    }
    const wxString in = PathArgument(args[0]);
    const wxString out = PathArgument(args[1]);
    if (!CheckReadable(in))
        return 1;
    LasData dataset;
    if (!ReadLasForCommand(in, dataset))
        return 1;
    if (!dataset.WriteLas(out)) {
        std::fprintf(stderr, "tovrel-cli: cannot write '%s'\n", DisplayName(out).c_str());
        return 1;
    }
    return 0;
}
