/*
 * Builds team files line by line, reads them into cards and compares the cells with figures worked
 * out by hand. Other tests hold the ways of reading against each other: a whole card, rows handed
 * out one at a time, and rows read in parts on several threads must agree on rows, totals and the
 * place where reading stops. Totals are also compared with SumTeamFile() and
 * ComputeTeamStatistics(), and stops with checkTeamFile(). The TeamCardWindow tests drive the same
 * reading through the running program, from a double click in the team list to the card's labels
 * and tables. Line numbers in a card count from 0, the title line being 0.
 */
#include "teams/team_card.h"

#include "app/program.h"
#include "platform/text_file.h"
#include "support/core_fixture.h"
#include "teams/team_file.h"
#include "teams/team_summary.h"
#include "support/team_lines.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::fileText;
using testing::markerLine;
using testing::playerLine;
using testing::titleLine;
using testing::writeFile;

// Writes the name over the line from index 9, which is column 10. A shorter line is first padded
// with blanks, since replace() would otherwise throw or leave the name in the wrong place; a
// longer line keeps its length, so the width given to playerLine() still holds.
std::string named(std::string line, const std::string& name) {
    if (line.size() < 9 + name.size()) line.resize(9 + name.size(), ' ');
    line.replace(9, name.size(), name);
    return line;
}

// Finds the cell by its column's caption, so that the expectations do not depend on the order of
// the columns. An unknown caption fails the test but goes on with an empty text. The index is
// taken from the columns and used on the cells, so the row must have as many cells as the table
// has columns, which expectWhole() checks.
std::string cell(const CardTable& table, const CardRow& row, std::string_view caption) {
    for (size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].caption == caption) return row.cells[i];
    ADD_FAILURE() << "no column " << caption;
    return {};
}

// Every row has a text for each column of its table.
void expectWhole(const TeamCard& card) {
    for (const CardTable& table : card.tables) {
        for (const CardRow& row : table.rows)
            EXPECT_EQ(row.cells.size(), table.columns.size()) << table.title << " line " << *row.line;
        EXPECT_EQ(table.totals.cells.size(), table.columns.size()) << table.title;
    }
}

std::vector<std::string> team(std::vector<std::string> lineup, std::vector<std::string> pitchers,
                              std::vector<std::string> bench) {
    std::vector<std::string> lines{titleLine("A", "E", "1927", "Sluggers", 40)};
    // The lineup always takes nine lines: missing players become empty lines, which give no rows,
    // and players beyond the ninth would be dropped.
    lineup.resize(9, "");
    lines.insert(lines.end(), lineup.begin(), lineup.end());
    lines.push_back(markerLine("*Pitchers"));
    lines.insert(lines.end(), pitchers.begin(), pitchers.end());
    lines.push_back(markerLine("*Bench"));
    lines.insert(lines.end(), bench.begin(), bench.end());
    lines.push_back("###");
    return lines;
}

// One batter's line and the cells it must give, by caption. Columns that are not listed are not
// checked, so a case can name just the figures it is about.
struct BatterCase {
    const char* what;
    std::string line;
    std::vector<std::pair<std::string_view, std::string>> expected;
};

