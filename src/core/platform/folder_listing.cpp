/*
 * Reads folders through one readdir loop, listFolderAsRead; listFolder gathers what it tells and
 * sorts it by listingOrder, and the extension helpers and KeptFolderListing build on listFolder.
 * The order exists twice, pairwise in listsBefore and as a radix sort in listingOrder, and the two
 * must agree. KeptFolderListing holds its last result with the folder's stamp and the time of
 * listing, and reads again when these cannot vouch for it.
 */
#include "platform/folder_listing.h"

#include "platform/file_lookup.h"
#include "platform/folded_text_order.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

namespace velmora {

std::string listedFolder(const std::string& folder) { return folder.empty() ? "/" : folder; }

// "a" comes before "B" since 65 is less than 66 once folded, though its raw byte 97 is greater;
// "A" and "a" tie, and their bytes put "A" first.
bool listsBefore(std::string_view a, std::string_view b) {
    const int folded = compareFoldedText(a, b);
    return folded != 0 ? folded < 0 : a < b;
}

bool listFolderAsRead(const std::string& folder, const std::function<bool(std::string_view name)>& matches,
                      const std::function<void(FolderEntry entry)>& listed) {
    DIR* dir = opendir(listedFolder(folder).c_str());
    if (!dir) return false;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        // The name is copied because the next readdir may overwrite the entry. "." and ".." are
        // offered to matches as well.
        if (matches(name)) listed({std::string(name), entry->d_type});
    }
    closedir(dir);
    return true;
}

// A radix sort of the folded names, which long shared beginnings do not slow
// as they would comparisons; names alike so (differing in letter case alone)
// are ordered by their bytes.
std::vector<size_t> listingOrder(const std::vector<FolderEntry>& entries) {
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const FolderEntry& entry : entries)
        names.push_back(entry.name);
    return foldedTextOrder(names, true, FoldedTies::ByBytes);
}

std::vector<FolderEntry> listFolder(const std::string& folder,
                                    const std::function<bool(std::string_view name)>& matches) {
    std::vector<FolderEntry> entries;
    listFolderAsRead(folder, matches, [&entries](FolderEntry entry) { entries.push_back(std::move(entry)); });
    std::vector<FolderEntry> sorted;
    sorted.reserve(entries.size());
    for (size_t i : listingOrder(entries))
        sorted.push_back(std::move(entries[i]));
    return sorted;
}

KeptFolderListing::KeptFolderListing(std::function<bool(std::string_view name)> matches)
    : matches_(std::move(matches)) {}

const std::vector<FolderEntry>& KeptFolderListing::list(const std::string& folder) {
    struct stat st {};
    timespec now{};
    // Read before the folder is, so the kept time is never later than the listing and errs towards
    // listing again.
    clock_gettime(CLOCK_REALTIME, &now);
    const long long nowNs = static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    // Taken before the listing, so that a change while it reads leaves other times.
    const bool stamped = ::stat(listedFolder(folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    const Stamp stamp{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                      static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                      static_cast<long long>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
    // Measured from the last listing, not from now: listed at second 10, a folder changed at 7 is
    // served from memory, one changed at 9 is listed again.
    const long long nearNs = listedNs_ - 2'000'000'000;
    if (kept_ && stamped && folder == folder_ && stamp == stamp_ && stamp.modifiedNs < nearNs &&
        stamp.changedNs < nearNs)
        return entries_;
    entries_ = listFolder(folder, matches_);
    // Without a stamp nothing can be compared later, so the next call lists again.
    kept_ = stamped;
    folder_ = folder;
    stamp_ = stamp;
    listedNs_ = nowNs;
    return entries_;
}

std::vector<FolderEntry> listFolderByExtension(const std::string& folder, std::string_view ext) {
    return listFolder(folder, [ext](std::string_view name) {
        // The size test comes first, as the subtraction would wrap for a name shorter than ext.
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
