#include "launch/command_preview.h"

#include "launch/command_line.h"
#include "launch/run_setup.h"
#include "options/options_form.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"

namespace velmora {

namespace {

std::string programTextOfSlot(const ProgramState& state, int versionIndex) {
    if (versionIndex < 0 || versionIndex >= static_cast<int>(settings::VersionSlotCount)) return {};
    return state.ReadSettingString(
        settings::Versions, settings::slotKey(static_cast<size_t>(versionIndex), settings::SlotField::File),
        "");
}

} // namespace

std::string slotProgramText(const ProgramState& state) {
    return programTextOfSlot(state, state.VersionIndex);
}

std::string previewCommandLine(const ProgramState& state, const TOptionsForm& options, Platform& platform,
                               bool askWine) {
    // While the dialog is open its version box shows the version Done will take.
    const int versionIndex = options.visible() ? options.VersionBox.itemIndex() : state.VersionIndex;
    const std::string program = programTextOfSlot(state, versionIndex);
    const RunSetup setup = setUpRun(program, state.HomeDirectory, runSettingsOf(state), askWine);
    std::vector<std::string> switches =
        composeSwitchWords(takeCommandLineInputs(state, options, platform, setup.paths));
    if (options.UseCommandFileCheck.checked()) switches = {"/cmd:" + options.CommandFileBox.text()};
    if (setup.plan.failure == LaunchPlan::Failure::None)
        if (const LaunchCommand command = launchCommand(setup.plan, switches); command.refusal.empty())
            return command.shown;
    return program + switchText(switches);
}

} // namespace velmora
