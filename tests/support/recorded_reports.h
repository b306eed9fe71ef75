// A Reporter for tests: keeps every report's text and severity in order.
#pragma once

#include <vector>

#include "common/reporter.h"

struct RecordedReports {
    std::vector<wxString> texts;
    std::vector<Severity> severities;

    Reporter Get()
    {
        return [this](Severity severity, const wxString& text) {
            severities.push_back(severity);
            texts.push_back(text);
        };
    }
};
