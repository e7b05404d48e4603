// velmora-cli's reading of a whole team folder and of one big team file, each
// beside the plainest programs that read the same bytes, timed in the same
// iterations so that a slow spell of the shared machine falls on all alike:
// the folder beside N threads that open and read every file once, and beside
// N threads with an io_uring ring each that do the same through direct
// descriptors; `check` beside `teams`; `team` beside one read of its file.
#include "check_command.h"
#include "team_command.h"
#include "team_folders.h"
#include "team_maker.h"
#include "teams_command.h"

#include "platform/file_batch.h"
#include "teams/ordered_work.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <liburing.h>
#include <sstream>
#include <streambuf>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// Output that goes nowhere, as `> /dev/null` would take it.
class Discard : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    int overflow(int c) override { return c; }
};

std::vector<std::string> datNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() >= 4 && name.substr(name.size() - 4) == ".dat") names.emplace_back(name);
    }
    closedir(dir);
    return names;
}

// Floor: list the folder, then N threads take the names in turn and open, read
// and close each file once.
size_t plainThreadsRead(const std::string& folder, unsigned threads) {
    const std::vector<std::string> names = datNames(folder);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::atomic<size_t> next{0}, bytes{0};
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                std::vector<char> buffer(1 << 16);
                size_t mine = 0;
                for (size_t i; (i = next.fetch_add(1)) < names.size();) {
                    const int fd = ::openat(dir, names[i].c_str(), O_RDONLY | O_CLOEXEC);
                    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
                        mine += static_cast<size_t>(n);
                    ::close(fd);
                }
                bytes += mine;
            });
    }
    ::close(dir);
    return bytes;
}

// Floor: list the folder, then N threads, each with a ring of its own, take 32
// names at a time and open each into a direct descriptor, read it once and
// close it, in one submission a batch.
size_t ringRead(const std::string& folder, unsigned threads) {
    const std::vector<std::string> names = datNames(folder);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    constexpr unsigned Batch = 32;
    constexpr unsigned Bytes = 1 << 16;
    std::atomic<size_t> next{0}, bytes{0};
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                io_uring ring{};
                if (io_uring_queue_init(128, &ring, IORING_SETUP_SINGLE_ISSUER | IORING_SETUP_DEFER_TASKRUN) < 0)
                    std::abort();
                io_uring_register_files_sparse(&ring, Batch);
                std::unique_ptr<char[]> buffer(new char[Batch * Bytes]);
                size_t mine = 0;
                for (size_t begin; (begin = next.fetch_add(Batch)) < names.size();) {
                    const size_t end = std::min<size_t>(names.size(), begin + Batch);
                    for (size_t i = begin; i < end; ++i) {
                        const unsigned k = static_cast<unsigned>(i - begin);
                        io_uring_sqe* open = io_uring_get_sqe(&ring);
                        io_uring_prep_openat_direct(open, dir, names[i].c_str(), O_RDONLY, 0, k);
                        open->flags |= IOSQE_IO_HARDLINK;
                        io_uring_sqe* read = io_uring_get_sqe(&ring);
                        io_uring_prep_read(read, static_cast<int>(k), buffer.get() + k * Bytes, Bytes, 0);
                        read->flags |= IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
                        io_uring_sqe_set_data64(read, 1);
                        io_uring_prep_close_direct(io_uring_get_sqe(&ring), k);
                    }
                    const unsigned ops = static_cast<unsigned>(3 * (end - begin));
                    io_uring_submit_and_wait(&ring, ops);
                    for (unsigned reaped = 0; reaped < ops;) {
                        io_uring_cqe* cqe = nullptr;
                        io_uring_wait_cqe(&ring, &cqe);
                        unsigned head = 0, seen = 0;
                        io_uring_for_each_cqe(&ring, head, cqe) {
                            if (io_uring_cqe_get_data64(cqe) == 1 && cqe->res > 0)
                                mine += static_cast<size_t>(cqe->res);
                            ++seen;
                        }
                        io_uring_cq_advance(&ring, seen);
                        reaped += seen;
                    }
                }
                io_uring_queue_exit(&ring);
                bytes += mine;
            });
    }
    ::close(dir);
    return bytes;
}

