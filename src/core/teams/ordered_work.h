#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>
#include <utility>
#include <vector>

namespace velmora {

// Threads for work on the files of a folder: one per core the process may use,
// at most 8 (past that the file system, not the cores, sets the pace).
unsigned folderWorkThreads();
// Threads for work whose pace the cores set (checking files, say): one per
// core the process may use.
unsigned coreWorkThreads();

// Runs work(i) for every i below count on a pool of threads, as far ahead of
// the calling thread as it gets, and keeps each result until the calling
// thread takes it, in the order of i. Results cost memory only while they wait.
// A result for which last is true is the last one needed: work past its chunk
// is left undone, and no result after it may be taken. The work is taken in
// chunks of consecutive i, each on one thread: startChunk(begin, end), when
// given, comes first on that thread, so that a chunk's input can be fetched at
// once (at most ChunkSize of i).
template <class Result> class WorkAhead {
public:
    static constexpr size_t ChunkSize = 32;

    WorkAhead(size_t count, unsigned threads, std::function<Result(size_t)> work,
              std::function<bool(const Result&)> last = {},
              std::function<void(size_t begin, size_t end)> startChunk = {})
        : count_(count), work_(std::move(work)), last_(std::move(last)), startChunk_(std::move(startChunk)),
          chunks_((count + ChunkSize - 1) / ChunkSize), limit_(count) {
        threads = static_cast<unsigned>(std::min<size_t>(threads, chunks_.size()));
        pool_.reserve(threads);
        for (unsigned t = 0; t < threads; ++t)
            pool_.emplace_back([this] { runWorker(); });
    }
    // No worker runs on once the taker goes, however it goes.
    ~WorkAhead() {
        limit_.store(0);
        pool_.clear();
    }
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // Result i, once it is in; an exception of its work is raised here. Taking
    // a result lets go of every one of an earlier chunk.
    Result& take(size_t i) {
        Chunk& chunk = waitFor(i / ChunkSize);
        for (; released_ < i / ChunkSize; ++released_)
            std::vector<Result>().swap(chunks_[released_].results);
        const size_t at = i % ChunkSize;
        if (at >= chunk.results.size() && chunk.error) std::rethrow_exception(chunk.error);
        return chunk.results[at];
    }
    // Whether taking result i would not wait: its chunk is done.
    bool ready(size_t i) const { return i < count_ && chunks_[i / ChunkSize].done.load(); }
    // Looks at every result from i on, waiting for each, until visit returns
    // false; a last result ends the look too. A failed work is raised where the
    // look reaches it: what follows it is not known.
    template <class Visit> void visitFrom(size_t i, const Visit& visit) {
        for (size_t c = i / ChunkSize; c < chunks_.size(); ++c) {
            const Chunk& chunk = waitFor(c);
            // A last result that ends its chunk does not cut the next, which
            // may have begun: the look stops at the result itself.
            for (size_t k = (c == i / ChunkSize ? i % ChunkSize : 0); k < chunk.results.size(); ++k)
                if (!visit(c * ChunkSize + k, chunk.results[k]) || (last_ && last_(chunk.results[k]))) return;
            if (chunk.error) std::rethrow_exception(chunk.error);
            if (chunk.results.size() < ChunkSize) return;
        }
    }

private:
    struct Chunk {
        std::atomic<bool> done{false};
        std::vector<Result> results;
        std::exception_ptr error;
    };

    void stopAfter(size_t i) {
        for (size_t limit = limit_.load(); i + 1 < limit && !limit_.compare_exchange_weak(limit, i + 1);) {
        }
    }

    Chunk& waitFor(size_t c) {
        Chunk& chunk = chunks_[c];
        chunk.done.wait(false);
        return chunk;
    }

    void runWorker() {
        // Named, so that top and perf tell the pool from the window's thread.
        pthread_setname_np(pthread_self(), "velmora-work");
        for (;;) {
            const size_t c = next_.fetch_add(1);
            if (c >= chunks_.size()) return;
            Chunk& chunk = chunks_[c];
            const size_t end = std::min(count_, (c + 1) * ChunkSize);
            try {
                chunk.results.reserve(end - c * ChunkSize);
                if (startChunk_ && c * ChunkSize < limit_.load(std::memory_order_relaxed))
                    startChunk_(c * ChunkSize, end);
                for (size_t i = c * ChunkSize; i < end && i < limit_.load(std::memory_order_relaxed); ++i) {
                    chunk.results.push_back(work_(i));
                    if (last_ && last_(chunk.results.back())) stopAfter(i);
                }
            } catch (...) {
                chunk.error = std::current_exception();
            }
            chunk.done.store(true);
            chunk.done.notify_all();
        }
    }

    const size_t count_;
    const std::function<Result(size_t)> work_;
    const std::function<bool(const Result&)> last_;
    const std::function<void(size_t, size_t)> startChunk_;
    std::vector<Chunk> chunks_;
    std::atomic<size_t> next_{0};
    std::atomic<size_t> limit_;
    size_t released_ = 0;
    std::vector<std::jthread> pool_;
};

// Runs work on inputs while the calling thread is still adding them (the
// entries of a folder as it is listed, say), on a pool of threads, and keeps
// each result until the calling thread takes it, in any order. Each input has
// the number add() gives it, and the inputs go to the pool in chunks of up to
// ChunkSize in the order they were added, each chunk on one thread:
// work(inputs, results) pushes one result for each input in turn; an exception
// it raises is raised where a result it did not push is taken. Results cost
// memory until every one of their chunk has been taken. Only the calling
// thread adds, withdraws, ends and takes; where a result it takes is not in,
// it works on a chunk no thread has begun rather than wait, so that it takes a
// core's share of the work without a thread of its own competing with the
// pool's.
template <class Input, class Result> class WorkAsAdded {
public:
    static constexpr size_t ChunkSize = 32;
    using Work = std::function<void(const std::vector<Input>& inputs, std::vector<Result>& results)>;

    // The pool's threads beside the calling one, which works too while it
    // waits for a result. Each starts as a chunk goes to the pool, so that a
    // few inputs take a thread or two, not a core's each.
    WorkAsAdded(unsigned threads, Work work) : threads_(threads), work_(std::move(work)) {
        pool_.reserve(threads);
    }
    // Work not yet begun is left undone once the taker goes, however it goes.
    ~WorkAsAdded() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        pool_.clear();
    }
    WorkAsAdded(const WorkAsAdded&) = delete;
    WorkAsAdded& operator=(const WorkAsAdded&) = delete;

