/*
 * Opens and reads the ".dat" entries of one folder, singly or in batches, through a directory
 * descriptor held as long as the object lives. The constructors funnel a listing into entries_ and
 * order_, and every index after that means listing order. A scan calls startSeeing first and keeps
 * what seenEntry builds; a later scan hands those records to seenMark, which tells from a file's
 * status alone whether its old answer still holds.
 */
#include "teams/team_folder.h"

#include "platform/file_batch.h"
#include "platform/file_lookup.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "teams/team_file.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace velmora {

// The size test comes first because size() - 4 would wrap for a shorter name. A name of just
// ".dat" passes.
bool hasTeamFileExtension(std::string_view name) {
    return name.size() >= 4 && equalsIgnoringAsciiCase(name.substr(name.size() - 4), ".dat");
}

TeamFolder::TeamFolder(const std::string& folder)
    : TeamFolder(folder, listFolder(folder, hasTeamFileExtension)) {}

TeamFolder::TeamFolder(const std::string& folder, std::vector<FolderEntry> entries)
    : TeamFolder(folder, std::move(entries), {}) {}

// The test reads entries_, not the parameter, which is moved from by then; this relies on dir_
// being declared after entries_. An empty listing opens nothing and leaves dir_ at -1.
TeamFolder::TeamFolder(const std::string& folder, std::vector<FolderEntry> entries, std::vector<size_t> order)
    : folder_(folder), entries_(std::move(entries)), order_(std::move(order)),
      dir_(entries_.empty() ? -1 : ::open(listedFolder(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // A folder that cannot be opened becomes one of size 0, so no loop over size() reaches an
    // entry without a descriptor.
    if (dir_ < 0) {
        entries_.clear();
        order_.clear();
    }
}

TeamFolder::~TeamFolder() {
    if (dir_ >= 0) ::close(dir_);
}

std::string TeamFolder::path(size_t i) const { return joinPath(folder_, entry(i).name); }

std::optional<bool> TeamFolder::marksTeamFile(size_t i) const {
    const int fd = openEntry(i);
    if (fd < 0) return std::nullopt;
    char first[2];
    size_t got = 0;
    bool failed = false;
    // One read may return fewer bytes than asked, so it goes on until both are in or the file
    // ends. A file of 0 or 1 bytes is no failure: it is judged by what it has.
    while (got < sizeof first) {
        const ssize_t n = ::read(fd, first + got, sizeof first - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (failed) return std::nullopt;
    return isTeamDataFile(TeamFileLines(std::string_view(first, got))[0]);
}

std::optional<std::string_view> TeamFolder::read(size_t i, std::string& buffer, struct stat* seen) const {
    const int fd = openEntry(i, seen);
    if (fd < 0) return std::nullopt;
    // The buffer is only ever grown here, so a caller that passes the same one for many entries
    // seldom pays for an allocation.
    if (buffer.size() < 64 * 1024) buffer.resize(64 * 1024);
    const std::optional<std::string_view> text = readOpenFile(fd, buffer);
    ::close(fd);
    return text;
}

namespace {

BatchFile batchFile(const FolderEntry& entry) { return {entry.name.c_str(), entry.type == DT_REG}; }

} // namespace

// The array has a fixed size and the range is not checked: end - begin must not exceed MaxBatch.
// The names are borrowed from entries_, not copied.
void TeamFolder::readBatch(FileBatchReader& reader, size_t begin, size_t end, bool stats) const {
    BatchFile files[FileBatchReader::MaxBatch];
    for (size_t i = begin; i < end; ++i)
        files[i - begin] = batchFile(entry(i));
    reader.read(dir_, std::span<const BatchFile>(files, end - begin), stats);
}

void TeamFolder::readBatch(FileBatchReader& reader, int dir, std::span<const FolderEntry> entries,
                           bool stats) {
    BatchFile files[FileBatchReader::MaxBatch];
    for (size_t k = 0; k < entries.size(); ++k)
        files[k] = batchFile(entries[k]);
    reader.read(dir, std::span<const BatchFile>(files, entries.size()), stats);
}

// Example: the scan saw a.dat and c.dat, and b.dat has come since. Entry 2, c.dat, has no place 2
// in seen, so the search finds it at 1.
std::optional<bool> TeamFolder::seenMark(size_t i, const SeenEntries& seen) const {
    const FolderEntry& entry = this->entry(i);
    if (entry.type != DT_REG) return std::nullopt;
    // Both are in listing order: while the folder holds what the scan saw, the
    // entry stands at its own place there and no search is needed.
    auto found = i < seen.entries.size() && seen.entries[i].name == entry.name
                     ? seen.entries.begin() + static_cast<std::ptrdiff_t>(i)
                     : std::lower_bound(seen.entries.begin(), seen.entries.end(), entry.name,
                                        [](const SeenEntry& e, const std::string& name) {
                                            return listsBefore(e.name, name);
                                        });
    if (found == seen.entries.end() || found->name != entry.name) return std::nullopt;
    // The listing's type may be out of date by now. Links are not followed, so a file replaced by
    // a link counts as changed.
    struct stat st {};
    if (fstatat(dir_, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // The mark passed here is a filler: only identity, size and times are compared.
    const SeenEntry now = seenEntry(entry.name, st, false);
    // A change within a second of the scan's start might leave the times as
    // they were: such a file is read again.
    if (now.device != found->device || now.inode != found->inode || now.size != found->size ||
        now.modifiedNs != found->modifiedNs || now.changedNs != found->changedNs ||
        now.changedNs >= seen.scanStartNs - 1'000'000'000)
        return std::nullopt;
    return found->marksTeamFile;
}

SeenEntry TeamFolder::seenEntry(const std::string& name, const struct stat& st, bool marks) {
    return {name,
            static_cast<unsigned long long>(st.st_dev),
            static_cast<unsigned long long>(st.st_ino),
            static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            static_cast<long long>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec,
            marks};
}

// Only regular files are read, so nothing can block on a pipe or run on
// without end on a device.
int TeamFolder::openEntry(size_t i, struct stat* st) const {
    const FolderEntry& entry = this->entry(i);
    return openRegularFile(dir_, entry.name.c_str(), entry.type == DT_REG, st);
}

namespace {

// The wall clock, since the result is compared with file change times.
long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

} // namespace

FileBatchReader& threadBatchReader() {
    thread_local FileBatchReader reader;
    return reader;
}

// The start time must be taken before any entry is read: seenMark distrusts changes from one
// second before it onwards, which covers files altered during the scan. A null seen means no
// record is kept.
void startSeeing(SeenEntries* seen, const std::string& folder) {
    if (!seen) return;
    seen->folder = folder;
    seen->scanStartNs = nowNs();
    seen->entries.clear();
}

} // namespace velmora
