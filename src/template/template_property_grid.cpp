/*
 * Fills a property grid from template fields and reads the grid back into them. Both visitors find
 * a property by its label, so a page has to be walked with the same labels in both directions.
 * While a group is open, the builder hangs new properties under the group's parent and the writer
 * puts the group's label and a dot before each name. A field keeps its old content when its
 * property is absent or has no value.
 */
#include "template/template_property_grid.h"

#include <climits>
#include <set>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

#include "template/template_property_tables.h"

namespace {

// Compares before narrowing, so 3000000000 becomes INT_MAX instead of wrapping.
int ClampToInt(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

long long IntegerOf(const wxVariant& value)
{
    // A number too large for a long is held as a wxLongLong; it is read directly because Convert
    // to a long could not carry it.
    if (value.GetType() == "longlong")
        return value.GetLongLong().GetValue();
    // The 0 is the answer when the value cannot be converted.
    long number = 0;
    value.Convert(&number);
    return number;
}

} // namespace

void PageBuilder::Position(const wxString& label, double value)
{
    // The fraction is lost here, so 12.7 is shown as 12 and written back as 12 even without an
    // edit.
    Integer(label, PositionAsInteger(value));
}

void PageBuilder::Integer(const wxString& label, int value)
{
    Add(new wxIntProperty(label, label, value));
}

void PageBuilder::Real(const wxString& label, double value)
{
    Add(new wxFloatProperty(label, label, value));
}

void PageBuilder::Text(const wxString& label, const wxString& value)
{
    Add(new wxStringProperty(label, label, value));
}

// An editable drop-down: the offered names, each once (letter case
// ignored), and whatever text the field holds or the user types.
void PageBuilder::Named(const wxString& label, const wxString& value, const std::vector<wxString>& offered)
{
    wxPGChoices choices;
    std::set<wxString> seen;
    for (const wxString& name : offered) {
        // The first spelling wins: from "GR", "gr" and "" only "GR" is listed.
        if (!name.empty() && seen.insert(name.Lower()).second)
            choices.Add(name);
    }
    Add(new wxEditEnumProperty(label, label, choices, value));
}

void PageBuilder::Flag(const wxString& label, bool value)
{
    Add(new wxBoolProperty(label, label, value));
}

void PageBuilder::Colour(const wxString& label, const wxString& value)
{
    Add(new wxColourProperty(label, label, wxColour(value)));
}

void PageBuilder::BeginGroup(const wxString& label)
{
    // The grid owns the property; group_ only points at it until EndGroup.
    group_ = grid_->Append(new wxStringProperty(label, label, "<composed>"));
}

void PageBuilder::Add(wxPGProperty* property)
{
    // A child's full name includes its parent's, so "Grid-X" and "Grid-Y" can hold children with
    // the same labels.
    if (group_)
        grid_->AppendIn(group_, property);
    else
        grid_->Append(property);
}

const wxPGProperty* PageWriter::Property(const wxString& label) const
{
    return grid_->GetPropertyByName(prefix_ + label);
}

bool PageWriter::Read(const wxString& label, wxVariant& value) const
{
    const wxPGProperty* property = Property(label);
    // An unspecified property has a null value and counts as not read, which leaves the caller's
    // field alone.
    if (property == nullptr || property->GetValue().IsNull())
        return false;
    value = property->GetValue();
    return true;
}

bool PageWriter::ReadInteger(const wxString& label, int& value) const
{
    wxVariant read;
    if (!Read(label, read))
        return false;
    value = ClampToInt(IntegerOf(read));
    return true;
}

void PageWriter::Position(const wxString& label, double& field)
{
    if (int value; ReadInteger(label, value))
        field = value;
}

void PageWriter::Integer(const wxString& label, int& field)
{
    // The result can be ignored because the field changes only on success.
    ReadInteger(label, field);
}

void PageWriter::Real(const wxString& label, double& field)
{
    if (wxVariant value; Read(label, value))
        field = value.GetDouble();
}

void PageWriter::Text(const wxString& label, wxString& field)
{
    if (wxVariant value; Read(label, value))
        field = value.GetString();
}

void PageWriter::Named(const wxString& label, wxString& field)
{
    // A name picked from the list is held as its position in the list.
    const wxPGProperty* property = Property(label);
    if (property != nullptr && !property->GetValue().IsNull())
        field = property->GetValueAsString();
}

void PageWriter::Flag(const wxString& label, bool& field)
{
    if (wxVariant value; Read(label, value))
        field = value.GetBool();
}

void PageWriter::Colour(const wxString& label, wxString& field)
{
    // A colour text the toolkit cannot read shows as some colour; the text
    // is kept as it was until the user picks a colour for it.
    const wxPGProperty* property = Property(label);
    if (property == nullptr || (!wxColour(field).IsOk() && !property->HasFlag(wxPG_PROP_MODIFIED)))
        return;
    wxColour colour;
    if (wxVariant value; Read(label, value))
        colour << value;
    // A colour that was not read stays invalid and leaves the text alone. A readable one is
    // rewritten even without an edit: "red" becomes "rgb(255, 0, 0)".
    if (colour.IsOk())
        field = colour.GetAsString(wxC2S_CSS_SYNTAX);
}
