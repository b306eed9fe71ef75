// The whole road of use in the main window: a LAS file imported, a column
// computed, a template imported, plots made with "New Log Plot" and one bound
// through the plot page's choices and exported, the project saved, a new
// project started and the archive opened again: every item as before, and
// the plot draws the same picture.
#include <wx/choice.h>
#include <wx/panel.h>

#include "calc/calc_test_util.h"
#include "las/las_writer.h"
#include "plot/plot_page.h"
#include "plot/plot_view.h"
#include "support/plot_builder.h"
#include "project/project_archive.h"

namespace {

class ProjectRoad : public FrameTest {
protected:
    Project& project() { return frame->GetProject(); }
    // Every item as its own file writes it, every plot with its binding, and
    // the tree's labels.
    std::vector<std::string> Snapshot()
    {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < project().datasets.size(); ++i) {
            const wxString file = scratch.File(wxString::Format("dataset%zu.las", i));
            EXPECT_TRUE(WriteLasFile(project().datasets[i], file));
            lines.push_back(ReadBytes(file));
        }
        for (std::size_t i = 0; i < project().templates.size(); ++i) {
            const wxString file = scratch.File(wxString::Format("template%zu.template", i));
            EXPECT_TRUE(project().templates[i].Write(file));
            lines.push_back(ReadBytes(file));
        }
        for (std::size_t i = 0; i < project().plots.size(); ++i) {
            const LogPlot& plot = project().plots[i];
            lines.push_back(
                wxString::Format("%s -> %d %d", plot.name, DatasetIndexOf(project(), plot), TemplateIndexOf(project(), plot)).ToStdString());
        }
        wxTreeCtrl* tree = ProjectTree();
        for (const wxTreeItemId& folder : Children(tree, tree->GetRootItem()))
            for (const wxString& label : ChildLabels(tree, folder))
                lines.push_back((tree->GetItemText(folder) + ": " + label).ToStdString());
        return lines;
    }

    ScratchDir scratch;
    ScriptedPaths paths;
};

std::string Pixel(const wxImage& image, int x, int y)
{
    return wxString::Format("rgb(%d,%d,%d)", image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
        .ToStdString();
}

} // namespace

TEST_F(ProjectRoad, AProjectSavedAndOpenedAgainHoldsEveryItemBindingAndPicture)
{
    paths.Add(Fixture("project/fixtures/road.las")); // GR 75 with a gap at 1200 m
    SendMenu(frame, frame->CommandId("dataset/import"));
    ASSERT_EQ(project().datasets.size(), 1u);

    ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Dataset, 0));
    wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "datasetPage"), "calculatorButton")),
                  ExpectDialog<CalculatorDialog>([](CalculatorDialog* dialog) {
                      FindIn<wxTextCtrl>(dialog, "formulaText")->SetValue("x1*2");
                      FindIn<wxTextCtrl>(dialog, "resultNameText")->SetValue("GR2");
                      Click(FindIn<wxButton>(dialog, "executeButton"));
                      return dialog->GetReturnCode();
                  }));
    const LasData& computed = project().datasets[0];
    ASSERT_EQ(computed.GetColumnNames().back(), "GR2");
    EXPECT_EQ(computed.GetValue(3, 0), 150);
    EXPECT_EQ(computed.GetValue(3, 20), computed.GetNullValue()) << "a gap stays a gap";

    paths.Add(Fixture("template/fixtures/gamma_ray.TEMPLATE"));
    SendMenu(frame, frame->CommandId("template/import"));
    ASSERT_EQ(project().templates.size(), 1u);

    SendMenu(frame, frame->CommandId("plot/new"));
    SendMenu(frame, frame->CommandId("plot/new"));
    ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Plot, 0));
    PlotPanel* page = FindIn<PlotPanel>(frame, "plotPage");
    Choose(FindIn<wxChoice>(page, "datasetChoice"), 0);
    Choose(FindIn<wxChoice>(page, "templateChoice"), 0);
    ASSERT_TRUE(page->View()->IsReady());
    const wxString exported = scratch.File("before.png");
    paths.Add(exported);
    SendMenu(frame, frame->CommandId("plot/export"));
    const std::vector<std::string> before = Snapshot();

    const wxString archive = scratch.File("road.pro++");
    paths.Add(archive);
    SendMenu(frame, frame->CommandId("project/save-as"));
    SendMenu(frame, frame->CommandId("project/new")); // a saved project goes without a question
    ASSERT_TRUE(project().datasets.empty());

    paths.Add(archive);
    SendMenu(frame, frame->CommandId("project/open")); // a saved project goes without a question
    EXPECT_EQ(project().File(), archive);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(std::vector<std::string>(before.begin() + 2, before.end()),
              (std::vector<std::string>{"LogPlot1 -> 0 0", "LogPlot2 -> -1 -1", "ASCI File: ROAD-1",
                                        "Template: gamma_ray", "Log Plot: LogPlot1", "Log Plot: LogPlot2"}));

    ActivateTreeItem(ProjectTree(), NodeOf(ItemKind::Plot, 0));
    ASSERT_TRUE(page->View()->IsReady());
    const wxString reopened = scratch.File("after.png");
    paths.Add(reopened);
    SendMenu(frame, frame->CommandId("plot/export"));
    wxImage first, second;
    ASSERT_TRUE(first.LoadFile(exported, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(second.LoadFile(reopened, wxBITMAP_TYPE_PNG));
    ASSERT_EQ(second.GetSize(), first.GetSize());
    EXPECT_TRUE(std::equal(first.GetData(), first.GetData() + first.GetWidth() * first.GetHeight() * 3,
                           second.GetData()))
        << "the reopened plot draws the same picture";
    // Where a user looks: the red frame, the fill up to GR 75 (x 180) and
    // the line there, both broken by the gap at 1200 m (between 1190 and
    // 1210, y 195 to 205), away from the grid lines every 5 pixels.
    EXPECT_EQ(Pixel(second, 80, 237), "rgb(255,0,0)");
    EXPECT_EQ(Pixel(second, 105, 237), "rgb(190,160,100)");
    EXPECT_EQ(Pixel(second, 180, 237), "rgb(0,128,0)");
    EXPECT_EQ(Pixel(second, 105, 202), "rgb(255,255,255)");
    EXPECT_EQ(Pixel(second, 180, 202), "rgb(255,255,255)");
}
