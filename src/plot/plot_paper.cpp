/*
 * Puts a bound plot on paper as a paged PDF, or into a single SVG image, by drawing through cairo
 * with a wxGraphicsContext on top. SavePlotPdf has WritePdf run PaintPlotPage for each page of a
 * ready layout and streams the bytes straight into the file being written. SavePlotSvg collects
 * the drawing in memory instead, because its texts are gathered apart and inserted before the
 * closing tag. In both, the context and the cairo_t go first, then the surface is finished, and
 * only then does its status tell whether the output is whole. Failures reach the caller as false,
 * with a message if a reporter is given.
 */
#include "plot/plot_paper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/stream.h>

#include "common/atomic_file.h"
#include "common/function.h"
#include "plot/draw_basics.h"
#include "plot/plot_image.h"

namespace {

// Font sizes, in points on paper, of the first page's header block and of the footer on each page.
constexpr double kBlockPoints = 9;
constexpr double kFooterPoints = 8;
constexpr double kBlockValueOffset = 70; // points from a field's label to its value
// Plot rows of the top depth's label that reach above the first track: on
// the pages after the first the repeated headers stop above them.
constexpr double kTopLabelRows = 10;

// Texts are sized for a 96 dpi screen (a point is 4/3 of a user unit):
// drawn with user units of kScreenPixelPoints points, a font of N points
// comes out N points tall on paper.
void PageText(wxGraphicsContext& context, const wxString& text, double x, double baseline, double points, bool bold)
{
    if (text.empty())
        return;
    // Moving to the baseline before scaling keeps x and baseline in page points; only the text
    // itself is scaled. PopState undoes both for the next caller.
    context.PushState();
    context.Translate(x, baseline);
    context.Scale(kScreenPixelPoints, kScreenPixelPoints);
    wxFontInfo info(points);
    info.Family(wxFONTFAMILY_SWISS);
    if (bold)
        info.Bold();
    context.SetFont(wxFont(info), *wxBLACK);
    // DrawText takes the top left corner, while callers give a baseline. With a height of 12 and a
    // descent of 3 the text starts at -9, which puts its baseline at 0.
    double width = 0, height = 0, descent = 0;
    context.GetTextExtent(text, &width, &height, &descent);
    context.DrawText(text, 0, -(height - descent));
    context.PopState();
}

// The header block's fields of a plot on paper, its depth unit last.
std::vector<std::pair<wxString, wxString>> PaperHeaderFields(const PaperPlot& paper)
{
    // PaintPlotPage takes the last field as the unit for the footer, so the order of these fields
    // matters beyond the header block.
    return HeaderBlockFields(*paper.bound.dataset, paper.bound.plot, paper.bound.binding.depthColumn);
}

void PaintHeaderBlock(wxGraphicsContext& context, const PaperPlot& paper)
{
    const PageLayout& layout = paper.layout;
    const auto fields = PaperHeaderFields(paper);
    // Fields run down a column of three and then into the next: field 4 goes to column 1, second
    // line. The width is halved, so two columns, or six fields, fill the page.
    const double column = (layout.pageWidth - 2 * kPageMargin) / 2;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const double x = layout.left + column * double(k / 3);
        const double baseline = layout.blockTop + kHeaderBlockLine * double(k % 3 + 1);
        PageText(context, fields[k].first + ":", x, baseline, kBlockPoints, true);
        PageText(context, fields[k].second, x + kBlockValueOffset, baseline, kBlockPoints, false);
    }
    context.SetPen(wxPen(*wxBLACK, 1));
    const double y = layout.blockTop + kHeaderBlockHeight - 4;
    context.StrokeLine(layout.left, y, layout.pageWidth - kPageMargin, y);
}

// Plot rows [top, top + height) drawn at page y `pageTop`.
void PaintRows(wxGraphicsContext& context, const PaperPlot& paper, double top, double height, double pageTop)
{
    const PageLayout& layout = paper.layout;
    // The part starts in the page's margin, left of the plot's x = 0, where
    // depth labels of a track near the plot's edge may reach.
    const double marginPixels = layout.left / layout.pixelPoints;
    // Shifting before scaling keeps pageTop in points. The area's corner is drawn at the origin,
    // so its negative left edge brings the plot's x = 0 to layout.left: with left 36 and
    // pixelPoints 0.5 the margin is 72 pixels, and 72 * 0.5 = 36.
    context.PushState();
    context.Translate(0, pageTop);
    context.Scale(layout.pixelPoints, layout.pixelPoints);
    PaintOptions options;
    options.offsetStrokes = true;
    // Printer dots to one plot row: at 600 dots per inch and 0.48 points a row, for instance, 600
    // / 72 * 0.48 = 4.
    options.rowParts = kPaperDotsPerInch / 72 * layout.pixelPoints;
    PaintPlotArea(context, paper.bound, 1,
                  wxRect2DDouble(-marginPixels, top, layout.plotWidth + marginPixels, height), {}, options);
    context.PopState();
}

