/*
 * Serves settings by section and key, with a layer of kept values in front of the file. The
 * writers turn their values into text and hand them to writeSettings, which puts them either into
 * the kept map or into the file. The readers ask the map first, so a value held back from the file
 * is still seen.
 */
#include "settings/program_state.h"

#include "platform/file_lookup.h"
#include "settings/settings_file.h"

namespace velmora {

// Both parts are lowered so that "Sort By" and "SORT BY" share one map entry, as they share one
// line in the file.
ProgramState::Key ProgramState::keyOf(std::string_view section, std::string_view key) {
    return {asciiLower(section), asciiLower(key)};
}

std::string ProgramState::settingsPath() const {
    return findEntryIgnoringCase(SettingsFolder.empty() ? HomeDirectory : SettingsFolder, "velmora.ini");
}

std::string ProgramState::ReadSettingString(std::string_view section, std::string_view key,
                                            std::string_view def) const {
    if (!keptValues_.empty())
        if (const auto kept = keptValues_.find(keyOf(section, key)); kept != keptValues_.end())
            return kept->second;
    return SettingsFile(settingsPath()).readString(section, key, def);
}

// A kept number is held as text and parsed by the file's own rules: "0x10" gives 16, "ten" gives
// def.
int ProgramState::ReadSettingInteger(std::string_view section, std::string_view key, int def) const {
    if (!keptValues_.empty())
        if (const auto kept = keptValues_.find(keyOf(section, key)); kept != keptValues_.end())
            return ini::parseInteger(kept->second, def);
    return SettingsFile(settingsPath()).readInteger(section, key, def);
}

void ProgramState::WriteSettingString(std::string_view section, std::string_view key,
                                      std::string_view value) const {
    writeSettings(section, {{key, std::string(value)}});
}

void ProgramState::WriteSettingInteger(std::string_view section, std::string_view key, int value) const {
    writeSettings(section, {{key, std::to_string(value)}});
}

void ProgramState::WriteSettingIntegers(std::string_view section,
                                        const std::vector<std::pair<std::string_view, int>>& values) const {
    std::vector<std::pair<std::string_view, std::string>> texts;
    for (const auto& [key, value] : values)
        texts.emplace_back(key, std::to_string(value));
    writeSettings(section, texts);
}

void ProgramState::writeSettings(std::string_view section,
                                 const std::vector<std::pair<std::string_view, std::string>>& values) const {
    if (writesKept_) {
        for (const auto& [key, value] : values)
            keptValues_[keyOf(section, key)] = value;
        return;
    }
    // These keys must leave the map, because the readers prefer it and an old kept value would
    // hide the one written to the file.
    if (!keptValues_.empty())
        for (const auto& [key, value] : values)
            keptValues_.erase(keyOf(section, key));
    SettingsFile(settingsPath()).writeStrings(section, values);
}

} // namespace velmora
