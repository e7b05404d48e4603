#include "platform/text_file.h"

#include "platform/error.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Opens a regular file for reading without ever blocking on a pipe.
int openRegular(const std::string& path, off_t* size = nullptr) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size) *size = st.st_size;
    return fd;
}

// The first CR or LF at or after from, or text.size(). memchr for each of the
// two is far quicker than find_first_of, which searches the set at every byte.
size_t nextByte(std::string_view text, char byte, size_t from) {
    if (from >= text.size()) return text.size();
    const void* found = std::memchr(text.data() + from, byte, text.size() - from);
    return found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
}

} // namespace

std::optional<std::string> readFileBytes(const std::string& path) {
    off_t size = 0;
    const int fd = openRegular(path, &size);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    // One byte more than the file holds, so that the read meeting its end needs no more room.
    bytes.resize(static_cast<size_t>(size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() + 65536);
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> readFirstLine(const std::string& path) {
    const int fd = openRegular(path);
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

TextLines TextLines::read(const std::string& path) {
    std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) throw Error("Cannot open file " + path);
    return TextLines(std::move(*bytes));
}

TextLines TextLines::fromText(std::string text) { return TextLines(std::move(text)); }

bool replaceFileAtomically(const std::string& path, std::string_view bytes) {
    // A link is followed, so that the file it names is replaced, not the link.
    std::string target = path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        struct stat lst{};
        if (lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) target = real;
        std::free(real);
    }
    struct stat old{};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;

    const size_t slash = target.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + "." +
                       target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (ok) {
        mode_t mode = 0;
        if (exists) {
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = umask(0);
            umask(mask);
            mode = 0666 & ~mask;
        }
        ok = fchmod(fd, mode) == 0 && fsync(fd) == 0;
    }
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

void writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    if (!replaceFileAtomically(path, bytes)) throw Error("Cannot create file " + path);
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

} // namespace velmora
