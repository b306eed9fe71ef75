/*
 * Works out how a plot is split over paper: which depths each page shows and where its heads, data
 * and footer sit. BindPlotForPaper drives this by fitting the tracks to the paper's width,
 * deriving the template's scale from the depth ratio, binding the plot and passing it to
 * LayOutPages. Rows are counted in plot pixels and page positions in points, with pixelPoints
 * converting the first to the second. A layout that fails carries a problem text and no pages. The
 * remaining functions convert paper names and scale texts and supply the header block and footer.
 */
#include "plot/paper_layout.h"

#include <algorithm>
#include <cmath>

#include "common/function.h"

namespace {

constexpr double kA4Width = 210 * kPointsPerMillimetre, kA4Height = 297 * kPointsPerMillimetre;
// In points, 72 to the inch: 612 by 792.
constexpr double kLetterWidth = 8.5 * 72, kLetterHeight = 11 * 72;
// Rows below the last depth still shown, so the track frame's bottom line
// is not cut in half.
constexpr double kFrameRows = 2;

// Any unit other than these three spellings of feet counts as metres, an empty one included.
double MetresPerDepthUnit(const wxString& depthUnit)
{
    const wxString unit = wxString(depthUnit).Trim(true).Trim(false).Upper();
    return unit == "F" || unit == "FT" || unit == "FEET" ? 0.3048 : 1;
}

wxString WellEntry(const LasData& dataset, const char* mnemonic)
{
    const int entry = dataset.FindHeaderEntry(mnemonic, LasSection::Well);
    return entry < 0 ? wxString() : dataset.GetHeader()[entry].value;
}

// The step a page's bottom depth is rounded down to: a tenth of its span,
// rounded down to a power of ten.
double PageStep(double span)
{
    // The span must be positive. A span of 345 gives a step of 10 and a span of 60 a step of 1, so
    // rounding down gives up at most about a tenth of the page.
    return std::pow(10.0, std::floor(std::log10(span)) - 1);
}

} // namespace

wxString PaperName(PaperKind paper)
{
    switch (paper) {
    case PaperKind::A4: return "A4";
    case PaperKind::Letter: return "Letter";
    case PaperKind::Continuous: return "Continuous";
    }
    return "A4";
}

std::optional<PaperKind> PaperFromName(const wxString& name)
{
    for (PaperKind paper : {PaperKind::A4, PaperKind::Letter, PaperKind::Continuous})
        if (name.CmpNoCase(PaperName(paper)) == 0)
            return paper;
    return std::nullopt;
}

// Answers width, then height. Continuous falls through to A4's size, but the layout code here
// deals with that kind before asking.
std::pair<double, double> PaperSizePoints(PaperKind paper)
{
    if (paper == PaperKind::Letter)
        return {kLetterWidth, kLetterHeight};
    return {kA4Width, kA4Height};
}

// Takes "1:1,000", "1000" and " 500 " alike. The character test keeps out signs and exponents that
// ToCDouble would accept, such as "-5" or "1e3"; a text like "1.2.3" passes it and is refused by
// the conversion.
std::optional<double> DepthScaleFromText(const wxString& text)
{
    wxString number = wxString(text).Trim(true).Trim(false);
    if (number.StartsWith("1:"))
        number = number.Mid(2);
    number.Replace(",", "");
    if (number.empty() || number.find_first_not_of("0123456789.") != wxString::npos)
        return std::nullopt;
    double ratio = 0;
    if (!number.ToCDouble(&ratio) || !std::isfinite(ratio) || ratio <= 0)
        return std::nullopt;
    return ratio;
}

