// The plot template model: tracks placed on a log plot, the curves drawn in
// them with their value scales and grids, and the colour fills (areas)
// between curves. Plain value types, copied whole; nothing points back to
// its owner. The fields are named after the template file's keys and kept in
// the file's order; what a dataset adds to a template (its columns, depth
// range and sizes) belongs to the binding (plot/plot_binding.h), not here.
#pragma once

#include <vector>

#include <wx/string.h>

#include "common/item_id.h"
#include "common/reporter.h"

// Colour texts as the defaults are written; the editor stores the CSS form
// "rgb(r, g, b)". Both are read by wxColour's constructor where they are used.
inline const char* const kBlackColorText = "rgb(0,0,0)";
inline const char* const kBlueColorText = "rgb(0,0,255)";

// Line type codes shared by curves and grids (PenStyleFromLineType maps them).
enum LineTypeCode { kLineSolid = 0, kLineDotted = 1, kLineLongDash = 2, kLineShortDash = 3, kLineDotDash = 4 };

// One grid of a curve axis: the coarse (macro) and the fine (micro) lines.
struct AxisGrid {
    bool MicroShown = false;
    double MicroStep = 1;
    int MicroLineType = kLineDotted;
    wxString MicroLineColor = kBlackColorText;
    int MicroLineWidth = 1;
    bool MicroLabelShown = true;
    bool MacroShown = true;
    double MacroStep = 1;
    int MacroLineType = kLineDotted;
    wxString MacroLineColor = kBlackColorText;
    int MacroLineWidth = 1;
    bool MacroLabelShown = true;
};

// One dataset column drawn against the depth column. Create it with
// PlotTemplate::NewCurve, which takes the depth column name from the template.
struct TemplateCurve {
    wxString NameX;
    wxString NameY;
    wxString Color = kBlackColorText;
    int LineWidth = 1;
    int LineType = kLineDotted;
    bool Logaritmic = false;
    bool Reverse = false;
    double ScaleXMin = 0;
    double ScaleXMax = 1;
    double ScaleYMin = 0;
    double ScaleYMax = 1;
    AxisGrid GridX;
    AxisGrid GridY;
};

// A fill between two boundaries, each a curve name of the track or one of
// the pseudo names "$LEFT_BORDER" and "$RIGHT_BORDER".
struct TemplateArea {
    wxString CurveLeft;
    wxString CurveRight;
    wxString Color = kBlueColorText;
};

// A rectangular frame on the plot, in plot pixels.
struct TemplateTrack {
    double PosX = 0;
    double PosY = 0;
    double Width = 100;
    std::vector<TemplateCurve> Curves;
    std::vector<TemplateArea> Areas;
};

class PlotTemplate {
public:
    double PosX = 0;
    double PosY = 0;
    double Scale = 250; // depth scale: data height = depth range * 125 / Scale
    wxString AxisY;     // name of the depth column
    std::vector<TemplateTrack> Tracks;
    bool Loaded = false;
    wxString Name;
    ItemId Id = ItemId::None;

    const wxString& GetName() const { return Name; }
    void SetName(const wxString& name) { Name = name; }
    ItemId GetId() const { return Id; }
    void SetId(ItemId id) { Id = id; }

    // A curve with every default and the current AxisY as its depth column.
    TemplateCurve NewCurve() const;

    // Replaces the general settings and all tracks with a template file's
    // content (template_file.cpp). Missing keys keep the defaults of a new
    // element and are told through `reporter` in one message. Sets Name to the file's name
    // without folder and extension, and Loaded when the file was read.
    // Returns false, leaving Loaded as it was, when the file cannot be opened
    // or when its counts ask for more tracks, curves and areas together than
    // the file has lines; then reading stops after one message naming the
    // count's key and the template keeps what was read before it.
    bool Read(const wxString& path, const Reporter& reporter = {});
    // Writes the stored fields, CR LF lines in UTF-8, to a temporary file
    // beside `path` and renames it over `path`, so a failed write never
    // leaves half a file over a good one. False when the write failed (the
    // toolkit's error log has told why).
    bool Write(const wxString& path) const;
};
