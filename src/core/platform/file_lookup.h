#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// The entry of folder named name, found as Windows would find it: the exact name
// first, else the first entry in listing order whose name matches ignoring ASCII
// letter case.
// Returns the full path of the entry found, or folder + "/" + name when there is none.
std::string findEntryIgnoringCase(const std::string& folder, const std::string& name);

// ASCII-only case folding, as the system compares file and settings names.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);
bool startsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);
std::string asciiLower(std::string_view text);

// Whether path is a regular file (links followed) that this process may execute.
bool isExecutableFile(const std::string& path);

// Each folder of a PATH value in turn until visit returns true; an empty entry
// stands for current.
void forEachPathFolder(std::string_view pathVariable, const std::string& current,
                       const std::function<bool(const std::string&)>& visit);

// The first executable file named name on the folders of pathVariable, as a
// shell finds a command; empty when there is none.
std::string findOnPath(std::string_view name, std::string_view pathVariable);

// The path with its links and "." and ".." resolved, or as it stands when it
// does not name an existing file.
std::string resolvedPath(const std::string& path);

} // namespace velmora
