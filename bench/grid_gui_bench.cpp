// Filling the dataset page's value grid: the virtual table the program uses
// (through MainFrame::FillValueGrid, including the paint of the visible
// cells) against a string cell per value, rows appended one at a time.
// Runs under a virtual display (bench/run starts it with xvfb-run).
#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/wupdlock.h>

#include "app/main_frame.h"
#include "las/dataset_page.h"
#include "bench_util.h"
#include "gui_bench_start.h"
#include "common/function.h"
#include "synthetic_las.h"

namespace {

// Resident memory of this process in MB.
double ResidentMb()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Lets the toolkit handle what is pending, painting included.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        wxTheApp->Yield(true);
}

// Draws the cells a screen shows (40 rows, every column) the way the grid
// paints them, into a bitmap: under the virtual display the toolkit paints
// on its own frame clock, outside the timed region.
void DrawFirstScreen(wxGrid* grid)
{
    if (grid->GetNumberRows() == 0 || grid->GetNumberCols() == 0)
        return;
    wxBitmap bitmap(1200, 1000);
    wxMemoryDC dc(bitmap);
    grid->Render(dc, wxPoint(0, 0), wxDefaultSize, wxGridCellCoords(0, 0),
                 wxGridCellCoords(std::min(39, grid->GetNumberRows() - 1), grid->GetNumberCols() - 1));
}

// One grid string cell per value, rows appended as the first column needing
// them reaches them: the straightforward way of filling the grid.
void FillCellByCell(wxGrid* grid, const LasData& dataset)
{
    wxWindowUpdateLocker frozen(grid->GetParent());
    if (grid->GetNumberCols() > 0)
        grid->DeleteCols(0, grid->GetNumberCols());
    if (grid->GetNumberRows() > 0)
        grid->DeleteRows(0, grid->GetNumberRows());
    for (int i = 0; i < dataset.GetColumnCount(); ++i) {
        if (i >= grid->GetNumberCols())
            grid->AppendCols(1);
        grid->SetColLabelValue(i, dataset.GetColumnName(i));
        const std::vector<double> values = dataset.GetColumnValues(dataset.GetColumnName(i));
        for (std::size_t j = 0; j < values.size(); ++j) {
            if (static_cast<int>(j) >= grid->GetNumberRows())
                grid->AppendRows(1);
            grid->SetCellValue(static_cast<int>(j), i, FormatNumber(values[j]));
        }
    }
}

void BenchVirtual(int argc, char** argv, int rows, const std::string& name)
{
    if (!Selected(argc, argv, name))
        return;
    MainFrame* frame = nullptr;
    {
        wxLogNull quiet; // pictures beside the program may be missing here
        frame = new MainFrame(nullptr);
    }
    frame->Show();
    frame->ShowPage(ItemKind::Dataset);
    Settle();
    frame->GetWorkspace().AddDataset(MakeSyntheticDataset(rows, 9)); // depth + 9 curves
    auto* page = dynamic_cast<DatasetPanel*>(wxWindow::FindWindowByName("datasetPage", frame));
    auto* grid = dynamic_cast<wxGrid*>(wxWindow::FindWindowByName("valueGrid", page));
    const double before = ResidentMb();
    const double ms = MedianMs(5, [&] {
        page->FillValueGrid(frame->GetProject().datasets[0]);
        DrawFirstScreen(grid);
    });
    Report(name, ms, "ms");
    Report(name + "_memory", ResidentMb() - before, "MB");
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

void BenchCells(int argc, char** argv, int rows, const std::string& name)
{
    if (!Selected(argc, argv, name))
        return;
    auto* window = new wxFrame(nullptr, wxID_ANY, "cells");
    auto* grid = new wxGrid(window, wxID_ANY);
    grid->CreateGrid(10, 5);
    window->Show();
    Settle();
    const LasData dataset = MakeSyntheticDataset(rows, 9);
    const double before = ResidentMb();
    const double ms = MedianMs(1, [&] {
        FillCellByCell(grid, dataset);
        DrawFirstScreen(grid);
    });
    Report(name, ms, "ms");
    Report(name + "_memory", ResidentMb() - before, "MB");
    window->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace

int main(int argc, char** argv)
{
    // The toolkit may take its own options out of argv; keep the filter.
    std::vector<char*> args(argv, argv + argc);
    if (!StartGuiToolkit(argv))
        return 1;
    const int count = static_cast<int>(args.size());
    BenchVirtual(count, args.data(), 10000, "grid_fill_1e4");
    BenchVirtual(count, args.data(), 100000, "grid_fill_1e5");
    BenchVirtual(count, args.data(), 1000000, "grid_fill_1e6");
    BenchCells(count, args.data(), 10000, "grid_fill_1e4_cells");
    BenchCells(count, args.data(), 100000, "grid_fill_1e5_cells");
    wxEntryCleanup();
    return 0;
}
