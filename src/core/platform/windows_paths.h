#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One drive of a Wine prefix: its letter in capitals and the Unix folder it stands for.
struct WineDrive {
    char letter = 'C';
    std::string target;
    bool operator==(const WineDrive&) const = default;
};

// The prefix Wine uses: wineprefix when set, else home + "/.wine".
std::string winePrefix(const char* wineprefix, const char* home);

// The drives of a prefix, read from the links of its dosdevices folder (c: is
// usually ../drive_c, z: is /); each target is made absolute and resolved.
std::vector<WineDrive> readWineDrives(const std::string& prefix);

// A Unix path in the form a Windows program reads it, as `winepath -w` gives
// it: the drive whose target is the longest leading part of the path, its
// letter, a colon and the rest with backslashes. A path under no drive comes
// back as it stands. Both the path and the targets are compared resolved.
std::string windowsPath(const std::string& unixPath, const std::vector<WineDrive>& drives);

// The first name of a path, below the drive it lies on, that a Windows program
// cannot be given: one holding \ : * ? " < > |. A path under no drive, which
// stays as it stands, has none.
struct UnfitWindowsName {
    // The path (resolved, as windowsPath reads it) up to and including that name.
    std::string path;
    char character = 0;
};
std::optional<UnfitWindowsName> unfitWindowsName(const std::string& unixPath,
                                                 const std::vector<WineDrive>& drives);

} // namespace velmora
