// The depth cursor on the plot page over a million-row log with the default
// template (Scale 250): one mouse move reads every curve, updates the readout panel and
// the status bar, and paints the moved cursor line. Runs under a virtual
// display (bench/run starts it with xvfb-run).
//   readout_page_move_1e6          microseconds per mouse move: every curve read, the panel's
//                                  texts and the status bar set, the moved line's rows invalidated
//                                  (median of 5 runs of 500 moves)
//   readout_page_move_painted_1e6  the same with the window painted after every move (the
//                                  toolkit repaints the view's strips, the list and the status bar)
//   readout_page_renders           parts of the plot drawn during all those moves (0: only the line moves)
#include <cstdio>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/log.h>

#include "bench_util.h"
#include "gui_bench_start.h"
#include "plot/plot_page.h"
#include "plot/plot_view.h"
#include "project/project.h"
#include "synthetic_las.h"
#include "ui/status_bar.h"

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    if (!StartGuiToolkit(argv))
        return 1;
    const int count = static_cast<int>(args.size());
    if (!Selected(count, args.data(), "readout_page_move_1e6") && !Selected(count, args.data(), "readout_page_renders")) {
        wxEntryCleanup();
        return 0;
    }
    PlotTemplate plot;
    if (!plot.Read(TOVREL_RESOURCES_DIR "/data/template.tovrel++")) {
        std::fprintf(stderr, "readout: cannot read the default template\n");
        return 1;
    }
    Project project;
    project.datasets.push_back(MakeDefaultTemplateDataset(1000000));

    auto* frame = new wxFrame(nullptr, wxID_ANY, "readout");
    frame->SetStatusBar(new StatusBar(frame, "statusBar"));
    auto* page = new PlotPanel(frame);
    frame->SetClientSize(1400, 900);
    frame->Show();
    wxTheApp->Yield(true);
    PlotView* view = page->View();
    view->SetDataset(DesignatedDataset(project, 0));
    view->SetTemplate(plot);
    view->SetTemplateLoaded(true);
    view->UpdatePlot([](Severity, const wxString& message) { std::fprintf(stderr, "%s\n", message.utf8_str().data()); });
    view->Refresh();
    view->Update();
    if (!view->IsReady() || view->SampleIndex() == nullptr) {
        std::fprintf(stderr, "readout: plot not drawn (ready %d)\n", int(view->IsReady()));
        return 1;
    }
    const int top = view->FixedRows() + 1, rows = view->GetClientSize().y - top - 1;
    const int renders = view->RenderCount();
    const int moves = 500;
    int step = 0;
    const auto move = [&](bool paint) {
        return MedianMs(5, [&] {
            for (int i = 0; i < moves; ++i, ++step) {
                wxMouseEvent motion(wxEVT_MOTION);
                motion.SetPosition(wxPoint(300, top + (step * 37) % rows));
                view->ProcessWindowEvent(motion);
                if (paint)
                    view->Update();
            }
        });
    };
    Report("readout_page_move_1e6", move(false) * 1000.0 / moves, "us");
    Report("readout_page_move_painted_1e6", move(true) * 1000.0 / moves, "us");
    Report("readout_page_renders", view->RenderCount() - renders, "parts");
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxEntryCleanup();
    return 0;
}