    // Adds input number next(); a full chunk goes to the pool at once.
    size_t add(Input input) {
        if (chunks_.empty() || chunks_.back().sent) {
            chunks_.emplace_back().first = next_;
            chunks_.back().inputs.reserve(ChunkSize);
        }
        Chunk& chunk = chunks_.back();
        chunk.inputs.push_back(std::move(input));
        if (chunk.inputs.size() == ChunkSize) send(chunk);
        return next_++;
    }
    size_t next() const { return next_; }
    // Takes back every input no thread has begun, each with its number, in
    // the order they were added; no result will have those numbers, and the
    // inputs may be added again, in an order of the caller's own.
    std::vector<std::pair<size_t, Input>> withdraw() {
        std::vector<Chunk*> back;
        {
            const std::lock_guard lock(mutex_);
            back.assign(waiting_.begin(), waiting_.end());
            waiting_.clear();
        }
        if (!chunks_.empty() && !chunks_.back().sent) back.push_back(&chunks_.back());
        std::vector<std::pair<size_t, Input>> inputs;
        for (Chunk* chunk : back) {
            for (size_t k = 0; k < chunk->inputs.size(); ++k)
                inputs.emplace_back(chunk->first + k, std::move(chunk->inputs[k]));
            chunk->inputs.clear();
            chunk->sent = true;
        }
        // The next input begins a chunk of its own.
        next_ = chunks_.size() * ChunkSize;
        return inputs;
    }
    // No input follows: the last chunk goes too, and idle threads end.
    void end() {
        if (!chunks_.empty() && !chunks_.back().sent) send(chunks_.back());
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        changed_.notify_all();
    }