// cairo's stream writer over a wxOutputStream.
cairo_status_t WriteToStream(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<wxOutputStream*>(closure);
    // A short write becomes an error status, which cairo keeps on the surface; WritePdf finds it
    // there, since the stream has no other way to report to it.
    out->Write(data, length);
    return out->LastWrite() == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

cairo_status_t WriteToString(void* closure, const unsigned char* data, unsigned int length)
{
    // Appends by length, as cairo's data is not null-terminated. The string must outlive the
    // surface, which writes up to the moment it is finished.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Drops one reference. A cairo_t holds its own reference to its surface, so the surface lives
// until both are released.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDeleter {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;

wxString CairoProblem(const wxString& path, cairo_status_t status)
{
    return wxString::Format("Cannot save \"%s\": %s.", path, cairo_status_to_string(status));
}

// Writes the PDF into `out`; the reason of a failure in `problem`.
bool WritePdf(const PaperPlot& paper, wxOutputStream& out, wxString& problem, const wxString& path)
{
    const PageLayout& layout = paper.layout;
    SurfacePtr surface(cairo_pdf_surface_create_for_stream(WriteToStream, &out, layout.pageWidth, layout.pageHeight));
    // cairo returns an error object and not null when creation fails, so the status is tested and
    // not the pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        problem = CairoProblem(path, cairo_surface_status(surface.get()));
        return false;
    }
    // cairo expects metadata as UTF-8; the std::string keeps the converted bytes alive for the
    // call.
    const std::string title(WellName(*paper.bound.dataset).utf8_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Tovrel++");
    CairoPtr cairo(cairo_create(surface.get()));
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        // The size applies to the page about to be drawn, so it has to be set before anything is
        // painted on it.
        cairo_pdf_surface_set_size(surface.get(), layout.pageWidth, layout.pageHeight);
        {
            // The inner block destroys the context before cairo_show_page, so all it has drawn
            // belongs to the page being ended.
            std::unique_ptr<wxGraphicsContext> context = ContextOver(cairo.get(), false);
            if (!context) {
                problem = CairoProblem(path, cairo_status(cairo.get()));
                return false;
            }
            PaintPlotPage(*context, paper, page);
        }
        cairo_show_page(cairo.get());
        // Testing after each page stops a long plot at the first failed write.
        if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) {
            problem = CairoProblem(path, cairo_status(cairo.get()));
            return false;
        }
    }
    // Finishing writes the end of the PDF through WriteToStream, so a write can still fail here.
    // Without the test after it, a cut-off file would count as saved.
    cairo.reset();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        problem = CairoProblem(path, cairo_surface_status(surface.get()));
        return false;
    }
    return true;
}

