/*
 * Turns family files into a list of families and binds curve names to a dataset's columns through
 * it. Read loads a file and hands its text to Parse, which checks it line by line and adds or
 * replaces families by name. Because a later family replaces an earlier one, the order in which
 * files are read decides which definition holds. FindColumnOrFamily consults the list only after
 * the dataset's own column names have failed.
 */
#include "las/curve_families.h"

#include <algorithm>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "common/item_name.h"
#include "common/program_files.h"

namespace {

// Stops at the first fault and describes it in `problem`. By then `family` may be partly filled,
// so the caller must drop it when this returns false.
bool ParseFamilyLine(const wxString& line, CurveFamily& family, wxString& problem)
{
    // The '\0' turns off wxSplit's escape character, so a backslash stays ordinary text and a `|`
    // always separates. Six bars make the seven fields, even when some are empty.
    wxArrayString fields = wxSplit(line, '|', '\0');
    if (fields.size() != 7) {
        problem = wxString::Format("it has %d fields, not 7", int(fields.size()));
        return false;
    }
    for (wxString& field : fields)
        field.Trim(true).Trim(false);
    family.name = fields[0];
    family.unit = fields[1];
    if (family.name.empty()) {
        problem = "the family has no name";
        return false;
    }
    // ToCDouble expects a decimal point whatever the user's locale, so one file reads the same
    // everywhere. The order of the two numbers is not checked: a linear scale from 0.45 to -0.15
    // is accepted.
    if (!fields[2].ToCDouble(&family.scaleMin) || !fields[3].ToCDouble(&family.scaleMax)) {
        problem = "the scale is not two numbers";
        return false;
    }
    const wxString kind = fields[4].Lower();
    if (kind != "linear" && kind != "log") {
        problem = "the kind is neither linear nor log";
        return false;
    }
    family.logarithmic = kind == "log";
    if (family.logarithmic && !(family.scaleMin > 0 && family.scaleMax > 0)) {
        problem = "a logarithmic scale needs numbers above 0";
        return false;
    }
    family.colour = fields[5];
    family.aliases.clear();
    // With wxTOKEN_STRTOK a run of blanks counts as one separator, so no empty alias arises.
    for (const wxString& alias : wxStringTokenize(fields[6], " \t", wxTOKEN_STRTOK))
        family.aliases.push_back(alias);
    if (family.aliases.empty()) {
        problem = "the family has no alias";
        return false;
    }
    return true;
}

// One message for a file's `count` skipped lines, the first of them
// ("line N: PROBLEM") listed, so that a damaged file is told in one box:
// "FILE, line 3: PROBLEM; the line is skipped." for one line, else
// "FILE: N lines are skipped:" and the list, at most kListedNames long.
wxString SkippedLinesMessage(const wxString& source, const std::vector<wxString>& listed, std::size_t count)
{
    // `listed` must hold a line here; Parse calls this only after skipping at least one.
    if (count == 1)
        return source + ", " + listed.front() + "; the line is skipped.";
    wxString text = wxString::Format("%s: %zu lines are skipped:", source, count);
    for (const wxString& line : listed)
        text << "\n- " << line;
    if (count > listed.size())
        text << "\n" << AndMore(count - listed.size());
    return text;
}

} // namespace

void CurveFamilies::Read(const wxString& path, const Reporter& report, bool optional)
{
    // Silences wxWidgets' own log messages until the function returns, so that a failure is told
    // through `report` alone.
    wxLogNull quiet;
    wxFFile file;
    wxString text;
    if (!wxFileName::FileExists(path) || !file.Open(path, "rb") || !file.ReadAll(&text, wxConvUTF8)) {
        if (!optional && report)
            report(Severity::warning, "Cannot read the curve families from " + path + ".");
        return;
    }
    Parse(text, path, report);
}

void CurveFamilies::Parse(const wxString& text, const wxString& source, const Reporter& report)
{
    std::vector<wxString> listed; // "line N: problem", the first kListedNames skipped
    std::size_t skipped = 0;
    int number = 0;
    // Blank and comment lines are counted too, so the number told matches the one an editor shows.
    // The trim also removes the carriage return of Windows line ends, which the binary read leaves
    // in.
    for (wxString line : wxSplit(text, '\n', '\0')) {
        ++number;
        line.Trim(true).Trim(false);
        if (line.empty() || line.StartsWith("#"))
            continue;
        CurveFamily family;
        wxString problem;
        if (!ParseFamilyLine(line, family, problem)) {
            // Every skipped line is counted, but only the first kListedNames are kept as text; the
            // message gives the rest as a number.
            if (++skipped <= kListedNames)
                listed.push_back(wxString::Format("line %d: %s", number, problem));
            continue;
        }
        // A replaced family keeps its place in the list, which matters where FamilyOf takes the
        // first match. Its aliases are replaced as a whole, not merged, and a repeated name within
        // one file is treated alike.
        auto same = std::find_if(families_.begin(), families_.end(),
                                 [&](const CurveFamily& f) { return f.name.CmpNoCase(family.name) == 0; });
        if (same != families_.end())
            *same = std::move(family);
        else
            families_.push_back(std::move(family));
    }
    if (skipped > 0)
        Tell(report, Severity::warning, SkippedLinesMessage(source, listed, skipped));
}

const CurveFamily* CurveFamilies::FamilyOf(const wxString& mnemonic) const
{
    const wxString wanted = wxString(mnemonic).Trim(true).Trim(false);
    // Aliases of all families are tried before any family name, so a mnemonic that is one family's
    // alias and another's name finds the first. The pointer returned leads into families_, and a
    // later Read or Parse may invalidate it.
    for (const CurveFamily& family : families_) {
        for (const wxString& alias : family.aliases) {
            if (alias.CmpNoCase(wanted) == 0)
                return &family;
        }
    }
    for (const CurveFamily& family : families_) {
        if (family.name.CmpNoCase(wanted) == 0)
            return &family;
    }
    return nullptr;
}

int FindColumnOrFamily(const LasData& dataset, const wxString& name, const CurveFamilies& families)
{
    const int exact = dataset.FindColumn(name);
    if (exact >= 0)
        return exact;
    const CurveFamily* family = families.FamilyOf(name);
    if (!family)
        return -1;
    // With aliases GR GAMN SGR, a dataset holding SGR and GAMN but no GR answers GR with GAMN,
    // wherever the two columns stand.
    for (const wxString& alias : family->aliases) {
        const int column = dataset.FindColumn(alias);
        if (column >= 0)
            return column;
    }
    return -1;
}

wxString ShippedFamilyFile()
{
    return ProgramFile("data/curve-families.txt");
}

wxString UserFamilyFile()
{
    wxString named;
    if (wxGetEnv("TOVREL_CURVE_FAMILIES", &named) && !named.empty())
        return named;
    return wxStandardPaths::Get().GetUserDataDir() + "/curve-families.txt";
}

CurveFamilies LoadProgramCurveFamilies(const Reporter& report)
{
    CurveFamilies families;
    families.Read(ShippedFamilyFile(), report);
    families.Read(UserFamilyFile(), report, true);
    return families;
}
