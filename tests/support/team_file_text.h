#pragma once

#include <string>
#include <vector>

namespace velmora::testing {

// One lineup or pitching line of a team data file, with the fields the dialog reads.
struct BatterFields {
    std::string name;
    int ab = 400;
    int h = 100;
};
struct PitcherFields {
    std::string name;
    int gs = 10;
};

// The text of a team data file: its title line, the nine lineup lines, the
// pitchers, a bench of one and the end line.
std::string teamFileText(const std::vector<BatterFields>& lineup, const std::vector<PitcherFields>& staff);
// A team of nine batters named B1..B9 and the given pitchers P1.. with these GS values.
std::string teamFileText(const std::vector<int>& startsPerPitcher);

} // namespace velmora::testing
