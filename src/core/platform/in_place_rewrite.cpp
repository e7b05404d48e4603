#include "platform/in_place_rewrite.h"

#include "platform/paths.h"
#include "platform/text_file.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

std::string realPathOf(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return {};
    std::string out = real;
    std::free(real);
    return out;
}

// A file's record is named after a hash of its real path and holds that path,
// so that one Home Directory's record is never taken for another's.
std::string recordPathOf(const std::string& folder, std::string_view realPath) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const unsigned char c : realPath) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "rewrite-%016llx", static_cast<unsigned long long>(hash));
    return folder + "/" + name;
}

// The record: a tag, the three lengths, then the path, the old and the new bytes.
constexpr std::string_view RecordTag = "velmora in-place rewrite\n";

std::string recordText(std::string_view realPath, std::string_view old, std::string_view next) {
    std::string text(RecordTag);
    text += std::to_string(realPath.size()) + " " + std::to_string(old.size()) + " " +
            std::to_string(next.size()) + "\n";
    text.reserve(text.size() + realPath.size() + old.size() + next.size());
    text += realPath;
    text += old;
    text += next;
    return text;
}

struct Record {
    std::string_view path, old, next;
};

// nullopt for a record cut short while it was written, or any other text.
std::optional<Record> parseRecord(std::string_view text) {
    if (!text.starts_with(RecordTag)) return std::nullopt;
    text.remove_prefix(RecordTag.size());
    size_t sizes[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (size_t i = 0; i < 3; ++i) {
        const auto [past, ec] = std::from_chars(at, end, sizes[i]);
        if (ec != std::errc() || past == end || *past != (i < 2 ? ' ' : '\n')) return std::nullopt;
        at = past + 1;
    }
    const std::string_view body(at, static_cast<size_t>(end - at));
    if (sizes[0] > body.size() || sizes[1] > body.size() - sizes[0] ||
        sizes[2] != body.size() - sizes[0] - sizes[1])
        return std::nullopt;
    return Record{body.substr(0, sizes[0]), body.substr(sizes[0], sizes[1]),
                  body.substr(sizes[0] + sizes[1])};
}

// Whether text is what a rewrite of old with next leaves when cut short: next's
// first k bytes over old, for some k (0: old itself), the file as long as the
// longer of the two; or all of next once the file is cut to its length.
bool isPartRewritten(std::string_view text, std::string_view old, std::string_view next) {
    if (text == next) return true;
    size_t same = 0; // bytes that begin both text and next
    while (same < text.size() && same < next.size() && text[same] == next[same])
        ++same;
    if (text.size() > old.size()) return same == text.size();
    if (text.size() < old.size()) return false;
    size_t oldFrom = text.size(); // text ends as old does from here on
    while (oldFrom > 0 && text[oldFrom - 1] == old[oldFrom - 1])
        --oldFrom;
    return oldFrom <= same;
}

std::optional<std::string> readAll(int fd) {
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(chunk, static_cast<size_t>(n));
    }
}

// The record at path, opened and locked for this process alone once whoever
// holds it lets go (a writer holds it for as long as its write lasts; a dead
// one's lock went with it); -1 when there is none. create makes a missing one.
int lockedRecord(const std::string& path, bool create) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(
            path.c_str(), (create ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        int locked = 0;
        while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        // One removed or replaced while we waited is no longer the record.
        struct stat held {};
        struct stat named {};
        if (locked == 0 && fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_nlink > 0 &&
            lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            return fd;
        ::close(fd);
        if (locked != 0) return -1;
    }
    return -1;
}

// Each missing folder of the path is made, private to the user.
bool makeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    return isFolder(folder);
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Writes the record of a rewrite and syncs it, to the folder's entry. The
// descriptor holds its lock until the write is over; -1 when it cannot be kept.
int keepRecord(const std::string& folder, const std::string& path, std::string_view old,
               std::string_view next, std::string& recordPath) {
    const std::string real = realPathOf(path);
    if (real.empty() || folder.empty() || folder.front() != '/' || !makeFolders(folder)) return -1;
    recordPath = recordPathOf(folder, real);
    const int fd = lockedRecord(recordPath, true);
    if (fd < 0) return -1;
    // Another file's, whose path hashes alike, is left alone: this write is refused.
    const std::optional<std::string> earlier = readAll(fd);
    const std::optional<Record> other = earlier ? parseRecord(*earlier) : std::nullopt;
    const bool kept = earlier && (!other || other->path == real) && ftruncate(fd, 0) == 0 &&
                      writeAllAt(fd, recordText(real, old, next), 0) && fsync(fd) == 0 && syncFolder(folder);
    if (kept) return fd;
    if (earlier && (!other || other->path == real)) ::unlink(recordPath.c_str());
    ::close(fd);
    return -1;
}

bool writeWhole(int fd, std::string_view bytes) {
    return writeAllAt(fd, bytes, 0) && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
}

int openForRewrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::string velmoraStateFolder() {
    // Only an absolute path counts, as the desktop's base folders rule says.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/velmora";
    const char* home = std::getenv("HOME");
    std::string folder = home && home[0] == '/' ? home : "";
    if (folder.empty())
        if (const passwd* user = getpwuid(geteuid()); user && user->pw_dir) folder = user->pw_dir;
    return folder.empty() ? std::string() : folder + "/.local/state/velmora";
}

bool rewriteInPlace(const std::string& path, std::string_view bytes, const std::string& recordFolder) {
    const std::optional<std::string> old = readFileBytes(path);
    if (!old) return false;
    const int fd = openForRewrite(path);
    if (fd < 0) return false;
    int record = -1;
    std::string recordPath;
    if (!recordFolder.empty() && (record = keepRecord(recordFolder, path, *old, bytes, recordPath)) < 0) {
        ::close(fd);
        return false;
    }
    bool ok = writeWhole(fd, bytes);
    // The old content fitted before, so it fits again.
    const bool whole = ok || writeWhole(fd, *old);
    if (::close(fd) != 0) ok = false;
    if (record >= 0) {
        // A file left neither old nor new keeps its record, for the next read to finish.
        if (whole) ::unlink(recordPath.c_str());
        ::close(record);
    }
    return ok;
}

std::optional<std::string> readFileBytesFinishingRewrite(const std::string& path,
                                                         const std::string& recordFolder) {
    const std::string real = recordFolder.empty() ? std::string() : realPathOf(path);
    if (real.empty()) return readFileBytes(path);
    const std::string recordPath = recordPathOf(recordFolder, real);
    const int fd = lockedRecord(recordPath, false);
    if (fd < 0) return readFileBytes(path);
    std::optional<std::string> text = readFileBytes(path);
    const std::optional<std::string> recorded = readAll(fd);
    const std::optional<Record> record = recorded ? parseRecord(*recorded) : std::nullopt;
    // A record cut short was being written when its writer died: the file was not touched yet.
    bool keep = !text || !recorded || (record && record->path != real);
    if (!keep && record && *text != record->next && isPartRewritten(*text, record->old, record->next)) {
        const int file = openForRewrite(path);
        const bool finished = file >= 0 && writeWhole(file, record->next);
        if (file >= 0 && ::close(file) != 0) keep = true;
        keep = keep || !finished;
        // The read gets the whole new text even where the file could not take it.
        text = std::string(record->next);
    }
    if (!keep) ::unlink(recordPath.c_str());
    ::close(fd);
    return text;
}

} // namespace velmora
