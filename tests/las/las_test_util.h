// Shared helpers of the LAS tests: fixture paths, reading with a recording
// reporter, and scratch files.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "las/las_data.h"

inline wxString LasFixture(const char* name)
{
    return wxString(TOVREL_TEST_DIR) + "/las/fixtures/" + name;
}

struct ReadResult {
    LasData dataset;
    std::vector<wxString> messages;
    std::vector<wxString> captions;
};

inline ReadResult ReadRecorded(const wxString& path)
{
    ReadResult result;
    result.dataset.ReadLas(path, [&](const wxString& message, const wxString& caption) {
        result.messages.push_back(message);
        result.captions.push_back(caption);
    });
    return result;
}

// A fresh file path in the system's temporary folder, removed at the end.
class ScratchFile {
public:
    explicit ScratchFile(const char* name);
    ~ScratchFile();
    const wxString& Path() const { return path_; }
    void Write(const std::string& bytes) const;
    std::string Read() const;

private:
    wxString folder_;
    wxString path_;
};
