// The one way the windows show what core code reports: the reports are
// collected while the work runs and shown as message boxes, in order, once it
// has ended, so none appears under a busy cursor or halfway through a fill.
#pragma once

#include <utility>
#include <vector>

#include <wx/string.h>

#include "common/reporter.h"

class wxWindow;

class MessageBoxReporter {
public:
    explicit MessageBoxReporter(wxWindow* parent) : parent_(parent) {}
    // Shows what is still pending.
    ~MessageBoxReporter() { Show(); }
    MessageBoxReporter(const MessageBoxReporter&) = delete;
    MessageBoxReporter& operator=(const MessageBoxReporter&) = delete;

    // The callback to pass to core code; it only records. Valid while this
    // object lives.
    Reporter Get();
    // Shows each recorded report in its own box (OK, centred over the
    // parent), in the order reported, and forgets them.
    void Show();

private:
    wxWindow* parent_;
    std::vector<std::pair<wxString, wxString>> reports_;
};
