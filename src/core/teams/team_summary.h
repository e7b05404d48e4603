#pragma once

#include "teams/team_list_columns.h"
#include "teams/team_row.h"
#include "teams/team_sums.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What the team list shows for one team data file: its name, the four title
// fields (empty when the title line is short), the sums and the figures.
struct TeamSummary {
    std::string FileName;
    std::string Year;
    std::string Lg;
    std::string Div;
    std::string ID;
    BattingSums Batting;
    PitchingSums Pitching;
    double TB = 0;
    std::string BA;
    std::string HRP;
    std::string SBP;
    std::string ISO;
    std::string SLG;
    std::string PitchingBA;
    std::string WHIP;
};

inline constexpr std::string_view IsoMathError = "Math Error!\n\nOut of range in the ISO function.";
inline constexpr std::string_view WhipMathError = "Math Error!\n\nOut of range in the WHIP function.";

// A scaled ratio whose truncation does not fit 32 bits ended the figures; the
// message to show is empty when the failing step shows none.
struct MathError {
    std::string message;
};

// Sets TB and the seven ratio texts from the sums, in their fixed order. A math
// error stops at the failing step: the texts before it keep their values, that
// one and the later ones stay empty.
std::optional<MathError> ComputeTeamStatistics(TeamSummary& summary);

// The row of the team list: caption FileName and 32 sub-texts. A short title
// line gives four empty title texts, so every figure stands under its heading.
TeamRow teamSummaryRow(const TeamSummary& summary);
// The row of a file as it starts: its caption and title texts, no figures yet.
TeamRow titledTeamRow(const TeamSummary& summary);
// The row of a file that failed to decode: its title texts, then "0" in each of
// the 28 statistics columns.
TeamRow failedTeamRow(const TeamSummary& summary);

} // namespace velmora
