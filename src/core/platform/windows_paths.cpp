#include "platform/windows_paths.h"

#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/file_lookup.h"

namespace velmora {

namespace {

// Whether path is folder or lies under it, judged by whole names.
bool isUnder(std::string_view path, std::string_view folder) {
    if (folder == "/") return !path.empty() && path[0] == '/';
    if (path.substr(0, folder.size()) != folder) return false;
    return path.size() == folder.size() || path[folder.size()] == '/';
}

} // namespace

std::string winePrefix(const char* wineprefix, const char* home) {
    if (wineprefix && *wineprefix) return wineprefix;
    return std::string(home ? home : "") + "/.wine";
}

std::vector<WineDrive> readWineDrives(const std::string& prefix) {
    std::vector<WineDrive> drives;
    const std::string folder = prefix + "/dosdevices";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return drives;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        // Only the drives themselves: "c:", not the raw devices "c::" or com1.
        if (name.size() != 2 || name[1] != ':') continue;
        char letter = name[0];
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
        if (letter < 'A' || letter > 'Z') continue;
        std::string link(PATH_MAX, '\0');
        const ssize_t size = readlink((folder + "/" + std::string(name)).c_str(), link.data(), link.size());
        if (size <= 0) continue;
        link.resize(static_cast<size_t>(size));
        if (link[0] != '/') link = folder + "/" + link;
        drives.push_back({letter, resolvedPath(link)});
    }
    closedir(dir);
    return drives;
}

std::string windowsPath(const std::string& unixPath, const std::vector<WineDrive>& drives) {
    // An empty folder is the root, as the team folder's listing reads it.
    const std::string path = resolvedPath(unixPath.empty() ? "/" : unixPath);
    const WineDrive* best = nullptr;
    for (const WineDrive& drive : drives) {
        if (!isUnder(path, drive.target)) continue;
        // The longest target wins; between equals, the first letter, as Wine picks.
        if (!best || drive.target.size() > best->target.size() ||
            (drive.target.size() == best->target.size() && drive.letter < best->letter))
            best = &drive;
    }
    if (!best) return unixPath;
    std::string rest = best->target == "/" ? path.substr(1) : path.substr(best->target.size());
    if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
    std::string out{best->letter, ':', '\\'};
    for (const char c : rest)
        out += c == '/' ? '\\' : c;
    return out;
}

} // namespace velmora
