/*
 * Fills the program state from the settings file in two steps, settleStoredState first and
 * settleDatDirectory after it, because the second asks for a team folder only when the first read
 * none. Both pass their writes through one helper, which either stores a value or holds it in the
 * state.
 */
#include "app/start_up.h"

#include <optional>

#include "launch/program_of_run.h"
#include "platform/platform.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "settings/companion_program.h"

namespace velmora {

namespace {

void writeStartUpSetting(ProgramState& state, StartUpWrites writes, std::string_view section,
                         std::string_view key, const std::string& value) {
    if (writes == StartUpWrites::Hold)
        state.holdSetting(section, key, value);
    else
        state.WriteSettingString(section, key, value);
}

} // namespace

std::string storedDatDirectory(const ProgramState& state) {
    return state.ReadSettingString(settings::Location, settings::DatDirectory, "");
}

void settleStoredState(ProgramState& state, const std::string& homeDirectory, StartUpWrites writes) {
    // Set before the first read, which goes to the settings file of this Home Directory.
    state.HomeDirectory = homeDirectory;
    state.SettingsFolder = homeDirectory;
    // Stays in force when slotProgramText gives no program for the slot last used.
    state.SimulatorProgram = "baseball";
    const std::string stored = state.ReadSettingString(settings::Location, settings::HomeDirectory, "");
    if (stored.empty() || stored != state.HomeDirectory)
        writeStartUpSetting(state, writes, settings::Location, settings::HomeDirectory, state.HomeDirectory);
    state.DatDirectory = storedDatDirectory(state);
    state.SortBy = state.ReadSettingInteger(settings::Options, settings::SortBy, 0);
    state.SortOrder = state.ReadSettingInteger(settings::Options, settings::SortOrder, 0);
    state.TeamFilter = state.ReadSettingString(settings::Options, settings::TeamFilter, "");
    state.VersionIndex = state.ReadSettingInteger(settings::Versions, settings::LastUsed, 0);
    if (std::optional<std::string> program = slotProgramText(state, state.VersionIndex))
        state.SimulatorProgram = std::move(*program);
    for (size_t i = 0; i < CompanionPrograms.size(); ++i)
        state.CompanionFolders[i] =
            state.ReadSettingString(settings::Location, CompanionPrograms[i].locationKey, "");
    // A missing key reads as 1 and any other nonzero number is brought to 1, so a stored 5 gives 1
    // and 0 stays 0.
    state.ShowLoadingScreen =
        state.ReadSettingInteger(settings::Options, settings::LoadingScreen, 1) != 0 ? 1 : 0;
}

void settleDatDirectory(ProgramState& state, Platform& platform, StartUpWrites writes) {
    if (!state.DatDirectory.empty()) return;
    const std::optional<std::string> picked = platform.browseForFolder("Select Your ZMP .DAT File Folder:");
    // With Store, the folder taken on a cancel is written too, so a later start finds it and does
    // not ask again.
    state.DatDirectory = picked ? *picked : state.HomeDirectory;
    writeStartUpSetting(state, writes, settings::Location, settings::DatDirectory, state.DatDirectory);
}

} // namespace velmora
