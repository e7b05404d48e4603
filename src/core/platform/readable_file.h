#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace velmora {

// A regular file opened for reading, or why it could not be. A pipe or a device
// is opened without blocking and then refused, so nothing hangs on one.
class ReadableFile {
public:
    explicit ReadableFile(const std::string& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Nothing of that name (or a link to nothing).
    bool missing() const { return missing_; }
    // Why it is not open: "no such file", "is a folder", "is not a regular file",
    // "permission denied", or the system's own words.
    const std::string& problem() const { return problem_; }
    int fd() const { return fd_; }
    // The file's size when it was opened.
    off_t size() const { return size_; }

    // Up to count bytes from offset into bytes (fewer at the end); false on a read error.
    bool readAt(off_t offset, size_t count, std::string& bytes) const;

private:
    int fd_ = -1;
    off_t size_ = 0;
    bool missing_ = false;
    std::string problem_;
};

// Up to count bytes of fd from offset into bytes (fewer at the end); false on a read error.
bool readFileAt(int fd, off_t offset, size_t count, std::string& bytes);

} // namespace velmora
