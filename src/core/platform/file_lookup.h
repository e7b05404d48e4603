#pragma once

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

// The path with its links and "." and ".." resolved, or as it stands when it
// does not name an existing file.
std::string resolvedPath(const std::string& path);

} // namespace velmora
