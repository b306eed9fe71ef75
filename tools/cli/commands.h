// Commands of the command-line companion. Each takes the arguments after its
// name and returns the process exit code.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "common/read_warning.h"
#include "common/reporter.h"
#include "las/las_data.h"

using Args = std::vector<std::string>;

// Reads a dataset file for a command, by the reader of its format (LAS for
// any extension no other format claims). Its warnings go to stderr (and
// their records into `warnings` when given); false, with the reason on
// stderr, when the read failed or the file gives no curves: the command then
// fails and writes nothing.
bool ReadLasForCommand(const wxString& path, LasData& dataset, ReadWarnings* warnings = nullptr);

// Prints a report as the window would show it, on stderr after
// "tovrel-cli: ", whatever its severity.
void PrintReport(Severity severity, const wxString& text);

int RunInfo(const Args& args);     // info FILE.las
int RunHeader(const Args& args);   // header FILE.las
int RunConvert(const Args& args);  // convert IN.las OUT.las
int RunCalc(const Args& args);     // calc IN.las "FORMULA" NAME OUT.las
int RunProjectInfo(const Args& args); // project-info FILE.pro++
int RunRender(const Args& args);   // render IN.las TEMPLATE OUT.{PNG,JPEG,BMP,PDF,SVG} [--scale 1:N] [--paper P]
int RunAt(const Args& args);       // at FILE.las DEPTH [DEPTH2]
