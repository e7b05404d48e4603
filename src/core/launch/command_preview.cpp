#include "launch/command_preview.h"

#include "app/home_form.h"
#include "launch/command_line.h"
#include "launch/run_setup.h"
#include "options/options_form.h"

namespace velmora {

namespace {

std::string programTextOfSlot(const THomeForm& home, int versionIndex) {
    if (versionIndex < 0 || versionIndex > 9) return {};
    return home.ReadSettingString("ZMPVersions", "Slot" + std::to_string(versionIndex + 1) + "File", "");
}

} // namespace

std::string SlotProgramText(const THomeForm& home) { return programTextOfSlot(home, home.VersionIndex); }

std::string PreviewCommandLine(THomeForm& home, const TOptionsForm& options, bool askWine) {
    // While the dialog is open its version box shows the version Done will take.
    const int versionIndex = options.visible() ? options.VersionBox.itemIndex() : home.VersionIndex;
    const std::string program = programTextOfSlot(home, versionIndex);
    // The program as it will run, Wine included; shown as written when it is found nowhere.
    const RunSetup setup = setUpRun(program, home.HomeDirectory, runSettingsOf(home), askWine);
    std::string switches = composeSwitches(takeCommandLineInputs(home, options, setup.paths));
    if (options.UseCommandFileCheck.checked()) switches = " /cmd:" + options.CommandFileBox.text();
    if (setup.plan.failure != LaunchPlan::Failure::None) return program + switches;
    return joinCommandWords(setup.plan.words) + switches;
}

} // namespace velmora