TEST(TeamCard, BatterFiguresAgainstHandWorkedLines) {
    // For the full season the total bases are 30 hits + 10 doubles + 2 x 5 triples + 3 x 10 homers
    // = 80. SLG is then 80 / 100 = .800, ISO (80 - 30) / 100 = .500 and SBP 3 / (3 + 1) = .750. In
    // the cut lines an empty cell means that a column it needs lies beyond the end of the line,
    // whereas a blank field within the line counts as zero.
    const std::vector<BatterCase> cases{
        {"a full season",
         named(playerLine({{2830, "100"},
                           {3234, "30"},
                           {3638, "10"},
                           {4042, "5"},
                           {4446, "10"},
                           {4850, "20"},
                           {5254, "15"},
                           {5658, "44"},
                           {6567, "3"},
                           {6870, "1"}}),
               "Abel Adams"),
         {{"Pos", "5"},
          {"Name", "Abel Adams"},
          {"AB", "100"},
          {"RBI", "44"},
          {"BA", ".300"},
          // (30 + 20) / (100 + 20) = .4166, truncated
          {"OBP", ".416"},
          {"HRP", ".100"},
          {"TB", "80"},
          {"SLG", ".800"},
          {"ISO", ".500"},
          {"SBP", ".750"},
          {"Note", ""}}},
        {"one hit in three",
         named(playerLine({{2830, "3"}, {3234, "1"}}), "Bo"),
         {{"BA", ".333"}, {"OBP", ".333"}, {"SLG", ".333"}, {"ISO", ".000"}, {"SBP", ".000"}}},
        {"above a thousand",
         named(playerLine({{2830, "4"}, {3234, "4"}, {4446, "4"}}), "Cy"),
         {{"TB", "16"}, {"BA", "1.000"}, {"SLG", "4.000"}, {"ISO", "3.000"}, {"HRP", "1.000"}}},
        {"zero at-bats, two walks",
         named(playerLine({{2830, "0"}, {4850, "2"}}), "Di"),
         // The team figures' own fallback: no at-bats is a BA of 1.000.
         {{"AB", "0"}, {"BA", "1.000"}, {"OBP", "1.000"}, {"HRP", ".000"}, {"SLG", ".000"}, {"ISO", ".000"}}},
        {"zero at-bats, no walks",
         named(playerLine({}), "Ed"),
         {{"BA", "1.000"}, {"OBP", ".000"}, {"TB", "0"}}},
        {"a pitcher batting ninth",
         named(playerLine({{2830, "60"}, {3234, "9"}}, 71, '1'), "Fay"),
         {{"Pos", "1"}, {"BA", ".150"}, {"Note", "position 1: not in the team's sums"}}},
        {"a line cut in the steals",
         named(playerLine({{2830, "50"}, {3234, "10"}, {6567, "4"}}, 66), "Gus"),
         // SB keeps its columns 65-66, blanks read as zeros; CS is gone.
         {{"BA", ".200"},
          {"SB", "0"},
          {"CS", ""},
          {"SBP", ""},
          {"Note", "66 characters: the team list counts only lines of 71 or more"}}},
        {"a line cut before the doubles",
         named(playerLine({{2830, "50"}, {3234, "10"}}, 34), "Hal"),
         {{"AB", "50"}, {"2B", ""}, {"BA", ".200"}, {"OBP", ""}, {"TB", ""}, {"SLG", ""}, {"ISO", ""}}},
    };
    for (const BatterCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TeamCard card = readTeamCard("t.dat", fileText(team({c.line}, {}, {})));
        expectWhole(card);
        const CardTable& lineup = card.tables[0];
        // The eight empty lineup lines must give no rows; the assertion also guards the access to
        // the first row below.
        ASSERT_EQ(lineup.rows.size(), 1u);
        EXPECT_EQ(lineup.rows[0].line, 1u);
        for (const auto& [caption, text] : c.expected)
            EXPECT_EQ(cell(lineup, lineup.rows[0], caption), text) << caption;
    }
}

// A case may have several pitchers, but its expected cells are those of the first one. The last
// case leaves them empty and is checked after the loop, where the second pitcher matters.
struct PitcherCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string_view, std::string>> expected;
};

