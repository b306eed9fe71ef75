#include "template/template_preview.h"

#include <algorithm>

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "plot/plot_view.h"
#include "project/designated_dataset.h"
#include "template/plot_template.h"

namespace {

// Plot pixels kept free right of the rightmost track when fitting.
constexpr double kFitMargin = 20;

// One report as one line: its list lines ("- GR") become a comma-separated
// list after the line that introduces them.
wxString OneLine(const wxString& text)
{
    wxString line;
    bool listing = false;
    for (wxString part : wxSplit(text, '\n', '\0')) {
        part.Trim(true).Trim(false);
        if (part.empty())
            continue;
        const bool item = part.StartsWith("- ", &part);
        if (!line.empty())
            line << (item && listing ? ", " : " ");
        line << part;
        listing = item;
    }
    return line;
}

} // namespace

TemplatePreview::TemplatePreview(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "templatePreviewPanel")
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(new wxStaticText(this, wxID_ANY, "Preview", wxDefaultPosition, wxDefaultSize, 0,
                              "templatePreviewLabel"),
             0, wxBOTTOM, 3);
    view_ = new PlotView(this);
    view_->SetName("templatePreview");
    view_->SetMinSize(wxSize(200, 120));
    box->Add(view_, 1, wxEXPAND, 0);
    // The note never widens the page: a long one is cut with an ellipsis and
    // shown whole as its tooltip.
    note_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                             wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, "templatePreviewNote");
    box->Add(note_, 0, wxTOP | wxEXPAND, 3);
    SetSizer(box);
    view_->Bind(wxEVT_SIZE, &TemplatePreview::OnSize, this);
}

void TemplatePreview::ShowOver(const DesignatedDataset& dataset, const PlotTemplate& plotTemplate)
{
    tracksRight_ = 0;
    for (const TemplateTrack& track : plotTemplate.Tracks)
        tracksRight_ = std::max(tracksRight_, track.PosX + track.Width);
    wxString reports;
    const Reporter collect = [&reports](Severity, const wxString& text) {
        if (!reports.empty())
            reports << "  ";
        reports << OneLine(text);
    };
    view_->SetDataset(dataset);
    view_->SetTemplate(plotTemplate);
    view_->SetTemplateLoaded(true); // a new, never saved template draws too
    view_->SetZoom(WidthFitZoom());
    view_->UpdatePlot(collect);
    FitView();
    if (dataset.Get() == nullptr)
        reports = "There is no dataset to preview the template over.";
    SetNote(reports);
}

void TemplatePreview::SetCurveFamilies(const CurveFamilies* families)
{
    view_->SetCurveFamilies(families);
}

double TemplatePreview::WidthFitZoom() const
{
    const int width = view_->GetClientSize().x;
    const double plotWidth = std::max(tracksRight_, 0.0) + kFitMargin;
    if (width <= 0)
        return 1;
    return std::clamp(width / plotWidth, PlotView::kMinZoom, 1.0);
}

void TemplatePreview::OnSize(wxSizeEvent& event)
{
    event.Skip();
    FitView();
}

void TemplatePreview::FitView()
{
    // A scrollbar that comes or goes with the new sizes changes the room
    // the fits were made for: fit again, a few times at most.
    for (int pass = 0; pass < 3; ++pass) {
        const wxSize client = view_->GetClientSize();
        const double zoom = WidthFitZoom();
        if (zoom != view_->GetZoom())
            view_->SetZoom(zoom);
        if (view_->IsReady()) {
            const double depthZoom = std::max(zoom, view_->FitDepthZoom());
            if (depthZoom != view_->GetDepthZoom())
                view_->SetDepthZoom(depthZoom);
        }
        if (view_->GetClientSize() == client)
            return;
    }
}

void TemplatePreview::SetNote(const wxString& text)
{
    note_->SetLabelText(text);
    note_->SetToolTip(text);
}
