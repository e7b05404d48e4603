// What a person waits for in the window with big team folders: start-up, the
// Options dialog's show, and the actions repeated on the team list and in the
// dialog, each through the real Qt windows drawn offscreen, beside floors taken
// in the same run. Each action ends with the message loop's turn that draws it.
#include "offscreen_app.h"
#include "team_folders.h"

#include "app/program.h"
#include "platform/console_platform.h"
#include "platform/folder_listing.h"
#include "qt_window_host.h"
#include "platform/text_file.h"
#include "teams/team_data_scan.h"
#include "teams/team_file.h"
#include "teams/team_summary.h"
#include "windows/window_registry.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace velmora {
namespace {

void drawn() { QApplication::processEvents(); }

// Generated teams are named by a 4-digit year and 6 letters, longer than the
// 8 characters of a team box's name, whose file then is not found: two of them
// are renamed once to names of 8, so that a chosen team's roster is read.
const std::string& teamFolder(int teams) {
    const std::string& folder = bench::folders.of(teams);
    if (!std::filesystem::exists(folder + "/velmora1.dat")) {
        std::vector<std::filesystem::path> two;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (two.size() < 2) two.push_back(entry.path());
        for (size_t i = 0; i < two.size(); ++i)
            std::filesystem::rename(two[i], folder + "/velmora" + std::to_string(i + 1) + ".dat");
    }
    return folder;
}

// A Home Directory whose velmora.ini names a team folder, made the current folder.
class HomeOf {
public:
    explicit HomeOf(const std::string& datFolder) {
        folder_ = (std::filesystem::temp_directory_path() / "velmora-gui-bench-XXXXXX").string();
        if (!mkdtemp(folder_.data())) std::abort();
        std::ofstream(folder_ + "/velmora.ini")
            << "[Location]\r\nHome Directory=" << folder_ << "\r\nDAT Directory=" << datFolder
            << "\r\n[Options]\r\nLoading Screen=1\r\n[Team Options]\r\nVisiting Team=velmora1\r\n";
        if (chdir(folder_.c_str()) != 0) std::abort();
    }
    ~HomeOf() {
        if (chdir("/") != 0) return;
        std::filesystem::remove_all(folder_);
    }

private:
    std::string folder_;
};

// The whole program started on a team folder, its main window shown.
struct Started {
    explicit Started(int teams) : home(teamFolder(teams)), platform(messages) {
        bench::offscreenApp();
        gui::registerWindows(windows);
        program = std::make_unique<Program>(platform, windows);
        program->createForms();
        program->HomeForm->Show();
        drawn();
    }
    THomeForm& form() { return *program->HomeForm; }

