// Printing a log plot through the toolkit's printing framework: the pages
// of the PDF (same layout, same painter), drawn at the printer's or the
// preview's resolution.
#pragma once

#include <memory>

#include <wx/print.h>

#include "plot/paper_layout.h"

// A plot bound for paper that owns its dataset: a preview stays open while
// the project changes.
struct OwnedPaperPlot {
    LasData dataset;
    PaperPlot paper;
};

// Binds a copy of `dataset` to `plotTemplate` for paper, through `families`
// as the view did; the reports go to `report`.
std::shared_ptr<const OwnedPaperPlot> MakeOwnedPaperPlot(const LasData& dataset, const PlotTemplate& plotTemplate,
                                                        const PaperSettings& settings, const Reporter& report,
                                                        const CurveFamilies* families = nullptr);

// The print preview's window (name "printPreviewFrame"), which tells the
// preview it shows.
class PlotPreviewFrame : public wxPreviewFrame {
public:
    PlotPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent);
    wxPrintPreviewBase* Preview() const { return m_printPreview; }
};

class PlotPrintout : public wxPrintout {
public:
    explicit PlotPrintout(std::shared_ptr<const OwnedPaperPlot> plot);

    int PageCount() const { return int(plot_->paper.layout.pages.size()); }
    bool HasPage(int page) override { return page >= 1 && page <= PageCount(); }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

private:
    std::shared_ptr<const OwnedPaperPlot> plot_;
};
