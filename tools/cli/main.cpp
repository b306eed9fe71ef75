// tovrel-cli: batch work on well logs without the window, on the same core.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include <wx/init.h>

#include "cli_paths.h"
#include "commands.h"
#include "common/assert_log.h"
#include "las/las_text.h"

namespace {

// The process is set up in main, in a fixed order, before any argument is examined; Run then
// matches the first argument against the command names and hands the remaining ones to that
// command. Whatever the command returns becomes the exit code. PrintReport is the shared stderr
// outlet that commands also pass along as a callback. The usage text goes to stdout when asked
// for, and to stderr when the command is absent or unknown.
const char* const kUsage =
    "Usage: tovrel-cli COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  info FILE.las                      read a LAS file, print it as JSON\n"
    "  header FILE.las                    read a LAS file, print its header sections as text\n"
    "  convert IN.las OUT.las             read a LAS file and write it back out\n"
    "  calc IN.las FORMULA NAME OUT.las   add column NAME computed by FORMULA over\n"
    "                                     the columns X0, X1, ... and write OUT.las\n"
    "  project-info FILE.pro++            open a project archive, print its items as JSON\n"
    "                                     (exit 2: read, but members were skipped)\n"
    "  render IN.las TEMPLATE OUT.png     draw the log plot of IN.las with TEMPLATE and\n"
    "                                     save it as OUT (.PNG, .JPEG, .BMP, .PDF or .SVG);\n"
    "                                     curves the log names otherwise are drawn from a\n"
    "                                     column of their family, noted on stderr\n"
    "    [--scale 1:N] [--paper P]        a PDF's depth scale (default: as the image at\n"
    "                                     96 dpi) and paper: A4 (default), Letter or\n"
    "                                     Continuous (one page)\n"
    "  at FILE.las DEPTH [DEPTH2]         print every curve's value at DEPTH, or statistics\n"
    "                                     of each curve between two depths, as JSON\n"
    "  --version                          print the version\n"
    "  --help                             print this text\n";

} // namespace

// Kept outside the unnamed namespaces because commands in other source files link to it. The
// severity is left unnamed as it does not affect the output.
void PrintReport(Severity, const wxString& text)
{
    // The text is an argument, not the format, so a percent sign in a report prints literally.
    std::fprintf(stderr, "tovrel-cli: %s\n", EncodeUtf8(text).c_str());
}

namespace {

// Names match exactly and with case: "Info" falls through to the unknown-command message and 2.
// Arguments after --version or --help are ignored.
int Run(const std::string& command, const Args& args)
{
    if (command == "--version") {
        std::puts("tovrel-cli 2011.1");
        return 0;
    }
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "info")
        return RunInfo(args);
    if (command == "header")
        return RunHeader(args);
    if (command == "convert")
        return RunConvert(args);
    if (command == "calc")
        return RunCalc(args);
    if (command == "project-info")
        return RunProjectInfo(args);
    if (command == "render")
        return RunRender(args);
    if (command == "at")
        return RunAt(args);
    std::fprintf(stderr, "tovrel-cli: unknown command '%s'\n\n%s", command.c_str(), kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    LogAssertionsToStderr();
    UseByteExactFileNames();
    // The commands read their arguments themselves (file names as bytes,
    // texts as UTF-8): the toolkit needs none of them.
    int toolkitArgc = 1;
    // With a count of 1 the toolkit sees only the program name. The object must stay a named local
    // of main: its destructor shuts the toolkit down, so it has to outlive the command.
    wxInitializer toolkit(toolkitArgc, argv);
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "tovrel-cli: cannot initialise the toolkit\n");
        return 2;
    }
    // Takes the locale of the environment for everything, numbers included; the next call then
    // puts numbers back. In the reverse order this one would undo it, and a locale with a decimal
    // comma would print 0.5 as 0,5.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");

    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    // The check above guarantees argc of at least 2, so the range is never reversed; with exactly
    // 2 it is empty and the command gets no arguments.
    const Args args(argv + 2, argv + argc);
    // A command that runs out of memory stops with a message: files are
    // written through the atomic writer, so nothing half-written is left.
    try {
        // Only exhausted memory is caught here; a command reports its other failures itself
        // through its return value.
        return Run(command, args);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tovrel-cli: Not enough memory to finish '%s': it stopped and changed no file.\n",
                     command.c_str());
        return 1;
    }
}