    HomeOf home;
    std::ostringstream messages;
    ConsolePlatform platform;
    gui::QtWindowHost windows;
    std::unique_ptr<Program> program;
};

// Peak memory of the program holding 100,000 teams in its list, the Options
// dialog opened once; first, so that nothing before it has raised the peak.
void PeakMemoryWith100000Teams(benchmark::State& state) {
    bench::folders.of(100000);
    for (auto _ : state) {
        Started started(100000);
        QTimer::singleShot(0, [&] { started.program->OptionsForm->Close(); });
        started.form().SetOptions1Click();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(PeakMemoryWith100000Teams)->Iterations(1)->Unit(benchmark::kMillisecond);

void ReadEveryEntryTwice(benchmark::State& state) {
    const std::string& folder = bench::folders.of(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::readEveryEntry(folder, 2));
}
BENCHMARK(ReadEveryEntryTwice)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor of the dialog's team lists: open every entry and read its first line.
void FirstLineOfEveryFile(benchmark::State& state) {
    const std::string& folder = bench::folders.of(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::readEveryEntry(folder, 1, 512));
}
BENCHMARK(FirstLineOfEveryFile)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The scan of every row, kept as the command-line tool keeps them; with its
// count, as the window's scan runs it, without the window.
void scanRowsOnce(const std::string& folder, unsigned threads, bool withCount) {
    std::vector<TeamRow> rows;
    TeamScanEvents events;
    if (withCount) events.counted = [](int count) { benchmark::DoNotOptimize(count); };
    events.rowAdded = [&rows](TeamRow row) { rows.push_back(std::move(row)); };
    scanTeamDataFiles(folder, events, threads);
    benchmark::DoNotOptimize(rows.data());
}

void scanRows(benchmark::State& state, unsigned threads, bool withCount) {
    const std::string& folder = teamFolder(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scanRowsOnce(folder, threads, withCount);
}

// The command-line tool's scan ("velmora-cli teams"): no window and so no
// count; the window's scan is read beside it.
void CliScan(benchmark::State& state) { scanRows(state, folderWorkThreads(), false); }
BENCHMARK(CliScan)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void CliScanOneThread(benchmark::State& state) { scanRows(state, 1, false); }
BENCHMARK(CliScanOneThread)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The count taken from the scan's own reading.
void CountAndScan(benchmark::State& state) { scanRows(state, folderWorkThreads(), true); }
BENCHMARK(CountAndScan)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// On one thread the count reads every file first, then the scan reads it again,
// as the one-thread floor does.
void CountAndScanOneThread(benchmark::State& state) { scanRows(state, 1, true); }
BENCHMARK(CountAndScanOneThread)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// From the program's entry to its main window drawn with every team listed.
void StartUp(benchmark::State& state) {
    teamFolder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Started started(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(started.form().TeamList.count());
        state.PauseTiming();
        started.program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// "Set Options" until the dialog stands drawn, its lists filled and the saved
// team's roster read; closed at the first turn of its own message loop.
void OptionsDialogShow(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    TOptionsForm& options = *started.program->OptionsForm;
    for (auto _ : state) {
        QTimer::singleShot(0, [&] { options.Close(); });
        started.form().SetOptions1Click();
    }
    if (options.VisitingTeamBox.items().size() != static_cast<size_t>(state.range(0)) ||
        options.VisitingPitcherBox.items().empty())
        state.SkipWithError(("teams missing: " + started.messages.str()).c_str());
}
BENCHMARK(OptionsDialogShow)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A keystroke in "Find Team" (with the find switched on): the whole list is
// searched from the top for a name near its end, then the labels are set.
void FindTeamKeystroke(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    THomeForm& home = started.form();
    home.ViewdatStats1.setChecked(true);
    const std::string last = home.TeamList.rows().back().caption;
    const std::string texts[] = {last.substr(0, 7), last.substr(0, 8)};
    int k = 0;
    for (auto _ : state) {
        home.FindTeamBox.userType(texts[k++ % 2]);
        drawn();
    }
}
BENCHMARK(FindTeamKeystroke)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The words typed into "Filter": a season's year, then the year and the first
// letter of a club, in turn; so every other keystroke narrows the rows shown
// and every other widens them again to all the list's rows.
std::array<std::string, 2> filterWords(const THomeForm& home) {
    const std::string last = home.TeamList.rows().back().caption;
    return {last.substr(0, 4), last.substr(0, 4) + " " + last.substr(4, 1)};
}

// A keystroke in "Filter": the rows kept found among all, the count set, the list drawn.
void FilterKeystroke(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    THomeForm& home = started.form();
    const std::array<std::string, 2> words = filterWords(home);
    int k = 0;
    for (auto _ : state) {
        home.FilterBox.userType(words[k++ % 2]);
        drawn();
    }
    state.counters["shown"] = static_cast<double>(home.TeamList.count());
}
BENCHMARK(FilterKeystroke)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Its floor: the plainest search of the same texts, each row's 33 texts looked
// through for each word in any letter case, the same words in turn.
void FilterFloorSearchEveryText(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    const std::vector<TeamRow>& rows = started.form().TeamList.allRows();
    const std::array<std::string, 2> typed = filterWords(started.form());
    const auto sameLetter = [](char a, char b) { return std::tolower(a) == std::tolower(b); };
    int k = 0;
    for (auto _ : state) {
        std::vector<std::string> words;
        std::istringstream split(typed[k++ % 2]);
        for (std::string word; split >> word;)
            words.push_back(word);
        size_t kept = 0;
        for (const TeamRow& row : rows) {
            bool all = true;
            for (const std::string& word : words) {
                bool found = false;
                for (size_t column = 0; column < TeamListColumnCount && !found; ++column) {
                    const std::string_view text = row.text(column);
                    found = std::search(text.begin(), text.end(), word.begin(), word.end(), sameLetter) !=
                            text.end();
                }
                all = all && found;
            }
            kept += all;
        }
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(FilterFloorSearchEveryText)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The team file of the list's middle row, written with its at-bats changed and
// back in turn, as the Team Editor writes it: the watch's update of its one row,
// read alone, placed again in a sort by at-bats, and the list drawn. The file
// is written outside the timing; the watch itself is the platform's.
void WatchedFileChanged(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    THomeForm& home = started.form();
    home.TeamList.userColumnClick(5);
    drawn();
    const std::string name = home.TeamList.rows()[home.TeamList.count() / 2].caption;
    const std::string path = teamFolder(static_cast<int>(state.range(0))) + "/" + name;
    const std::string original = readFileText(path);
    // Its first lineup line's at-bats (columns 28 to 30) doubled in one version.
    std::string changed = original;
    const size_t lineup = changed.find('\n') + 1;
    changed[lineup + 28] = changed[lineup + 28] == '9' ? '1' : '9';
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << (k++ % 2 ? original : changed);
        state.ResumeTiming();
        home.teamFolderChanged({{name}});
        drawn();
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << original;
}
BENCHMARK(WatchedFileChanged)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Its floor: that one file opened, read and summed, its figures worked out.
void ReadAndSumOneFile(benchmark::State& state) {
    const std::string folder = teamFolder(static_cast<int>(state.range(0)));
    const auto teamFile = [](std::string_view n) { return n.size() > 4 && n.substr(n.size() - 4) == ".dat"; };
    const std::string name = listFolder(folder, teamFile).at(static_cast<size_t>(state.range(0)) / 2).name;
    for (auto _ : state) {
        const std::string text = readFileText(folder + "/" + name);
        TeamFileLines lines(text);
        TeamSummary summary;
        benchmark::DoNotOptimize(SumTeamFile(lines, summary));
        benchmark::DoNotOptimize(ComputeTeamStatistics(summary));
    }
}
BENCHMARK(ReadAndSumOneFile)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Clicks on column headers, the k-th on column columnOfClick(k).
void sortClicks(benchmark::State& state, int (*columnOfClick)(int k)) {
    Started started(static_cast<int>(state.range(0)));
    THomeForm& home = started.form();
    int k = 0;
    for (auto _ : state) {
        home.TeamList.userColumnClick(columnOfClick(k++));
        drawn();
    }
}

// A click on a column header: the list sorted again by a number and a text column in turn.
void SortClick(benchmark::State& state) {
    sortClicks(state, [](int k) { return k % 2 == 0 ? 7 : 0; });
}
BENCHMARK(SortClick)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Each column's header in turn: most clicks show rows, and so texts, that the
// list has not just drawn.
void SortClickEveryColumn(benchmark::State& state) {
    sortClicks(state, [](int k) { return k % static_cast<int>(TeamListColumnCount); });
}
BENCHMARK(SortClickEveryColumn)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A click on a row: the three neighbour labels and the find box, whose change
// searches the list; then the selection moved by the arrow keys.
void NeighbourLabels(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    THomeForm& home = started.form();
    home.ViewdatStats1.setChecked(true);
    const int rows = static_cast<int>(home.TeamList.count());
    int k = 0;
    for (auto _ : state) {
        home.TeamList.userClick(rows - 2 - k++ % 2);
        drawn();
    }
}
BENCHMARK(NeighbourLabels)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void ArrowKeySelection(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    THomeForm& home = started.form();
    const int rows = static_cast<int>(home.TeamList.count());
    int k = 0;
    for (auto _ : state) {
        home.TeamList.userSelect(rows / 2 + k++ % 2);
        drawn();
    }
}
BENCHMARK(ArrowKeySelection)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void SelectNone(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    THomeForm& home = started.form();
    const int rows = static_cast<int>(home.TeamList.count());
    for (auto _ : state) {
        state.PauseTiming();
        home.TeamList.userClick(rows / 2);
        drawn();
        state.ResumeTiming();
        home.SelectNoneButton.userClick();
        drawn();
    }
}
BENCHMARK(SelectNone)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Choosing a team in the dialog's team box: its file read into the pitcher box
// and the lineup, shown in the open dialog.
void ChooseTeamInTeamBox(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    TOptionsForm& options = *started.program->OptionsForm;
    started.windows.showForm(options);
    started.form().ClearOptions();
    options.RefreshFileLists();
    drawn();
    const std::vector<std::string>& items = options.VisitingTeamBox.items();
    const int teams[] = {static_cast<int>(std::find(items.begin(), items.end(), "velmora1") - items.begin()),
                         static_cast<int>(std::find(items.begin(), items.end(), "velmora2") - items.begin())};
    int k = 0;
    for (auto _ : state) {
        options.VisitingTeamBox.userSelect(teams[k++ % 2]);
        drawn();
    }
    if (options.VisitingPitcherBox.items().empty())
        state.SkipWithError(("no pitchers: " + started.messages.str()).c_str());
}
BENCHMARK(ChooseTeamInTeamBox)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The window's scan with its loading window drawn, to read beside CliScan.
void WindowScanWithLoadingWindow(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    for (auto _ : state)
        started.form().ScanTeamFolder();
}
BENCHMARK(WindowScanWithLoadingWindow)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The window's scan and the command-line tool's in turn, each first in every
// other iteration, so that a slow spell of the machine falls on both alike:
// the counter WindowOverCli is the ratio of their sums.
void WindowScanAgainstCliScan(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    const std::string& folder = teamFolder(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration window{}, cli{};
    bool windowFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const Clock::time_point start = Clock::now();
            if ((turn == 0) == windowFirst) {
                started.form().ScanTeamFolder();
                window += Clock::now() - start;
            } else {
                scanRowsOnce(folder, folderWorkThreads(), false);
                cli += Clock::now() - start;
            }
        }
        windowFirst = !windowFirst;
    }
    state.counters["WindowOverCli"] =
        std::chrono::duration<double>(window) / std::chrono::duration<double>(cli);
}
BENCHMARK(WindowScanAgainstCliScan)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// "Refresh List": the scan, the sort and the list drawn.
void RefreshList(benchmark::State& state) {
    Started started(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        started.form().RefreshButton.userClick();
        drawn();
    }
}
BENCHMARK(RefreshList)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
