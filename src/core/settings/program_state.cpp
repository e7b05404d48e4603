/*
 * Reads and writes velmora.ini for the program, with a layer of held values in memory in front of
 * the file. Reads ask that layer first and open the file only when it has no answer. The write
 * methods all end in writeSettings, which drops the held values of its keys and then stores the
 * new ones in the file.
 */
#include "settings/program_state.h"

#include "platform/file_lookup.h"
#include "settings/settings_file.h"

namespace velmora {

// Both names are lower-cased so that held values match as the file's do: "Sort By" and "sort by"
// are one key.
ProgramState::Key ProgramState::keyOf(std::string_view section, std::string_view key) {
    return {asciiLower(section), asciiLower(key)};
}

std::string ProgramState::settingsPath() const {
    return findEntryIgnoringCase(SettingsFolder.empty() ? HomeDirectory : SettingsFolder, "velmora.ini");
}

std::string ProgramState::ReadSettingString(std::string_view section, std::string_view key,
                                            std::string_view def) const {
    if (!heldValues_.empty())
        if (const auto held = heldValues_.find(keyOf(section, key)); held != heldValues_.end())
            return held->second;
    return SettingsFile(settingsPath()).readString(section, key, def);
}

int ProgramState::ReadSettingInteger(std::string_view section, std::string_view key, int def) const {
    // A held text goes through the file's own number rules: "0x1F" gives 31, "abc" gives def.
    if (!heldValues_.empty())
        if (const auto held = heldValues_.find(keyOf(section, key)); held != heldValues_.end())
            return ini::parseInteger(held->second, def);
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
    // One call for all the keys, so a refused write stores none of them.
    writeSettings(section, texts);
}

void ProgramState::holdSetting(std::string_view section, std::string_view key, std::string_view value) {
    heldValues_[keyOf(section, key)] = value;
}

void ProgramState::writeSettings(std::string_view section,
                                 const std::vector<std::pair<std::string_view, std::string>>& values) const {
    // Without this, reads would go on answering with the held value and hide the one just written.
    if (!heldValues_.empty())
        for (const auto& [key, value] : values)
            heldValues_.erase(keyOf(section, key));
    SettingsFile(settingsPath()).writeStrings(section, values);
}

} // namespace velmora
