#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

// Whole text files as 8-bit characters: no code page conversion.
namespace velmora {

// The bytes of a regular file; nullopt when it cannot be opened or read (a folder,
// a pipe or a device is never opened, so nothing can hang on it).
std::optional<std::string> readFileBytes(const std::string& path);
// Opens name for reading, relative to the open folder dir (or AT_FDCWD), only
// when it is a regular file: -1 otherwise. A name listed as a regular file is
// opened without following a link put in its place since, and is not looked
// at again; st, when given, gets what the open file is.
int openRegularFile(int dir, const char* name, bool listedRegular = false, struct stat* st = nullptr);
// The rest of an open file, read into buffer from its start, which grows as
// needed and may be kept from file to file; nullopt when a read fails.
std::optional<std::string_view> readOpenFile(int fd, std::string& buffer);
// The same, raising "Cannot open file <path>" when it cannot be read.
std::string readFileText(const std::string& path);
// Only the first line of a regular file, read no further than its line break.
std::optional<std::string> readFirstLine(const std::string& path);

// Lines end at CR LF, a lone CR or a lone LF; a break at the very end begins no
// further line, and an empty text has no lines.
std::vector<std::string_view> splitLines(std::string_view text);

// A file read as lines, raising "Cannot open file <path>" when it cannot be read.
class TextLines {
public:
    static TextLines read(const std::string& path);
    static TextLines fromText(std::string text);

    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    // An empty text for a line at or beyond the last.
    std::string_view operator[](size_t index) const {
        return index < lines_.size() ? lines_[index] : std::string_view();
    }
    const std::vector<std::string_view>& lines() const { return lines_; }

private:
    explicit TextLines(std::string text);

    std::string text_;
    std::vector<std::string_view> lines_;
};

// What a write does with a path that is a symbolic link.
enum class LinkHandling {
    Follow,  // the file the link names is written
    Replace, // the link itself gives way to a regular file; what it named is untouched
};

// Replaces a file's whole content with the lines, each ended by CR LF. The file
// is written beside its target and renamed over it, so a failure never leaves a
// half-written file; a link is replaced, never followed. Raises "Cannot create
// file <path>".
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);

// Writes bytes to path through a temporary file in the same folder and a rename;
// false, with the old file untouched, when any step fails. An existing file keeps
// its mode and owner, and one the user may not write is never replaced. Where
// the folder takes no new entry (or the owner cannot be kept) a writable file is
// rewritten in place instead, its old content put back if that fails; with a
// record folder, a kill part-way is made good at the next read (see
// in_place_rewrite.h). Leftover temporary files of writers that died are
// removed first.
bool replaceFileAtomically(const std::string& path, std::string_view bytes,
                           LinkHandling links = LinkHandling::Follow, const std::string& recordFolder = {});

// Writes all of bytes at offset of an open file; false when the system refuses.
bool writeAllAt(int fd, std::string_view bytes, long long offset);

} // namespace velmora