    // Whether taking result i (once every input is added) would not wait.
    bool ready(size_t i) const { return chunks_[i / ChunkSize].done.load(); }
    // Where result i will be, once its chunk is done: for a look ahead that
    // must not wait.
    const Result* doneAt(size_t i) const {
        const Chunk& chunk = chunks_[i / ChunkSize];
        return chunk.done.load(std::memory_order_acquire) && i % ChunkSize < chunk.results.size()
                   ? &chunk.results[i % ChunkSize]
                   : nullptr;
    }
    // Result i, once it is in, left in place. Until it is, the calling thread
    // works on the chunks no thread has begun, rather than wait.
    Result& peek(size_t i) {
        Chunk& chunk = chunks_[i / ChunkSize];
        while (!chunk.done.load() && runWaiting()) {
        }
        chunk.done.wait(false);
        const size_t at = i % ChunkSize;
        if (at >= chunk.results.size() && chunk.error) std::rethrow_exception(chunk.error);
        return chunk.results[at];
    }
    // Result i, taken once, valid until the next take: the results of a chunk
    // are let go of once the last of them has been taken.
    Result& take(size_t i) {
        if (spent_) std::vector<Result>().swap(std::exchange(spent_, nullptr)->results);
        Result& result = peek(i);
        Chunk& chunk = chunks_[i / ChunkSize];
        if (++chunk.taken == chunk.inputs.size()) spent_ = &chunk;
        return result;
    }

private:
    struct Chunk {
        size_t first = 0; // the number of its first input
        std::vector<Input> inputs;
        // Gone to the pool, or withdrawn: no input is added to it.
        bool sent = false;
        std::atomic<bool> done{false};
        std::vector<Result> results;
        std::exception_ptr error;
        size_t taken = 0;
    };

    void send(Chunk& chunk) {
        chunk.sent = true;
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(&chunk);
        }
        changed_.notify_one();
        if (pool_.size() < threads_) pool_.emplace_back([this] { runWorker(); });
    }

    void run(Chunk& chunk) {
        try {
            chunk.results.reserve(chunk.inputs.size());
            work_(chunk.inputs, chunk.results);
        } catch (...) {
            chunk.error = std::current_exception();
        }
        chunk.done.store(true);
        chunk.done.notify_all();
    }

    // Runs the next chunk no thread has begun, if there is one.
    bool runWaiting() {
        Chunk* chunk = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (waiting_.empty()) return false;
            chunk = waiting_.front();
            waiting_.pop_front();
        }
        run(*chunk);
        return true;
    }

    void runWorker() {
        // Named, so that top and perf tell the pool from the window's thread.
        pthread_setname_np(pthread_self(), "velmora-work");
        for (;;) {
            Chunk* chunk = nullptr;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return stopping_ || ended_ || !waiting_.empty(); });
                if (stopping_ || waiting_.empty()) return;
                chunk = waiting_.front();
                waiting_.pop_front();
            }
            run(*chunk);
        }
    }

    const unsigned threads_;
    const Work work_;
    // Grown and looked into by the calling thread alone; a worker is handed
    // its chunk, whose place the growing does not move.
    std::deque<Chunk> chunks_;
    size_t next_ = 0;
    // A chunk whose last result was taken last.
    Chunk* spent_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Chunk*> waiting_;
    bool ended_ = false;
    bool stopping_ = false;
    std::vector<std::jthread> pool_;
};

// Runs work(i) for every i below count on a small pool of threads and hands
// each result to take(i, result) on the calling thread, in the order of i, as
// a loop over i would. take returns false to stop: no later result is taken,
// and the workers stop soon. An exception of work is raised here in its turn;
// one of take ends the run there. With one thread everything runs on the
// calling thread.
template <class Result>
void runInOrder(size_t count, unsigned threads, const std::function<Result(size_t)>& work,
                const std::function<bool(size_t, Result&)>& take) {
    if (threads <= 1 || count <= 1) {
        for (size_t i = 0; i < count; ++i) {
            Result result = work(i);
            if (!take(i, result)) return;
        }
        return;
    }
    WorkAhead<Result> ahead(count, threads, work);
    for (size_t i = 0; i < count; ++i)
        if (!take(i, ahead.take(i))) return;
}

