#include "teams/roster_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// Any bytes as a team file: the reader must end, stay inside its lines and keep
// to the shape of what it lists.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const velmora::TextLines lines = velmora::TextLines::fromText(text);
    const velmora::Roster roster = velmora::readRoster(lines, "/dat/FUZZ.dat");
    // Lines taken as they are read give the same reading as lines split first.
    const velmora::Roster lazy = velmora::readRoster(std::string_view(text), "/dat/FUZZ.dat");
    if (lazy.pitchers != roster.pitchers || lazy.batters != roster.batters ||
        lazy.reportCount != roster.reportCount)
        __builtin_trap();

    // One pitcher at most per line from line 11 on, one batter per lineup line,
    // and at most one report per pitcher line and three per lineup line.
    const size_t pitcherLines = lines.size() > 11 ? lines.size() - 11 : 0;
    if (roster.pitchers.size() > pitcherLines || roster.batters.size() > 9) __builtin_trap();
    if (roster.reportCount > pitcherLines + 3 * 9) __builtin_trap();
    if (roster.reports.size() > velmora::RosterReportsShown ||
        roster.reports.size() != std::min(roster.reportCount, velmora::RosterReportsShown))
        __builtin_trap();
    for (const std::string& entry : roster.pitchers)
        if (entry.size() < 45) __builtin_trap();
    for (const std::string& entry : roster.batters)
        if (entry.size() < 38 || entry[17] != ' ') __builtin_trap();
    return 0;
}
