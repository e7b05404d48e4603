/*
 * Compares names with only the ASCII letters folded, and uses that to find a folder's entry,
 * handing back the path as asked for when nothing matches.
 */
#include "platform/file_lookup.h"

#include "platform/folder_listing.h"
#include "platform/paths.h"

#include <sys/stat.h>

#include <cstdlib>

namespace velmora {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // Adding 32 takes 'A' (65) to 'a' (97); bytes above 127 stay as they are, so letters
        // outside ASCII match only themselves.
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
    // lstat counts a link as found even when its target is gone. An empty name or one with a slash
    // can match no single entry, so no listing is made for it.
    if (lstat(exact.c_str(), &st) == 0 || name.empty() || name.find('/') != std::string::npos) return exact;
    const std::vector<FolderEntry> found =
        listFolder(folder, [&name](std::string_view entry) { return equalsIgnoringAsciiCase(entry, name); });
    return found.empty() ? exact : joinPath(folder, found.front().name);
}

std::string resolvedPath(const std::string& path) {
    // Given a null buffer, realpath allocates its result, which must be freed once copied.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string out = real;
        std::free(real);
        return out;
    }
    return path;
}

} // namespace velmora
