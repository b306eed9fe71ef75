#include "plot/plot_image.h"

#include <algorithm>
#include <memory>
#include <variant>

#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/font.h>

#include "common/atomic_file.h"
#include "plot/draw_basics.h"
#include "plot/plot_binding.h"
#include "plot/plot_scene.h"

namespace {

// Widest and tallest image a JPEG file can hold.
constexpr int kMaxJpegSide = 65500;
// Widest and tallest image the PNG library writes: libpng refuses rows and
// columns past its user limit of 1,000,000, after the whole plot is drawn.
constexpr int kMaxPngSide = 1000000;

// Points of a solid line stroked at once (see SceneReplay).
constexpr std::size_t kStrokePiece = 2000;

// A colour text as the toolkit reads it; black when it cannot read it.
wxColour ColourFromText(const std::string& text)
{
    wxColour colour;
    if (!colour.Set(wxString::FromUTF8(text)) || !colour.IsOk())
        return *wxBLACK;
    return colour;
}

wxFont PlotFont(double points)
{
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold());
}

// Texts smaller than this are not drawn: a plot zoomed far out.
constexpr double kLeastPoints = 1;

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// Replays the primitives of a scene on one context, each by the rule of
// plot_scene.h.
class SceneReplay {
public:
    // `baseClip`: a clip every reset of the scene's clips comes back to (the
    // part of the plot a page shows); `texts`: where texts go instead of
    // the context, measured by it.
    // `offsetStrokes`: lines of an odd width are drawn half a pixel down
    // and right, as the toolkit's offset does on a context that is not
    // scaled (it leaves a scaled one, a page of paper, alone).
    explicit SceneReplay(wxGraphicsContext& context, const wxRect2DDouble* baseClip = nullptr,
                         const SceneTextSink* texts = nullptr, bool offsetStrokes = false)
        : context_(context), baseClip_(baseClip), texts_(texts), offsetStrokes_(offsetStrokes)
    {
        ApplyBaseClip();
    }
    ~SceneReplay() { Shift(false); }

