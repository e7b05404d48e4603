#pragma once

#include <functional>
#include <string>
#include <string_view>

// Finding a program as a shell does. The Windows command interpreter's way of
// finding ZMP and its companions (launch/program_lookup.h) stands on these.
namespace velmora {

// The PATH of this process, or the shell's default when it has none.
std::string searchPath();

// Whether path is a regular file (links followed) that this process may execute.
bool isExecutableFile(const std::string& path);

// Each folder of a PATH value in turn until visit returns true; an empty entry
// stands for current.
void forEachPathFolder(std::string_view pathVariable, const std::string& current,
                       const std::function<bool(const std::string&)>& visit);

// The full path of a program as a shell finds it: a name with "/" as it stands
// when it is an executable file, else the first executable file of that name on
// the folders of pathVariable; empty when there is none.
std::string findProgram(std::string_view name, std::string_view pathVariable);

} // namespace velmora
