/*
 * Defines the table that gives each team list column its caption, width, alignment, kind of
 * comparison and full title. Sorting code reads it by column number, the same number that
 * TeamRow::text takes, so a row's texts must follow the order of these entries.
 */
#include "teams/team_list_columns.h"

namespace velmora {

namespace {
constexpr auto L = ColumnAlignment::Left;
constexpr auto R = ColumnAlignment::Right;
} // namespace

// The position of an entry is its "Sort By" value: Filename is 0, AB is 5 and the last, S, is 32.
// Moving an entry therefore changes what a given value sorts by. More than TeamListColumnCount
// entries do not compile, but fewer leave blank columns of width 0 at the end.
const std::array<TeamListColumn, TeamListColumnCount> TeamListColumns{{
    {"Filename", 112, L, false, "Team data file"},
    {"Year", 40, L, false, "Year"},
    {"Lg", 30, L, false, "League"},
    {"Div", 30, L, false, "Division"},
    {"ID", 120, L, false, "Team ID"},
    {"AB", 45, R, true, "Batting: at bats"},
    {"H", 40, R, true, "Batting: hits"},
    {"BA", 40, R, true, "Batting: batting average"},
    {"2B", 30, R, true, "Batting: doubles"},
    {"3B", 30, R, true, "Batting: triples"},
    {"HR", 30, R, true, "Batting: home runs"},
    {"HRP", 40, R, true, "Batting: home runs per at bat"},
    {"TB", 40, R, true, "Batting: total bases"},
    {"SLG", 40, L, true, "Batting: slugging average"},
    {"ISO", 40, R, true, "Batting: isolated power"},
    {"BB", 40, R, true, "Batting: walks"},
    {"SO", 40, R, true, "Batting: strikeouts"},
    {"RBI", 40, R, true, "Batting: runs batted in"},
    {"SB", 40, R, true, "Batting: stolen bases"},
    {"CS", 40, R, true, "Batting: caught stealing"},
    {"SBP", 40, R, true, "Batting: stolen base percentage"},
    {"INN", 45, R, true, "Pitching: innings pitched"},
    {"H", 40, R, true, "Pitching: hits allowed"},
    {"2B", 30, R, true, "Pitching: doubles allowed"},
    {"3B", 30, R, true, "Pitching: triples allowed"},
    {"HR", 30, R, true, "Pitching: home runs allowed"},
    {"BB", 40, R, true, "Pitching: walks allowed"},
    {"SO", 40, R, true, "Pitching: strikeouts"},
    {"BA", 40, R, true, "Pitching: batting average against"},
    {"WHIP", 45, R, true, "Pitching: walks and hits per inning"},
    {"W", 30, R, true, "Pitching: wins"},
    {"L", 30, R, true, "Pitching: losses"},
    {"S", 30, R, true, "Pitching: saves"},
}};

} // namespace velmora