void teams(const std::string& folder) {
    Discard nowhere;
    std::ostream out(&nowhere), err(&nowhere);
    if (cli::runTeamsCommand({folder, cli::TeamsFormat::Tabs}, out, err) != 0) std::abort();
}

void check(const std::string& folder) {
    Discard nowhere;
    std::ostream out(&nowhere), err(&nowhere);
    // The generated teams are clean; a status of 1 would only mean problems found.
    cli::runCheckCommand({folder}, out, err);
}

// Runs each of the named works once an iteration, in an order turned by one
// each iteration; the counters give each one's mean in milliseconds and the
// ratios of the first to each of the others.
void inTurn(benchmark::State& state, const std::vector<std::pair<std::string, std::function<void()>>>& works) {
    std::vector<Clock::duration> spent(works.size());
    size_t first = 0;
    for (auto _ : state) {
        for (size_t n = 0; n < works.size(); ++n) {
            const size_t w = (first + n) % works.size();
            const Clock::time_point start = Clock::now();
            works[w].second();
            spent[w] += Clock::now() - start;
        }
        first = (first + 1) % works.size();
    }
    const double iterations = static_cast<double>(state.iterations());
    auto ms = [&](size_t w) { return std::chrono::duration<double, std::milli>(spent[w]).count() / iterations; };
    for (size_t w = 0; w < works.size(); ++w)
        state.counters[works[w].first + "_ms"] = ms(w);
    for (size_t w = 1; w < works.size(); ++w)
        state.counters[works[0].first + "_over_" + works[w].first] = ms(0) / ms(w);
}

const std::string& folderOf(benchmark::State& state) { return bench::folders.of(static_cast<int>(state.range(0))); }

// The plain fallback forced, or the reading as this machine allows it.
struct PlainReads {
    explicit PlainReads(bool on) {
        if (on) setenv(PlainFileReadsVariable, "1", 1);
    }
    ~PlainReads() { unsetenv(PlainFileReadsVariable); }
};

// `velmora-cli teams` beside its two floors, on as many threads as it uses.
void TeamsBesideFloors(benchmark::State& state) {
    const std::string& folder = folderOf(state);
    const PlainReads plain(state.range(1) != 0);
    const unsigned threads = folderWorkThreads();
    inTurn(state, {{"teams", [&] { teams(folder); }},
                   {"plain", [&] { benchmark::DoNotOptimize(plainThreadsRead(folder, threads)); }},
                   {"ring", [&] { benchmark::DoNotOptimize(ringRead(folder, threads)); }}});
    state.counters["threads"] = threads;
    state.counters["ring_used"] = fileBatchesUseRing();
}
BENCHMARK(TeamsBesideFloors)
    ->ArgsProduct({{20000, 100000}, {0, 1}})
    ->ArgNames({"teams", "plain_reads"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// `velmora-cli check` beside `velmora-cli teams` on the same folder.
void CheckBesideTeams(benchmark::State& state) {
    const std::string& folder = folderOf(state);
    inTurn(state, {{"check", [&] { check(folder); }}, {"teams", [&] { teams(folder); }}});
}
BENCHMARK(CheckBesideTeams)->Arg(20000)->Arg(100000)->ArgName("teams")->Unit(benchmark::kMillisecond)->UseRealTime();

// A team file of about the given bytes: a made team whose pitchers' part is
// its pitcher lines over and over, every line a row of the card.
std::string bigTeamFile(size_t lines) {
    const std::string team = maker::makeTeams({.count = 1}).at(0).text;
    std::vector<std::string> rows;
    for (size_t start = 0; start < team.size();) {
        const size_t end = team.find("\r\n", start);
        rows.push_back(team.substr(start, end - start));
        start = end + 2;
    }
    const auto pitchers = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.starts_with("*Pit"); });
    const auto bench = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.starts_with("*Ben"); });
    const std::vector<std::string> staff(pitchers + 1, bench);
    std::string text;
    for (auto row = rows.begin(); row <= pitchers; ++row)
        text += *row + "\r\n";
    const size_t others = rows.size() - staff.size();
    for (size_t p = 0; p + others < lines; ++p)
        text += staff[p % staff.size()] + "\r\n";
    for (auto row = bench; row != rows.end(); ++row)
        text += *row + "\r\n";
    return text;
}

