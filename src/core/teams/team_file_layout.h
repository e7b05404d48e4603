#pragma once

#include "teams/team_sums.h"

#include <array>
#include <cstddef>
#include <string_view>

// The layout of a team data file: which line holds what, the columns of each
// field, and the marker lines. Every reader of the file takes its lines and
// columns from here.
namespace velmora {

// Columns first to last of a line, numbered from 1.
struct Columns {
    size_t first;
    size_t last;
    constexpr size_t width() const { return last - first + 1; }
};

// The text at the columns; on a short line the part that exists, which may be empty.
constexpr std::string_view columnField(std::string_view line, size_t first, size_t last) {
    if (first < 1 || last < first || first > line.size()) return {};
    return line.substr(first - 1, last - first + 1);
}
constexpr std::string_view columnField(std::string_view line, Columns columns) {
    return columnField(line, columns.first, columns.last);
}

// The lines, numbered from 0: the title, the nine of the lineup, the pitchers'
// marker and the first pitcher after it. Past the pitchers, marker lines begin
// the sections.
inline constexpr size_t TitleLine = 0;
inline constexpr size_t FirstLineupLine = 1;
inline constexpr size_t LastLineupLine = 9;
inline constexpr size_t PitcherMarkerLine = 10;
inline constexpr size_t FirstPitcherLine = 11;

// The title line: "*" in column 1, then the league, the division, the season
// and the team's ID (taken with its blanks).
inline constexpr char TeamFileMark = '*';
inline constexpr Columns TitleLg{2, 2};
inline constexpr Columns TitleDiv{10, 10};
inline constexpr Columns TitleYear{11, 14};
inline constexpr Columns TitleID{15, 27};
// Year, Lg, Div and ID are read only from a title line at least this long.
inline constexpr size_t TitleLineMinLength = 30;

// A player line's fields before its numbers: the position code of a batter
// (in the lineup, a pitcher's keeps the line out of the sums) and the names.
inline constexpr Columns BatterPosition{8, 8};
inline constexpr char PitcherPosition = '1';
inline constexpr Columns BatterName{10, 26};
inline constexpr Columns PitcherName{10, 27};
// The numbers start here; the scan reads blanks from here on as zeros.
inline constexpr size_t FirstNumberColumn = 28;

// One three-column number field of the player lines: its columns, its name and
// the sum it feeds on a BatterLine and on a PitcherLine (empty and null where
// that line does not read it).
struct PlayerField {
    Columns columns;
    std::string_view batterName;
    double BattingSums::*batter;
    std::string_view pitcherName;
    double PitchingSums::*pitcher;

    // What a decoding failure reports: first column times 100 plus the last.
    constexpr int code() const { return static_cast<int>(columns.first * 100 + columns.last); }
};

// The BatterLine and PitcherLine number fields, in the order they are read.
inline constexpr std::array<PlayerField, 11> PlayerFields{{
    {{28, 30}, "AB", &BattingSums::AB, "IP", &PitchingSums::IP},
    {{32, 34}, "H", &BattingSums::H, "H", &PitchingSums::H},
    {{36, 38}, "2B", &BattingSums::Doubles, "2B", &PitchingSums::Doubles},
    {{40, 42}, "3B", &BattingSums::Triples, "3B", &PitchingSums::Triples},
    {{44, 46}, "HR", &BattingSums::HR, "HR", &PitchingSums::HR},
    {{48, 50}, "BB", &BattingSums::BB, "BB", &PitchingSums::BB},
    {{52, 54}, "SO", &BattingSums::SO, "SO", &PitchingSums::SO},
    {{56, 58}, "RBI", &BattingSums::RBI, "", nullptr},
    {{62, 64}, "", nullptr, "W", &PitchingSums::W},
    {{65, 67}, "SB", &BattingSums::SB, "L", &PitchingSums::L},
    {{68, 70}, "CS", &BattingSums::CS, "S", &PitchingSums::S},
}};

// The columns of a number field by its name on each kind of line.
constexpr Columns batterField(std::string_view name) {
    for (const PlayerField& field : PlayerFields)
        if (field.batterName == name) return field.columns;
    throw "no such batter field";
}
constexpr Columns pitcherField(std::string_view name) {
    for (const PlayerField& field : PlayerFields)
        if (field.pitcherName == name) return field.columns;
    throw "no such pitcher field";
}

// Columns that stand blank between a line's fields: a digit in one is a number
// that ran over from its field.
inline constexpr std::array<size_t, 8> BatterSeparators{27, 31, 35, 39, 43, 47, 51, 55};
inline constexpr std::array<size_t, 7> PitcherSeparators{31, 35, 39, 43, 47, 51, 61};

// A pitcher line's fields past its numbers: the stored ERA, two digits, the
// point not stored, two digits; and the games started.
inline constexpr Columns EraWhole{55, 56};
inline constexpr Columns EraHundredths{57, 58};
inline constexpr Columns GamesStarted{77, 78};
// What the pitcher lists show of the wins, the losses and a batter's home runs:
// the last two columns of their fields.
inline constexpr Columns ShownWins{63, 64};
inline constexpr Columns ShownLosses{66, 67};
inline constexpr Columns ShownHomeRuns{45, 46};

// The scan passes over player and marker lines shorter than this.
inline constexpr size_t SummedLineMinLength = 71;
// The roster reader passes over player lines shorter than this, and reads a
// pitcher line up to its games started.
inline constexpr size_t RosterPlayerLineMinLength = 36;
inline constexpr size_t RosterPitcherLineMinLength = GamesStarted.last;

// The line that ends both readers' reading.
inline constexpr std::string_view EndMarker = "###";
inline constexpr bool isEndLine(std::string_view line) { return line.starts_with(EndMarker); }

// The scan's section markers, by their first three characters in any case: the
// pitchers' and the batters' (the bench). The line must have three characters.
inline constexpr size_t ScanMarkerLength = 3;
inline constexpr std::array<std::string_view, 2> PitcherMarkers{"*pi", "* p"};
inline constexpr std::array<std::string_view, 3> BenchMarkers{"*ba", "* b", "*be"};
namespace team_file_detail {
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
template <size_t N>
constexpr bool beginsWithAny(std::string_view line, const std::array<std::string_view, N>& markers) {
    const char a = lower(line[0]), b = lower(line[1]), c = lower(line[2]);
    for (std::string_view marker : markers)
        if (a == marker[0] && b == marker[1] && c == marker[2]) return true;
    return false;
}
} // namespace team_file_detail
constexpr bool isPitcherMarker(std::string_view line) {
    return team_file_detail::beginsWithAny(line, PitcherMarkers);
}
constexpr bool isBenchMarker(std::string_view line) {
    return team_file_detail::beginsWithAny(line, BenchMarkers);
}

// The roster reader's markers, compared exactly: the line after the last
// lineup batter begins with the pitchers' one, the line after the last pitcher
// with a bench one.
inline constexpr std::string_view RosterPitcherMarker = "*Pit";
inline constexpr std::array<std::string_view, 2> RosterBenchMarkers{"*Bench", "* Benc"};
inline constexpr Columns RosterPitcherMarkerColumns{1, RosterPitcherMarker.size()};
inline constexpr Columns RosterBenchMarkerColumns{1, RosterBenchMarkers[0].size()};

} // namespace velmora
