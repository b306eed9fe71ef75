// Commands of the command-line companion. Each takes the arguments after its
// name and returns the process exit code.
#pragma once

#include <string>
#include <vector>

using Args = std::vector<std::string>;

int RunInfo(const Args& args);     // info FILE.las
int RunConvert(const Args& args);  // convert IN.las OUT.las
int RunCalc(const Args& args);     // calc IN.las "FORMULA" NAME OUT.las
int RunProjectInfo(const Args& args); // project-info FILE.pro++
