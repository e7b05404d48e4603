#pragma once

#include "platform/text_file.h"

#include <string>
#include <vector>

namespace velmora {

// What one team data file gives one side of the Team Options page: its starting
// pitchers (PitcherBoxEntry texts, numbered by their place in the file), its
// lineup (BatterListEntry texts), and the reports of the lines that could not
// be read, in order; the dialog shows the reports only when detailed error
// messages are asked for.
struct Roster {
    std::vector<std::string> pitchers;
    std::vector<std::string> batters;
    std::vector<std::string> reports;
};

// Reads a team data file's lines; path is the full path the reports name.
Roster ReadRoster(const TextLines& lines, const std::string& path);

} // namespace velmora
