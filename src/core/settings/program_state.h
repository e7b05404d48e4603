#pragma once

#include "settings/companion_program.h"
#include "settings/option_type.h"
#include "settings/seen_entries.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// What the program holds between handlers (all texts start empty, all numbers
// 0), and the settings file found in its Home Directory, taken anew at every
// access. The application holds it for every window; the features take it as a
// parameter.
struct ProgramState {
    std::string HomeDirectory;
    // The folder whose velmora.ini is the settings file for the whole run, settled
    // at start-up, so that a Home Directory read back later never moves it; until
    // then HomeDirectory serves.
    std::string SettingsFolder;
    std::string DatDirectory;
    std::string SimulatorProgram;
    OptionTypeValue OptionType;
    // The switches of the last "Run ZMP", each word as ZMP received it.
    std::vector<std::string> CommandSwitches;
    int VersionIndex = 0;
    int SortBy = 0;
    int SortOrder = 0;
    // The team list's filter as stored, so that a box set to it writes nothing.
    std::string TeamFilter;
    int ShowLoadingScreen = 0;
    CompanionFolderList CompanionFolders;
    // Team data files counted at the start of the current scan.
    double TeamFileCount = 0;
    // What the last scan saw of the DAT Directory's entries, for the Options dialog's lists.
    SeenEntries ScannedEntries;

    // "velmora.ini" in SettingsFolder, looked up anew at every access.
    std::string settingsPath() const;
    std::string ReadSettingString(std::string_view section, std::string_view key, std::string_view def) const;
    int ReadSettingInteger(std::string_view section, std::string_view key, int def) const;
    void WriteSettingString(std::string_view section, std::string_view key, std::string_view value) const;
    void WriteSettingInteger(std::string_view section, std::string_view key, int value) const;
    // Keys of one section in one write of the file.
    void WriteSettingIntegers(std::string_view section,
                              const std::vector<std::pair<std::string_view, int>>& values) const;

    // A value a write would have stored, held here instead of in the file and
    // read back in the file's place until a real write of its key: start-up's
    // writes in a program that must write nothing (the command-line tool).
    void holdSetting(std::string_view section, std::string_view key, std::string_view value);

private:
    using Key = std::pair<std::string, std::string>;
    static Key keyOf(std::string_view section, std::string_view key);
    void writeSettings(std::string_view section,
                       const std::vector<std::pair<std::string_view, std::string>>& values) const;

    mutable std::map<Key, std::string> heldValues_;
};

} // namespace velmora