    void operator()(const SceneClip& clip)
    {
        Shift(false);
        context_.Clip(clip.x, clip.y, clip.width, clip.height);
    }
    void operator()(const SceneResetClip&)
    {
        Shift(false);
        context_.ResetClip();
        ApplyBaseClip();
    }
    void operator()(const SceneLine& line)
    {
        UsePen(line.pen);
        context_.StrokeLine(line.from.x, line.from.y, line.to.x, line.to.y);
    }
    void operator()(const SceneRectangle& rectangle)
    {
        UsePen(rectangle.pen);
        wxGraphicsPath path = context_.CreatePath();
        path.AddRectangle(rectangle.x, rectangle.y, rectangle.width, rectangle.height);
        context_.StrokePath(path);
    }
    void operator()(const ScenePolyline& polyline)
    {
        UsePen(polyline.pen);
        if (PenStyleFromLineType(polyline.pen.lineType) != wxPENSTYLE_SOLID) {
            context_.StrokePath(MakePath(polyline.path, false));
            return;
        }
        // With the pen's round joins and caps, a line stroked in pieces that
        // share their end points covers exactly what it covers in one piece
        // (only antialiased pixels where two pieces meet shade a little
        // darker), and cairo strokes short paths far faster than one long
        // one: over three times for a curve of 200,000 points. A dash pattern
        // would restart with each piece, so only solid lines are cut.
        std::size_t begin = 0;
        for (std::size_t end : polyline.path.ends) {
            for (std::size_t first = begin; first + 1 < end; first += kStrokePiece - 1) {
                wxGraphicsPath piece = context_.CreatePath();
                AddPoints(piece, polyline.path, first, std::min(end, first + kStrokePiece));
                context_.StrokePath(piece);
            }
            begin = end;
        }
    }
    void operator()(const SceneFill& fill)
    {
        Shift(false);
        context_.SetBrush(wxBrush(ColourFromText(fill.color)));
        context_.FillPath(MakePath(fill.path, true), wxODDEVEN_RULE);
    }
    void operator()(const SceneText& text)
    {
        Shift(false);
        if (text.points < kLeastPoints)
            return;
        context_.SetFont(PlotFont(text.points), ColourFromText(text.color));
        const wxString shown = wxString::FromUTF8(text.text);
        double width = 0, height = 0;
        context_.GetTextExtent(shown, &width, &height);
        double x = text.anchor.x, y = text.anchor.y;
        if (text.across == TextAcross::Centre)
            x -= width / 2;
        else if (text.across == TextAcross::Right)
            x -= width;
        if (text.down == TextDown::Middle)
            y -= height * 0.5;
        else if (text.down == TextDown::Bottom)
            y -= height;
        DrawText(shown, x, y, text.points, ColourFromText(text.color));
    }
    void operator()(const SceneHeader& header)
    {
        Shift(false);
        if (header.points < kLeastPoints)
            return;
        const wxString left = wxString::FromUTF8(header.left), right = wxString::FromUTF8(header.right);
        const wxString name = wxString::FromUTF8(header.name);
        const double x0 = header.x0 + header.inset, x1 = header.x1 - header.inset;
        const double gap = header.inset * 2;
        const wxColour colour = ColourFromText(header.color);
        double points = header.points;
        wxString shownName;
        double wl = 0, wr = 0, h = 0;
        for (;;) {
            context_.SetFont(PlotFont(points), colour);
            context_.GetTextExtent(left, &wl, &h);
            context_.GetTextExtent(right, &wr, &h);
            const double room = x1 - x0 - wl - wr - 2 * gap;
            shownName = FitName(name, room);
            const bool fits = wl + wr + gap <= x1 - x0 && (name.empty() || !shownName.empty());
            if (fits || points - 1 < header.minPoints)
                break;
            points -= 1;
        }
        // Whatever still does not fit stays inside the track.
        context_.Clip(header.x0 + 1, header.y - 4 * points, std::max(0.0, header.x1 - header.x0 - 2), 4 * points + 1);
        DrawText(left, x0, header.y - h, points, colour);
        DrawText(right, x1 - wr, header.y - h, points, colour);
        if (!shownName.empty()) {
            double wn = 0;
            context_.GetTextExtent(shownName, &wn, &h);
            const double centre = (x0 + wl + gap + x1 - wr - gap) / 2;
            DrawText(shownName, centre - wn / 2, header.y - h, points, colour);
        }
        (*this)(SceneResetClip{});
    }
    void operator()(const SceneTitleUnderline& underline)
    {
        Shift(false);
        double width = 0, height = 0;
        if (underline.points >= kLeastPoints) {
            context_.SetFont(PlotFont(underline.points), *wxBLACK);
            context_.GetTextExtent(wxString::FromUTF8(underline.title), &width, &height);
        }
        UsePen(underline.pen);
        const double y = underline.titleTop + height;
        context_.StrokeLine(underline.x0, y, underline.x1, y);
    }

private:
    void ApplyBaseClip()
    {
        if (baseClip_ != nullptr)
            context_.Clip(baseClip_->m_x, baseClip_->m_y, baseClip_->m_width, baseClip_->m_height);
    }

    // Draws a text whose top-left corner is (x, top), in the font last set.
    void DrawText(const wxString& text, double x, double top, double points, const wxColour& colour)
    {
        if (texts_ == nullptr) {
            context_.DrawText(text, x, top);
            return;
        }
        double width = 0, height = 0, descent = 0;
        context_.GetTextExtent(text, &width, &height, &descent);
        (*texts_)(text, x, top + height - descent, points, colour);
    }

    // The name, or as much of it as fits in `room` followed by an ellipsis;
    // empty when not even one letter and the ellipsis fit.
    wxString FitName(const wxString& name, double room)
    {
        double w = 0, h = 0;
        context_.GetTextExtent(name, &w, &h);
        if (w <= room)
            return name;
        const wxString ellipsis = wxString::FromUTF8(kEllipsis);
        std::size_t low = 0, high = name.length(); // the longest prefix that fits lies in [low, high)
        while (low + 1 < high) {
            const std::size_t mid = (low + high) / 2;
            context_.GetTextExtent(name.Left(mid) + ellipsis, &w, &h);
            if (w <= room)
                low = mid;
            else
                high = mid;
        }
        return low == 0 ? wxString() : name.Left(low) + ellipsis;
    }

    void Shift(bool on)
    {
        if (shifted_ == on)
            return;
        const double half = on ? 0.5 : -0.5;
        context_.Translate(half, half);
        shifted_ = on;
    }

    void UsePen(const PlotPen& pen)
    {
        if (offsetStrokes_)
            Shift(std::max(1, pen.width) % 2 == 1);
        context_.SetPen(wxPen(ColourFromText(pen.color), pen.width, PenStyleFromLineType(pen.lineType)));
    }

