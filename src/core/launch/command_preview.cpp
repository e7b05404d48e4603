#include "launch/command_preview.h"

#include "app/home_form.h"
#include "launch/command_line.h"
#include "options/options_form.h"

namespace velmora {

std::string SlotProgramText(const THomeForm& home) {
    if (home.VersionIndex < 0 || home.VersionIndex > 9) return {};
    return home.ReadSettingString("ZMPVersions", "Slot" + std::to_string(home.VersionIndex + 1) + "File", "");
}

std::string PreviewCommandLine(THomeForm& home, const TOptionsForm& options) {
    std::string switches = composeSwitches(takeCommandLineInputs(home, options));
    if (options.UseCommandFileCheck.checked()) switches = " /cmd:" + options.CommandFileBox.text();
    return SlotProgramText(home) + switches;
}

} // namespace velmora
