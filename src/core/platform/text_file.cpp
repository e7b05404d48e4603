#include "platform/text_file.h"

#include "platform/error.h"
#include "platform/in_place_rewrite.h"
#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// The first CR or LF at or after from, or text.size(). memchr for each of the
// two is far quicker than find_first_of, which searches the set at every byte.
size_t nextByte(std::string_view text, char byte, size_t from) {
    if (from >= text.size()) return text.size();
    const void* found = std::memchr(text.data() + from, byte, text.size() - from);
    return found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
}

} // namespace

int openRegularFile(int dir, const char* name, bool listedRegular, struct stat* st) {
    // Never blocking on a pipe, nor taking a terminal.
    const int fd =
        ::openat(dir, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (listedRegular ? O_NOFOLLOW : 0));
    if (fd < 0 || (listedRegular && !st)) return fd;
    struct stat own {};
    if (!st) st = &own;
    if (fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string_view> readOpenFile(int fd, std::string& buffer) {
    size_t filled = 0;
    for (;;) {
        if (filled == buffer.size()) buffer.resize(std::max<size_t>(2 * buffer.size(), 64 * 1024));
        const ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    return std::string_view(buffer.data(), filled);
}

std::optional<std::string> readFileBytes(const std::string& path) {
    struct stat st {};
    const int fd = openRegularFile(AT_FDCWD, path.c_str(), false, &st);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    // One byte more than the file holds, so that the read meeting its end needs no more room.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    const std::optional<std::string_view> read = readOpenFile(fd, bytes);
    ::close(fd);
    if (!read) return std::nullopt;
    bytes.resize(read->size());
    return bytes;
}

std::string readFileText(const std::string& path) {
    std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) throw Error("Cannot open file " + path);
    return std::move(*bytes);
}

std::optional<std::string> readFirstLine(const std::string& path) {
    const int fd = openRegularFile(AT_FDCWD, path.c_str());
    if (fd < 0) return std::nullopt;
    std::string line;
    char chunk[512];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        const std::string_view part(chunk, static_cast<size_t>(n));
        const size_t end = std::min(nextByte(part, '\r', 0), nextByte(part, '\n', 0));
        line.append(part.substr(0, end));
        if (end != part.size()) break;
    }
    ::close(fd);
    return line;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // The next CR and the next LF, each searched again only once passed.
    size_t cr = nextByte(text, '\r', 0);
    size_t lf = nextByte(text, '\n', 0);
    size_t start = 0;
    while (start < text.size()) {
        if (cr < start) cr = nextByte(text, '\r', start);
        if (lf < start) lf = nextByte(text, '\n', start);
        const size_t end = std::min(cr, lf);
        lines.push_back(text.substr(start, end - start));
        if (end == text.size()) break;
        start = end + 1;
        if (end == cr && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

TextLines::TextLines(std::string text) : text_(std::move(text)), lines_(splitLines(text_)) {}

TextLines TextLines::read(const std::string& path) { return TextLines(readFileText(path)); }

TextLines TextLines::fromText(std::string text) { return TextLines(std::move(text)); }

namespace {

// The temporary file names of writers of name: "." + name + "." + pid + "."
// followed by six characters. The writer's pid, or nullopt for any other name.
std::optional<long> temporaryWriterPid(std::string_view entry, std::string_view name) {
    const size_t prefix = name.size() + 2;
    if (entry.size() < prefix + 8 || entry[0] != '.' || entry.substr(1, name.size()) != name ||
        entry[name.size() + 1] != '.')
        return std::nullopt;
    const std::string_view rest = entry.substr(prefix);
    const size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos || rest.size() - dot - 1 != 6) return std::nullopt;
    long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dot, pid);
    if (ec != std::errc() || end != rest.data() + dot || pid <= 0) return std::nullopt;
    return pid;
}

// A writer holds a lock on its temporary file while it writes; the lock goes
// with the process, so a file whose pid is gone and whose lock can be taken is
// a dead writer's leftover. Only such files are removed.
void removeDeadWritersLeftovers(const std::string& folder, std::string_view name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<long> pid = temporaryWriterPid(entry->d_name, name);
        if (!pid || *pid == static_cast<long>(::getpid())) continue;
        if (::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

bool writeAllAt(int fd, std::string_view bytes, long long offset) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, LinkHandling links,
                           const std::string& recordFolder) {
    // A followed link has the file it names replaced, not the link.
    std::string target = path;
    struct stat lst {};
    const bool isLink = lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode);
    if (isLink && links == LinkHandling::Follow) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    struct stat old {};
    const bool exists = (isLink && links == LinkHandling::Replace) ? false : stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    // As the system's own profile writes: a file the user may not write stays.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;

    const size_t slash = target.rfind('/');
    const std::string folder = folderOf(target);
    const std::string name(baseName(target));
    removeDeadWritersLeftovers(folder, name);

    std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + "." +
                       name + "." + std::to_string(::getpid()) + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const bool refused = errno == EACCES || errno == EPERM;
        return exists && refused && rewriteInPlace(target, bytes, recordFolder);
    }
    const int locked = flock(fd, LOCK_EX | LOCK_NB);
    (void)locked;
    bool ok = writeAllAt(fd, bytes, 0);
    bool ownerKept = true;
    if (ok) {
        mode_t mode = 0;
        if (exists) {
            mode = old.st_mode & 07777;
            if (old.st_uid != geteuid() || old.st_gid != getegid())
                ownerKept = fchown(fd, old.st_uid, old.st_gid) == 0;
        } else {
            const mode_t mask = umask(0);
            umask(mask);
            mode = 0666 & ~mask;
        }
        ok = ownerKept && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    }
    // Renamed while still open and locked: another writer's leftover removal must
    // never take this file. Its bytes are synced, so the close cannot lose them.
    bool renameRefused = false;
    if (ok) {
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
        renameRefused = !ok && (errno == EACCES || errno == EPERM);
    }
    if (ok) {
        ::close(fd);
        return true;
    }
    ::unlink(temp.c_str());
    ::close(fd);
    // A sticky folder, or a file of another owner or group that we may write: in
    // place, as the desktop's own file writers do, so that a file shared through
    // its group stays shared rather than becoming ours.
    return exists && (!ownerKept || renameRefused) && rewriteInPlace(target, bytes, recordFolder);
}

void writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    if (!replaceFileAtomically(path, bytes, LinkHandling::Replace)) throw Error("Cannot create file " + path);
}

} // namespace velmora
