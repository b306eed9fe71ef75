// The drawing library's basic pieces: pen styles of the template's line types
// and a graphics context over a plain image, which needs no display.
#pragma once

#include <memory>

#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

// Line type codes 0..4: solid, dotted, long dash, short dash, dot-dash;
// any other code draws solid.
wxPenStyle PenStyleFromLineType(int code);

// A graphics context drawing on `image` (which must outlive it), with pixel
// offset on, so a one-pixel line at x = 10 covers pixel column 10 as on a
// memory DC instead of being smeared over two columns. The drawing reaches
// the image when the context is destroyed. Null when none can be made.
std::unique_ptr<wxGraphicsContext> CreateImageContext(wxImage& image);
