/*
 * Joins and splits paths purely as text, and asks stat what a path names, any failure of it
 * counting as no.
 */
#include "platform/paths.h"

#include <sys/stat.h>

namespace velmora {

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

std::string_view baseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    // A path ending in a slash gives an empty name: "a/b/" gives "".
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string folderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    // For "/etc" the slash is at 0, where substr would give an empty text.
    return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string pathIfExists(const std::string& path) {
    struct stat st {};
    // A link whose target is gone fails stat, so it gives empty too.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 ? path : std::string();
}

} // namespace velmora
