#pragma once

#include <string>
#include <string_view>

// Paths as the system spells them: their parts, and what they name.
namespace velmora {

// folder + "/" + name, as the system joins them.
std::string joinPath(std::string_view folder, std::string_view name);

// The last part of a path, after its last "/"; the whole text when it has none.
std::string_view baseName(std::string_view path);

// The folder a path's last part is in: "." for a bare name, "/" for one just under the root.
std::string folderOf(std::string_view path);

// Whether path names a folder, or a regular file (links followed).
bool isFolder(const std::string& path);
bool isRegularFile(const std::string& path);

// The path when it names something (links followed), else empty.
std::string pathIfExists(const std::string& path);

} // namespace velmora
