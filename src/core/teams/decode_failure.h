#pragma once

#include "teams/team_file_layout.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Where the summing of a team data file stopped: the line being read and the
// code of the field being converted (or of the last one read, or NoFieldCode).
struct DecodeFailure {
    size_t line;
    int fieldCode;
    bool operator==(const DecodeFailure&) const = default;
};

// The message the scan shows of file name, whose title gave id.
std::string decodeFailureMessage(const std::string& name, const DecodeFailure& failure,
                                 const std::string& id);

// What Velmora itself tells of a damaged team file (the check, the team card),
// in a player's words: the field by its name and columns, what it holds, and
// what the team list or the Options dialog then makes of it.

// A line's number as a text editor counts them: the title line is line 1.
constexpr size_t shownLineNumber(size_t line) { return line + 1; }

// Where the team list's summing stopped, of the line it stopped at: the field
// that does not read and what it holds, or the line too short after a marker.
std::string decodeFailureCheckText(const DecodeFailure& failure, std::string_view line, bool pitcherLine);
// The Options dialog's reading of a batter's H or AB ("total hits", "total at
// bats") of player name that does not read as a number.
std::string rosterConversionText(std::string_view what, std::string_view name, std::string_view found);
// The Options dialog's reading of a line of section ("Pitcher", "Batter")
// stopped at the column after position, which held found.
std::string rosterDecodingText(std::string_view section, long long position, std::string_view found);
// A number field whose blanks the team list reads as zeros.
std::string notRightAlignedText(std::string_view name, Columns columns, std::string_view found,
                                std::string_view read);
// A number field whose digits reach into the blank column before it.
std::string runsIntoText(std::string_view name, Columns columns, size_t column);
// Lines too short for what reads them.
std::string shortPitcherLineText(size_t length);
std::string shortMarkerLineText(size_t length);
std::string shortTitleLineText(size_t length);
std::string shortPlayerLineText(size_t length);
inline constexpr std::string_view NoBenchLineText = "no \"*Bench\" line before the end";
inline constexpr std::string_view NoEndLineText = "no \"###\" line";

} // namespace velmora
