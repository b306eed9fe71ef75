// Collects the toolkit's error and warning log while it lives, for callers
// that show or print the reports themselves (the command-line companion,
// tests) instead of the toolkit's own log window or stderr.
#pragma once

#include <vector>

#include <wx/log.h>

class LogCollector : public wxLog {
public:
    LogCollector() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogCollector() override { wxLog::SetActiveTarget(previous_); }
    LogCollector(const LogCollector&) = delete;
    LogCollector& operator=(const LogCollector&) = delete;

    // The messages of errors and warnings, in the order they were logged.
    const std::vector<wxString>& Messages() const { return messages_; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            messages_.push_back(message);
    }

private:
    wxLog* previous_;
    std::vector<wxString> messages_;
};
