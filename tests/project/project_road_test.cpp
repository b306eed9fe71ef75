// The whole road of use in the main window: a LAS file imported, a column
// computed, a template imported, a plot made and bound, the project saved,
// a new project started and the archive opened again, every item as before.
#include <wx/panel.h>

#include "calc/calc_test_util.h"
#include "project/project_archive.h"

namespace {

class ProjectRoad : public FrameTest {
protected:
    Project& project() { return frame->GetProject(); }
    wxTreeItemId Node(ItemKind kind, int index) { return wxTreeItemId(project().NodeOf(kind, index).GetID()); }
    // Every item as its own file writes it, every plot with its binding, and
    // the tree's labels.
    std::vector<std::string> Snapshot()
    {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < project().datasets.size(); ++i) {
            const wxString file = scratch.File(wxString::Format("dataset%zu.las", i));
            EXPECT_TRUE(project().datasets[i].WriteLas(file));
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
                wxString::Format("%s -> %d %d", plot.name, plot.datasetIndex, plot.templateIndex).ToStdString());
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

} // namespace

TEST_F(ProjectRoad, AProjectSavedAndOpenedAgainHoldsEveryItemAndBinding)
{
    paths.Add(Fixture("las/fixtures/null_values.las"));
    SendMenu(frame, frame->Ids().importLas);
    ASSERT_EQ(project().datasets.size(), 1u);

    ActivateTreeItem(ProjectTree(), Node(ItemKind::Dataset, 0));
    wxTEST_DIALOG(Click(FindIn<wxButton>(FindIn<wxPanel>(frame, "ID_PANEL5"), "ID_BUTTON8")),
                  ExpectDialog<dlgCalculator>([](dlgCalculator* dialog) {
                      FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL3")->SetValue("x2*2");
                      FindIn<wxTextCtrl>(dialog, "ID_TEXTCTRL2")->SetValue("GR2");
                      Click(FindIn<wxButton>(dialog, "ID_BUTTON_X"));
                      return dialog->GetReturnCode();
                  }));
    const LasData& computed = project().datasets[0];
    ASSERT_EQ(computed.GetColumnNames().back(), "GR2");

    paths.Add(Fixture("template/fixtures/gamma_ray.TEMPLATE"));
    SendMenu(frame, frame->Ids().importTemplate);
    ASSERT_EQ(project().templates.size(), 1u);

    LogPlot plot;
    plot.name = "LogPlot1";
    frame->GetWorkspace().AddPlot(plot);
    frame->GetWorkspace().AddPlot(plot);
    project().plots[0].datasetIndex = 0;
    project().plots[0].templateIndex = 0;
    const std::vector<std::string> before = Snapshot();

    const wxString archive = scratch.File("road.pro++");
    paths.Add(archive);
    SendMenu(frame, frame->Ids().saveAsProject);
    wxTEST_DIALOG(SendMenu(frame, frame->Ids().newProject),
                  ExpectMessage("Are you sure to close existing project?", "Tovrel++", wxID_YES));
    ASSERT_TRUE(project().datasets.empty());

    paths.Add(archive);
    wxTEST_DIALOG(SendMenu(frame, frame->Ids().openProject),
                  ExpectMessage("Are you sure to close existing project and open road?", "Tovrel++", wxID_YES));
    EXPECT_EQ(project().projectFile, archive);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(std::vector<std::string>(before.begin() + 2, before.end()),
              (std::vector<std::string>{"LogPlot1 -> 0 0", "LogPlot1 -> -1 -1",
                                        "ASCI File: NULLS", "Template: gamma_ray", "Log Plot: LogPlot1",
                                        "Log Plot: LogPlot1"}));
}
