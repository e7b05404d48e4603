#pragma once

#include <cstdint>
#include <functional>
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

// Hands each team over as it is made, so that many need not be held at once.
void makeTeams(const TeamMakerOptions& options, const std::function<void(MadeTeam)>& made);
std::vector<MadeTeam> makeTeams(const TeamMakerOptions& options);

// Makes the teams into folder (made when missing); false with a message when a
// file cannot be written.
bool writeTeams(const std::string& folder, const TeamMakerOptions& options, std::string& error);

} // namespace velmora::maker