    // Appends the sub-path through points [begin, end) of a shape.
    static void AddPoints(wxGraphicsPath& path, const PlotPath& shape, std::size_t begin, std::size_t end)
    {
        path.MoveToPoint(shape.points[begin].x, shape.points[begin].y);
        for (std::size_t i = begin + 1; i < end; ++i)
            path.AddLineToPoint(shape.points[i].x, shape.points[i].y);
    }

    wxGraphicsPath MakePath(const PlotPath& shape, bool closed)
    {
        wxGraphicsPath path = context_.CreatePath();
        std::size_t begin = 0;
        for (std::size_t end : shape.ends) {
            if (end > begin) {
                AddPoints(path, shape, begin, end);
                if (closed)
                    path.CloseSubpath();
            }
            begin = end;
        }
        return path;
    }

    wxGraphicsContext& context_;
    const wxRect2DDouble* baseClip_;
    const SceneTextSink* texts_;
    bool offsetStrokes_;
    bool shifted_ = false;
};

// Paints the image rows [top, top + height) of the scene; an invalid image
// when there is no memory for it.
wxImage PaintStrip(const PlotScene& scene, int width, int height, int top)
{
    ImageCanvas canvas(width, height);
    if (!canvas.IsOk())
        return {};
    wxGraphicsContext& context = canvas.Context();
    context.Translate(0, -top);
    SceneReplay replay(context);
    const double first = top, last = double(top) + height;
    for (const SceneItem& item : scene.items) {
        if (item.bottom < first || item.top > last)
            continue;
        std::visit(replay, item.primitive);
    }
    return canvas.Finish();
}

} // namespace

void PaintScene(wxGraphicsContext& context, const PlotScene& scene)
{
    SceneReplay replay(context);
    for (const SceneItem& item : scene.items)
        std::visit(replay, item.primitive);
}

void PaintPlotPart(wxGraphicsContext& context, const BoundPlot& plot, double zoom, const wxRect& part,
                   const Reporter& report, const PaintOptions& options)
{
    PaintPlotArea(context, plot, zoom, wxRect2DDouble(part.x, part.y, part.width, part.height), report, options);
}

void PaintPlotArea(wxGraphicsContext& context, const BoundPlot& plot, double zoom, const wxRect2DDouble& part,
                   const Reporter& report, const PaintOptions& options)
{
    if (!plot.Drawable() || !plot.binding.hasTracks || !(part.m_width > 0) || !(part.m_height > 0))
        return;
    const SceneWindow window{zoom, part.m_y, part.m_y + part.m_height, options.rowParts, options.depthLabels,
                             options.stretch};
    const PlotScene scene = BuildPlotScene(*plot.dataset, plot.plot, plot.binding, report, window, &plot.index);
    context.PushState();
    context.Translate(-part.m_x, -part.m_y);
    {
        SceneReplay replay(context, &part, options.texts, options.offsetStrokes);
        for (const SceneItem& item : scene.items)
            std::visit(replay, item.primitive);
    }
    context.PopState();
}

wxImage RenderPlotPart(const BoundPlot& plot, double zoom, const wxRect& part, const Reporter& report,
                       const PaintOptions& options)
{
    if (!plot.Drawable() || part.IsEmpty())
        return {};
    ImageCanvas canvas(part.width, part.height);
    if (!canvas.IsOk())
        return {};
    PaintPlotPart(canvas.Context(), plot, zoom, part, report, options);
    return canvas.Finish();
}

PlotImage RenderPlot(const BoundPlot& plot, const Reporter& report, const DrawProgress& progress)
{
    PlotImage image;
    const int width = plot.binding.imageWidth, height = plot.binding.imageHeight;
    if (!plot.Drawable() || width <= 0 || height <= 0)
        return image;
    image.width_ = width;
    image.height_ = height;
    for (int top = 0; top < height; top += kMaxSurfaceSide) {
        if (progress && !progress(double(top) / height))
            return {};
        const wxRect strip(0, top, width, std::min(kMaxSurfaceSide, height - top));
        wxImage part = RenderPlotPart(plot, 1, strip, top == 0 ? report : Reporter());
        if (!part.IsOk())
            return {};
        image.strips_.push_back(std::move(part));
    }
    if (progress && !progress(1))
        return {};
    return image;
}

int PlotImage::StripTop(std::size_t k) const
{
    return static_cast<int>(k) * kMaxSurfaceSide;
}

