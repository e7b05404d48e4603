#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace velmora {

// The environment variable that, set to anything but empty, keeps every batch
// reading to plain opens and reads, as a kernel without io_uring would.
inline constexpr const char* PlainFileReadsVariable = "VELMORA_PLAIN_FILE_READS";

// One file of a batch: its name in the open folder, and whether the folder's
// listing said it is a regular file.
struct BatchFile {
    const char* name;
    bool listedRegular;
};

// Reads many whole files of one open folder, as openRegularFile and
// readOpenFile would read them one by one. Where the kernel allows it, a batch
// goes to an io_uring ring of the reader's own in one submission, each file
// opened as a direct descriptor: no file enters the process's table of open
// files, whose lock the threads of a process otherwise queue on. Anything the
// ring does not read whole and cleanly (a file it cannot open, a big file, a
// short read, an entry not listed as a regular file) is read the plain way, so
// what a batch gives never depends on the way it was read. One reader a thread.
class FileBatchReader {
public:
    // Up to this many files a batch.
    static constexpr size_t MaxBatch = 32;

    FileBatchReader();
    ~FileBatchReader();
    FileBatchReader(const FileBatchReader&) = delete;
    FileBatchReader& operator=(const FileBatchReader&) = delete;

    // Whether batches go through io_uring: false where the kernel or a sandbox
    // refuses it, or PlainFileReadsVariable says so.
    bool usesRing() const { return ring_ != nullptr; }

    // Reads files (at most MaxBatch) of the open folder dir; with stats, also
    // what each is. Replaces what the last batch read.
    void read(int dir, std::span<const BatchFile> files, bool stats);
    // File k of the batch: its whole text, valid until the next read or text;
    // nullopt when it cannot be opened or read.
    std::optional<std::string_view> text(size_t k);
    // What file k is; only for a batch read with stats, once text(k) is in.
    const struct stat& stat(size_t k) const { return slots_[k].st; }

private:
    struct Ring;
    struct Slot {
        std::string buffer;
        struct stat st {};
        // The ring read the file whole: text holds it.
        bool done = false;
        size_t size = 0;
    };

    int dir_ = -1;
    std::vector<BatchFile> files_;
    bool stats_ = false;
    std::vector<Slot> slots_;
    std::string plainBuffer_;
    std::unique_ptr<Ring> ring_;
};

// Whether io_uring batches can be had here, as a new reader would find it.
bool fileBatchesUseRing();

} // namespace velmora
