#include "platform/file_batch.h"

#include "platform/text_file.h"

#include <cstdlib>
#include <fcntl.h>
#include <liburing.h>
#include <unistd.h>

namespace velmora {

namespace {

// Bytes a file may hold to be read by the ring in one go: team files are a few
// kilobytes; a bigger one is read again the plain way.
constexpr size_t SlotBytes = 64 * 1024;
// Open, read, close: no second read looks for the file's end (see readWhole).
constexpr unsigned OpsPerFile = 3;
enum Op : unsigned { Open, Read, Close };

bool plainReadsAsked() {
    const char* value = std::getenv(PlainFileReadsVariable);
    return value && *value;
}

} // namespace

struct FileBatchReader::Ring {
    io_uring ring{};
    // The slots' bytes in one block, left untouched until read into: only the
    // pages a file fills cost memory.
    std::unique_ptr<char[]> bytes{new char[FileBatchReader::MaxBatch * SlotBytes]};
    // What each file is, when asked: taken here, before its chain is
    // submitted. A ring's statx always leaves the submitting thread for the
    // kernel's workers, and the chain linked after it with it.
    struct stat stats[FileBatchReader::MaxBatch]{};
    bool statted[FileBatchReader::MaxBatch]{};
    int results[FileBatchReader::MaxBatch][OpsPerFile]{};

    const size_t pageBytes = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    bool open = false;
    // A submission or a wait the kernel failed: the ring is used no more, and
    // its buffers are kept until it is torn down, for what may still be in flight.
    bool broken = false;

    ~Ring() {
        if (open) io_uring_queue_exit(&ring);
    }

    // Nullptr where the kernel has no io_uring, a sandbox filters it, or it
    // lacks direct descriptors.
    static std::unique_ptr<Ring> make() {
        auto made = std::make_unique<Ring>();
        io_uring_params params{};
        // One thread submits and reaps; its completions are run when it waits.
        params.flags = IORING_SETUP_SINGLE_ISSUER | IORING_SETUP_DEFER_TASKRUN;
        int failed = io_uring_queue_init_params(256, &made->ring, &params);
        if (failed == -EINVAL) {
            params = {};
            failed = io_uring_queue_init_params(256, &made->ring, &params);
        }
        if (failed < 0) return nullptr;
        made->open = true;
        // A table of direct descriptors, one a slot; kernels without it refuse.
        if (io_uring_register_files_sparse(&made->ring, FileBatchReader::MaxBatch) < 0) return nullptr;
        return made;
    }

    io_uring_sqe* next(size_t k, Op op, bool linked) {
        io_uring_sqe* sqe = io_uring_get_sqe(&ring);
        io_uring_sqe_set_data64(sqe, k * OpsPerFile + op);
        // Hard links: a short read is no failure that should cut the chain, and
        // the close must come whatever went before.
        if (linked) sqe->flags |= IOSQE_IO_HARDLINK;
        return sqe;
    }

