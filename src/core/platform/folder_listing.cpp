/*
 * Lists folders in one fixed order, whatever order the file system gives. listFolder filters the
 * names as it reads them, sorts small keys instead of the entries, and then moves the entries out
 * in key order. The two extension listings only supply a filter and inherit that order.
 */
#include "platform/folder_listing.h"

#include "platform/file_lookup.h"

#include <algorithm>
#include <cstdint>
#include <dirent.h>

namespace velmora {

namespace {

unsigned char upper(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 32) : u;
}

} // namespace

std::string listedFolder(const std::string& folder) { return folder.empty() ? "/" : folder; }

// Upper-cased bytes decide first, then length, then the raw bytes, so names differing only in case
// still have a fixed order: "AB" comes before "ab".
bool listsBefore(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (upper(a[i]) != upper(b[i])) return upper(a[i]) < upper(b[i]);
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

std::vector<FolderEntry> listFolder(const std::string& folder,
                                    const std::function<bool(std::string_view name)>& matches) {
    std::vector<FolderEntry> entries;
    DIR* dir = opendir(listedFolder(folder).c_str());
    if (!dir) return entries;
    // readdir also gives "." and "..", so matches sees them too and has to refuse them if they are
    // not wanted.
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (matches(name)) entries.push_back({std::string(name), entry->d_type});
    }
    closedir(dir);
    // Sorted by the first eight upper-cased bytes, packed into one number whose
    // order is theirs, and by the whole names only where those are the same:
    // most comparisons of a big folder's names then cost one compare.
    struct Key {
        uint64_t prefix;
        FolderEntry* entry;
    };
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (FolderEntry& entry : entries) {
        uint64_t prefix = 0;
        // The first byte ends up highest: "ab" packs to 0x4142 followed by six zero bytes. The
        // zero padding puts a shorter name before a longer one that begins with it, as listsBefore
        // does.
        for (size_t i = 0; i < 8; ++i)
            prefix = prefix << 8 | (i < entry.name.size() ? upper(entry.name[i]) : 0);
        // The key points into entries, which must not grow or be reordered until the entries are
        // moved out below.
        keys.push_back({prefix, &entry});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        return listsBefore(a.entry->name, b.entry->name);
    });
    std::vector<FolderEntry> sorted;
    sorted.reserve(entries.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(*key.entry));
    return sorted;
}

std::vector<FolderEntry> listFolderByExtension(const std::string& folder, std::string_view ext) {
    return listFolder(folder, [ext](std::string_view name) {
        // The length is checked first, since the subtraction would wrap around for a name shorter
        // than ext.
        return name.size() >= ext.size() &&
               equalsIgnoringAsciiCase(name.substr(name.size() - ext.size()), ext);
    });
}

std::vector<std::string> listNamesByExtension(const std::string& folder, std::string_view ext) {
    std::vector<std::string> names;
    for (FolderEntry& entry : listFolderByExtension(folder, ext))
        names.push_back(std::move(entry.name));
    return names;
}

} // namespace velmora
