#pragma once

#include "platform/text_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What one team data file gives one side of the Team Options page: its starting
// pitchers (PitcherBoxEntry texts, numbered by their place in the file), its
// lineup (BatterListEntry texts), and the reports of the lines that could not
// be read, in order; the dialog shows the reports only when detailed error
// messages are asked for.
struct RosterReport {
    size_t line;
    // The message the dialog shows, and the same in one line for a listing.
    std::string text;
    std::string summary;
    bool operator==(const std::string& message) const { return text == message; }
};

struct Roster {
    std::vector<std::string> pitchers;
    std::vector<std::string> batters;
    std::vector<RosterReport> reports;
};

// The roster reader's markers, compared exactly: the line that ends its reading
// ("###") and the bench line ("*Bench" or "* Benc" in columns 1 to 6) that ends
// the pitchers.
bool endsRosterReading(std::string_view line);
bool isRosterBenchLine(std::string_view line);

// Reads a team data file's lines; path is the full path the reports name.
Roster readRoster(const TextLines& lines, const std::string& path);

} // namespace velmora