    // Each file's chain, once what it is has been taken (when asked): opened
    // into its own slot, read whole, closed.
    void submit(int dir, std::span<const BatchFile> files, bool withStats) {
        unsigned ops = 0;
        for (size_t k = 0; k < files.size(); ++k) {
            for (int& result : results[k])
                result = -ECANCELED;
            statted[k] = false;
            if (!files[k].listedRegular) continue;
            const unsigned slot = static_cast<unsigned>(k);
            if (withStats) {
                // Not a regular file by now: read the plain way, which tells.
                statted[k] = fstatat(dir, files[k].name, &stats[k], AT_SYMLINK_NOFOLLOW) == 0;
                if (!statted[k] || !S_ISREG(stats[k].st_mode)) continue;
            }
            // A name listed as a regular file is not followed if a link took its place.
            io_uring_prep_openat_direct(next(k, Open, true), dir, files[k].name,
                                        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0, slot);
            io_uring_sqe* read = next(k, Read, true);
            io_uring_prep_read(read, static_cast<int>(slot), bytes.get() + k * SlotBytes, SlotBytes,
                               static_cast<__u64>(-1));
            read->flags |= IOSQE_FIXED_FILE;
            io_uring_prep_close_direct(next(k, Close, false), slot);
            ops += 3;
        }
        if (ops == 0) return;
        const int submitted = io_uring_submit_and_wait(&ring, ops);
        // Interrupted while it waited: what was submitted is waited for below.
        if (submitted < 0 && submitted != -EINTR) {
            broken = true;
            return;
        }
        for (unsigned reaped = 0; reaped < ops;) {
            io_uring_cqe* cqe = nullptr;
            const int waited = io_uring_wait_cqe(&ring, &cqe);
            if (waited == -EINTR) continue;
            if (waited < 0) {
                broken = true;
                return;
            }
            unsigned head = 0;
            unsigned seen = 0;
            io_uring_for_each_cqe(&ring, head, cqe) {
                const __u64 data = io_uring_cqe_get_data64(cqe);
                results[data / OpsPerFile][data % OpsPerFile] = cqe->res;
                ++seen;
            }
            io_uring_cq_advance(&ring, seen);
            reaped += seen;
        }
    }

    // Whether the ring read file k whole: opened, and read short of its slot
    // up to its end; what it is, when asked, a regular file. A file opened
    // without blocking may be read only as far as its pages are in memory, a
    // read that stops short at a page's start; otherwise a read stops short
    // only at the end of the file. So a read that is not of whole pages met the
    // end (an empty file too: a first page not in memory is refused), and one
    // of whole pages is read again the plain way, as its end may lie further on.
    bool readWhole(size_t k, bool withStats) const {
        if (broken) return false;
        const int* r = results[k];
        if (withStats && (!statted[k] || !S_ISREG(stats[k].st_mode))) return false;
        if (r[Open] < 0 || r[Read] < 0) return false;
        const auto read = static_cast<size_t>(r[Read]);
        return read < SlotBytes && (read == 0 || read % pageBytes != 0);
    }
};

FileBatchReader::FileBatchReader() : slots_(MaxBatch) {
    if (!plainReadsAsked()) ring_ = Ring::make();
}

FileBatchReader::~FileBatchReader() = default;

void FileBatchReader::read(int dir, std::span<const BatchFile> files, bool stats) {
    dir_ = dir;
    files_.assign(files.begin(), files.end());
    stats_ = stats;
    // A buffer that a big file grew is let go of.
    if (plainBuffer_.size() > 1024 * 1024) std::string().swap(plainBuffer_);
    for (Slot& slot : slots_)
        slot.done = false;
    if (!ring_ || ring_->broken) return;
    ring_->submit(dir, files, stats);
    for (size_t k = 0; k < files.size(); ++k) {
        Slot& slot = slots_[k];
        if (!ring_->readWhole(k, stats)) continue;
        slot.done = true;
        slot.size = static_cast<size_t>(ring_->results[k][Read]);
        if (stats) slot.st = ring_->stats[k];
    }
}

std::optional<std::string_view> FileBatchReader::text(size_t k) {
    Slot& slot = slots_[k];
    if (slot.done) return std::string_view(ring_->bytes.get() + k * SlotBytes, slot.size);
    // The plain way, which alone decides that a file cannot be read.
    const int fd = openRegularFile(dir_, files_[k].name, files_[k].listedRegular, stats_ ? &slot.st : nullptr);
    if (fd < 0) return std::nullopt;
    if (plainBuffer_.size() < SlotBytes) plainBuffer_.resize(SlotBytes);
    const std::optional<std::string_view> text = readOpenFile(fd, plainBuffer_);
    ::close(fd);
    return text;
}

bool fileBatchesUseRing() { return FileBatchReader().usesRing(); }

} // namespace velmora
