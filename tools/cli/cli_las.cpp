// info and convert: a LAS file through the same reader and writer as the
// program, for batch work and outside checks.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "cli_paths.h"
#include "common/atomic_file.h"
#include "commands.h"
#include "las/curve_families.h"
#include "las/las_data.h"
#include "las/dataset_formats.h"
#include "las/las_reader.h"
#include "las/las_text.h"
#include "las/las_writer.h"

namespace {

using Json = nlohmann::ordered_json;

// The reader treats a file it cannot open as an empty one; the command line
// says so instead.
bool CheckReadable(const wxString& path)
{
    // Keeps wxFile from logging its own error when the open fails, so that the line below is the
    // only message.
    wxLogNull quiet;
    wxFile file;
    // FileExists is true for files but not for folders. The open then tests the permission, and
    // the destructor closes the file before the reader opens it again.
    if (wxFileName::FileExists(path) && file.Open(path, wxFile::read))
        return true;
    std::fprintf(stderr, "tovrel-cli: cannot read '%s'\n", DisplayName(path).c_str());
    return false;
}

// Finite numbers as JSON numbers (nlohmann prints the shortest text that
// reads back to the same double); the others as "nan", "inf", "-inf".
Json Number(double value)
{
    // JSON has no form for these values and nlohmann would print null, which would hide which of
    // them it was.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    return value;
}

// A place counted from 1, or null for none.
Json Place(std::size_t number)
{
    return number > 0 ? Json(number) : Json(nullptr);
}

// A braced list of pairs that start with a string becomes a JSON object, and ordered_json prints
// the keys in the order written here.
Json WarningRecord(const ReadWarning& warning)
{
    return {{"severity", SeverityCode(warning.severity)},
            {"kind", WarningKindCode(warning.kind)},
            {"line", Place(warning.line)},
            {"record", Place(warning.record)},
            {"count", warning.count},
            {"rule", EncodeUtf8(warning.rule)},
            {"action", EncodeUtf8(warning.action)},
            {"message", EncodeUtf8(warning.message)}};
}

Json Info(const LasData& dataset, const ReadWarnings& warnings, const CurveFamilies& families)
{
    Json info;
    info["name"] = DisplayName(dataset.GetName());
    info["null"] = Number(dataset.GetNullValue());
    info["wrapped"] = dataset.IsWrapped();
    // Set to an array before the loop, so that a file without warnings prints [] and not null. The
    // header and columns below do the same.
    info["warnings"] = Json::array();
    for (const ReadWarning& warning : warnings)
        info["warnings"].push_back(WarningRecord(warning));
    info["header"] = Json::array();
    for (const LasHeaderEntry& entry : dataset.GetHeader()) {
        info["header"].push_back({{"mnemonic", EncodeUtf8(entry.mnemonic)},
                                  {"unit", EncodeUtf8(entry.unit)},
                                  {"value", EncodeUtf8(entry.value)},
                                  {"description", EncodeUtf8(entry.description)},
                                  {"section", static_cast<int>(entry.section)}});
    }
    info["columns"] = Json::array();
    for (const LogColumn& column : dataset.GetColumns()) {
        // front() and back() must not be called on an empty vector, so a column without values
        // prints null for both.
        const bool empty = column.values.empty();
        // A null pointer means that no family claims the name, and it is printed as null.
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

// The header as aligned text: per section a title, then one line per entry
// with mnemonic, unit, value and description in columns; a line of text
// kept without fields (LAS 3.0 data sets in ~Other) is printed as it is.
std::string HeaderText(const LasData& dataset)
{
    // Indexed by the number of the section, so the titles must stand in the order of the section
    // values. The loop runs over these five, and an entry with another number would not be
    // printed.
    static const char* const kTitles[] = {"~Version", "~Well", "~Curve", "~Parameter", "~Other"};
    std::string text;
    for (int s = 0; s < 5; ++s) {
        std::vector<const LasHeaderEntry*> entries;
        // The widths start again for each section, so a long value in one does not spread the
        // columns of the next.
        std::size_t mnemonic = 0, unit = 0, value = 0;
        for (const LasHeaderEntry& entry : dataset.GetHeader()) {
            if (static_cast<int>(entry.section) != s)
                continue;
            entries.push_back(&entry);
            mnemonic = std::max(mnemonic, entry.mnemonic.length());
            unit = std::max(unit, entry.unit.length());
            value = std::max(value, entry.value.length());
        }
        if (entries.empty())
            continue;
        // A blank line goes between sections but not before the first one printed, whichever that
        // is.
        if (!text.empty())
            text += "\n";
        text += std::string(kTitles[s]) + "\n";
        // The width is the longest field of the section, so the subtraction of unsigned lengths
        // can't go below zero. With widths 4, 1 and 3, the fields STRT, M, 100, top give "STRT .M
        // 100  : top", and UWI, no unit, 7, id give "UWI  .   7    : id".
        const auto padded = [](const wxString& field, std::size_t width) {
            return field + wxString(' ', width - field.length());
        };
        for (const LasHeaderEntry* e : entries) {
            wxString line;
            if (e->mnemonic.empty() && e->unit.empty() && e->value.empty())
                line = e->description;
            else
                line = padded(e->mnemonic, mnemonic) + " ." + padded(e->unit, unit) + "  " + padded(e->value, value) +
                       "  : " + e->description;
            // Trimming removes the blank left after the colon when the description is empty.
            text += EncodeUtf8(line.Trim(true)) + "\n";
        }
    }
    return text;
}

} // namespace

bool ReadLasForCommand(const wxString& path, LasData& dataset, ReadWarnings* warnings)
{
    // Shared by the commands that read a LAS file. The reports are told and Completed is asked
    // before the parts of the result are moved out. The dataset and the warnings are handed over
    // even when this returns false, so a caller must go by the return value.
    DatasetRead result = ReadDatasetFile(path);
    TellRead(PrintReport, result);
    const bool read = result.Completed();
    dataset = std::move(result.dataset);
    if (warnings)
        *warnings = std::move(result.warnings);
    // A read that completed but found no columns is still a failure for a command, and it gets its
    // own message here.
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
    // Each column's family; what is wrong in a family file goes to stderr.
    const CurveFamilies families = LoadProgramCurveFamilies(PrintReport);
    const wxString path = PathArgument(args[0]);
    // Exit status 1 means that the file could not be used; 2 is kept for a wrong number of
    // arguments.
    if (!CheckReadable(path))
        return 1;
    ReadWarnings warnings;
    LasData dataset;
    if (!ReadLasForCommand(path, dataset, &warnings))
        return 1;
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw. The text is complete before any of it is printed.
    const std::string text = Info(dataset, warnings, families).dump(2, ' ', false, Json::error_handler_t::replace);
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
    // A file without curves stops here, so the output file is not touched.
    if (!ReadLasForCommand(in, dataset))
        return 1;
    if (!WriteLasFile(dataset, out)) {
        std::fprintf(stderr, "tovrel-cli: %s\n", LastWriteFailure().utf8_str().data());
        return 1;
    }
    return 0;
}

int RunHeader(const Args& args)
{
    if (args.size() != 1) {
        std::fputs("Usage: tovrel-cli header FILE.las\n", stderr);
        return 2;
    }
    const wxString path = PathArgument(args[0]);
    if (!CheckReadable(path))
        return 1;
    LasData dataset;
    if (!ReadLasForCommand(path, dataset))
        return 1;
    // HeaderText ends each line with a newline, so none is added. A log without header entries
    // prints nothing.
    std::fputs(HeaderText(dataset).c_str(), stdout);
    return 0;
}
