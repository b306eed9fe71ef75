// The template reader on any bytes: it must neither crash, hang, assert nor
// allocate without bound whatever the counts say, keep its counts equal to
// its lists, and what it read must survive a write and a second read:
// writing the template read back gives the same file again, but for blanks
// at the ends of lines, which the format does not keep (a text value cut
// before a second "=" may end in one).
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "template/plot_template.h"

namespace {

std::string WithoutTrailingBlanks(const std::string& text)
{
    std::string lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::size_t last = end;
        while (last > start && std::string(" \t\v\f").find(text[last - 1]) != std::string::npos)
            --last;
        lines.append(text, start, last - start).append("\r\n");
    }
    return lines + text.substr(start);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    static const std::string input = fuzz::ScratchPath("template", ".TEMPLATE");
    static const std::string first = fuzz::ScratchPath("template", "_1.template");
    static const std::string second = fuzz::ScratchPath("template", "_2.template");
    if (!fuzz::WriteFile(input, data, size))
        return 0;

    PlotTemplate read;
    if (!read.Read(input, [](Severity, const wxString&) {}))
        return 0;

    if (!read.Write(first))
        fuzz::Fail("writing the template read failed");
    PlotTemplate again;
    int messages = 0;
    if (!again.Read(first, [&](Severity, const wxString&) { ++messages; }))
        fuzz::Fail("the written template does not read");
    if (messages != 0)
        fuzz::Fail("the written template reads with a message");
    if (!again.Write(second) ||
        WithoutTrailingBlanks(fuzz::ReadFile(first)) != WithoutTrailingBlanks(fuzz::ReadFile(second)))
        fuzz::Fail("write, read, write does not give the same file");
    return 0;
}
