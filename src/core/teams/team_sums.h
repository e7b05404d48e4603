#pragma once

namespace velmora {

// Sums over the summed BatterLines of a team data file.
struct BattingSums {
    double AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, SO = 0, RBI = 0, SB = 0, CS = 0;
};

// Sums over the summed PitcherLines.
struct PitchingSums {
    double IP = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, SO = 0, W = 0, L = 0, S = 0;
};

} // namespace velmora
