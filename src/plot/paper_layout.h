// A log plot on paper: a true depth scale (1:N), a paper size, and the
// plot split over pages at depth boundaries. Every length on a page is in
// points (1/72 inch), the unit of a PDF page; the plot itself is drawn in
// its own pixels, each `pixelPoints` points on paper across and down, with
// the template's Scale chosen so that its depths come out at 1:N.
//
// A page, from the top: the margin; on page 1 only, the header block (the
// well's name, company, field, location, date and depth unit); the plot's
// rows above its first track (title and curve headers), repeated on every
// page; the data rows of the page's depths; the footer (well name, the
// page's depth range, the scale, the page number); the margin.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "common/reporter.h"
#include "plot/plot_binding.h"

enum class PaperKind { A4, Letter, Continuous };

struct PaperSettings {
    double ratio = 500; // the N of the depth scale 1:N, depth to paper
    PaperKind paper = PaperKind::A4;
};

constexpr double kPointsPerMillimetre = 72 / 25.4;
// A plot pixel on paper at most: a pixel of a 96 dpi screen, so texts and
// pens keep the size they have on screen. A plot wider than the paper gets
// smaller pixels (the whole page shrinks across, the depth scale stays).
constexpr double kScreenPixelPoints = 0.75;
// Curves and fills on paper keep a few samples (the first, the last, the
// extremes) per dot at this resolution, as on screen per quarter pixel:
// finer than a log curve is read on paper, and a million samples make a PDF
// of megabytes instead of one holding every sample.
constexpr double kPaperDotsPerInch = 150;
constexpr double kPageMargin = 10 * kPointsPerMillimetre;
constexpr double kHeaderBlockLine = 12;   // points between the block's lines
constexpr double kHeaderBlockHeight = 3 * kHeaderBlockLine + 8;
constexpr double kFooterHeight = 16;      // from the data's end to the footer's baseline
// Pages at most: a finer scale of a long log is refused, not drawn for hours.
constexpr std::size_t kMaxPages = 1000;

// "A4", "Letter", "Continuous".
wxString PaperName(PaperKind paper);
// The paper a name asks for, ignoring case ("a4", "LETTER", "continuous").
std::optional<PaperKind> PaperFromName(const wxString& name);
// Width and height of a sheet in points; Continuous has no fixed size
// (A4's width is answered, its height is the plot's).
std::pair<double, double> PaperSizePoints(PaperKind paper);

// The N of "1:N" or of "N" (digits, thousands commas allowed); none for
// anything else or a ratio that is not positive and finite.
std::optional<double> DepthScaleFromText(const wxString& text);
// "1:500", "1:1,000".
wxString DepthScaleText(double ratio);

// The size of a plot pixel on `paper`: kScreenPixelPoints, or less so that
// a plot `plotWidth` pixels wide fits between the margins.
double PixelPointsFor(double plotWidth, PaperKind paper);
// The template Scale that draws depths in `depthUnit` (metres unless feet)
// at 1:ratio when a plot pixel is `pixelPoints` points on paper.
double ScaleForDepthRatio(double ratio, double pixelPoints, const wxString& depthUnit);

struct PlotPage {
    double depthTop = 0, depthBottom = 0; // the depths the page shows
    double rowTop = 0, rowBottom = 0;     // their plot rows (by the first track's depth axis)
    double headsTop = 0;                  // page y of the repeated title and curve headers
    double dataTop = 0;                   // page y of rowTop
    double footerBaseline = 0;            // page y of the footer's baseline
};

struct PageLayout {
    PaperSettings settings;
    double pageWidth = 0, pageHeight = 0; // points
    double pixelPoints = kScreenPixelPoints;
    double left = kPageMargin;  // page x of the plot's x = 0
    double plotWidth = 0;       // plot pixels across
    double headRows = 0;        // plot rows [0, headRows) repeated atop every page
    double blockTop = kPageMargin; // page y of the header block on page 1
    std::vector<PlotPage> pages;
    wxString problem; // why the plot cannot be laid out; the pages are then empty
};

// A plot bound for paper: its template copy at the Scale of the settings'
// ratio, and the pages it spans.
struct PaperPlot {
    BoundPlot bound;
    PageLayout layout;
    bool Ok() const { return bound.Drawable() && layout.problem.empty() && !layout.pages.empty(); }
};

// Binds `plotTemplate` to `dataset` for paper: the same checks and messages
// as any binding (through `report`), with the Scale that gives 1:ratio, and
// lays out its pages. A plot that cannot be laid out is told through
// `report` too.
PaperPlot BindPlotForPaper(const LasData& dataset, const PlotTemplate& plotTemplate, const PaperSettings& settings,
                           const Reporter& report, const CurveFamilies* families = nullptr);

// The pages of a plot bound at the Scale of the settings' ratio with plot
// pixels of `pixelPoints` points. Page k + 1 starts at the depth where page
// k ends (the very same number), the first at the plot's top depth, the
// last ends at its bottom depth. Each page but the last ends at a whole
// multiple of a round step (a tenth of the page's depth span rounded to a
// power of ten), so pages read 1000-1140, 1140-1280, ...
PageLayout LayOutPages(const BoundPlot& bound, const PaperSettings& settings, double pixelPoints);

// The header block's fields, label and value: "Well", "Company", "Field",
// "Location", "Date" from the ~Well section (WELL, COMP, FLD, LOC, DATE;
// blank where absent) and "Depth unit" (the depth column's unit, else
// STRT's).
std::vector<std::pair<wxString, wxString>> HeaderBlockFields(const LasData& dataset, const PlotTemplate& plot,
                                                             int depthColumn = -1);
// The well's name: ~Well's WELL, or the dataset's name when that is blank.
wxString WellName(const LasData& dataset);
// "WELL-1   1000 - 1140 m   1:500   Page 1 of 8".
wxString PageFooter(const wxString& well, const PageLayout& layout, std::size_t page, const wxString& depthUnit);
