// A log plot as vector pages: PDF pages at a true depth scale, an SVG of
// the whole plot, and the page painter a printout shares with the PDF. The
// plot part of every page comes from the same scene and painter as the
// plot image, so lines, fills and texts stay lines, fills and texts.
#pragma once

#include <cstddef>
#include <optional>

#include <wx/string.h>

#include "common/reporter.h"
#include "plot/paper_layout.h"

class wxGraphicsContext;

enum class VectorType { Pdf, Svg };

// The vector type a file name asks for by its extension, ignoring case.
std::optional<VectorType> VectorTypeFromPath(const wxString& path);

// Paints page `page` (from 0) of `paper` onto `context`, whose user units
// are points of the page, origin at its top-left corner, already white:
// the header block on page 1, the repeated title and curve headers, the
// page's depths, the footer.
void PaintPlotPage(wxGraphicsContext& context, const PaperPlot& paper, std::size_t page);

// Writes every page of `paper` as a PDF file through the atomic writer. On
// failure (a plot that is not laid out, cairo refusing, the write) tells
// why through `report` and answers false; an old file stays as it was.
bool SavePlotPdf(const PaperPlot& paper, const wxString& path, const Reporter& report);

// Writes the whole plot at zoom 1 as an SVG file the size of the plot image
// (a pixel of the image is a unit of the drawing), with the texts as text
// elements, through the atomic writer; false, told through `report`, on
// failure.
bool SavePlotSvg(const BoundPlot& plot, const wxString& path, const Reporter& report);

// The settings the command-line render uses when none are given: A4, and
// the depth scale the plot image has on a 96 dpi screen.
PaperSettings DefaultPaperSettings(const LasData& dataset, const PlotTemplate& plot);
