#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// One of ZMP's companion tools: its Launch menu item, its caption there and in
// the Edit Directories list, the settings key of its folder, its program file,
// the folder browser's title line and the message shown when it cannot start.
struct CompanionProgram {
    std::string_view menuItem;
    std::string_view caption;
    std::string_view locationKey;
    std::string_view executableName;
    std::string_view folderPrompt;
    std::string_view notFoundMessage;
};

// The companion tools, in the order of the Launch menu, of the Edit Directories
// list and of the program's state's folders.
inline constexpr auto CompanionPrograms = std::to_array<CompanionProgram>({
    {"StatFileViewer1", "Stat File Viewer", "Stat File Viewer", "stats.exe",
     "Select The Location Of The Stat File Viewer:", "Could not find Stat File Viewer"},
    {"ScheduleEditor1", "Schedule Editor", "Schedule Editor", "schEdit.exe",
     "Select The Location Of The Schedule Editor:", "Could not find Schedule Editor"},
    {"TeamEditor141", "Team Editor 1.4", "Team Editor", "tzmp.exe",
     "Select The Location Of Team Editor 1.4:", "Could not find Team Editor 1.4"},
    {"TeamEditor21", "Team Editor 2", "Team Editor 2", "tzmp.exe",
     "Select The Location Of Team Editor 2:", "Could not find Team Editor 2"},
    {"AutoSchedule1", "Auto Schedule", "Auto Schedule", "autos.exe",
     "Select The Location Of Auto Schedule:", "Could not find Auto Schedule"},
    {"ZMPPlayoffs1", "ZMP Playoffs", "ZMP Playoffs", "zmpp.exe",
     "Select The Location Of ZMP Playoffs:", "Could not find ZMP Playoffs"},
});

// The Stat File Viewer, whose folder also lets the Options dialog view the statistics files.
inline constexpr size_t StatFileViewer = 0;
static_assert(CompanionPrograms[StatFileViewer].menuItem == "StatFileViewer1");

// A folder for each companion tool, in the table's order; empty where none is set.
using CompanionFolderList = std::array<std::string, CompanionPrograms.size()>;

} // namespace velmora
