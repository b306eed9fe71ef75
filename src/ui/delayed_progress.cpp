/*
 * Holds back a progress dialog until an Update finds the delay over, then passes it steps and
 * messages. The clock starts at construction but is read only in Update, so the dialog cannot
 * appear between calls.
 */
#include "ui/delayed_progress.h"

#include <algorithm>

#include <wx/progdlg.h>

namespace {

constexpr int kSteps = 1000;
std::chrono::milliseconds currentDelay = DelayedProgressDialog::kDelay;

} // namespace

DelayedProgressDialog::DelayedProgressDialog(wxWindow* parent, const wxString& verb, bool cancellable,
                                             const wxString& name)
    : parent_(parent), verb_(verb), cancellable_(cancellable), name_(name),
      start_(std::chrono::steady_clock::now()), delay_(currentDelay)
{
}

// Defined here because unique_ptr needs the complete wxProgressDialog to delete it.
DelayedProgressDialog::~DelayedProgressDialog() = default;

void DelayedProgressDialog::SetDelay(std::chrono::milliseconds shownAfter)
{
    currentDelay = shownAfter;
}

bool DelayedProgressDialog::Update(const wxString& item, double fraction)
{
    if (!dialog_) {
        if (std::chrono::steady_clock::now() - start_ < delay_)
            return true;
        dialog_ = std::make_unique<wxProgressDialog>(
            "Tovrel++", verb_, kSteps, parent_,
            wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME |
                (cancellable_ ? wxPD_CAN_ABORT : 0));
        dialog_->SetName(name_);
    }
    // Stops at 999, since reaching the maximum of 1000 would make the dialog hide itself: 0.25
    // gives 250, 1.0 gives 999.
    const int step = std::clamp(static_cast<int>(fraction * kSteps), 0, kSteps - 1);
    const wxString message = item.empty() ? verb_ : verb_ + " " + item + "...";
    return dialog_->Update(step, message);
}
