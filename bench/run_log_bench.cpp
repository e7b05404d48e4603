// The run log as the Run History, Run Again and every run read it: a log of
// 1,000 runs as Velmora keeps it, and a hostile one of 200 MB holding a 50 MB
// line. The floor is the plainest reading of the same bytes: one pread of the
// log's last RunLogTailBytes, timed in the same iterations.
#include "peak_memory.h"
#include "launch/run_log.h"
#include "platform/readable_file.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

RunRecord run(int i) {
    return {"2026-12-22 10:30:00",
            "baseball",
            {"/v:87saltma", "/h:87ashgro", "/n:" + std::to_string(i), "/dh:n"},
            true,
            0,
            842.5,
            "/home/me/zmp/BASEBALL.EXE"};
}

class Logs {
public:
    Logs() {
        folder_ = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!mkdtemp(folder_.data())) std::abort();
        std::string kept(RunLogHeader);
        kept += '\n';
        for (int i = 0; i < 1000; ++i)
            kept += runLogLine(run(i)) + '\n';
        write(path("kept"), {kept});
        // 100 MB of runs, a line of 50 MB, and 50 MB of runs again.
        std::string runs;
        while (runs.size() < (50u << 20))
            runs += runLogLine(run(static_cast<int>(runs.size()))) + '\n';
        write(path("hostile"), {runs, runs, std::string(50u << 20, 'x') + '\n', runs});
        // Written out before any timing, so that no write-back runs beside one.
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || syncfs(fd) != 0) std::abort();
        ::close(fd);
    }
    ~Logs() { std::filesystem::remove_all(folder_); }
    std::string path(const std::string& name) const { return folder_ + "/" + name + ".tsv"; }

private:
    static void write(const std::string& path, const std::vector<std::string>& parts) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) std::abort();
        for (const std::string& part : parts)
            if (::write(fd, part.data(), part.size()) != static_cast<ssize_t>(part.size())) std::abort();
        ::close(fd);
    }
    std::string folder_;
};

Logs& logs() {
    static Logs made;
    return made;
}

// The floor: the log's last bytes, as much as readRunLog may read, in one pread.
size_t readLastBytes(const std::string& path) {
    const ReadableFile file(path);
    const off_t size = file.size();
    const off_t start =
        size > static_cast<off_t>(RunLogTailBytes) ? size - static_cast<off_t>(RunLogTailBytes) : 0;
    std::string bytes;
    file.readAt(start, static_cast<size_t>(size - start), bytes);
    return bytes.size();
}

using Clock = std::chrono::steady_clock;

// Each iteration times the floor and then the work on the same log; the
// figure is the work's, with the floor's mean and the ratio beside it.
// prepare runs untimed before each iteration.
void besideFloor(benchmark::State& state, const std::string& path, const std::function<void()>& work,
                 const std::function<void()>& prepare = {}) {
    double floorSeconds = 0;
    double workSeconds = 0;
    for (auto _ : state) {
        if (prepare) prepare();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(readLastBytes(path));
        const auto between = Clock::now();
        work();
        const auto end = Clock::now();
        floorSeconds += std::chrono::duration<double>(between - start).count();
        workSeconds += std::chrono::duration<double>(end - between).count();
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["x_floor"] = workSeconds / floorSeconds;
    state.counters["log_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
}

// What the Run History and Run Again read; the peak memory is that of one
// reading in a process of its own.
void ReadRunLog(benchmark::State& state, const char* name) {
    const std::string path = logs().path(name);
    state.counters["peak_rss_MB"] =
        peakMegabytesOf([&] { benchmark::DoNotOptimize(readRunLog(path).entries.size()); });
    besideFloor(state, path, [&] { benchmark::DoNotOptimize(readRunLog(path).entries.size()); });
}

// A run added to a copy of the log: read, written beside it, synced and renamed.
// The hostile log is cut to its readable end by the first run added, so each
// run goes to a fresh copy, made untimed.
void AppendRunRecord(benchmark::State& state, const char* name) {
    const std::string original = logs().path(name);
    const std::string path = logs().path(std::string(name) + "-copy");
    const bool fresh = std::string(name) == "hostile";
    // Written out untimed: the sync of the run added would otherwise wait for the copy's write-back.
    auto copy = [&] {
        std::filesystem::copy_file(original, path, std::filesystem::copy_options::overwrite_existing);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || syncfs(fd) != 0) std::abort();
        ::close(fd);
    };
    copy();
    int i = 0;
    besideFloor(
        state, original, [&] { benchmark::DoNotOptimize(appendRunRecord(path, run(++i))); },
        [&] {
            if (fresh) copy();
        });
    std::filesystem::remove(path);
}

BENCHMARK_CAPTURE(ReadRunLog, kept, "kept")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRunLog, hostile, "hostile")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AppendRunRecord, kept, "kept")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AppendRunRecord, hostile, "hostile")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
