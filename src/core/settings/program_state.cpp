#include "settings/program_state.h"

#include "platform/file_lookup.h"
#include "settings/settings_file.h"

namespace velmora {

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

int ProgramState::ReadSettingInteger(std::string_view section, std::string_view key, int def) const {
    if (!keptValues_.empty())
        if (const auto kept = keptValues_.find(keyOf(section, key)); kept != keptValues_.end())
            return ini::parseInteger(kept->second, def);
    return SettingsFile(settingsPath()).readInteger(section, key, def);
}

void ProgramState::WriteSettingString(std::string_view section, std::string_view key,
                                      std::string_view value) const {
    if (writesKept_) {
        keptValues_[keyOf(section, key)] = std::string(value);
        return;
    }
    if (!keptValues_.empty()) keptValues_.erase(keyOf(section, key));
    SettingsFile(settingsPath()).writeString(section, key, value);
}

void ProgramState::WriteSettingInteger(std::string_view section, std::string_view key, int value) const {
    if (writesKept_) {
        keptValues_[keyOf(section, key)] = std::to_string(value);
        return;
    }
    if (!keptValues_.empty()) keptValues_.erase(keyOf(section, key));
    SettingsFile(settingsPath()).writeInteger(section, key, value);
}

} // namespace velmora
