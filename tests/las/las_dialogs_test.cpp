// The layouts of the dataset dialogs as the user sees them: titles, window
// names, labels (trailing spaces included), control placement and ranges.
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "support/gui_test.h"
#include "las/column_dialogs.h"
#include "las/dataset_picker_dialog.h"
#include "template/template_picker_dialog.h"
#include "las/partial_log_dialog.h"

namespace {

using LasDialogs = FrameTest;

// A missing label gives a text that no dialog uses, so the comparison fails with a readable
// message instead of following a null pointer.
wxString LabelOf(wxWindow* dialog, const char* name)
{
    auto* text = FindIn<wxStaticText>(dialog, name);
    return text ? text->GetLabel() : wxString("<missing>");
}

// Expand and border flags belong to the sizer item that holds a window, not to the window, so the
// way leads through the containing sizer.
int FlagsOf(wxWindow* window)
{
    wxSizer* sizer = window ? window->GetContainingSizer() : nullptr;
    wxSizerItem* item = sizer ? sizer->GetItem(window) : nullptr;
    return item ? item->GetFlag() : -1;
}

// Copied into a vector so that a failed comparison can be written against a plain list of names.
std::vector<wxString> ChoiceStrings(wxChoice* choice)
{
    const wxArrayString strings = choice->GetStrings();
    return std::vector<wxString>(strings.begin(), strings.end());
}

// OK and Cancel with stock labels, and nothing else, below the line `lineName`.
void ExpectOkCancel(wxWindow* dialog, const char* lineName)
{
    // Looks through the direct children for buttons of whatever id, so an extra button shows up as
    // a wrong count and a missing one as an id not found.
    std::vector<int> ids;
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child))
            ids.push_back(button->GetId());
    }
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_NE(std::find(ids.begin(), ids.end(), wxID_OK), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), wxID_CANCEL), ids.end());
    auto* line = FindIn<wxStaticLine>(dialog, lineName);
    // A fatal assertion in a helper leaves just the helper; the calling test goes on with its next
    // check.
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsVertical());
}

} // namespace

TEST_F(LasDialogs, PickersShowTheirLabelAndAnswerMinusOneWithoutAChoice)
{
    DatasetPickerDialog lasList(frame);
    TemplatePickerDialog templateList(frame);
    // Both pickers are handled through their common base, so the same checks hold for each and
    // only the label differs. The spaces that pad the labels are part of what is compared.
    const struct {
        NamePickerDialog* dialog;
        const char* label;
    } cases[] = {{&lasList, "Las Data               "}, {&templateList, "Template data          "}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.dialog->GetTitle(), "Tovrel++");
        EXPECT_EQ(c.dialog->GetName(), "namePickerDialog");
        EXPECT_EQ(LabelOf(c.dialog, "promptText"), c.label);
        auto* choice = FindIn<wxChoice>(c.dialog, "nameChoice");
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(FlagsOf(choice) & wxEXPAND);
        ExpectOkCancel(c.dialog, "buttonLine");
        c.dialog->Fill({"A", "B"});
        // The second Fill has to replace the names of the first. If it appended, A and B would
        // still be in the list and the index answered would point at the wrong dataset or
        // template.
        c.dialog->Fill({"C", "D", "E"});
        EXPECT_EQ(ChoiceStrings(choice), (std::vector<wxString>{"C", "D", "E"}));
        // Filling must not preselect an entry: -1 is how a caller learns that the user has made no
        // choice.
        EXPECT_EQ(c.dialog->GetSelectedIndex(), -1);
        choice->SetSelection(2);
        EXPECT_EQ(c.dialog->GetSelectedIndex(), 2);
    }
}

