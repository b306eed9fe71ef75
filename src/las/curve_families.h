// Curve families: the many mnemonics logging companies and vintages give the
// same measurement (GR, GAMN, SGR, GSGR for gamma ray), so that a template
// naming GR draws a log that holds GAMN. A family lists its aliases in order
// of preference, with the default unit, scale, kind and colour of its curves.
//
// The family file is text, one family a line, fields separated by `|`:
//   name | unit | scale min | scale max | linear or log | colour | ALIAS ALIAS ...
// Blank lines and lines starting with `#` are skipped. A user's own file is
// read after the shipped one: a family of the same name replaces it, a new
// one is added.
#pragma once

#include <vector>

#include <wx/string.h>

#include "common/reporter.h"
#include "las/las_data.h"

struct CurveFamily {
    wxString name;
    wxString unit;
    double scaleMin = 0;
    double scaleMax = 0;
    bool logarithmic = false;
    wxString colour;
    std::vector<wxString> aliases; // in order of preference
};

class CurveFamilies {
public:
    // Reads a family file into the families; malformed lines are skipped and
    // told, with their line numbers, in one report per file. A file that cannot be read adds nothing
    // (and is told, unless `optional`).
    void Read(const wxString& path, const Reporter& report, bool optional = false);
    // The same from text, `source` naming it in messages.
    void Parse(const wxString& text, const wxString& source, const Reporter& report);

    const std::vector<CurveFamily>& All() const { return families_; }
    // The family that lists `mnemonic` among its aliases, else the family of
    // that name (a template may name a family: "gamma ray"); letter case
    // ignored; null when none.
    const CurveFamily* FamilyOf(const wxString& mnemonic) const;

private:
    std::vector<CurveFamily> families_;
};

// The column a template's curve name binds to: the dataset's column of that
// name when there is one (an exact name always wins); else the dataset's
// first column of the name's family (FamilyOf), in the family's order of
// preference; -1 when neither.
int FindColumnOrFamily(const LasData& dataset, const wxString& name, const CurveFamilies& families);

// The shipped family file beside the program, and the user's own one: the
// file the environment variable TOVREL_CURVE_FAMILIES names (a company's
// shared file, or a test's) when it is set, else curve-families.txt in the
// user's data folder (wxStandardPaths' GetUserDataDir, under $HOME).
wxString ShippedFamilyFile();
wxString UserFamilyFile();
// The program's families, read once at start by the program and by each
// command of the command line that needs them, and handed to what binds
// plots: the shipped file, then the user's (which may be missing), its
// families winning. A shipped file that cannot be read, and every malformed
// line of either file (named with its file and line number), is told to
// `report`.
CurveFamilies LoadProgramCurveFamilies(const Reporter& report);