TEST(TeamCard, PitcherFiguresAgainstHandWorkedLines) {
    // The earned run average is stored without its point: the digits 345 in columns 55 to 58 are
    // shown as 3.45. With 100 innings WHIP is (90 + 30) / 100 = 1.200, K/9 is 9 x 75 / 100 = 6.750
    // and BB/9 is 9 x 30 / 100 = 2.700.
    const std::string ace = named(playerLine({{2830, "100"},
                                              {3234, "90"},
                                              {4850, "30"},
                                              {5254, "75"},
                                              {5558, " 345"},
                                              {6264, "12"},
                                              {6567, "8"},
                                              {7778, "25"}},
                                             78),
                                  "Ike Irons");
    const std::vector<PitcherCase> cases{
        {"a starter",
         {ace},
         {{"Name", "Ike Irons"},
          {"IP", "100"},
          {"ERA", "3.45"},
          {"W", "12"},
          {"L", "8"},
          {"S", "0"},
          {"GS", "25"},
          // 90 / (3 x 100 + 90) = .2307
          {"BA", ".230"},
          {"WHIP", "1.200"},
          {"K/9", "6.750"},
          {"BB/9", "2.700"}}},
        {"zero innings",
         {named(playerLine({{3234, "3"}, {4850, "1"}}, 78), "Jo")},
         {{"IP", "0"}, {"BA", "1.000"}, {"WHIP", ".000"}, {"K/9", ".000"}, {"BB/9", ".000"}, {"GS", "0"}}},
        {"a long reliever",
         {named(playerLine({{2830, "9"}, {3234, "9"}, {4850, "1"}, {5254, "5"}}, 78), "Kit")},
         // 45 / 9 = 5 per nine is 5000 thousandths; 9 / 9 = 1.000
         {{"K/9", "5.000"}, {"BB/9", "1.000"}, {"WHIP", "1.111"}, {"ERA", "."}}},
        {"a line too short for its walks, after the first",
         {ace, named(playerLine({{2830, "10"}, {3234, "8"}}, 40), "Lou")},
         {}},
    };
    for (const PitcherCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TeamCard card = readTeamCard("t.dat", fileText(team({}, c.lines, {})));
        expectWhole(card);
        const CardTable& pitchers = card.tables[1];
        ASSERT_EQ(pitchers.rows.size(), c.lines.size());
        EXPECT_EQ(pitchers.rows[0].line, 11u);
        for (const auto& [caption, text] : c.expected)
            EXPECT_EQ(cell(pitchers, pitchers.rows[0], caption), text) << caption;
    }
    // The index picks the last case by its position, so a case added before it has to move the
    // index too. Lou's line has 40 characters: innings and hits are there, which gives 8 / (3 x 10
    // + 8) = .2105, cut to .210, but the walks in columns 48 to 50 are not, and neither is
    // anything worked out from them.
    const TeamCard card = readTeamCard("t.dat", fileText(team({}, cases[3].lines, {})));
    const CardTable& pitchers = card.tables[1];
    const CardRow& lou = pitchers.rows[1];
    EXPECT_EQ(cell(pitchers, lou, "IP"), "10");
    EXPECT_EQ(cell(pitchers, lou, "BA"), ".210");
    EXPECT_EQ(cell(pitchers, lou, "BB"), "");
    EXPECT_EQ(cell(pitchers, lou, "WHIP"), "");
    EXPECT_EQ(cell(pitchers, lou, "Note"), "40 characters: the team list counts only lines of 71 or more");
    // Only the counted line is in the totals.
    EXPECT_EQ(cell(pitchers, pitchers.totals, "IP"), "100");
    EXPECT_EQ(cell(pitchers, pitchers.totals, "ERA"), "");
}

TEST(TeamCard, TotalsAreTheTeamFiguresOfTheLinesTheyCount) {
    // The lineup's third player bats at position 1, so his row is shown but his figures stay out
    // of the totals: 300 + 250 = 550 at-bats, not 630, and 160 / 550 = .2909, cut to .290.
    const std::vector<std::string> lines =
        team({named(playerLine({{2830, "300"}, {3234, "90"}, {3638, "20"}, {4446, "12"}, {4850, "30"}}), "A"),
              named(playerLine({{2830, "250"}, {3234, "70"}, {4042, "4"}, {6567, "9"}, {6870, "3"}}), "B"),
              named(playerLine({{2830, "80"}, {3234, "12"}}, 71, '1'), "P")},
             {named(playerLine({{2830, "200"}, {3234, "180"}, {4850, "60"}, {5254, "150"}, {7778, "30"}}, 78),
                    "S"),
              named(playerLine({{2830, "70"}, {3234, "60"}, {4850, "20"}}, 78), "R")},
             {named(playerLine({{2830, "40"}, {3234, "11"}, {4446, "2"}}), "C")});
    const TeamCard card = readTeamCard("Sluggers.dat", fileText(lines));
    expectWhole(card);
    EXPECT_EQ(teamCardCaption(card), "Team Sluggers (" + card.FileName + ")");
    EXPECT_EQ(card.Year, "1927");
    EXPECT_FALSE(card.stop);
    const CardTable& lineup = card.tables[0];
    const CardTable& bench = card.tables[2];
    ASSERT_EQ(lineup.rows.size(), 3u);
    EXPECT_EQ(cell(lineup, lineup.totals, "Name"), "Totals");
    EXPECT_EQ(cell(lineup, lineup.totals, "AB"), "550");
    EXPECT_EQ(cell(lineup, lineup.totals, "BA"), ".290");
    EXPECT_EQ(cell(lineup, lineup.totals, "SBP"), ".750");
    ASSERT_EQ(bench.rows.size(), 1u);
    EXPECT_EQ(bench.rows[0].line, 14u);

    // Without a bench the lineup's totals are the team list's own figures.
    std::vector<std::string> noBench = lines;
    // The bench player is replaced by a line of zeros rather than removed. The file keeps its
    // layout, but the bench adds nothing to the sums that SumTeamFile() makes for the whole team,
    // which can then be compared with the lineup's totals.
    noBench[14] = named(playerLine({}), "C");
    const TeamCard lineupOnly = readTeamCard("Sluggers.dat", fileText(noBench));
    // The views point into the strings of noBench, which must stay alive and unchanged until the
    // sums are made.
    std::vector<std::string_view> views(noBench.begin(), noBench.end());
    TeamSummary summary;
    // A result that tests false means the sums were completed; the statistics are worked out from
    // them afterwards, in the same summary.
    ASSERT_FALSE(SumTeamFile(views, summary));
    ComputeTeamStatistics(summary);
    const CardTable& l = lineupOnly.tables[0];
    const CardTable& p = lineupOnly.tables[1];
    EXPECT_EQ(cell(l, l.totals, "BA"), summary.BA);
    EXPECT_EQ(cell(l, l.totals, "SLG"), summary.SLG);
    EXPECT_EQ(cell(l, l.totals, "ISO"), summary.ISO);
    EXPECT_EQ(cell(l, l.totals, "HRP"), summary.HRP);
    // 90 + 20 + 3 x 12, and 70 + 2 x 4
    EXPECT_EQ(cell(l, l.totals, "TB"), "224");
    EXPECT_EQ(cell(p, p.totals, "WHIP"), summary.WHIP);
    EXPECT_EQ(cell(p, p.totals, "BA"), summary.PitchingBA);
    EXPECT_EQ(cell(p, p.totals, "GS"), "30");
}

