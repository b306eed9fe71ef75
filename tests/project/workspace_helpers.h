// Helpers of the workspace and dataset page window tests: small datasets made
// in code, scripted answers to our dialogs and message boxes, and a recorder
// of the project tree's pop-up menu.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "las/las_data.h"
#include "project/item_menu.h"

namespace ws {

// A dataset with the given columns and values.
inline LasData MakeDataset(const wxString& name,
                           const std::vector<std::pair<wxString, std::vector<double>>>& columns)
{
    LasData dataset;
    dataset.SetName(name);
    for (const auto& [columnName, values] : columns) {
        dataset.AddColumn(columnName);
        dataset.SetColumnValues(dataset.GetColumnCount() - 1, values);
    }
    dataset.loaded = true;
    return dataset;
}

// Values 1, 2, ..., rows: a row's value is its 1-based row number.
inline std::vector<double> RowNumbers(int rows, double scale = 1.0)
{
    std::vector<double> values(rows);
    for (int i = 0; i < rows; ++i)
        values[i] = (i + 1) * scale;
    return values;
}

// Answers one of our dialogs: `act` sets its controls the way a user would
// and returns the button that closes it.
template <typename Dialog>
class ExpectDialog : public wxExpectModalBase<Dialog, ExpectDialog<Dialog>> {
public:
    explicit ExpectDialog(std::function<int(Dialog*)> act) : act_(std::move(act)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return act_(dialog); }

private:
    std::function<int(Dialog*)> act_;
};

// A message box that must show exactly this text and caption; answers `answer`.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    ExpectMessage(const wxString& message, const wxString& caption, int answer = wxID_OK)
        : message_(message), caption_(caption), answer_(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), message_);
        EXPECT_EQ(dialog->GetCaption(), caption_);
        // Questions have Yes and No, notices only OK.
        const long style = dialog->GetMessageDialogStyle();
        const bool question = answer_ == wxID_YES || answer_ == wxID_NO;
        EXPECT_EQ((style & wxYES_NO) == wxYES_NO, question) << message_;
        EXPECT_EQ((style & wxCANCEL) != 0, false) << message_;
        return answer_;
    }

private:
    wxString message_;
    wxString caption_;
    int answer_;
};

// Records the pop-up menus instead of running their blocking loop.
class RecordedPopups {
public:
    RecordedPopups()
    {
        SetMenuPopup([this](wxWindow*, wxMenu* menu, const wxPoint&) { menus_.push_back(menu); });
    }
    ~RecordedPopups() { SetMenuPopup({}); }
    const std::vector<wxMenu*>& Menus() const { return menus_; }

private:
    std::vector<wxMenu*> menus_;
};

} // namespace ws
