// The drawing library's basic pieces: pen styles of the template's line types
// and a drawing surface in memory, which needs no display.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// A graphics context over `cairo`; null when the toolkit has no cairo
// renderer or the context is in an error state (drawing into one crashes).
// `offset`: the toolkit's half-pixel offset of thin lines, so a one-pixel
// line at x = 10 covers pixel column 10 (an image's pixels); a page at a
// scale of its own does without.
std::unique_ptr<wxGraphicsContext> ContextOver(cairo_t* cairo, bool offset);

// Line type codes 0..4: solid, dotted, long dash, short dash, dot-dash;
// any other code draws solid.
wxPenStyle PenStyleFromLineType(int code);

// A white surface of width x height pixels drawn on through a graphics
// context, with pixel offset on, so a one-pixel line at x = 10 covers pixel
// column 10 as on a memory DC instead of being smeared over two columns.
//
// The pixels live in memory of the canvas's own (a cairo image surface, on
// huge pages where the system offers them) and are copied once into an
// image at the end: a context over a wxImage would copy every pixel into a
// surface of its own first and back again afterwards, which costs more
// than the drawing of a tall plot.
class ImageCanvas {
public:
    ImageCanvas(int width, int height);
    ~ImageCanvas();
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    // False when the size is not positive or the memory cannot be had.
    bool IsOk() const { return context_ != nullptr; }
    wxGraphicsContext& Context() { return *context_; }
    // Ends the drawing and answers it as an RGB image; the context is gone
    // afterwards. An invalid image when the canvas is not OK or the image
    // cannot be allocated.
    wxImage Finish();

private:
    void Release();

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::unique_ptr<std::uint8_t, void (*)(void*)> pixels_{nullptr, nullptr};
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    std::unique_ptr<wxGraphicsContext> context_;
};

// A picture of width x height pixels for a window to repaint from: drawn
// through a graphics context, then copied onto the window's DC as often as
// it is exposed, and drawn again in place when the window shows something
// else of the same size. The pixels live in a surface made for the DC's
// own (in memory shared with the display server where it offers that), so
// a copy converts nothing and the program keeps no second copy of them.
class WindowPicture {
public:
    // Not OK when the size is not positive, memory cannot be had or `dc`
    // draws through no cairo context.
    WindowPicture(const wxDC& dc, int width, int height);
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    bool IsOk() const { return surface_ != nullptr; }
    wxSize GetSize() const { return {width_, height_}; }
    // Paints the picture white and answers the context to draw on it with
    // (pixel offset on) until EndDrawing; null when it cannot be had.
    wxGraphicsContext* BeginDrawing();
    void EndDrawing();
    // Copies the picture's pixels `from` onto `dc`, their top-left corner
    // at `at` (in the DC's logical units, which must be its pixels).
    void CopyTo(wxDC& dc, const wxRect& from, wxPoint at) const;

private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    std::unique_ptr<wxGraphicsContext> context_;
};