TEST_F(LasDialogs, ColumnDialogsLayout)
{
    // The dialogs are built but never shown; titles, names and sizers can be examined as soon as
    // the constructor has run.
    ColumnRenameDialog rename(frame);
    EXPECT_EQ(rename.GetTitle(), "Tovrel++");
    EXPECT_EQ(rename.GetName(), "columnRenameDialog");
    EXPECT_EQ(LabelOf(&rename, "columnLabel"), "Column");
    EXPECT_EQ(LabelOf(&rename, "newNameLabel"), "New Column Name");
    auto* choice = FindIn<wxChoice>(&rename, "columnChoice");
    auto* name = FindIn<wxTextCtrl>(&rename, "newNameText");
    // Stops the test here if either control is missing, since both pointers are used below.
    ASSERT_TRUE(choice && name);
    auto* grid = dynamic_cast<wxFlexGridSizer*>(choice->GetContainingSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCols(), 2);
    // Both controls sit in the same two-column grid, which is what lines them up beside their
    // labels.
    EXPECT_EQ(name->GetContainingSizer(), grid);
    EXPECT_TRUE(FlagsOf(choice) & wxEXPAND);
    EXPECT_TRUE(FlagsOf(name) & wxEXPAND);
    ExpectOkCancel(&rename, "buttonLine");

    ColumnDeleteDialog remove(frame);
    EXPECT_EQ(remove.GetTitle(), "Tovrel++");
    EXPECT_EQ(remove.GetName(), "columnDeleteDialog");
    // The spaces are compared too, so trimming the label makes this fail.
    EXPECT_EQ(LabelOf(&remove, "columnLabel"), "Delete Column       ");
    auto* deleteChoice = FindIn<wxChoice>(&remove, "columnChoice");
    ASSERT_NE(deleteChoice, nullptr);
    EXPECT_TRUE(FlagsOf(deleteChoice) & wxEXPAND);
    ExpectOkCancel(&remove, "buttonLine");
}

TEST_F(LasDialogs, PartialLogDialogLayout)
{
    PartialLogDialog dialog(frame);
    EXPECT_EQ(dialog.GetTitle(), "");
    EXPECT_EQ(dialog.GetName(), "partialLogDialog");
    EXPECT_EQ(LabelOf(&dialog, "nameLabel"), "Partial Log Name");
    EXPECT_EQ(LabelOf(&dialog, "firstRowLabel"), "First Row");
    EXPECT_EQ(LabelOf(&dialog, "lastRowLabel"), "Last Row            ");
    EXPECT_EQ(LabelOf(&dialog, "fromDepthLabel"), "From depth");
    EXPECT_EQ(LabelOf(&dialog, "toDepthLabel"), "To depth");
    EXPECT_EQ(LabelOf(&dialog, "columnsLabel"), "Column included");
    // The two spin controls share their limits and start. Rows are counted from 1 here, not from 0
    // as in LasData, and the upper limit is fixed, not taken from a dataset, because none has been
    // given to the dialog yet.
    for (const char* spinName : {"firstRowSpin", "lastRowSpin"}) {
        auto* spin = FindIn<wxSpinCtrl>(&dialog, spinName);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->GetMin(), 1);
        EXPECT_EQ(spin->GetMax(), 1000000000);
        EXPECT_EQ(spin->GetValue(), 1);
        EXPECT_TRUE(FlagsOf(spin) & wxEXPAND);
    }
    auto* name = FindIn<wxTextCtrl>(&dialog, "nameText");
    auto* columns = FindIn<wxCheckListBox>(&dialog, "columnsCheckList");
    ASSERT_TRUE(name && columns);
    EXPECT_TRUE(FlagsOf(name) & wxEXPAND);
    EXPECT_TRUE(FlagsOf(columns) & wxEXPAND);
    // The minimum size is read from the sizer item, which is what the layout works with, and not
    // from the list box.
    EXPECT_EQ(columns->GetContainingSizer()->GetItem(columns)->GetMinSize(), wxSize(200, 100));
    auto* grid = dynamic_cast<wxFlexGridSizer*>(name->GetContainingSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCols(), 2);
    // Growth is set on the grid column: wxEXPAND alone lets a control fill its cell, but the cell
    // gets wider only if its column may grow.
    EXPECT_TRUE(grid->IsColGrowable(0));
    ExpectOkCancel(&dialog, "buttonLine");
}
