#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The longest file still taken for a command file: more than any switch line
// Velmora composes, far less than any program.
inline constexpr size_t MaxCommandFileSize = 32 * 1024;

// The switch that gives ZMP the command files of name in place of their switches.
std::string commandFileSwitch(std::string_view name);

// A command file's name names a file in the Home Directory and nothing else: no
// folder part, not "." or "..", no NUL or line break, at most 8 characters.
bool isCommandFileName(std::string_view name);

// Whether a file that is there is one a run wrote: a regular file, not executable,
// at most MaxCommandFileSize bytes, of one line that begins with a blank.
bool isCommandFile(const std::string& path);

// Writes the switch line to the three command files of name in home (".zmpb",
// ".bak", then without extension). Before any is written, the name is checked,
// the extension-less copy must replace nothing, a link or a command file, so
// that neither the settings file, nor a program, nor a file above home can be
// overwritten, and each of the three must be missing, a link or a regular file
// we may write. Raises "Cannot create file <path>" for the first that fails.
void replaceCommandFiles(const std::string& home, const std::string& name, const std::string& switches);

// The ".bak" then ".zmpb" copies of a chosen command file under its base name
// (empty allowed: no extension-less copy is made). Raises "Cannot create file
// <path>" for a base name that is not a plain one, or a copy that cannot be made.
void copyCommandFile(const std::string& home, const std::string& base, const std::vector<std::string>& lines);

} // namespace velmora
