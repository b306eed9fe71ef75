#include "plot/plot_image.h"

#include <algorithm>

#include <wx/filename.h>

#include "common/atomic_file.h"

namespace {

// Tallest strip: cairo's image surfaces stop at this many rows.
constexpr int kStripRows = 32767;

} // namespace

int PlotImage::StripTop(std::size_t k) const
{
    return static_cast<int>(k) * kStripRows;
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
    (void)scene;
    PlotImage image;
    if (width <= 0 || height <= 0)
        return image;
    image.width_ = width;
    image.height_ = height;
    for (int top = 0; top < height; top += kStripRows) {
        wxImage strip(width, std::min(kStripRows, height - top), /*clear*/ false);
        if (!strip.IsOk())
            return {};
        strip.SetRGB(wxRect(0, 0, strip.GetWidth(), strip.GetHeight()), 255, 255, 255);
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

bool SavePlotImage(const PlotImage& image, const wxString& path, const Reporter& report)
{
    const std::optional<wxBitmapType> type = PlotImageTypeFromPath(path);
    if (!type) {
        if (report)
            report("Unknown image type. Use a name ending in .PNG, .JPEG or .BMP.", "Tovrel++");
        return false;
    }
    const wxImage whole = image.Compose();
    if (!whole.IsOk())
        return false;
    return WriteFileAtomically(path, [&](wxOutputStream& out) { return whole.SaveFile(out, *type); });
}
