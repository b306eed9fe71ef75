// The plot image: a bound plot drawn once at zoom 1, held as horizontal
// strips of at most kMaxSurfaceSide rows, since a drawing surface cannot be
// taller. The view paints from it, the export composes and saves it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "common/reporter.h"

struct PlotScene;

class PlotImage {
public:
    PlotImage() = default;
    bool IsOk() const { return !strips_.empty(); }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    // Strip k covers the rows from StripTop(k), strips_[k].GetHeight() of them.
    const std::vector<wxImage>& Strips() const { return strips_; }
    int StripTop(std::size_t k) const;
    // The part `rect` of the image (clipped to it), copied from the strips it
    // crosses; invalid when the rectangle misses the image.
    wxImage SubImage(const wxRect& rect) const;
    // The whole image in one piece, for export; invalid when it cannot be
    // allocated.
    wxImage Compose() const;

private:
    friend PlotImage RenderPlot(const PlotScene&, int, int);
    int width_ = 0;
    int height_ = 0;
    std::vector<wxImage> strips_;
};

// Paints a white image of width x height pixels and replays `scene` on it,
// strip by strip (each strip a graphics context over a wxImage of its own,
// offset enabled, translated by the strip's top and clipped to it, so lines
// that cross a strip border join without a seam). An invalid image when the
// size is not positive.
PlotImage RenderPlot(const PlotScene& scene, int width, int height);

// The image type a file name asks for by its extension, ignoring case:
// PNG, JPEG or JPG, BMP; none for any other extension or none at all.
std::optional<wxBitmapType> PlotImageTypeFromPath(const wxString& path);

// Why a plot of width x height pixels cannot be saved as `type`, naming the
// type's limit (JPEG 65,500 and PNG 1,000,000 pixels a side); empty when it
// can. Known from the sizes alone, so a command asks before it draws.
wxString ImageTypeLimitProblem(wxBitmapType type, int width, int height);

// Saves the whole image to `path` through the one atomic writer, in the type
// its extension names. Tells through `report`, and answers false, when the
// extension names no known type ("Unknown image type. Use a name ending in
// .PNG, .JPEG or .BMP.", title "Tovrel++"), when the image exceeds its
// type's limit (ImageTypeLimitProblem), when the image cannot be composed, or when the write
// fails (naming the file and the reason); the old file then stays as it was.
bool SavePlotImage(const PlotImage& image, const wxString& path, const Reporter& report);
