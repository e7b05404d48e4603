// The real window's scan: THomeForm's, through the Qt windows' host with the
// loading window on, drawn offscreen. Read it beside ReadEveryEntryTwice.
#include "offscreen_app.h"
#include "team_folders.h"

#include "app/program.h"
#include "platform/console_platform.h"
#include "qt_window_host.h"
#include "windows/window_registry.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sstream>

namespace velmora {
namespace {

void WindowScanWithLoadingWindow(benchmark::State& state) {
    bench::offscreenApp();
    std::ostringstream messages;
    ConsolePlatform platform(messages);
    gui::QtWindowHost windows;
    gui::registerWindows(windows);
    Program program(platform, windows);
    program.createForms(Program::StartUp::Skip);
    THomeForm& home = *program.HomeForm;
    program.app.state().DatDirectory = bench::folders.of(static_cast<int>(state.range(0)));
    program.app.state().ShowLoadingScreen = 1;
    // As in use: the loading window is centred over the shown main window.
    home.Show();
    for (auto _ : state)
        home.ScanTeamFolder();
    if (home.TeamList.count() != static_cast<size_t>(state.range(0))) state.SkipWithError("rows missing");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WindowScanWithLoadingWindow)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