wxString DepthScaleText(double ratio)
{
    const wxString digits = FormatNumber(ratio);
    wxString grouped;
    const int point = digits.Find('.');
    const int whole = point == wxNOT_FOUND ? int(digits.length()) : point;
    for (int i = 0; i < whole; ++i) {
        // A comma goes in wherever a multiple of three whole digits remains. For the digits
        // "1234.5", whole is 4 and the comma falls at i = 1, giving "1:1,234.5"; the fraction is
        // appended ungrouped.
        if (i > 0 && (whole - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return "1:" + grouped + digits.Mid(whole);
}

// Answers the points one plot pixel takes on paper. A plot too wide for the room between the
// margins is shrunk to fit, but a narrow one is not enlarged beyond the screen's size. The negated
// comparison also catches a NaN width.
double PixelPointsFor(double plotWidth, PaperKind paper)
{
    if (paper == PaperKind::Continuous || !(plotWidth > 0))
        return kScreenPixelPoints;
    const double room = PaperSizePoints(paper).first - 2 * kPageMargin;
    return std::min(kScreenPixelPoints, room / plotWidth);
}

double ScaleForDepthRatio(double ratio, double pixelPoints, const wxString& depthUnit)
{
    // The length of one depth unit on paper: at 1:200 a metre takes 1000 / 200 = 5 mm and a foot
    // 1.524 mm. The scale returned is the one for which kPixelsPerDepthUnit / scale * pixelPoints
    // equals this length.
    const double pointsPerDepthUnit = MetresPerDepthUnit(depthUnit) * 1000 / ratio * kPointsPerMillimetre;
    return kPixelsPerDepthUnit * pixelPoints / pointsPerDepthUnit;
}

PaperPlot BindPlotForPaper(const LasData& dataset, const PlotTemplate& plotTemplate, const PaperSettings& settings,
                           const Reporter& report, const CurveFamilies* families)
{
    PaperPlot paper;
    double rightmost = 0;
    // The rightmost edge is searched for over all tracks, so their order in the template does not
    // matter.
    for (const TemplateTrack& track : plotTemplate.Tracks)
        rightmost = std::max(rightmost, track.PosX + track.Width);
    // Must come before the scale, which depends on it: smaller pixels need more of them per depth
    // unit to keep the same ratio.
    const double pixelPoints = PixelPointsFor(rightmost + kPlotMargin, settings.paper);
    PlotTemplate scaled = plotTemplate;
    scaled.Scale = ScaleForDepthRatio(settings.ratio, pixelPoints, DepthUnit(dataset, plotTemplate));
    paper.bound = BindPlot(dataset, std::move(scaled), report, families);
    // Without a drawable plot the layout stays empty, and its problem text does too, so callers
    // have to look at `bound` as well.
    if (!paper.bound.Drawable())
        return paper;
    paper.layout = LayOutPages(paper.bound, settings, pixelPoints);
    if (!paper.layout.problem.empty() && report)
        report(Severity::error, paper.layout.problem);
    return paper;
}

PageLayout LayOutPages(const BoundPlot& bound, const PaperSettings& settings, double pixelPoints)
{
    PageLayout layout;
    layout.settings = settings;
    layout.pixelPoints = pixelPoints;
    const PlotTemplate& plot = bound.plot;
    layout.plotWidth = bound.binding.plotWidth;
    if (plot.Tracks.empty()) {
        layout.problem = "Template is not containing any track. Plot might not complete.";
        return layout;
    }
    const TemplateTrack& first = plot.Tracks.front();
    // The first track's top sets the height of the heads, which every page repeats.
    layout.headRows = std::max(0.0, first.PosY);
    const double top = bound.binding.depthMin, bottom = bound.binding.depthMax;
    // An empty depth range gives 0 instead of a division by zero; the paged branch then makes a
    // single page.
    const double rowsPerDepth = bottom > top ? bound.binding.tracksHeight / (bottom - top) : 0;
    // With PosY 100, a top depth of 1000 and 2 rows per depth unit, depth 1050 is at row 200.
    const auto rowOf = [&](double depth) { return first.PosY + (depth - top) * rowsPerDepth; };
    const double pointsPerDepth = rowsPerDepth * pixelPoints;
    const double headPoints = layout.headRows * pixelPoints;

    // Here the page takes its size from the plot: the height is added up from the top margin down
    // to the footer, and no depth is split off.
    if (settings.paper == PaperKind::Continuous) {
        layout.pageWidth = layout.plotWidth * pixelPoints + 2 * kPageMargin;
        PlotPage page{top, bottom, rowOf(top), rowOf(bottom)};
        page.headsTop = kPageMargin + kHeaderBlockHeight;
        page.dataTop = page.headsTop + headPoints;
        page.footerBaseline = page.dataTop + (page.rowBottom - page.rowTop + kFrameRows) * pixelPoints + kFooterHeight;
        layout.pageHeight = page.footerBaseline + kPageMargin;
        layout.pages.push_back(page);
        return layout;
    }

    std::tie(layout.pageWidth, layout.pageHeight) = PaperSizePoints(settings.paper);
    double depth = top;
    do {
        PlotPage page;
        // Only the first page carries the header block, so later pages have room for more depth.
        page.headsTop = kPageMargin + (layout.pages.empty() ? kHeaderBlockHeight : 0);
        page.dataTop = page.headsTop + headPoints;
        page.footerBaseline = layout.pageHeight - kPageMargin;
        const double room = page.footerBaseline - kFooterHeight - page.dataTop - kFrameRows * pixelPoints;
        // Written as a negation so that NaN is refused too. Pages already laid out are dropped, so
        // a problem never comes with a partial set.
        if (!(room > 0)) {
            layout.problem = "The plot's title and curve headers leave no room for its data on " +
                             PaperName(settings.paper) + " paper.";
            layout.pages.clear();
            return layout;
        }
        // Each page starts at the depth where the one before ended, leaving no gap and no overlap.
        page.depthTop = depth;
        if (pointsPerDepth > 0) {
            const double span = room / pointsPerDepth;
            const double step = PageStep(span);
            // From depth 1003 with a span of 345, the step is 10 and 1348 is rounded down to 1340,
            // so the next page starts at a round depth.
            double end = std::floor((depth + span) / step) * step;
            // Should floating-point rounding leave the end no deeper than the start, the full span
            // is taken instead, so that the loop moves on.
            if (!(end > depth))
                end = depth + span;
            depth = std::min(end, bottom);
        }
        else {
            depth = bottom;
        }
        page.depthBottom = depth;
        page.rowTop = rowOf(page.depthTop);
        page.rowBottom = rowOf(page.depthBottom);
        layout.pages.push_back(page);
        // Tested after the page is added, so exactly kMaxPages pages are accepted and one more
        // fails. This also bounds the loop when the ratio spreads the depths over very many pages.
        if (layout.pages.size() > kMaxPages) {
            layout.problem = "At " + DepthScaleText(settings.ratio) + " the plot would need more than " +
                             FormatInteger(long(kMaxPages)) + " pages. Choose a smaller scale.";
            layout.pages.clear();
            return layout;
        }
    } while (depth < bottom);
    return layout;
}

std::vector<std::pair<wxString, wxString>> HeaderBlockFields(const LasData& dataset, const PlotTemplate& plot,
                                                             int depthColumn)
{
    wxString unit = DepthUnit(dataset, plot, depthColumn);
    // When DepthUnit finds nothing, the unit written on the STRT header entry is used.
    if (unit.empty()) {
        const int start = dataset.FindHeaderEntry("STRT", LasSection::Well);
        if (start >= 0)
            unit = dataset.GetHeader()[start].unit;
    }
    // An entry missing from the header gives an empty value, not a missing field, so there are
    // always six pairs in this order.
    return {{"Well", WellEntry(dataset, "WELL")},     {"Company", WellEntry(dataset, "COMP")},
            {"Field", WellEntry(dataset, "FLD")},     {"Location", WellEntry(dataset, "LOC")},
            {"Date", WellEntry(dataset, "DATE")},     {"Depth unit", unit}};
}

wxString WellName(const LasData& dataset)
{
    const wxString well = WellEntry(dataset, "WELL");
    return well.empty() ? dataset.GetName() : well;
}

wxString PageFooter(const wxString& well, const PageLayout& layout, std::size_t page, const wxString& depthUnit)
{
    // `page` counts from 0 but is printed from 1: index 0 of three pages reads "Page 1 of 3". An
    // index past the end gives an empty text.
    if (page >= layout.pages.size())
        return {};
    const PlotPage& p = layout.pages[page];
    const wxString unit = depthUnit.empty() ? wxString() : " " + depthUnit;
    return well + "   " + FormatNumber(p.depthTop) + " - " + FormatNumber(p.depthBottom) + unit + "   " +
           DepthScaleText(layout.settings.ratio) + "   Page " + FormatInteger(long(page + 1)) + " of " +
           FormatInteger(long(layout.pages.size()));
}
