// Drawing a bound plot: the one render path of the plot view, the image
// export, `tovrel-cli render` and the benchmarks. A part of the plot at a
// zoom is drawn from a scene built for that part alone (PaintPlotPart, onto
// any graphics context: an image, a window's bitmap, a PDF or SVG surface);
// the whole plot at zoom 1 is the plot image, held as horizontal strips of
// at most kMaxSurfaceSide rows, since a drawing surface cannot be taller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>
#include <wx/image.h>

#include "common/reporter.h"
#include "common/system_memory.h"
#include "plot/plot_geometry.h"

class wxGraphicsContext;
struct BoundPlot;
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
    friend PlotImage RenderPlot(const BoundPlot&, const Reporter&, const std::function<bool(double)>&);
    int width_ = 0;
    int height_ = 0;
    std::vector<wxImage> strips_;
};

// Replays `scene` on `context` (already translated to the part it shows).
void PaintScene(wxGraphicsContext& context, const PlotScene& scene);

// Where texts go instead of being drawn: the text, its left edge and
// baseline in the context's user units, its size in points, its colour.
using SceneTextSink = std::function<void(const wxString& text, double x, double baseline, double points,
                                         const wxColour& colour)>;

// How PaintPlotArea paints beyond PaintPlotPart.
struct PaintOptions {
    // Where the texts go instead of being drawn.
    const SceneTextSink* texts = nullptr;
    // Lines of an odd pen width move by half a pixel, as the toolkit's own
    // offset does on a context that is not scaled (a page is): they then
    // cover the pixels they cover in the plot image.
    bool offsetStrokes = false;
    // Groups per pixel row that curves and fills are reduced to.
    double rowParts = kRowParts;
    // The depth labels left of the tracks; a view's fixed header rows leave
    // them out once the tracks have scrolled under it.
    bool depthLabels = true;
    // The tracks drawn this many times longer than the zoom makes them: a
    // view's own depth scale.
    double stretch = 1;
};

// Draws the part `part` (pixels of the plot at `zoom`, its top-left corner
// at the context's origin) of a drawable bound plot onto `context`, which
// is white there already. Reads only the samples inside the part.
void PaintPlotPart(wxGraphicsContext& context, const BoundPlot& plot, double zoom, const wxRect& part,
                   const Reporter& report = {}, const PaintOptions& options = {});


// PaintPlotPart for a part with fractional edges (a page of a plot on
// paper), clipped to the part: nothing drawn reaches outside it.
void PaintPlotArea(wxGraphicsContext& context, const BoundPlot& plot, double zoom, const wxRect2DDouble& part,
                   const Reporter& report = {}, const PaintOptions& options = {});

// The part `part` of the plot at `zoom` as an image; invalid when the plot
// is not drawable, the part is empty or its memory cannot be had.
wxImage RenderPlotPart(const BoundPlot& plot, double zoom, const wxRect& part, const Reporter& report = {},
                       const PaintOptions& options = {});

// Hears the fraction of a long drawing done (0 to 1); answers false to stop it.
using DrawProgress = std::function<bool(double fraction)>;

// The whole plot at zoom 1, strip by strip, each strip from a scene of its
// own rows; the messages of the scene (logarithmic scales) told once.
// `progress` hears the fraction before each strip and 1 at the end. An
// invalid image when the plot is not drawable, memory runs out or
// `progress` stopped it.
PlotImage RenderPlot(const BoundPlot& plot, const Reporter& report = {}, const DrawProgress& progress = {});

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
// Why the whole image of a drawable plot cannot be drawn and saved as
// `type`: the type's limit, else its memory (PlotImageMemoryProblem);
// empty when it can. Asked before drawing, by every whole-image export.
wxString PlotImageExportProblem(const BoundPlot& plot, wxBitmapType type,
                                std::uint64_t availableMemoryBytes = AvailableMemoryBytes());

// PNG files are written with a fast compression level: a tall plot spends
// most of its saving time in compression otherwise.
//
// Saves the whole image to `path` through the one atomic writer, in the type
// its extension names. Tells through `report`, and answers false, when the
// extension names no known type ("Unknown image type. Use a name ending in
// .PNG, .JPEG or .BMP.", title "Tovrel++"), when the image exceeds its
// type's limit (ImageTypeLimitProblem), when the image cannot be composed, or when the write
// fails (naming the file and the reason); the old file then stays as it was.
bool SavePlotImage(const PlotImage& image, const wxString& path, const Reporter& report);
