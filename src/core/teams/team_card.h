#pragma once

#include "teams/team_file_check.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class KeptThreads;

// One column of a card table: its caption and whether it sorts as a number.
struct CardColumn {
    std::string_view caption;
    bool numeric;
};

// The columns of the lineup and bench tables, and of the pitchers table: the
// line number, every field of the player line, the figures, and a note.
std::span<const CardColumn> batterCardColumns();
std::span<const CardColumn> pitcherCardColumns();

// One player line, or the totals: a text per column.
struct CardRow {
    // The line's number in the file, from 0; none for the totals.
    std::optional<size_t> line;
    std::vector<std::string> cells;
};

enum class CardTableKind { Lineup, Pitchers, Bench };

struct CardTable {
    CardTableKind kind;
    std::string_view title;
    std::span<const CardColumn> columns;
    std::vector<CardRow> rows;
    // The sums of the rows the team figures count, with their figures.
    CardRow totals;
};

// Where the team figures' reading of the file stopped, and why.
struct CardStop {
    size_t line;
    std::string message;
};

// What a team data file holds, player by player, as the team list sums it.
struct TeamCard {
    std::string FileName;
    std::string Year;
    std::string Lg;
    std::string Div;
    std::string ID;
    std::array<CardTable, 3> tables;
    std::optional<CardStop> stop;
    // Everything a check of the file reports, the stop included.
    std::vector<TeamFileProblem> problems;
};

// Reads a team data file's text into its card. The lineup, pitchers and bench are
// found as the scan finds them; a line the scan passes over but that holds a
// player (a pitcher's "1" in the lineup, a line too short) is shown with a note
// and left out of the totals. A decoding failure ends the tables at its line.
// Nothing of the file is written.
TeamCard readTeamCard(std::string fileName, std::string_view text);

// Where the rows of a card go as they are read: a player's row, or a table's
// totals (which have no line) after the table's last row.
using CardRowSink = std::function<void(CardTableKind table, CardRow&& row)>;
// The same card, its rows handed to row as they are read, table by table (the
// lineup's rows and totals, then the pitchers', then the bench's), each table
// by a walk of its own over the lines, so that none is held; the card given
// back has its title fields and its stop, but no rows, totals or problems.
TeamCard readTeamCardRows(std::string fileName, std::string_view text, const CardRowSink& row);
// Only the card's title fields, its stop and its empty tables, by one walk.
TeamCard readTeamCardHead(std::string fileName, std::string_view text);

// Where the rows of one part of a table go as they are made, on the thread that
// makes the part: each part of each table has an out of its own.
class CardRowsOut {
public:
    virtual ~CardRowsOut() = default;
    virtual void add(const CardRow& row) = 0;
};

// How a card is read in parts of its lines, on threads.
struct CardPartReading {
    // Threads to make the parts on; with one, all are made on the calling thread.
    unsigned threads = 1;
    // Threads kept for the parts of every table, when given; else each table's
    // parts start threads of their own.
    KeptThreads* kept = nullptr;
    // The most lines one part takes up past the lineup.
    size_t partLines = 2048;
    // A new out for a part of a table; called on any of the threads.
    std::function<std::unique_ptr<CardRowsOut>(CardTableKind)> out;
    // Each part's out on the calling thread, in the order of the lines, table
    // by table as readTeamCardRows hands their rows over; a table's last part
    // holds its totals alone.
    std::function<void(CardTableKind, std::unique_ptr<CardRowsOut>, bool totals)> take;
};
// The same rows as readTeamCardRows gives, made part by part on the threads,
// with the same totals (added in the order of the lines) and the same stop:
// no part past the stop is taken. At most a few parts wait to be taken.
TeamCard readTeamCardInParts(std::string fileName, std::string_view text, const CardPartReading& reading);

// "Team <ID>", the ID without its trailing blanks; the file name when it has none.
std::string teamCardCaption(const TeamCard& card);

} // namespace velmora
