#pragma once

#include "teams/team_summary.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

// The text at 1-based columns first to last; on a short line the part that
// exists, which may be empty.
std::string_view ColumnField(std::string_view line, size_t first, size_t last);

// A team data file's line 0 has at least 2 characters and begins with "*".
bool IsTeamDataFile(std::string_view firstLine);

// Year, Lg, Div and ID are read only from a title line at least this long.
inline constexpr size_t TitleLineMinLength = 30;
// The scan passes over player and marker lines shorter than this.
inline constexpr size_t SummedLineMinLength = 71;
// The field code a failure reports before any field of the file was read.
inline constexpr int NoFieldCode = 28;

// One three-column number field of the player lines and the sum it feeds on a
// BatterLine and on a PitcherLine (null where that line does not read it).
struct PlayerField {
    size_t first;
    size_t last;
    double BattingSums::*batter;
    double PitchingSums::*pitcher;

    // What a decoding failure reports: first column times 100 plus the last.
    constexpr int code() const { return static_cast<int>(first * 100 + last); }
};

// The BatterLine and PitcherLine fields in the order they are read.
inline constexpr std::array<PlayerField, 11> PlayerFields{{
    {28, 30, &BattingSums::AB, &PitchingSums::IP},
    {32, 34, &BattingSums::H, &PitchingSums::H},
    {36, 38, &BattingSums::Doubles, &PitchingSums::Doubles},
    {40, 42, &BattingSums::Triples, &PitchingSums::Triples},
    {44, 46, &BattingSums::HR, &PitchingSums::HR},
    {48, 50, &BattingSums::BB, &PitchingSums::BB},
    {52, 54, &BattingSums::SO, &PitchingSums::SO},
    {56, 58, &BattingSums::RBI, nullptr},
    {62, 64, nullptr, &PitchingSums::W},
    {65, 67, &BattingSums::SB, &PitchingSums::L},
    {68, 70, &BattingSums::CS, &PitchingSums::S},
}};

// Where the summing stopped: the line being read and the code of the field
// being converted (or of the last one read, or NoFieldCode).
struct DecodeFailure {
    size_t line;
    int fieldCode;
    bool operator==(const DecodeFailure&) const = default;
};

// A file's text as lines, split as TextLines splits them but only as they are
// asked for, best in increasing order: a file of many millions of lines costs no memory.
class TeamFileLines {
public:
    explicit TeamFileLines(std::string_view text);

    // Counting walks the whole text once more; only the progress report needs it.
    size_t size();
    bool has(size_t index) { return reach(index); }
    // An empty text at or beyond the last line.
    std::string_view operator[](size_t index);

private:
    // Walks to line index, from the start when it lies behind; false when there is none.
    bool reach(size_t index);
    size_t lineEnd(size_t start) const;

    std::string_view text_;
    size_t count_ = 0;
    bool counted_ = false;
    size_t index_ = 0;
    size_t start_ = 0;
    size_t end_ = 0;
};

// Told before each line the scan takes up: its number and the file's line count.
using LineProgress = std::function<void(size_t line, size_t lineCount)>;

// The four title fields of a title line of 30 or more characters; a shorter
// line leaves them as they are.
void ReadTitleFields(std::string_view title, TeamSummary& summary);

// Reads the title fields and adds the player lines of a team data file into the
// summary's sums (which start at zero). On a failure the sums added so far stay.
std::optional<DecodeFailure> SumTeamFile(std::span<const std::string_view> lines, TeamSummary& summary,
                                         const LineProgress& progress = {});
std::optional<DecodeFailure> SumTeamFile(TeamFileLines& lines, TeamSummary& summary,
                                         const LineProgress& progress = {});

} // namespace velmora
