// The toolkit's progress dialog for long work (saving, opening, importing),
// shown only once the work has taken longer than kDelay, so quick work does
// not flash one. The window repaints while it shows.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <wx/string.h>

class wxProgressDialog;
class wxWindow;

class DelayedProgressDialog {
public:
    // "<verb> <item>..." is the dialog's message; `name` its window name.
    DelayedProgressDialog(wxWindow* parent, const wxString& verb, bool cancellable, const wxString& name);
    ~DelayedProgressDialog();
    DelayedProgressDialog(const DelayedProgressDialog&) = delete;
    DelayedProgressDialog& operator=(const DelayedProgressDialog&) = delete;

    // Shows `item` and the fraction done (0 to 1); false once the user
    // cancelled.
    bool Update(const wxString& item, double fraction);
    std::function<bool(const wxString& item, double fraction)> Callback()
    {
        return [this](const wxString& item, double fraction) { return Update(item, fraction); };
    }

    static constexpr std::chrono::milliseconds kDelay{300};
    // How long the work of dialogs made from now on runs before they show
    // (kDelay unless set): window tests show them at once.
    static void SetDelay(std::chrono::milliseconds delay);

private:
    wxWindow* parent_;
    wxString verb_;
    bool cancellable_;
    wxString name_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::milliseconds delay_;
    std::unique_ptr<wxProgressDialog> dialog_;
};
