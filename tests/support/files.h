#pragma once

#include <optional>
#include <string>

namespace velmora::testing {

void writeFile(const std::string& path, const std::string& bytes);
// The file's bytes; fails the test when it cannot be read.
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
// Whether the tests run with root's rights, under which a read-only folder is
// still writable.
bool runningAsRoot();

} // namespace velmora::testing