// The rows handed out as read, a table at a time, are the card's rows: also
// where the file goes back to a table after another (pitchers after the
// bench), and where its reading stops.
TEST(TeamCard, RowsHandedOutTableByTableAreTheCardsRows) {
    std::vector<std::string> backAgain =
        team({named(playerLine({{2830, "300"}, {3234, "90"}}), "A")},
             {named(playerLine({{2830, "200"}, {3234, "180"}, {7778, "30"}}, 78), "S")},
             {named(playerLine({{2830, "40"}, {3234, "11"}}), "C")});
    // The extra sections go in before the last line, the end line, since players after it would
    // not be read.
    backAgain.insert(backAgain.end() - 1,
                     {markerLine("*Pitchers"), named(playerLine({{2830, "70"}, {3234, "60"}}, 78), "R"),
                      markerLine("*Bench"), named(playerLine({{2830, "10"}, {3234, "3"}}), "D")});
    std::vector<std::pair<std::string, std::string>> files{{"back.dat", fileText(backAgain)}};
    for (const char* name : {"letter.dat", "cutpitch.dat", "nobench.dat", "noend.dat", "clean.dat"})
        files.emplace_back(name, readFileText(VELMORA_SOURCE_DIR "/tests/data/broken-teams/" + std::string(name)));

    for (const auto& [name, text] : files) {
        const TeamCard whole = readTeamCard(name, text);
        std::vector<std::pair<CardTableKind, CardRow>> handed;
        const TeamCard streamed = readTeamCardRows(
            name, text, [&handed](CardTableKind kind, CardRow&& row) { handed.emplace_back(kind, std::move(row)); });
        // The expected order is by table, each table's rows followed by its totals, even where the
        // file itself goes back and forth between the sections. The totals come as a row like the
        // others, told apart by having no line number.
        std::vector<std::pair<CardTableKind, CardRow>> expected;
        for (const CardTable& table : whole.tables) {
            for (const CardRow& row : table.rows)
                expected.emplace_back(table.kind, row);
            expected.emplace_back(table.kind, table.totals);
        }
        ASSERT_EQ(handed.size(), expected.size()) << name;
        for (size_t i = 0; i < handed.size(); ++i) {
            EXPECT_EQ(handed[i].first, expected[i].first) << name << " row " << i;
            EXPECT_EQ(handed[i].second.line, expected[i].second.line) << name << " row " << i;
            EXPECT_EQ(handed[i].second.cells, expected[i].second.cells) << name << " row " << i;
        }
        EXPECT_EQ(streamed.stop.has_value(), whole.stop.has_value()) << name;
        if (streamed.stop && whole.stop) {
            EXPECT_EQ(streamed.stop->message, whole.stop->message) << name;
        }
        EXPECT_EQ(streamed.ID, whole.ID) << name;
        // The head alone must know of a stop too, though it hands out no rows.
        EXPECT_EQ(readTeamCardHead(name, text).stop.has_value(), whole.stop.has_value()) << name;
    }
    // The second pitchers' part and bench are their tables' rows.
    EXPECT_EQ(readTeamCard("back.dat", fileText(backAgain)).tables[1].rows.size(), 2u);
}

