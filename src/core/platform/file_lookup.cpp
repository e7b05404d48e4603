#include "platform/file_lookup.h"

#include "platform/text_file.h"

#include <dirent.h>
#include <sys/stat.h>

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

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::string findEntryIgnoringCase(const std::string& folder, const std::string& name) {
    const std::string exact = joinPath(folder, name);
    struct stat st{};
    if (lstat(exact.c_str(), &st) == 0 || name.empty() || name.find('/') != std::string::npos) return exact;
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return exact;
    std::string found = exact;
    while (dirent* entry = readdir(dir)) {
        if (equalsIgnoringAsciiCase(entry->d_name, name)) {
            found = joinPath(folder, entry->d_name);
            break;
        }
    }
    closedir(dir);
    return found;
}

} // namespace velmora
