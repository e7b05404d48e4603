#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Fictional teams in the fixed-column layout of team data files, the same for
// a seed on every machine and compiler: sample folders and benchmark inputs.
namespace velmora::maker {

struct TeamMakerOptions {
    int count = 24;
    std::uint64_t seed = 1987;
    int firstYear = 1985;
    // Teams per league and season; each season has two leagues.
    int leagueSize = 4;
};

struct MadeTeam {
    std::string fileName;
    // The whole file, lines ended by CR LF.
    std::string text;
};

std::vector<MadeTeam> MakeTeams(const TeamMakerOptions& options);

// Writes the teams into folder (made when missing); false with a message when a
// file cannot be written.
bool WriteTeams(const std::string& folder, const std::vector<MadeTeam>& teams, std::string& error);

} // namespace velmora::maker
