#pragma once

#include "platform/folder_listing.h"
#include "settings/seen_entries.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace velmora {

class FileBatchReader;

// Whether a folder entry's name ends in ".dat" in any letter case.
bool hasTeamFileExtension(std::string_view name);

// The ".dat" entries of a folder in listing order, each opened relative to the
// folder: the scan opens every entry once or twice, so what each opening costs
// beyond the system's own work decides its speed. Entries may be read from
// several threads at once.
class TeamFolder {
public:
    explicit TeamFolder(const std::string& folder);
    // The ".dat" entries of a listing already made.
    TeamFolder(const std::string& folder, std::vector<FolderEntry> entries);
    // The same, in the order the file system gave them: entries[order[i]] is
    // entry i in listing order.
    TeamFolder(const std::string& folder, std::vector<FolderEntry> entries, std::vector<size_t> order);
    ~TeamFolder();
    TeamFolder(const TeamFolder&) = delete;
    TeamFolder& operator=(const TeamFolder&) = delete;

    const std::string& folder() const { return folder_; }
    size_t size() const { return entries_.size(); }
    const std::string& name(size_t i) const { return entry(i).name; }
    std::string path(size_t i) const;

    // Whether line 0 marks a team data file, which its first two bytes tell;
    // nullopt when the entry cannot be opened or read.
    std::optional<bool> marksTeamFile(size_t i) const;

    // The entry's whole text, held in buffer; nullopt when it cannot be opened or
    // read. Tells what the open file is, when asked. Every reading of a whole
    // entry, on the pool or not, is this one.
    std::optional<std::string_view> read(size_t i, std::string& buffer, struct stat* seen = nullptr) const;

    // Entries begin to end (at most FileBatchReader::MaxBatch) read at once,
    // each as read() would read it: entry begin + k is then reader.text(k), and
    // what it is reader.stat(k) when stats are asked for.
    void readBatch(FileBatchReader& reader, size_t begin, size_t end, bool stats) const;
    // The same for entries of the open folder dir not yet in a TeamFolder.
    static void readBatch(FileBatchReader& reader, int dir, std::span<const FolderEntry> entries, bool stats);

    // Whether the entry is, unchanged, the file a scan saw, and what its line 0
    // was then; nullopt when it must be read again.
    std::optional<bool> seenMark(size_t i, const SeenEntries& seen) const;
    // What a scan records of an entry it read.
    static SeenEntry seenEntry(const std::string& name, const struct stat& st, bool marks);

private:
    const FolderEntry& entry(size_t i) const { return entries_[order_.empty() ? i : order_[i]]; }
    int openEntry(size_t i, struct stat* st = nullptr) const;

    std::string folder_;
    std::vector<FolderEntry> entries_;
    std::vector<size_t> order_; // empty for entries already in listing order
    int dir_;
};

// The reader through which this thread reads its batches of entries: one a
// thread, whichever pool it works for, as each holds a batch's buffers.
FileBatchReader& threadBatchReader();

// A scan of folder begins: what seen held of an earlier one goes.
void startSeeing(SeenEntries* seen, const std::string& folder);

} // namespace velmora