// The rows read in parts of a few lines, on one thread or several, are those
// of one walk, in its order and with its totals: also where a marker, an end
// line or a stop falls at or inside a later part, where the sections go back
// and forth, and where a value is not a whole number (its sums then added one
// by one, in the order of the lines).
TEST(TeamCard, RowsReadInPartsAreTheRowsOfOneWalk) {
    // Each pitcher has 9 hits and 1 start; the innings are text, so that a case can put in values
    // that are not plain digits, as long as they fit the three columns.
    const auto pitcher = [](const std::string& name, const std::string& ip) {
        return named(playerLine({{2830, ip}, {3234, "9"}, {7778, "1"}}, 78), name);
    };
    const std::string batter = named(playerLine({{2830, "40"}, {3234, "11"}}), "B");
    std::vector<std::string> staff;
    for (int i = 0; i < 12; ++i)
        staff.push_back(pitcher("P" + std::to_string(i), std::to_string(10 + i)));
    std::vector<std::string> letter = staff;
    // Index 29 is the last of the innings' columns 28 to 30, so the ninth pitcher's 18 becomes 1x.
    letter[8][29] = 'x';
    std::vector<std::string> fractions = staff;
    // Both texts fill the three columns exactly, and 9e9 is also beyond the range of a 32-bit
    // integer.
    fractions[3] = pitcher("Half", "1.5");
    fractions[7] = pitcher("Huge", "9e9");
    std::vector<std::string> ended = staff;
    // The end line takes the place of the seventh pitcher, so what follows it, the later pitchers
    // and the bench, belongs to no table.
    ended[6] = "###";
    std::vector<std::string> cut = staff;
    // The two-character line comes right after a second pitchers' marker, where a line too short
    // for its fields matters even though short lines elsewhere are just left out of the sums.
    cut.insert(cut.begin() + 7, {markerLine("*Pitchers"), "ab"});
    std::vector<std::string> backAndForth = staff;
    // The second insertion counts from the list as the first one left it: index 8 is then the
    // sixth pitcher's line, now under the bench marker. It adds a pitchers' marker followed at
    // once by a bench marker, a section without lines, and leaves the remaining pitchers under the
    // bench.
    backAndForth.insert(backAndForth.begin() + 5, {markerLine("*Bench"), batter, batter});
    backAndForth.insert(backAndForth.begin() + 9, {markerLine("*Pitchers"), markerLine("*Bench"), batter});
    std::vector<std::string> notes = staff;
    // A note, an empty line and a pitcher cut to 40 characters: two lines that give no row, and
    // one whose row is shown but not counted.
    notes.insert(notes.begin() + 4, {"* a note", "", pitcher("Short", "5").substr(0, 40)});

    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, pitchers] :
         std::vector<std::pair<const char*, std::vector<std::string>>>{{"staff", staff},
                                                                       {"letter", letter},
                                                                       {"fractions", fractions},
                                                                       {"ended", ended},
                                                                       {"cut", cut},
                                                                       {"back and forth", backAndForth},
                                                                       {"notes", notes}})
        files.emplace_back(name, fileText(team({batter, batter}, pitchers, {batter, batter})));
    std::vector<std::string> lineupStop = team({batter, batter}, staff, {batter});
    lineupStop[2][29] = 'x';
    files.emplace_back("lineup stop", fileText(lineupStop));
    files.emplace_back("title alone", "*X\r\n");
    for (const char* name : {"letter.dat", "cutpitch.dat", "nobench.dat", "noend.dat", "clean.dat"})
        files.emplace_back(name,
                           readFileText(VELMORA_SOURCE_DIR "/tests/data/broken-teams/" + std::string(name)));

    // A row as it was handed out, with its table and whether it came as totals, so that the order
    // across the tables can be compared as one list.
    struct Handed {
        CardTableKind kind;
        CardRow row;
        bool totals;
    };
    // Collects the rows of one part in the order they are added. Each part gets an object of its
    // own, so add() needs no lock.
    struct Rows : CardRowsOut {
        void add(const CardRow& row) override { rows.push_back(row); }
        std::vector<CardRow> rows;
    };
    for (const auto& [name, text] : files) {
        std::vector<Handed> expected;
        // The reading in one walk is the measure for the parts. It has no flag for totals, so the
        // missing line number stands in for it.
        const TeamCard walked = readTeamCardRows(name, text, [&expected](CardTableKind kind, CardRow&& row) {
            expected.push_back({kind, row, !row.line});
        });
        // Parts of one line put a border between all neighbouring lines, so each marker and stop
        // begins a part of its own; the larger sizes let them fall inside a part as well. One
        // thread and three must give the same rows.
        for (const size_t partLines : {1u, 2u, 3u, 5u})
            for (const unsigned threads : {1u, 3u}) {
                const std::string label =
                    name + ", parts of " + std::to_string(partLines) + " on " + std::to_string(threads);
                std::vector<Handed> handed;
                CardPartReading reading;
                reading.threads = threads;
                reading.partLines = partLines;
                reading.out = [](CardTableKind) { return std::make_unique<Rows>(); };
                // Takes over a finished part. The cast holds because out makes nothing but Rows.
                // The rows are appended to one shared list without a lock, so this relies on the
                // parts being handed over one at a time and in the order of the rows.
                reading.take = [&handed](CardTableKind kind, std::unique_ptr<CardRowsOut> out, bool totals) {
                    const std::vector<CardRow>& rows = static_cast<Rows&>(*out).rows;
                    // The totals' part holds them alone.
                    EXPECT_TRUE(!totals || (rows.size() == 1 && !rows[0].line));
                    for (const CardRow& row : rows)
                        handed.push_back({kind, row, totals});
                };
                const TeamCard parted = readTeamCardInParts(name, text, reading);
                ASSERT_EQ(handed.size(), expected.size()) << label;
                for (size_t i = 0; i < handed.size(); ++i) {
                    EXPECT_EQ(handed[i].kind, expected[i].kind) << label << " row " << i;
                    EXPECT_EQ(handed[i].totals, expected[i].totals) << label << " row " << i;
                    EXPECT_EQ(handed[i].row.line, expected[i].row.line) << label << " row " << i;
                    EXPECT_EQ(handed[i].row.cells, expected[i].row.cells) << label << " row " << i;
                }
                // The assertion ends the test on a mismatch, so parted.stop can be read below
                // whenever walked.stop is set.
                ASSERT_EQ(parted.stop.has_value(), walked.stop.has_value()) << label;
                if (walked.stop) {
                    EXPECT_EQ(parted.stop->line, walked.stop->line) << label;
                    EXPECT_EQ(parted.stop->message, walked.stop->message) << label;
                }
                EXPECT_EQ(parted.Year + parted.Lg + parted.Div + parted.ID,
                          walked.Year + walked.Lg + walked.Div + walked.ID)
                    << label;
            }
    }
}