// Threads kept from one run of work to the next: starting and ending a thread
// costs tens of microseconds, and a command that runs its work in a few steps
// would pay that for each thread at each step. At most count threads, each
// started when a run first needs it, so that small work starts few. One run at
// a time.
class KeptThreads {
public:
    explicit KeptThreads(unsigned count) : most_(count) { threads_.reserve(count); }
    ~KeptThreads() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_all();
        threads_.clear();
    }
    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;

    unsigned size() const { return most_; }
    // Runs job on count of the threads at once (at most all of them), unless a
    // run has not yet been waited for: then nothing starts, and false says so.
    bool tryStart(unsigned count, std::function<void()> job) {
        count = std::min(count, most_);
        {
            const std::lock_guard lock(mutex_);
            if (running_ > 0 || count == 0) return false;
            job_ = std::move(job);
            running_ = left_ = count;
        }
        wake_.notify_all();
        // Only the thread that starts runs adds threads.
        while (threads_.size() < count)
            threads_.emplace_back([this] { serve(); });
        return true;
    }
    // Waits until every thread started has returned from the job.
    void wait() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return running_ == 0; });
        job_ = nullptr;
    }

private:
    void serve() {
        pthread_setname_np(pthread_self(), "velmora-work");
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return ending_ || left_ > 0; });
            if (left_ == 0) return;
            --left_;
            lock.unlock();
            // Not changed until every thread started has returned from it.
            job_();
            lock.lock();
            if (--running_ == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::function<void()> job_;
    unsigned left_ = 0, running_ = 0;
    bool ending_ = false;
    const unsigned most_;
    std::vector<std::jthread> threads_;
};

// As runInOrder, but no worker runs more than ahead results past the one the
// calling thread takes next: results that are big (a part of a file's output,
// say) cost the memory of a few of them, however fast the workers are. The
// workers are kept's threads, when given and free, else threads of the run's own.
template <class Result>
void runInOrderAhead(size_t count, unsigned threads, size_t ahead, const std::function<Result(size_t)>& work,
                     const std::function<bool(size_t, Result&)>& take, KeptThreads* kept = nullptr) {
    ahead = std::max<size_t>(ahead, 1);
    if (threads <= 1 || count <= 1) {
        runInOrder<Result>(count, 1, work, take);
        return;
    }
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
    };
    std::vector<Slot> ring(ahead);
    std::mutex mutex;
    // The taker waits for its result, the workers for room ahead: each is woken
    // only for what it waits for.
    std::condition_variable filled, room;
    size_t next = 0, taken = 0;
    bool stopped = false;
    auto worker = [&] {
        pthread_setname_np(pthread_self(), "velmora-work");
        std::unique_lock lock(mutex);
        for (;;) {
            room.wait(lock, [&] { return stopped || next >= count || next < taken + ahead; });
            if (stopped || next >= count) return;
            const size_t i = next++;
            lock.unlock();
            Slot done;
            try {
                done.result.emplace(work(i));
            } catch (...) {
                done.error = std::current_exception();
            }
            lock.lock();
            ring[i % ahead] = std::move(done);
            if (i == taken) filled.notify_one();
        }
    };
    std::vector<std::jthread> pool;
    KeptThreads* running = nullptr;
    // However the taking ends, the workers stop before what they use goes.
    struct Stop {
        std::mutex& mutex;
        std::condition_variable& room;
        bool& stopped;
        std::vector<std::jthread>& pool;
        KeptThreads*& running;
        ~Stop() {
            {
                std::lock_guard lock(mutex);
                stopped = true;
            }
            room.notify_all();
            if (running) running->wait();
            pool.clear();
        }
    } stop{mutex, room, stopped, pool, running};
    threads = static_cast<unsigned>(std::min<size_t>({threads, count, ahead}));
    if (kept && kept->tryStart(threads, worker)) {
        running = kept;
    } else {
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back(worker);
    }
    for (size_t i = 0; i < count; ++i) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            Slot& waited = ring[i % ahead];
            filled.wait(lock, [&] { return waited.result.has_value() || waited.error; });
            slot = std::move(waited);
            waited = Slot();
            taken = i + 1;
        }
        room.notify_one();
        if (slot.error) std::rethrow_exception(slot.error);
        if (!take(i, *slot.result)) return;
    }
}

} // namespace velmora
