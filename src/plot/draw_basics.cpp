#include "plot/draw_basics.h"

#include <cstdlib>
#include <cstring>

#include <cairo.h>

#include "common/system_memory.h"

wxPenStyle PenStyleFromLineType(int code)
{
    switch (code) {
    case 1: return wxPENSTYLE_DOT;
    case 2: return wxPENSTYLE_LONG_DASH;
    case 3: return wxPENSTYLE_SHORT_DASH;
    case 4: return wxPENSTYLE_DOT_DASH;
    default: return wxPENSTYLE_SOLID;
    }
}

namespace {

constexpr std::size_t kHugePage = std::size_t(1) << 21;

} // namespace

ImageCanvas::ImageCanvas(int width, int height) : width_(width), height_(height)
{
    if (width <= 0 || height <= 0)
        return;
    stride_ = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    if (stride_ <= 0)
        return;
    const std::size_t bytes = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    pixels_ = {static_cast<std::uint8_t*>(std::aligned_alloc(kHugePage, rounded)), std::free};
    if (!pixels_)
        return;
    AdviseHugePages(pixels_.get(), rounded);
    std::memset(pixels_.get(), 0xFF, bytes);
    // Out of memory, cairo hands back a surface or context in an error
    // state; drawing into one crashes in cairo. The canvas is then not ok.
    surface_ = cairo_image_surface_create_for_data(pixels_.get(), CAIRO_FORMAT_RGB24, width, height, stride_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_ = cairo_create(surface_);
    if (cairo_status(cairo_) != CAIRO_STATUS_SUCCESS)
        return;
    wxGraphicsRenderer* const cairoRenderer = wxGraphicsRenderer::GetCairoRenderer();
    if (cairoRenderer == nullptr)
        return;
    context_.reset(cairoRenderer->CreateContextFromNativeContext(cairo_));
    if (context_)
        context_->EnableOffset(true);
}

ImageCanvas::~ImageCanvas()
{
    Release();
}

void ImageCanvas::Release()
{
    context_.reset();
    if (cairo_)
        cairo_destroy(cairo_);
    if (surface_)
        cairo_surface_destroy(surface_);
    cairo_ = nullptr;
    surface_ = nullptr;
}

wxImage ImageCanvas::Finish()
{
    if (!IsOk())
        return {};
    context_.reset();  // the context's last drawing reaches the surface
    cairo_surface_flush(surface_);
    wxImage image(width_, height_, /*clear*/ false);
    if (image.IsOk()) {
        unsigned char* to = image.GetData();
        AdviseHugePages(to, static_cast<std::size_t>(width_) * height_ * 3);
        for (int y = 0; y < height_; ++y) {
            const std::uint8_t* from = pixels_.get() + static_cast<std::size_t>(y) * stride_;
            for (int x = 0; x < width_; ++x, from += 4) {
                std::uint32_t pixel;  // 0x00RRGGBB in the machine's byte order
                std::memcpy(&pixel, from, sizeof pixel);
                *to++ = static_cast<unsigned char>(pixel >> 16);
                *to++ = static_cast<unsigned char>(pixel >> 8);
                *to++ = static_cast<unsigned char>(pixel);
            }
        }
    }
    Release();
    pixels_.reset();
    return image;
}
