#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// One INI file read and written a key at a time, as the Windows profile calls do:
// every access opens the file, handles its key and closes it, so hand edits are
// seen at once. Section and key names match without regard to ASCII case; blanks
// around names and values and one pair of quotes around a value are not part of
// them; every line a write does not change stays byte for byte.
class SettingsFile {
public:
    static constexpr size_t MaxValueLength = 2047;

    explicit SettingsFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // Reads never fail: a missing or unreadable file, section or key gives def.
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    int readInteger(std::string_view section, std::string_view key, int def) const;

    // Raises "Unable to write to <path>" when the system refuses, a file the user
    // may not write included; the old file is then left as it was. A write
    // replaces the file atomically under a lock, keeping its mode and owner, or
    // rewrites it in place where its folder takes no new file or a replacement
    // could not keep its owner and group. An in-place write keeps a record in
    // Velmora's state folder while it lasts (and is refused where it cannot), so
    // that the next access finishes one a kill cut short. A UTF-8 byte-order
    // mark at the start is no part of the first line and stays.
    void writeString(std::string_view section, std::string_view key, std::string_view value) const;
    void writeInteger(std::string_view section, std::string_view key, int value) const;
    // Keys of one section written as one: a single read and replacement of the
    // file, which holds all of them or, refused, none.
    void writeStrings(std::string_view section,
                      const std::vector<std::pair<std::string_view, std::string>>& values) const;

private:
    std::optional<std::string> readBytes() const;

    std::string path_;
};

// The rules on a file's text, apart from the file itself.
namespace ini {

std::optional<std::string> findValue(std::string_view content, std::string_view section,
                                     std::string_view key);
std::string withValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value);
// Decimal, or hexadecimal after "0x"/"0X" when longer than two characters; anything
// else (including a number outside 32 bits) gives def.
int parseInteger(std::string_view text, int def);

} // namespace ini

} // namespace velmora
