/*
 * Puts toolkit graphics contexts on top of cairo surfaces in memory. ImageCanvas draws into a
 * buffer it allocates itself and gives the result up once, as an image; WindowPicture keeps a
 * surface matched to a window's DC that can be redrawn and copied out repeatedly. Both get their
 * context from ContextOver, which refuses a cairo context in an error state. Both also tear down
 * in one order: graphics context, cairo context, then the surface beneath them.
 */
#include "plot/draw_basics.h"

#include <cstdlib>
#include <cstring>

#include <cairo.h>

#include "common/system_memory.h"

// The caller still has to release its own cairo context: both classes here call cairo_destroy
// after dropping the context returned.
std::unique_ptr<wxGraphicsContext> ContextOver(cairo_t* cairo, bool offset)
{
    if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    if (renderer == nullptr)
        return nullptr;
    std::unique_ptr<wxGraphicsContext> context(renderer->CreateContextFromNativeContext(cairo));
    if (context)
        context->EnableOffset(offset);
    return context;
}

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

// 2,097,152 bytes (2 MiB), used both as the alignment of the canvas's buffer and as the unit its
// size is rounded up to.
constexpr std::size_t kHugePage = std::size_t(1) << 21;

// The cairo context a DC draws through, or null.
cairo_t* CairoOf(const wxDC& dc)
{
    wxGraphicsContext* const context = dc.GetGraphicsContext();
    return context != nullptr ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
}

} // namespace

// Each early return leaves context_ null, which is what IsOk tests; Release copes with whatever
// had been made by then.
ImageCanvas::ImageCanvas(int width, int height) : width_(width), height_(height)
{
    if (width <= 0 || height <= 0)
        return;
    stride_ = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    if (stride_ <= 0)
        return;
    // Widened before multiplying, because a tall plot overflows an int: 4,000 bytes a row times
    // 600,000 rows is 2.4 billion.
    const std::size_t bytes = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height);
    // aligned_alloc wants a size that is a multiple of the alignment. For 1000 x 1000 pixels at
    // 4,000 bytes a row, 4,000,000 bytes become two units, 4,194,304.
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
    // The status of the new cairo context is not tested here, since ContextOver does so and
    // answers null on an error.
    cairo_ = cairo_create(surface_);
    context_ = ContextOver(cairo_, true);
}

ImageCanvas::~ImageCanvas()
{
    Release();
}

// The pointers are nulled so that the destructor can call this again after Finish. The surface
// only borrows pixels_, so that buffer must outlive this call.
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
            // Each row starts at a multiple of the stride, which may be larger than four bytes
            // times the width.
            const std::uint8_t* from = pixels_.get() + static_cast<std::size_t>(y) * stride_;
            for (int x = 0; x < width_; ++x, from += 4) {
                std::uint32_t pixel;  // 0x00RRGGBB in the machine's byte order
                // memcpy reads the four bytes as one number without aliasing trouble. A pixel
                // 0x00336699 is then written as 0x33, 0x66, 0x99, each cast keeping the low eight
                // bits.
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

WindowPicture::WindowPicture(const wxDC& dc, int width, int height) : width_(width), height_(height)
{
    cairo_t* const target = CairoOf(dc);
    if (width <= 0 || height <= 0 || target == nullptr)
        return;
    cairo_surface_t* surface =
        cairo_surface_create_similar_image(cairo_get_target(target), CAIRO_FORMAT_RGB24, width, height);
    // cairo answers a non-null surface even on failure, so the status decides; surface_ stays null
    // for a failed one.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        surface_ = surface;
    else
        cairo_surface_destroy(surface);
}

WindowPicture::~WindowPicture()
{
    EndDrawing();
    if (surface_)
        cairo_surface_destroy(surface_);
}

// A drawing still open is ended first. The surface is reused, so painting it white is what removes
// the previous picture.
wxGraphicsContext* WindowPicture::BeginDrawing()
{
    EndDrawing();
    if (!IsOk())
        return nullptr;
    // Where the pixels are shared with the display, the flush waits until
    // it has read what an earlier copy asked of them.
    cairo_surface_flush(surface_);
    cairo_ = cairo_create(surface_);
    cairo_set_source_rgb(cairo_, 1, 1, 1); // nothing, on a context in an error state
    cairo_paint(cairo_);
    context_ = ContextOver(cairo_, true);
    if (!context_)
        EndDrawing();
    return context_.get();
}

// Does nothing when no drawing is open, which BeginDrawing and the destructor rely on.
void WindowPicture::EndDrawing()
{
    context_.reset();
    if (cairo_)
        cairo_destroy(cairo_);
    cairo_ = nullptr;
}

void WindowPicture::CopyTo(wxDC& dc, const wxRect& from, wxPoint at) const
{
    cairo_t* const target = CairoOf(dc);
    if (!IsOk() || target == nullptr || from.IsEmpty())
        return;
    cairo_save(target);
    // The offset places the whole surface so that the corner of `from` falls on `at`. With from at
    // (10, 20) and at = (50, 60), the surface's origin goes to (40, 40). The save and restore
    // around it keep this source from staying set on the window's context.
    cairo_set_source_surface(target, surface_, at.x - from.x, at.y - from.y);
    cairo_rectangle(target, at.x, at.y, from.width, from.height);
    cairo_fill(target);
    cairo_restore(target);
}
