#include "platform/windows_paths.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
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

namespace {

// The drive a resolved path lies on and the rest of the path below it.
struct DrivePart {
    const WineDrive* drive = nullptr;
    std::string rest;
};

DrivePart drivePartOf(const std::string& path, const std::vector<WineDrive>& drives) {
    DrivePart part;
    for (const WineDrive& drive : drives) {
        if (!isUnder(path, drive.target)) continue;
        // The longest target wins; between equals, the first letter, as Wine picks.
        if (!part.drive || drive.target.size() > part.drive->target.size() ||
            (drive.target.size() == part.drive->target.size() && drive.letter < part.drive->letter))
            part.drive = &drive;
    }
    if (!part.drive) return part;
    part.rest = part.drive->target == "/" ? path.substr(1) : path.substr(part.drive->target.size());
    if (!part.rest.empty() && part.rest[0] == '/') part.rest.erase(0, 1);
    return part;
}

} // namespace

std::string windowsPath(const std::string& unixPath, const std::vector<WineDrive>& drives) {
    // An empty folder is the root, as the team folder's listing reads it.
    const std::string path = resolvedPath(unixPath.empty() ? "/" : unixPath);
    const DrivePart part = drivePartOf(path, drives);
    if (!part.drive) return unixPath;
    std::string out{part.drive->letter, ':', '\\'};
    for (const char c : part.rest)
        out += c == '/' ? '\\' : c;
    return out;
}

std::optional<UnfitWindowsName> unfitWindowsName(const std::string& unixPath,
                                                 const std::vector<WineDrive>& drives) {
    const std::string path = resolvedPath(unixPath.empty() ? "/" : unixPath);
    const DrivePart part = drivePartOf(path, drives);
    if (!part.drive) return std::nullopt;
    const size_t bad = part.rest.find_first_of("\\:*?\"<>|");
    if (bad == std::string::npos) return std::nullopt;
    const size_t end = std::min(part.rest.find('/', bad), part.rest.size());
    // The rest ends the path, so the path up to the name is the path less what follows it.
    return UnfitWindowsName{path.substr(0, path.size() - (part.rest.size() - end)), part.rest[bad]};
}

} // namespace velmora