wxImage PlotImage::SubImage(const wxRect& rect) const
{
    const wxRect part = rect.Intersect(wxRect(0, 0, width_, height_));
    if (part.IsEmpty())
        return {};
    wxImage result(part.width, part.height, /*clear*/ false);
    if (!result.IsOk())
        return {};
    for (std::size_t k = 0; k < strips_.size(); ++k) {
        const wxRect stripRect(0, StripTop(k), width_, strips_[k].GetHeight());
        const wxRect common = part.Intersect(stripRect);
        if (common.IsEmpty())
            continue;
        const unsigned char* source = strips_[k].GetData();
        unsigned char* target = result.GetData();
        for (int y = common.y; y < common.GetBottom() + 1; ++y) {
            const unsigned char* from = source + (static_cast<std::size_t>(y - stripRect.y) * width_ + common.x) * 3;
            unsigned char* to =
                target + (static_cast<std::size_t>(y - part.y) * part.width + (common.x - part.x)) * 3;
            std::copy_n(from, static_cast<std::size_t>(common.width) * 3, to);
        }
    }
    return result;
}

wxImage PlotImage::Compose() const
{
    return SubImage(wxRect(0, 0, width_, height_));
}

PlotImage RenderPlot(const PlotScene& scene, int width, int height)
{
    PlotImage image;
    if (width <= 0 || height <= 0)
        return image;
    image.width_ = width;
    image.height_ = height;
    for (int top = 0; top < height; top += kMaxSurfaceSide) {
        wxImage strip = PaintStrip(scene, width, std::min(kMaxSurfaceSide, height - top), top);
        if (!strip.IsOk())
            return {};
        image.strips_.push_back(std::move(strip));
    }
    return image;
}

std::optional<wxBitmapType> PlotImageTypeFromPath(const wxString& path)
{
    const wxString ext = wxFileName(path).GetExt().Upper();
    if (ext == "PNG")
        return wxBITMAP_TYPE_PNG;
    if (ext == "JPEG" || ext == "JPG")
        return wxBITMAP_TYPE_JPEG;
    if (ext == "BMP")
        return wxBITMAP_TYPE_BMP;
    return std::nullopt;
}

wxString ImageTypeLimitProblem(wxBitmapType type, int width, int height)
{
    const int side = std::max(width, height);
    if (type == wxBITMAP_TYPE_JPEG && side > kMaxJpegSide)
        return wxString::Format("The plot is %d x %d pixels: JPEG holds at most %d pixels a side. "
                                "Save it as PNG or BMP, or raise the template's Scale.",
                                width, height, kMaxJpegSide);
    if (type == wxBITMAP_TYPE_PNG && side > kMaxPngSide)
        return wxString::Format("The plot is %d x %d pixels: PNG holds at most %d pixels a side. "
                                "Save it as BMP, or raise the template's Scale.",
                                width, height, kMaxPngSide);
    return {};
}

wxString PlotImageExportProblem(const BoundPlot& plot, wxBitmapType type, std::uint64_t availableMemoryBytes)
{
    const wxString limit = ImageTypeLimitProblem(type, plot.binding.imageWidth, plot.binding.imageHeight);
    return limit.empty() ? PlotImageMemoryProblem(plot, availableMemoryBytes) : limit;
}

bool SavePlotImage(const PlotImage& image, const wxString& path, const Reporter& report)
{
    const auto tell = [&](const wxString& message) {
        if (report)
            report(Severity::error, message);
        return false;
    };
    const std::optional<wxBitmapType> type = PlotImageTypeFromPath(path);
    if (!type)
        return tell("Unknown image type. Use a name ending in .PNG, .JPEG or .BMP.");
    const wxString limit = ImageTypeLimitProblem(*type, image.GetWidth(), image.GetHeight());
    if (!limit.empty())
        return tell(limit);
    wxImage whole = image.Compose();
    if (!whole.IsOk())
        return tell(wxString::Format("Cannot save \"%s\": there is not enough memory for the %d x %d pixel image.",
                                     path, image.GetWidth(), image.GetHeight()));
    if (!wxImage::FindHandler(*type))
        wxInitAllImageHandlers();
    if (*type == wxBITMAP_TYPE_PNG)
        whole.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
    if (WriteFileAtomically(path, [&](wxOutputStream& out) { return whole.SaveFile(out, *type); }))
        return true;
    return tell(LastWriteFailure());
}
