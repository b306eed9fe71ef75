/*
 * Lends a laid-out plot to the toolkit's printing framework. The dataset is copied and bound once,
 * and the printout shares that constant result, so every page comes from one layout. Printing a
 * page only fits its points to the device and leaves the drawing to PaintPlotPage.
 */
#include "plot/plot_printout.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/graphics.h>

#include "plot/plot_paper.h"

std::shared_ptr<const OwnedPaperPlot> MakeOwnedPaperPlot(const LasData& dataset, const PlotTemplate& plotTemplate,
                                                        const PaperSettings& settings, const Reporter& report,
                                                        const CurveFamilies* families)
{
    auto owned = std::make_shared<OwnedPaperPlot>();
    owned->dataset = dataset;
    // Bound to the copy, not the caller's dataset, so whatever the binding refers to lives as long
    // as the plot.
    owned->paper = BindPlotForPaper(owned->dataset, plotTemplate, settings, report, families);
    return owned;
}

PlotPreviewFrame::PlotPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent)
    : wxPreviewFrame(preview, parent, "Print Preview", wxDefaultPosition, wxSize(800, 900), wxDEFAULT_FRAME_STYLE,
                     "printPreviewFrame")
{
}

// The base class is initialised first, so the title is read before the pointer is moved; it must
// not be null.
PlotPrintout::PlotPrintout(std::shared_ptr<const OwnedPaperPlot> plot)
    : wxPrintout(WellName(plot->dataset)), plot_(std::move(plot))
{
}

// Without pages all four numbers are 0; three pages give 1 to 3.
void PlotPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = *pageFrom = PageCount() > 0 ? 1 : 0;
    *maxPage = *pageTo = PageCount();
}

bool PlotPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    const PageLayout& layout = plot_->paper.layout;
    if (dc == nullptr || !HasPage(page) || !(layout.pageWidth > 0))
        return false;
    // Device pixels of the sheet, whatever scale the framework left on the
    // DC: the page's points are mapped onto them here.
    dc->SetUserScale(1, 1);
    dc->SetLogicalOrigin(0, 0);
    dc->SetDeviceOrigin(0, 0);
    int width = 0, height = 0;
    dc->GetSize(&width, &height);
    std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::CreateFromUnknownDC(*dc));
    if (!context || width <= 0 || height <= 0)
        return false;
    context->EnableOffset(false); // the page offsets its own lines
    // The smaller ratio keeps proportions and fits the whole page: 600 by 800 points on 1200 by
    // 1700 pixels gives min(2, 2.125) = 2.
    const double scale = std::min(width / layout.pageWidth, height / layout.pageHeight);
    context->Scale(scale, scale);
    // The framework counts pages from 1, the painter from 0.
    PaintPlotPage(*context, plot_->paper, std::size_t(page - 1));
    return true;
}