wxString XmlEscaped(const wxString& text)
{
    wxString escaped;
    // One pass over the characters, so the ampersands that the replacements bring in are not
    // escaped again.
    for (wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::optional<VectorType> VectorTypeFromPath(const wxString& path)
{
    // The case of the extension does not matter: "log.Pdf" is a PDF. Only the last extension
    // counts, so "log.svg.txt" gives nullopt.
    const wxString ext = wxFileName(path).GetExt().Upper();
    if (ext == "PDF")
        return VectorType::Pdf;
    if (ext == "SVG")
        return VectorType::Svg;
    return std::nullopt;
}

void PaintPlotPage(wxGraphicsContext& context, const PaperPlot& paper, std::size_t page)
{
    // Pages count from 0. A paper that is not ready, or a page past the end, draws nothing, and
    // this is tested before the dataset is dereferenced.
    const PageLayout& layout = paper.layout;
    if (!paper.Ok() || page >= layout.pages.size())
        return;
    const PlotPage& p = layout.pages[page];
    if (page == 0)
        PaintHeaderBlock(context, paper);
    // With 120 head rows, the first page draws all 120 and later pages 110. The floor of 0 covers
    // heads shorter than the label rows.
    const double headRows = page == 0 ? layout.headRows : std::max(0.0, layout.headRows - kTopLabelRows);
    PaintRows(context, paper, 0, headRows, p.headsTop);
    const bool last = page + 1 == layout.pages.size();
    // The last page shows the frame's bottom line whole.
    const double rows = p.rowBottom - p.rowTop + (last ? 2 : 0);
    PaintRows(context, paper, p.rowTop, rows, p.dataTop);
    const wxString unit = PaperHeaderFields(paper).back().second;
    PageText(context, PageFooter(WellName(*paper.bound.dataset), layout, page, unit), layout.left, p.footerBaseline,
             kFooterPoints, false);
}

bool SavePlotPdf(const PaperPlot& paper, const wxString& path, const Reporter& report)
{
    // Always returns false, so a failure can be reported and returned in one statement. An empty
    // reporter is skipped.
    const auto tell = [&](const wxString& message) {
        if (report)
            report(Severity::error, message);
        return false;
    };
    if (!paper.Ok())
        return tell(paper.layout.problem.empty() ? wxString("Log plot is not ready") : paper.layout.problem);
    // Filled by WritePdf when the drawing fails. If it is still empty after a failure, the trouble
    // lay in writing the file, and LastWriteFailure gives the reason.
    wxString problem;
    if (WriteFileAtomically(path, [&](wxOutputStream& out) { return WritePdf(paper, out, problem, path); }))
        return true;
    return tell(problem.empty() ? LastWriteFailure() : problem);
}

bool SavePlotSvg(const BoundPlot& plot, const wxString& path, const Reporter& report)
{
    const auto tell = [&](const wxString& message) {
        if (report)
            report(Severity::error, message);
        return false;
    };
    if (!plot.Drawable())
        return tell("Log plot is not ready");
    const int width = plot.binding.imageWidth, height = plot.binding.imageHeight;
    // Both strings are declared outside the block because they are used after the surface is gone,
    // and the surface appends to svg until it is finished.
    std::string svg;
    wxString texts;
    {
        SurfacePtr surface(cairo_svg_surface_create_for_stream(WriteToString, &svg, width, height));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return tell(CairoProblem(path, cairo_surface_status(surface.get())));
        // One user unit is one pixel of the plot image, so the collected texts can use the plot's
        // coordinates unchanged.
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
        CairoPtr cairo(cairo_create(surface.get()));
        std::unique_ptr<wxGraphicsContext> context = ContextOver(cairo.get(), true);
        if (!context)
            return tell(CairoProblem(path, cairo_status(cairo.get())));
        // An SVG has no background of its own; the white rectangle comes first so that everything
        // else lies over it.
        context->SetBrush(*wxWHITE_BRUSH);
        context->SetPen(*wxTRANSPARENT_PEN);
        context->DrawRectangle(0, 0, width, height);
        // Texts as text elements, so they stay text in a drawing program
        // and a browser: cairo would write their glyphs as outlines.
        const SceneTextSink sink = [&](const wxString& text, double x, double baseline, double points,
                                       const wxColour& colour) {
            texts += wxString::Format("<text x=\"%s\" y=\"%s\" font-family=\"sans-serif\" font-weight=\"bold\" "
                                      "font-size=\"%s\" fill=\"%s\" xml:space=\"preserve\">%s</text>\n",
                                      FormatNumber(x), FormatNumber(baseline), FormatNumber(points * 4 / 3),
                                      colour.GetAsString(wxC2S_HTML_SYNTAX), XmlEscaped(text));
        };
        // The options hold only a pointer to the sink, which must live until PaintPlotArea
        // returns.
        PaintOptions options;
        options.texts = &sink;
        PaintPlotArea(*context, plot, 1, wxRect2DDouble(0, 0, width, height), {}, options);
        // The order matters: finishing the surface writes the closing tag into svg, and the search
        // below depends on it.
        context.reset();
        cairo.reset();
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return tell(CairoProblem(path, cairo_surface_status(surface.get())));
    }
    // Text elements placed just before the closing tag come last in the document and so lie over
    // all lines and fills.
    const std::size_t end = svg.rfind("</svg>");
    if (end == std::string::npos)
        return tell(wxString::Format("Cannot save \"%s\": the drawing came out incomplete.", path));
    svg.insert(end, std::string(texts.utf8_str()));
    if (WriteFileAtomically(path, [&](wxOutputStream& out) { return out.WriteAll(svg.data(), svg.size()); }))
        return true;
    return tell(LastWriteFailure());
}

// Proposes the ratio the plot has at zoom 1 on a 96 dpi screen, whatever the real screen is. The
// finite test also catches NaN, which would pass a plain comparison with 0; such a ratio, or one
// not above 0, becomes 1:500.
PaperSettings DefaultPaperSettings(const LasData& dataset, const PlotTemplate& plot)
{
    constexpr double kScreenDotsPerInch = 96;
    PaperSettings settings;
    settings.ratio = DepthScaleRatio(plot.Scale, 1, kScreenDotsPerInch, DepthUnit(dataset, plot));
    if (!std::isfinite(settings.ratio) || settings.ratio <= 0)
        settings.ratio = 500;
    return settings;
}
