// The progress dialogs of long work in window tests: shown at once, and
// cancelled with their own Cancel button as a user would.
#pragma once

#include <chrono>

#include <wx/button.h>
#include <wx/progdlg.h>
#include <wx/timer.h>

#include "support/gui_test.h"
#include "ui/delayed_progress.h"

// The progress dialog shows at once while a test runs.
class ProgressShownAtOnce {
public:
    ProgressShownAtOnce() { DelayedProgressDialog::SetDelay(std::chrono::milliseconds(0)); }
    ~ProgressShownAtOnce() { DelayedProgressDialog::SetDelay(DelayedProgressDialog::kDelay); }
};

inline wxProgressDialog* ShownProgressDialog(const wxString& name)
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetName() == name && window->IsShown())
            return dynamic_cast<wxProgressDialog*>(window);
    }
    return nullptr;
}

// Presses the Cancel button of the progress dialog named `name` as soon as
// it shows `message`.
class CancelWhenShown : public wxTimer {
public:
    CancelWhenShown(const wxString& name, const wxString& message) : name_(name), message_(message) { Start(1); }
    bool Clicked() const { return clicked_; }
    // What the dialog showed when last looked at.
    const wxString& Shown() const { return shown_; }

    void Notify() override
    {
        wxProgressDialog* dialog = ShownProgressDialog(name_);
        if (dialog == nullptr || clicked_)
            return;
        shown_ = dialog->GetMessage();
        if (shown_ != message_)
            return;
        auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_CANCEL));
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->GetLabelText(), "Cancel");
        Click(cancel);
        clicked_ = true;
    }

private:
    wxString name_;
    wxString message_;
    wxString shown_;
    bool clicked_ = false;
};
