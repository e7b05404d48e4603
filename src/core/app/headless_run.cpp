#include "app/headless_run.h"

#include "app/start_up.h"
#include "launch/command_preview.h"
#include "launch/run_setup.h"
#include "launch/run_simulator.h"
#include "platform/platform.h"

namespace velmora {

HeadlessRun::HeadlessRun(Platform& platform, const std::string& homeDirectory) : app_(platform, windows_) {
    // Nobody answers start-up's prompt for a team folder: a cancel takes the
    // Home Directory, as at the window's first start.
    app_.guarded([&] {
        settleStoredState(app_.state(), homeDirectory, StartUpWrites::Hold);
        settleDatDirectory(app_.state(), platform, StartUpWrites::Hold);
    });
    options_ = createForm<TOptionsForm>(app_);
    app_.OptionsForm = options_.get();
    options_->openWithoutShowing();
}

std::string HeadlessRun::commandLine() {
    return previewCommandLine(app_.state(), *options_, app_.platform(), true);
}

std::vector<NamedStatisticFile> HeadlessRun::statisticFiles() { return app_.statisticFilesNamed(); }

void HeadlessRun::run(bool keepOptions) {
    if (keepOptions) options_->ClearAllOptionsCheck.setChecked(false);
    // No status bar here: what a window would tell there goes unsaid.
    const RunSinks sinks{[this](const std::string& text) { app_.showMessage(text); }, {}, {}};
    app_.guarded([&] {
        runSimulator(app_.state(), *options_, app_.platform(), sinks, [this] {
            app_.clearOptions();
            app_.saveOptions();
        });
    });
}

} // namespace velmora
