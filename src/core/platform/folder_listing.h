#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One entry of a folder listing: its name and its type as the folder reports it
// (a dirent d_type; DT_UNKNOWN when the file system does not say).
struct FolderEntry {
    std::string name;
    unsigned char type;
};

// The folder a listing reads: an empty folder stands for the root folder, as
// folder + "/" + name joins it.
std::string listedFolder(const std::string& folder);

// The order of a listing: names compared by their upper-cased bytes, as a search
// on Windows' own file system returns them; names equal so compare by their bytes.
bool listsBefore(std::string_view a, std::string_view b);

// The entries of a folder whose names match, in listing order; nothing for a
// folder that does not exist or cannot be read. Every listing of the program
// goes through here, so the team list, the Options dialog's lists and the
// lookup of a file agree on what a folder holds.
std::vector<FolderEntry> listFolder(const std::string& folder,
                                    const std::function<bool(std::string_view name)>& matches);

// The entries of a folder whose names match, each told to listed as it is read,
// in the order the file system gives them, so that work on the first may begin
// before the last is listed; false for a folder that does not exist or cannot
// be read. listFolder is these entries in listing order.
bool listFolderAsRead(const std::string& folder, const std::function<bool(std::string_view name)>& matches,
                      const std::function<void(FolderEntry entry)>& listed);
// Where each of entries, as the file system gave them, stands in listing order:
// entries[order[0]] comes first.
std::vector<size_t> listingOrder(const std::vector<FolderEntry>& entries);

// A folder's listing kept for the next: the folder is listed again only when
// its own identity or times differ from those it had when last listed, as an
// entry added, removed or renamed makes them, or when those times fall within
// two seconds of that listing, too near for them to tell of a change made
// meanwhile (FAT's times step by two seconds).
// What it gives is always what listFolder would give.
class KeptFolderListing {
public:
    explicit KeptFolderListing(std::function<bool(std::string_view name)> matches);
    const std::vector<FolderEntry>& list(const std::string& folder);

private:
    struct Stamp {
        unsigned long long device = 0, inode = 0;
        long long modifiedNs = 0, changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::function<bool(std::string_view name)> matches_;
    std::string folder_;
    bool kept_ = false;
    Stamp stamp_;
    long long listedNs_ = 0;
    std::vector<FolderEntry> entries_;
};

// The entries whose names end in ext ("." and the extension) in any letter case.
std::vector<FolderEntry> listFolderByExtension(const std::string& folder, std::string_view ext);
std::vector<std::string> listNamesByExtension(const std::string& folder, std::string_view ext);

} // namespace velmora
