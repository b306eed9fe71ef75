// The two visitors of the editor's property pages (template_property_tables.h) on a
// property grid: one appends a page's properties, each named after its
// label; the other reads every property of the page back into its field.
#pragma once

#include <vector>

#include <wx/string.h>
#include <wx/variant.h>

class wxPGProperty;
class wxPropertyGrid;

class PageBuilder {
public:
    // A text that names a column offers `columnNames` in a drop-down, one
    // that names a curve of the track `curveNames`; both take any text too.
    PageBuilder(wxPropertyGrid* grid, const std::vector<wxString>& columnNames = {},
                const std::vector<wxString>& curveNames = {})
        : grid_(grid), columnNames_(columnNames), curveNames_(curveNames)
    {
    }
    void Position(const wxString& label, double value);
    void Integer(const wxString& label, int value);
    void Real(const wxString& label, double value);
    void Text(const wxString& label, const wxString& value);
    void ColumnName(const wxString& label, const wxString& value) { Named(label, value, columnNames_); }
    void CurveName(const wxString& label, const wxString& value) { Named(label, value, curveNames_); }
    void Flag(const wxString& label, bool value);
    void Colour(const wxString& label, const wxString& value);
    // A parent property whose value "<composed>" shows its children's values.
    void BeginGroup(const wxString& label);
    void EndGroup() { group_ = nullptr; }

private:
    void Add(wxPGProperty* property);
    void Named(const wxString& label, const wxString& value, const std::vector<wxString>& offered);

    wxPropertyGrid* grid_;
    std::vector<wxString> columnNames_;
    std::vector<wxString> curveNames_;
    wxPGProperty* group_ = nullptr;
};

// Children of a group are read by their composite names ("Grid-X.Macro
// Step"). Integers are clamped to the int range; positions are stored as
// whole numbers; colours in the toolkit's CSS form "rgb(r, g, b)".
class PageWriter {
public:
    explicit PageWriter(wxPropertyGrid* grid) : grid_(grid) {}
    void Position(const wxString& label, double& field);
    void Integer(const wxString& label, int& field);
    void Real(const wxString& label, double& field);
    void Text(const wxString& label, wxString& field);
    void ColumnName(const wxString& label, wxString& field) { Named(label, field); }
    void CurveName(const wxString& label, wxString& field) { Named(label, field); }
    void Flag(const wxString& label, bool& field);
    void Colour(const wxString& label, wxString& field);
    void BeginGroup(const wxString& label) { prefix_ = label + "."; }
    void EndGroup() { prefix_.clear(); }

private:
    const wxPGProperty* Property(const wxString& label) const;
    // The property's value; false when the page has no such property.
    bool Read(const wxString& label, wxVariant& value) const;
    bool ReadInteger(const wxString& label, int& value) const;
    // A drop-down's text: a name picked from its list, or the text typed.
    void Named(const wxString& label, wxString& field);

    wxPropertyGrid* grid_;
    wxString prefix_;
};
