#include "platform/file_lookup.h"

#include "platform/folder_listing.h"
#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace velmora {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

bool startsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::string findEntryIgnoringCase(const std::string& folder, const std::string& name) {
    const std::string exact = joinPath(folder, name);
    struct stat st {};
    if (lstat(exact.c_str(), &st) == 0 || name.empty() || name.find('/') != std::string::npos) return exact;
    const std::vector<FolderEntry> found =
        listFolder(folder, [&name](std::string_view entry) { return equalsIgnoringAsciiCase(entry, name); });
    return found.empty() ? exact : joinPath(folder, found.front().name);
}

bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

void forEachPathFolder(std::string_view pathVariable, const std::string& current,
                       const std::function<bool(const std::string&)>& visit) {
    size_t start = 0;
    while (start <= pathVariable.size()) {
        size_t end = pathVariable.find(':', start);
        if (end == std::string_view::npos) end = pathVariable.size();
        const std::string dir = end > start ? std::string(pathVariable.substr(start, end - start)) : current;
        if (visit(dir)) return;
        start = end + 1;
    }
}

std::string findOnPath(std::string_view name, std::string_view pathVariable) {
    std::string found;
    forEachPathFolder(pathVariable, ".", [&](const std::string& dir) {
        const std::string candidate = joinPath(dir, std::string(name));
        if (isExecutableFile(candidate)) found = candidate;
        return !found.empty();
    });
    return found;
}

std::string resolvedPath(const std::string& path) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string out = real;
        std::free(real);
        return out;
    }
    return path;
}

} // namespace velmora
