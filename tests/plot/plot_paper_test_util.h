// Reading PDF files back for the tests, through the poppler tools.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "support/files.h"

// The standard output of a shell command.
inline std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// Page `page` of a PDF rendered by pdftoppm at `dpi`; invalid on failure.
inline wxImage RenderPdfPage(const wxString& pdf, int page, int dpi, const ScratchDir& dir)
{
    const wxString prefix = dir.File("page");
    const std::string command = "pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " +
                                std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf.ToStdString() +
                                "' '" + prefix.ToStdString() + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    wxImage image;
    image.LoadFile(prefix + ".png", wxBITMAP_TYPE_PNG);
    return image;
}

// Whether a pixel within `radius` of (x, y) has `colour`, each channel
// within `tolerance` (antialiasing shades the edges of lines).
inline bool NearColour(const wxImage& image, int x, int y, const wxColour& colour, int radius = 1, int tolerance = 40)
{
    for (int v = y - radius; v <= y + radius; ++v)
        for (int u = x - radius; u <= x + radius; ++u) {
            if (u < 0 || v < 0 || u >= image.GetWidth() || v >= image.GetHeight())
                continue;
            if (std::abs(image.GetRed(u, v) - colour.Red()) <= tolerance &&
                std::abs(image.GetGreen(u, v) - colour.Green()) <= tolerance &&
                std::abs(image.GetBlue(u, v) - colour.Blue()) <= tolerance)
                return true;
        }
    return false;
}