TEST(TeamCard, ADamagedFileStopsWhereTheTeamFiguresStop) {
    // The expected stop line, its message and the number of rows in the lineup, pitchers' and
    // bench tables, in that order.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        size_t stopLine;
        std::string message;
        std::array<size_t, 3> rows;
    };
    std::string letter = named(playerLine({{2830, "12"}}), "Bad");
    // The at-bats 12 stand in columns 28 to 30 as a blank, 1 and 2. Index 28 is the middle one,
    // which gives the text with the x that the message quotes.
    letter[28] = 'x';
    const std::string good = named(playerLine({{2830, "12"}}, 78), "Ok");
    std::vector<std::string> lastMarker = team({good}, {good}, {});
    lastMarker.resize(11);
    lastMarker[10] = markerLine("*Pitchers");
    // The field by its name and columns and what it holds, or what follows the marker.
    const std::string stops = ": the team list stops reading here and shows 0 for every figure of the team";
    const std::string letterInAtBats = "AB (columns 28-30) holds \" x2\", which is not a number" + stops;
    const std::vector<Case> cases{
        {"a letter in a bench line's at-bats",
         team({good, good}, {good}, {good, letter, good}),
         14,
         letterInAtBats,
         {2, 1, 1}},
        {"a letter in the lineup", team({good, letter, good}, {good}, {good}), 2, letterInAtBats, {1, 0, 0}},
        {"a pitcher line cut in its saves, after the marker",
         team({good}, {playerLine({{2830, "5"}}, 66)}, {}),
         11,
         "the line ends at column 66, before the end of S (columns 68-70)" + stops,
         {1, 0, 0}},
        {"a pitcher marker as the last line",
         lastMarker,
         11,
         "the pitchers' marker line is followed by an empty line or the end of the file" + stops,
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = fileText(c.lines);
        const TeamCard card = readTeamCard("d.dat", text);
        expectWhole(card);
        ASSERT_TRUE(card.stop);
        EXPECT_EQ(card.stop->line, c.stopLine);
        EXPECT_EQ(card.stop->message, c.message);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(card.tables[i].rows.size(), c.rows[i]) << card.tables[i].title;
        // Rows read before the stop are kept, but none may come from the stopping line or after
        // it.
        for (const CardTable& table : card.tables)
            for (const CardRow& row : table.rows)
                EXPECT_LT(*row.line, c.stopLine);
        // The same words as a check of the file.
        const std::vector<TeamFileProblem> problems = checkTeamFile(text);
        // The stop must be among the problems with the same line and the same words, and the card
        // must carry the full list that checkTeamFile() gives.
        EXPECT_NE(std::find(problems.begin(), problems.end(), TeamFileProblem{c.stopLine, c.message}),
                  problems.end());
        EXPECT_EQ(card.problems, problems);
    }
}

