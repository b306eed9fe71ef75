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
wxColour ColourFromText(const wxString& text)
{
    wxColour colour;
    if (!colour.Set(text) || !colour.IsOk())
        return *wxBLACK;
    return colour;
}

wxFont PlotFont(int points)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
}

// Replays the primitives of a scene on one context, each by the rule of
// plot_scene.h.
class SceneReplay {
public:
    explicit SceneReplay(wxGraphicsContext& context) : context_(context) {}

    void operator()(const SceneClip& clip) { context_.Clip(clip.x, clip.y, clip.width, clip.height); }
    void operator()(const SceneResetClip&) { context_.ResetClip(); }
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
        context_.SetBrush(wxBrush(ColourFromText(fill.color)));
        context_.FillPath(MakePath(fill.path, true), wxODDEVEN_RULE);
    }
    void operator()(const SceneText& text)
    {
        context_.SetFont(PlotFont(text.points), ColourFromText(text.color));
        double width = 0, height = 0;
        context_.GetTextExtent(text.text, &width, &height);
        double x = text.anchor.x, y = text.anchor.y;
        if (text.across == TextAcross::Centre)
            x -= width / 2;
        else if (text.across == TextAcross::Right)
            x -= width;
        if (text.down == TextDown::Middle)
            y -= height * 0.5;
        else if (text.down == TextDown::Bottom)
            y -= height;
        context_.DrawText(text.text, x, y);
    }
    void operator()(const SceneTitleUnderline& underline)
    {
        context_.SetFont(PlotFont(kTitleFontPoints), *wxBLACK);
        double width = 0, height = 0;
        context_.GetTextExtent(underline.title, &width, &height);
        UsePen(underline.pen);
        const double y = underline.titleTop + height;
        context_.StrokeLine(underline.x0, y, underline.x1, y);
    }

private:
    void UsePen(const PlotPen& pen)
    {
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
    const wxImage whole = image.Compose();
    if (!whole.IsOk())
        return tell(wxString::Format("Cannot save \"%s\": there is not enough memory for the %d x %d pixel image.",
                                     path, image.GetWidth(), image.GetHeight()));
    if (!wxImage::FindHandler(*type))
        wxInitAllImageHandlers();
    if (WriteFileAtomically(path, [&](wxOutputStream& out) { return whole.SaveFile(out, *type); }))
        return true;
    return tell(LastWriteFailure());
}
