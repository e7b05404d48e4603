#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Where a program was found, or, when it was not, where it was looked for and
// which file of that name was passed over, and why.
struct ProgramLookup {
    std::string path;
    std::string lookedFor;
};

// Whether a file is a Windows program: a name ending in .exe or .com in any
// letter case, or contents beginning with "MZ".
bool isWindowsProgram(const std::string& path);
// Whether a file is a Windows batch file: a name ending in .bat or .cmd in any letter case.
bool isBatchFile(std::string_view path);

// Finds a program as the Windows command interpreter does from ZMP's folder. A
// name without "/" is looked up in folder first, then on the folders of
// pathVariable (a PATH value); in each, the name itself and then the name with
// .com, .exe, .bat and .cmd, in that order, all in any letter case (on PATH the
// name itself must be executable, as a Linux shell wants). A name with "/" is
// that path, relative to folder, with the same extensions tried after it. Only
// a file that can run counts: one marked executable, a Windows program or a
// batch file (those two run through Wine); any other is passed over.
ProgramLookup findProgramAsWindows(std::string_view name, const std::string& folder,
                                   std::string_view pathVariable);

} // namespace velmora
