// Files for tests: a scratch folder removed afterwards, and raw bytes written
// and read without any conversion.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

// A fresh folder, removed with its content at the end of the test.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const wxString& Path() const { return path_; }
    wxString File(const wxString& name) const { return path_ + "/" + name; }
    // Every entry of the folder (or of its subfolder `sub`), hidden ones
    // too, so a temporary file left behind shows.
    std::vector<wxString> Names(const wxString& sub = wxString()) const;

private:
    wxString path_;
};

// One file named `name` in a scratch folder of its own.
class ScratchFile {
public:
    explicit ScratchFile(const char* name) : path_(dir_.File(name)) {}
    const wxString& Path() const { return path_; }
    void Write(const std::string& bytes) const;
    std::string Read() const;

private:
    ScratchDir dir_;
    wxString path_;
};

void WriteBytes(const wxString& path, const std::string& bytes);
// The file's bytes; "<missing>" when it cannot be opened, so a missing file
// never passes for an empty one.
std::string ReadBytes(const wxString& path);

// While it lives, no file of this process may grow beyond `bytes`: a write
// past it fails as on a full disk (SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long previousLimit_;
    void (*previousHandler_)(int);
};
