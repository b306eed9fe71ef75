// What every fuzz target shares: the input bytes as a file, as a user's
// file would arrive, and toolkit assertions turned into crashes so that
// libFuzzer keeps the input that caused one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <wx/debug.h>
#include <wx/log.h>

namespace fuzz {

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

inline void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg)
{
    std::fprintf(stderr, "toolkit assertion at %s:%d in %s: %s %s\n", static_cast<const char*>(file.c_str()),
                 line, static_cast<const char*>(func.c_str()), static_cast<const char*>(cond.c_str()),
                 static_cast<const char*>(msg.c_str()));
    std::abort();
}

// Call first in every input: installs the handler once and keeps the
// toolkit's logs of unreadable input off the fuzzer's output.
inline void Setup()
{
    static const bool done = [] {
        wxSetAssertHandler(AbortOnAssert);
        wxLog::EnableLogging(false);
        return true;
    }();
    (void)done;
}

// Where the work files of an input go: $TOVREL_FUZZ_SCRATCH (tools/fuzz
// points it into /dev/shm), else /tmp. On a disk, writing and syncing the
// files of every input holds a target at a few per cent of a core.
inline std::string ScratchFolder()
{
    const char* folder = std::getenv("TOVREL_FUZZ_SCRATCH");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// A scratch path of this process, <folder>/fuzz_<stem>_<pid><extension>.
inline std::string ScratchPath(const char* stem, const char* extension)
{
    return ScratchFolder() + "/fuzz_" + std::string(stem) + "_" + std::to_string(getpid()) + extension;
}

inline bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

inline std::string ReadFile(const std::string& path)
{
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

} // namespace fuzz
