#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Where a program was found, or, when it was not, where it was looked for.
struct ProgramLookup {
    std::string path;
    std::string lookedFor;
};

// Finds a program as the Windows command interpreter does from ZMP's folder. A
// name without "/" is looked up in folder first, then on the folders of
// pathVariable (a PATH value); in each, the name itself and then the name with
// .com, .exe, .bat and .cmd, in that order, all in any letter case (on PATH the
// name itself must be executable, as a Linux shell wants). A name with "/" is
// that path, relative to folder, with the same extensions tried when the file
// itself does not exist.
ProgramLookup findProgramAsWindows(std::string_view name, const std::string& folder,
                                   std::string_view pathVariable);

// The first executable file named name on the folders of pathVariable; empty when none.
std::string findOnPath(std::string_view name, std::string_view pathVariable);

} // namespace velmora
