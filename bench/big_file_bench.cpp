// Hostile team files: millions of lines that fail. The check and the roster
// reader must take time in step with the lines and memory in step with the
// file, as the scan does; the scan of the same file is the scale to aim at.
#include "peak_memory.h"
#include "teams/roster_reader.h"
#include "teams/team_file.h"
#include "teams/team_file_check.h"
#include "teams/team_file_row.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr const char* Title = "*A       E1987BIG FILE                 ";

// A title line and then lines of the given text, CR LF after each.
std::string teamFile(size_t lines, const std::string& line) {
    std::string text = std::string(Title) + "\r\n";
    text.reserve(text.size() + lines * (line.size() + 2));
    for (size_t i = 0; i < lines; ++i) {
        text += line;
        text += "\r\n";
    }
    return text;
}

size_t checkProblems(const std::string& text) {
    size_t problems = 0;
    checkTeamFile(text, [&problems](TeamFileProblem&& problem) {
        benchmark::DoNotOptimize(problem.text.data());
        ++problems;
    });
    return problems;
}

size_t scanRow(const std::string& text) {
    TeamFileLines lines(text);
    return readTeamRow("big.dat", lines, {}, {}).caption.size();
}

size_t rosterReports(const std::string& text) { return readRoster(text, "/dat/big.dat").reportCount; }

// Lines per second of reading a file of state.range(0) lines, and the peak
// memory of one reading beside the file's own size.
void readLines(benchmark::State& state, const std::string& line, size_t (*read)(const std::string&)) {
    const size_t count = static_cast<size_t>(state.range(0));
    // Measured first, while this process holds no file that a child would share.
    const double peak = peakMegabytesOf([&] {
        const std::string own = teamFile(count, line);
        benchmark::DoNotOptimize(read(own));
    });
    const std::string text = teamFile(count, line);
    for (auto _ : state)
        benchmark::DoNotOptimize(read(text));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * (count + 1)));
    state.counters["file_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peak;
}

// The team list's reading of the same file, for scale.
void ScanOfBlankLines(benchmark::State& state) { readLines(state, "", scanRow); }
void CheckOfBlankLines(benchmark::State& state) { readLines(state, "", checkProblems); }
// Short lines of the kind a damaged file is made of: each fails the roster
// reader's look-ahead, and would once have kept a report.
void RosterOfShortLines(benchmark::State& state) { readLines(state, "x", rosterReports); }
void CheckOfShortLines(benchmark::State& state) { readLines(state, "x", checkProblems); }
// Pitcher lines that end before their GS field: a failure on every line.
void RosterOfCutPitcherLines(benchmark::State& state) {
    readLines(state, std::string(40, '1'), rosterReports);
}

BENCHMARK(ScanOfBlankLines)->Arg(200000)->Arg(20000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOfBlankLines)->Arg(200000)->Arg(20000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOfShortLines)->Arg(200000)->Arg(5000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RosterOfShortLines)->Arg(200000)->Arg(5000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RosterOfCutPitcherLines)->Arg(200000)->Arg(5000000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