class BigFile {
public:
    explicit BigFile(size_t lines) {
        path_ = (std::filesystem::temp_directory_path() / ("velmora-bench-big-" + std::to_string(lines) + ".dat")).string();
        std::ofstream(path_, std::ios::binary) << bigTeamFile(lines);
        bytes_ = std::filesystem::file_size(path_);
    }
    ~BigFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }
    size_t bytes() const { return bytes_; }

private:
    std::string path_;
    size_t bytes_;
};

// Set in the environment of this program run again to measure a command's peak.
constexpr const char* PeakOfVariable = "VELMORA_BENCH_PEAK_OF";

// Runs `velmora-cli ARGS... > /dev/null` as a child and gives its peak resident
// memory in kilobytes, or -1.
long peakKilobytesOfChild(char* const* argv) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(VELMORA_CLI, argv);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    return usage.ru_maxrss;
}

// This program run again with the variable set is only the measuring parent,
// before the benchmark library or any run has grown it: a child's peak counts
// the pages of the process it was forked from, and a fork of the benchmark
// after its runs would count their tens of megabytes as the command's.
__attribute__((constructor)) void measurePeakOnly(int argc, char** argv, char**) {
    if (!getenv(PeakOfVariable) || argc < 1) return;
    std::vector<char*> args{const_cast<char*>(VELMORA_CLI)};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    const long peak = peakKilobytesOfChild(args.data());
    const std::string text = std::to_string(peak);
    [[maybe_unused]] const ssize_t written = ::write(1, text.data(), text.size());
    _exit(peak < 0 ? 1 : 0);
}

// The peak memory of `velmora-cli ARGS... > /dev/null`, in a process of its own.
double peakMegabytesOfCli(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        setenv(PeakOfVariable, "1", 1);
        std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return -1;
    return std::stod(text) / 1024.0;
}

// `velmora-cli team FILE` beside one read of the file, on a file of
// state.range(0) lines; its peak memory beside the file's size.
void TeamCardBesideOneRead(benchmark::State& state) {
    const BigFile file(static_cast<size_t>(state.range(0)));
    const cli::CardFormat format = static_cast<cli::CardFormat>(state.range(1));
    inTurn(state, {{"team",
                    [&] {
                        Discard nowhere;
                        std::ostream out(&nowhere), err(&nowhere);
                        cli::runTeamCommand({file.path(), format}, out, err);
                    }},
                   {"read", [&] {
                        std::ifstream in(file.path(), std::ios::binary);
                        std::string bytes(file.bytes(), '\0');
                        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                        benchmark::DoNotOptimize(bytes.data());
                    }}});
    static constexpr const char* Formats[] = {"table", "tsv", "csv", "json"};
    const double peak = peakMegabytesOfCli({"team", file.path(), "--format", Formats[state.range(1)]});
    const double fileMegabytes = static_cast<double>(file.bytes()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = fileMegabytes;
    state.counters["peak_MB"] = peak;
    state.counters["peak_over_file"] = peak / fileMegabytes;
}
BENCHMARK(TeamCardBesideOneRead)
    ->ArgsProduct({{130000, 1000000}, {0, 1}})
    ->ArgNames({"lines", "format"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace velmora
