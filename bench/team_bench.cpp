// The team catalogue's costs: reading one file, scanning a folder beside the
// least any scan that opens every entry twice can cost, and sorting the list.
#include "team_folders.h"
#include "team_maker.h"

#include "app/home_form.h"
#include "app/no_windows.h"
#include "platform/console_platform.h"
#include "platform/text_file.h"
#include "teams/team_file.h"
#include "teams/team_data_files.h"
#include "teams/team_data_scan.h"
#include "teams/team_file_row.h"
#include "teams/team_list_view.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace velmora {
namespace {

using bench::folders;

std::vector<TeamRow> scanRows(const std::string& folder) {
    std::vector<TeamRow> rows;
    TeamScanEvents events;
    events.rowAdded = [&rows](TeamRow row) { rows.push_back(std::move(row)); };
    countTeamDataFiles(folder);
    scanTeamDataFiles(folder, events);
    return rows;
}

// Peak memory of a process that holds the 20,000 rows of a scan; first, so
// that no other benchmark has raised it.
void PeakMemoryOf20000Rows(benchmark::State& state) {
    const std::string& folder = folders.of(20000);
    for (auto _ : state)
        benchmark::DoNotOptimize(scanRows(folder).size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(PeakMemoryOf20000Rows)->Iterations(1)->Unit(benchmark::kMillisecond);

void SumAndComputeOneFile(benchmark::State& state) {
    const TextLines lines = TextLines::fromText(maker::makeTeams({.count = 1}).at(0).text);
    for (auto _ : state) {
        TeamSummary summary;
        benchmark::DoNotOptimize(SumTeamFile(lines.lines(), summary));
        benchmark::DoNotOptimize(ComputeTeamStatistics(summary));
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(SumAndComputeOneFile);

// As the scan does it: the sums, the figures and the row's 33 texts.
void TeamRowOfOneFile(benchmark::State& state) {
    const std::string text = maker::makeTeams({.count = 1}).at(0).text;
    for (auto _ : state) {
        TeamFileLines lines(text);
        benchmark::DoNotOptimize(readTeamRow("85portal.dat", lines, {}, {}));
    }
}
BENCHMARK(TeamRowOfOneFile);

void ScanFolder(benchmark::State& state) {
    const std::string& folder = folders.of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<TeamRow> rows = scanRows(folder);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ScanFolder)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The floor: list the folder and open, read and close every ".dat" entry, twice.
void ReadEveryEntryTwice(benchmark::State& state) {
    const std::string& folder = folders.of(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::readEveryEntry(folder, 2));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadEveryEntryTwice)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The window's scan with its loading screen on, drawn nowhere.
void HomeFormScanWithLoadingScreen(benchmark::State& state) {
    std::ostringstream messages;
    ConsolePlatform platform(messages);
    NoWindows windows;
    TApplication app(platform, windows);
    THomeForm home(app);
    app.state().DatDirectory = folders.of(static_cast<int>(state.range(0)));
    app.state().ShowLoadingScreen = 1;
    for (auto _ : state)
        home.ScanTeamFolder();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(HomeFormScanWithLoadingScreen)->Arg(20000)->Unit(benchmark::kMillisecond);

// Sorting 20,000 rows from a shuffled order, by each text column and by a number column.
void SortRows(benchmark::State& state) {
    const int column = static_cast<int>(state.range(0));
    std::vector<TeamRow> rows = scanRows(folders.of(20000));
    std::shuffle(rows.begin(), rows.end(), std::mt19937(5));
    TeamListView list(nullptr, "TeamList");
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        for (const TeamRow& row : rows)
            list.addRow(row);
        state.ResumeTiming();
        list.reorder(teamRowOrder(list.allRows(), column, 0));
    }
}
BENCHMARK(SortRows)->DenseRange(0, 4)->Arg(7)->ArgName("column")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
