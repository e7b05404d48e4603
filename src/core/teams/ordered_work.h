#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace velmora {

// Threads for work on the files of a folder: one per core the process may use,
// at most 8 (past that the file system, not the cores, sets the pace).
unsigned folderWorkThreads();

// Runs work(i) for every i below count on a small pool of threads and hands
// each result to take(i, result) on the calling thread, in the order of i, as
// a loop over i would. take returns false to stop: no later result is taken,
// and the workers stop soon. An exception of work is raised here in its turn;
// one of take ends the run there. Work runs at most a bounded stretch ahead of
// take, so results cost memory only while they wait for their turn. With one
// thread everything runs on the calling thread.
template <class Result>
void runInOrder(size_t count, unsigned threads, const std::function<Result(size_t)>& work,
                const std::function<bool(size_t, Result&)>& take) {
    constexpr size_t ChunkSize = 32;
    const size_t chunks = (count + ChunkSize - 1) / ChunkSize;
    threads = static_cast<unsigned>(std::min<size_t>(threads, chunks));
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) {
            Result result = work(i);
            if (!take(i, result)) return;
        }
        return;
    }

    struct Slot {
        std::atomic<size_t> filled{0}; // chunk number + 1 once its results are in
        std::vector<Result> results;
        std::exception_ptr error;
    };
    const size_t window = size_t(threads) * 8;
    std::vector<Slot> ring(window);
    std::atomic<size_t> nextChunk{0};
    std::atomic<size_t> taken{0}; // chunks handed over so far
    std::atomic<bool> stop{false};

    auto worker = [&] {
        for (;;) {
            const size_t chunk = nextChunk.fetch_add(1);
            if (chunk >= chunks) return;
            // Wait until the slot's previous chunk has been taken.
            for (size_t t = taken.load(); chunk >= t + window; t = taken.load()) {
                if (stop.load()) return;
                taken.wait(t);
            }
            if (stop.load()) return;
            Slot& slot = ring[chunk % window];
            slot.results.clear();
            try {
                const size_t end = std::min(count, (chunk + 1) * ChunkSize);
                for (size_t i = chunk * ChunkSize; i < end && !stop.load(std::memory_order_relaxed); ++i)
                    slot.results.push_back(work(i));
            } catch (...) {
                slot.error = std::current_exception();
            }
            slot.filled.store(chunk + 1);
            slot.filled.notify_all();
        }
    };

    std::vector<std::jthread> pool;
    // Runs before the pool joins, however the run ends: no worker waits on.
    struct Release {
        std::atomic<bool>& stop;
        std::atomic<size_t>& taken;
        ~Release() {
            stop.store(true);
            taken.store(SIZE_MAX / 2);
            taken.notify_all();
        }
    };
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    Release release{stop, taken};

    for (size_t chunk = 0; chunk < chunks; ++chunk) {
        Slot& slot = ring[chunk % window];
        for (size_t f = slot.filled.load(); f != chunk + 1; f = slot.filled.load())
            slot.filled.wait(f);
        const size_t first = chunk * ChunkSize;
        for (size_t k = 0; k < slot.results.size(); ++k)
            if (!take(first + k, slot.results[k])) return;
        if (slot.error) std::rethrow_exception(std::exchange(slot.error, nullptr));
        slot.results.clear();
        taken.store(chunk + 1);
        taken.notify_all();
    }
}

} // namespace velmora