TEST(TeamCard, LinesTheScanDoesNotReadAreNotPlayers) {
    std::vector<std::string> lines = team({named(playerLine({{2830, "1"}}), "A")}, {}, {});
    // This line comes after the end line that team() put last; the note below goes in right after
    // the pitchers' marker.
    lines.push_back(named(playerLine({{2830, "9"}}), "After the end"));
    lines.insert(lines.begin() + 11, "* a note between pitchers");
    const TeamCard card = readTeamCard("n.dat", fileText(lines));
    EXPECT_EQ(card.tables[0].rows.size(), 1u);
    EXPECT_TRUE(card.tables[1].rows.empty());
    EXPECT_TRUE(card.tables[2].rows.empty());
    // The title is too short to hold a team name, so the caption shows the file name in its place.
    EXPECT_EQ(teamCardCaption(readTeamCard("short.dat", "*X\r\n")), "Team short.dat (short.dat)");
}

// Runs the program on a folder with two team files. The files and the settings that name the
// folder are written before start(), so that the team list is filled from them.
class TeamCardWindow : public testing::CoreFixture {
protected:
    void SetUp() override {
        writeFile(homeDir / "Sluggers.dat",
                  fileText(team({named(playerLine({{2830, "4"}, {3234, "1"}}), "Abel")}, {playerLine({}, 78)},
                                {playerLine({})})));
        writeFile(homeDir / "Other.dat", fileText({titleLine("N", "W", "1931", "Others"), "###"}));
        writeSettings("[Location]\r\nDAT Directory=" + homeDir.path() + "\r\n");
        start();
    }
    // Gives the index of the row with this caption, or -1 if the list has none, which
    // userDoubleClick() would take as a click on no row.
    int row(const std::string& caption) {
        const ShownRows rows = homeForm().TeamList.rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].caption == caption) return static_cast<int>(i);
        return -1;
    }
    TeamCards& cards() { return program->TeamCardForms; }
};

