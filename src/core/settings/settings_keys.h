#pragma once

#include <string>
#include <string_view>

// The sections of velmora.ini, and its keys that are not run options (those are
// in the table of simulation_options.h).
namespace velmora::settings {

inline constexpr std::string_view Location = "Location";
inline constexpr std::string_view Options = "Options";
inline constexpr std::string_view Versions = "ZMPVersions";
// The run options' own sections.
inline constexpr std::string_view TeamOptions = "Team Options";
inline constexpr std::string_view ScheduleOptions = "Schedule Options";
inline constexpr std::string_view MiscOptions = "Misc Options";
inline constexpr std::string_view StatFileOptions = "Stat File Options";

// In Location; the companion programs' folders are there too, under their table's keys.
inline constexpr std::string_view HomeDirectory = "Home Directory";
inline constexpr std::string_view DatDirectory = "DAT Directory";

// In Options.
inline constexpr std::string_view SortBy = "Sort By";
inline constexpr std::string_view SortOrder = "Sort Order";
// The words of the team list's filter box.
inline constexpr std::string_view TeamFilter = "Filter";
inline constexpr std::string_view LoadingScreen = "Loading Screen";
inline constexpr std::string_view OptionType = "Option Type";
inline constexpr std::string_view TextEditor = "Text Editor";
// The words that run a Windows program, and the terminal emulator ZMP runs in.
inline constexpr std::string_view Wine = "Wine";
inline constexpr std::string_view Terminal = "Terminal";

// In ZMPVersions.
inline constexpr std::string_view LastUsed = "Last Used";
inline constexpr size_t VersionSlotCount = 10;

// The key of one field of version slot `slot` (0 to 9): "Slot1File", "Slot10Description".
enum class SlotField { File, Description };
inline std::string slotKey(size_t slot, SlotField field) {
    return "Slot" + std::to_string(slot + 1) + (field == SlotField::File ? "File" : "Description");
}

} // namespace velmora::settings
