#pragma once

#include <array>
#include <string_view>

namespace velmora {

// One of ZMP's six companion tools: its Launch menu item, its caption there and
// in the Edit Directories list, the settings key of its folder, its program file,
// the folder browser's title line and the message shown when it cannot start.
struct CompanionProgram {
    std::string_view menuItem;
    std::string_view caption;
    std::string_view locationKey;
    std::string_view executableName;
    std::string_view folderPrompt;
    std::string_view notFoundMessage;
};

inline constexpr std::array<CompanionProgram, 6> CompanionPrograms{{
    {"StatFileViewer1", "Stat File Viewer", "Stat File Viewer", "stats.exe",
     "Select The Location Of The Stat File Viewer:", "Could not find Stat File Viewer"},
    {"ScheduleEditor1", "Schedule Editor", "Schedule Editor", "schEdit.exe",
     "Select The Location Of The Schedule Editor:", "Could not find Schedule Editor"},
    {"TeamEditor141", "Team Editor 1.4", "Team Editor", "tzmp.exe", "Select The Location Of Team Editor 1.4:",
     "Could not find Team Editor 1.4"},
    {"TeamEditor21", "Team Editor 2", "Team Editor 2", "tzmp.exe", "Select The Location Of Team Editor 2:",
     "Could not find Team Editor 2"},
    {"AutoSchedule1", "Auto Schedule", "Auto Schedule", "autos.exe", "Select The Location Of Auto Schedule:",
     "Could not find Auto Schedule"},
    {"ZMPPlayoffs1", "ZMP Playoffs", "ZMP Playoffs", "zmpp.exe", "Select The Location Of ZMP Playoffs:",
     "Could not find ZMP Playoffs"},
}};

} // namespace velmora
