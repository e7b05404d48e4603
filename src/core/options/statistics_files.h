#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// The seven files named by the statistics file name, in the order they are emptied.
inline constexpr std::array<std::string_view, 7> StatisticsFileExtensions{".sts", ".stb", ".stp", ".sth",
                                                                          ".rot", ".std", ".res"};

// Empties a regular file that exists and can be read and written, through a link
// as well; anything else (a missing file, a folder, a pipe, a device, a dangling
// link) is left as it is, silently.
void EmptyExistingFile(const std::string& path);
// Makes path a regular file of 0 bytes, creating it when missing; a link to a
// regular file empties that file; a folder, a pipe, a device or a dangling link
// is left as it is, silently.
void WriteEmptyFile(const std::string& path);

} // namespace velmora