TEST_F(TeamCardWindow, ADoubleClickShowsOneCardPerTeamReadAnewEachTime) {
    // The card is looked up by the full path of the file, while the list shows the bare file name.
    homeForm().TeamList.userDoubleClick(row("Sluggers.dat"));
    TTeamCardForm* card = cards().find(homeDir / "Sluggers.dat");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->visible());
    EXPECT_EQ(card->caption(), "Team Sluggers (Sluggers.dat)");
    EXPECT_EQ(card->YearLabel.caption(), "1927");
    ASSERT_EQ(card->LineupTable.rows().size(), 1u);
    EXPECT_EQ(card->LineupTable.rows()[0].cells[2], "Abel");
    ASSERT_TRUE(card->LineupTable.footer());
    // One hit in four at-bats, so the footer's average is .250.
    EXPECT_EQ(card->LineupTable.footer()->cells[13], ".250");
    EXPECT_FALSE(card->StopLabel.visible());
    EXPECT_EQ(homeForm().TeamList.selected(), row("Sluggers.dat"));

    // Edited meanwhile and reopened: the same window, the new content.
    card->CloseButton.userClick();
    EXPECT_FALSE(card->visible());
    std::string damaged = fileText(team({named(playerLine({{2830, "4"}}), "Abel"), "       5 Bo"}, {}, {}));
    // The first match must be Abel's at-bats, columns 28 to 30 with two blanks and the 4. The x
    // takes the place of the digit without shifting the columns behind it.
    damaged.replace(damaged.find("  4"), 3, "  x");
    writeFile(homeDir / "Sluggers.dat", damaged);
    // Sluggers.dat is still the selected row, so the command opens its card again. The pointer
    // must be the one found before: closing hid the window and did not destroy it.
    homeForm().TeamCard1.userClick();
    EXPECT_EQ(cards().find(homeDir / "Sluggers.dat"), card);
    EXPECT_TRUE(card->visible());
    EXPECT_TRUE(card->LineupTable.rows().empty());
    EXPECT_TRUE(card->StopLabel.visible());
    // Counted from 1, as an editor counts lines: the first lineup line is line 2.
    EXPECT_EQ(
        card->StopLabel.caption(),
        "Reading stopped at line 2: AB (columns 28-30) holds \"  x\", which is not a number: the team list "
        "stops reading here and shows 0 for every figure of the team");
    EXPECT_FALSE(card->ProblemsList.items().empty());

    homeForm().TeamList.userDoubleClick(row("Other.dat"));
    EXPECT_EQ(cards().size(), 2u);
    EXPECT_EQ(cards().find(homeDir / "Other.dat")->caption(), "Team Others (Other.dat)");
    // Two windows were created in all, although one card was opened twice, and neither was shown
    // as a modal dialog.
    EXPECT_EQ(std::count(windows.created.begin(), windows.created.end(), "TeamCardForm"), 2);
    EXPECT_EQ(std::count(windows.modal.begin(), windows.modal.end(), "TeamCardForm"), 0);

    // A file gone since the scan is told, and makes no window.
    std::remove((homeDir / "Other.dat").c_str());
    // The list still shows the row, since nothing has scanned the folder again. Opening it gives
    // an error message, and the count of cards stays at two.
    homeForm().TeamList.userDoubleClick(row("Other.dat"));
    EXPECT_EQ(platform.errorTexts(),
              std::vector<std::string>{"Cannot open file " + (homeDir / "Other.dat") + "."});
    homeForm().TeamList.userDoubleClick(-1);
    EXPECT_EQ(cards().size(), 2u);
}

} // namespace
} // namespace velmora
namespace velmora {
namespace {

// What the Options dialog's reading of a lineup line stumbles on is told by the
// field's name and columns and what the field holds. The lines are too short
// for the team list's sums, so that only that reading reads them.
TEST(TeamCard, TheOptionsDialogsReadingIsToldByFieldAndWhatItHolds) {
    // The code names the field to damage, value is what is written into it, and problems are the
    // texts expected in order.
    struct Case {
        const char* what;
        int code;
        const char* value;
        std::vector<std::string> problems;
    };
    // Each lineup line is followed by a line the reading looks at for a marker.
    const std::string lookAhead =
        "the next line ends before column 1, which the Options dialog reads to tell a marker line";
    const Case cases[] = {
        {"a letter in the hits",
         3234,
         "1x",
         {"H (columns 32-34) of Bad holds \"1x\", which is not a number: the Options dialog counts it as 0",
          lookAhead}},
        {"a letter in the doubles",
         3638,
         "x",
         {"2B (columns 36-38) holds \"x\", which the Options dialog cannot read on a batter's line"}},
    };
    const std::string pitcher = named(playerLine({{2830, "12"}}, 78), "Ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With 60 characters the line is below the 71 that the team list's sums ask for.
        std::string bad = named(playerLine({{2830, "10"}, {3234, "3"}}, 60), "Bad");
        const std::string value(c.value);
        // The code's last two digits are the field's last column, so the value ends there: for
        // 3234 and 1x it starts at index 34 - 2 = 32 and fills columns 33 and 34.
        bad.replace(static_cast<size_t>(c.code % 100) - value.size(), value.size(), value);
        std::vector<std::string> told;
        for (const TeamFileProblem& problem : checkTeamFile(fileText(team({bad}, {pitcher}, {pitcher})))) {
            EXPECT_EQ(problem.line, 1u) << problem.text;
            told.push_back(problem.text);
        }
        // Comparing the whole list also fails on an extra problem. The bad hits are counted as 0
        // and the reading goes on to the empty line that follows, which adds the second text; the
        // bad doubles give one text and no look at the next line.
        EXPECT_EQ(told, c.problems);
    }
}

} // namespace
} // namespace velmora
