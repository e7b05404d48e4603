/*
 * Walks the colon-separated folders of a PATH value and stops at the first one that holds an
 * executable regular file of the wanted name, the callback saying when to stop.
 */
#include "platform/program_search.h"

#include "platform/paths.h"

#include <unistd.h>

#include <cstdlib>

namespace velmora {

std::string searchPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "/usr/local/bin:/usr/bin:/bin";
}

bool isExecutableFile(const std::string& path) {
    // A folder one may enter also passes X_OK, so the regular file test is needed as well.
    return isRegularFile(path) && access(path.c_str(), X_OK) == 0;
}

void forEachPathFolder(std::string_view pathVariable, const std::string& current,
                       const std::function<bool(const std::string&)>& visit) {
    size_t start = 0;
    // Runs once more when start equals the size, so that a trailing colon or an empty value still
    // gives its empty entry: "/bin:" visits /bin, then current.
    while (start <= pathVariable.size()) {
        size_t end = pathVariable.find(':', start);
        if (end == std::string_view::npos) end = pathVariable.size();
        const std::string dir = end > start ? std::string(pathVariable.substr(start, end - start)) : current;
        if (visit(dir)) return;
        start = end + 1;
    }
}

std::string findProgram(std::string_view name, std::string_view pathVariable) {
    if (name.empty()) return {};
    if (name.find('/') != std::string_view::npos) {
        std::string path(name);
        return isExecutableFile(path) ? path : std::string();
    }
    std::string found;
    forEachPathFolder(pathVariable, ".", [&](const std::string& dir) {
        const std::string candidate = joinPath(dir, name);
        if (isExecutableFile(candidate)) found = candidate;
        return !found.empty();
    });
    return found;
}

} // namespace velmora
