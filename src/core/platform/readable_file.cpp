/*
 * Opens a file once, judges what was opened rather than its name, and then reads at given offsets.
 * The constructor either keeps the descriptor and size, or leaves fd_ at -1 with the reason in
 * problem_. Reads go through pread, which leaves the descriptor's file position alone.
 */
#include "platform/readable_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

ReadableFile::ReadableFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means that something earlier in the path is not a folder, so the name cannot
        // exist either.
        missing_ = error == ENOENT || error == ENOTDIR;
        problem_ = missing_                            ? "no such file"
                   : error == EACCES || error == EPERM ? "permission denied"
                                                       : std::strerror(error);
        return;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        problem_ = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        problem_ = "is a folder";
    } else if (!S_ISREG(st.st_mode)) {
        problem_ = "is not a regular file";
    } else {
        fd_ = fd;
        size_ = st.st_size;
        return;
    }
    ::close(fd);
}

ReadableFile::~ReadableFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool ReadableFile::readAt(off_t offset, size_t count, std::string& bytes) const {
    return readFileAt(fd_, offset, count, bytes);
}

bool readFileAt(int fd, off_t offset, size_t count, std::string& bytes) {
    bytes.resize(count);
    size_t filled = 0;
    while (filled < count) {
        const ssize_t n =
            ::pread(fd, bytes.data() + filled, count - filled, offset + static_cast<off_t>(filled));
        if (n < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            return false;
        }
        // The end of the file is no error: 100 bytes asked at offset 50 of a 120-byte file give 70
        // and true.
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    bytes.resize(filled);
    return true;
}

} // namespace velmora
