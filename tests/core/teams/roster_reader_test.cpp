#include "teams/roster_reader.h"

#include <gmock/gmock.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kPath = "/teams/dat/MILL87.dat";

// A line of blanks `width` long with each text written from its first column on.
std::string placed(size_t width, const std::vector<std::pair<size_t, std::string>>& fields) {
    std::string line(width, ' ');
    for (const auto& [first, text] : fields) {
        if (line.size() < first - 1 + text.size()) line.resize(first - 1 + text.size(), ' ');
        line.replace(first - 1, text.size(), text);
    }
    line.resize(width);
    return line;
}

// Each field holds its columns exactly as the file would, blanks included.
struct Pitcher {
    std::string name = "Pat Pitcher";
    std::string ip = "200", h = "180", bb = " 60", so = "150", era = " 345", w = " 15", l = "  9", gs = "30";
    size_t width = 78;
};

std::string pitcherLine(const Pitcher& p) {
    return placed(p.width, {{10, p.name},
                            {28, p.ip},
                            {32, p.h},
                            {36, " 30"},
                            {40, "  4"},
                            {44, " 20"},
                            {48, p.bb},
                            {52, p.so},
                            {55, p.era},
                            {62, p.w},
                            {65, p.l},
                            {68, "  0"},
                            {77, p.gs}});
}

struct Batter {
    std::string name = "Bo Batter";
    std::string ab = "500", h = "150", doubles = " 30", triples = "  5", hr = " 20", rbi = " 85";
    size_t width = 71;
};

std::string batterLine(const Batter& b) {
    return placed(b.width, {{8, "4"},
                            {10, b.name},
                            {28, b.ab},
                            {32, b.h},
                            {36, b.doubles},
                            {40, b.triples},
                            {44, b.hr},
                            {48, " 40"},
                            {52, " 70"},
                            {56, b.rbi},
                            {65, " 10"},
                            {68, "  4"}});
}

std::string marker(const std::string& text) { return placed(71, {{1, text}}); }

// A whole team file as lines: title, nine batters, the pitcher marker, ten
// pitchers of whom the first five start, the bench marker, two bench players and
// the end line.
struct TeamFile {
    std::vector<std::string> lines;

    TeamFile() {
        lines.push_back(placed(40, {{1, "*A"}, {10, "E1987"}, {15, "Millers"}}));
        for (int i = 1; i <= 9; ++i)
            lines.push_back(batterLine({.name = "Batter " + std::to_string(i)}));
        lines.push_back(marker("*Pitchers"));
        for (int i = 1; i <= 10; ++i)
            lines.push_back(
                pitcherLine({.name = "Pitcher " + std::to_string(i), .gs = i <= 5 ? "20" : " 0"}));
        lines.push_back(marker("*Bench"));
        lines.push_back(batterLine({.name = "Bench 1"}));
        lines.push_back(batterLine({.name = "Bench 2"}));
        lines.push_back("###");
    }

    Roster read() const {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        Roster roster = readRoster(TextLines::fromText(text), kPath);
        // The check's reading, which makes no entries, fails where this one does.
        std::vector<std::pair<size_t, std::string>> made, checked;
        for (const RosterReport& report : roster.reports)
            made.emplace_back(report.line, report.summary);
        const RosterReported keep = [&checked](const RosterFinding& finding) {
            checked.emplace_back(finding.line, finding.summary());
        };
        RosterPitcherReading pitchers(text);
        pitchers.readThrough(SIZE_MAX, keep);
        if (!pitchers.endedAtEndLine()) readRosterLineup(text, keep);
        EXPECT_EQ(checked, made);
        return roster;
    }
};

std::string pitcherReport(size_t line, int position, const std::string& text) {
    return "Error decoding team:\nFile name:  " + kPath + "\nin line " + std::to_string(line) +
           ", position " + std::to_string(position) + " --" + text +
           "--\n\nThe line may be out of ZMP .dat alignment.  Please check \nthe spacing of the statistics "
           "in the "
           "Pitcher section.";
}

std::string batterReport(size_t line, int position, const std::string& text) {
    return "Error decoding team:\nFile name:  " + kPath + "\nin line " + std::to_string(line) +
           ", position " + std::to_string(position) + " --" + text +
           "--\n\nThe line may be out of ZMP .dat alignment.  Please check \nthe spacing of the statistics "
           "in the "
           "Batter section.";
}

// The one pitcher of a team whose line 11 is p.
Roster readPitcher(const Pitcher& p) {
    TeamFile team;
    team.lines[11] = pitcherLine(p);
    team.lines.erase(team.lines.begin() + 12, team.lines.begin() + 21);
    return team.read();
}

// The first batter of a team whose line 1 is b.
Roster readBatter(const Batter& b) {
    TeamFile team;
    team.lines[1] = batterLine(b);
    return team.read();
}

TEST(RosterReader, EntriesToTheCharacter) {
    TeamFile team;
    const Roster roster = team.read();
    ASSERT_EQ(roster.pitchers.size(), 5u);
    EXPECT_EQ(roster.pitchers[0], " 1 Pitcher 1          15- 9  3.45 150 200 20  1.200");
    ASSERT_EQ(roster.batters.size(), 9u);
    EXPECT_EQ(roster.batters[0], "Batter 1          150 500 .300  85 20   .200");
    EXPECT_THAT(roster.reports, IsEmpty());

    // The name is taken with its blanks as it stands, up to its last column.
    team.lines[11] = pitcherLine({.name = " Eighteen  letters"});
    team.lines[1] = batterLine({.name = "Seventeen letters|X"});
    const Roster named = team.read();
    EXPECT_EQ(named.pitchers[0].substr(0, 24), " 1  Eighteen  letters 15");
    EXPECT_EQ(named.batters[0].substr(0, 19), "Seventeen letters 1");
}

// Each head ends at the last character of the figure it names, in entries whose
// figures fill their places; the batters' heads are the dialog's own texts.
TEST(RosterReader, HeadsStandOverTheirFigures) {
    const auto headEnds = [](const std::string& heads) {
        std::vector<size_t> ends;
        for (size_t i = 0; i < heads.size(); ++i)
            if (heads[i] != ' ' && (i + 1 == heads.size() || heads[i + 1] == ' ')) ends.push_back(i);
        return ends;
    };
    const auto figureEnds = [](const std::string& entry, size_t from) {
        std::vector<size_t> ends;
        for (size_t i = from; i < entry.size(); ++i)
            if (entry[i] != ' ' && (i + 1 == entry.size() || entry[i + 1] == ' ')) ends.push_back(i);
        return ends;
    };
    // W-L, ERA, SO, IP, GS and WHIP after the number and the name.
    const std::string pitcher =
        readPitcher({.ip = "  1", .h = " 12", .bb = "  3", .era = "1234", .w = " 12", .l = " 34", .gs = "35"})
            .pitchers.at(0);
    EXPECT_EQ(pitcher, " 1 Pat Pitcher        12-34 12.34 150   1 35 15.000");
    EXPECT_EQ(pitcher.size(), pitcherBoxEntryLength());
    EXPECT_EQ(headEnds(pitcherBoxHeads()), figureEnds(pitcher, 22));

    EXPECT_EQ(battersListHeads(false), " Visitor - Name     H  AB   BA RBI HR    ISO");
    EXPECT_EQ(battersListHeads(true), " Home    - Name     H  AB   BA RBI HR    ISO");
    const std::string batter = readBatter({.ab = "  3", .h = "  1", .hr = " 20", .rbi = "100"}).batters.at(0);
    EXPECT_EQ(batter, "Bo Batter           1   3 .334 100 20 33.333");
    std::vector<size_t> heads = headEnds(battersListHeads(false));
    heads.erase(heads.begin(), heads.begin() + 3); // "Visitor", "-" and "Name"
    EXPECT_EQ(heads, figureEnds(batter, 18));
}

TEST(RosterReader, PitcherFieldsAndWhip) {
    struct Case {
        Pitcher pitcher;
        const char* entry;
    };
    const Case cases[] = {
        // Single digits right-aligned, blanks between digits dropped.
        {{.ip = "  7", .h = "  6", .bb = "  1", .so = "  5", .w = "  1", .l = "  0", .gs = " 1"},
         " 1 Pat Pitcher         1- 0  3.45   5   7  1  1.000"},
        {{.so = "1 2", .w = " 1 ", .l = " 2 "}, " 1 Pat Pitcher         1- 2  3.45  12 200 30  1.200"},
        // The ERA gets its point back.
        {{.era = "0345"}, " 1 Pat Pitcher        15- 9 03.45 150 200 30  1.200"},
        {{.era = "1250"}, " 1 Pat Pitcher        15- 9 12.50 150 200 30  1.200"},
        {{.era = "    "}, " 1 Pat Pitcher        15- 9   .   150 200 30  1.200"},
        // W and L are shown from their last two columns only.
        {{.w = "115", .l = "109"}, " 1 Pat Pitcher        15-09  3.45 150 200 30  1.200"},
        // WHIP: no innings, a blank H or BB as 0, two digits before the point.
        {{.ip = "  0"}, " 1 Pat Pitcher        15- 9  3.45 150   0 30   .000"},
        {{.h = "   ", .bb = "   "}, " 1 Pat Pitcher        15- 9  3.45 150 200 30   .000"},
        {{.ip = "  1", .h = " 15", .bb = "  0"}, " 1 Pat Pitcher        15- 9  3.45 150   1 30 15.000"},
        {{.ip = "  1", .h = " 10", .bb = "  0"}, " 1 Pat Pitcher        15- 9  3.45 150   1 30 10.000"},
        {{.ip = "  3", .h = "  1", .bb = "  0"}, " 1 Pat Pitcher        15- 9  3.45 150   3 30   .333"},
        // A WHIP text of another length than 4 to 6 is left out.
        {{.ip = "  1", .h = "-99", .bb = "  0"}, " 1 Pat Pitcher        15- 9  3.45 150   1 30 "},
        // Numbers may be written in any decimal form; the text is shown as written.
        {{.ip = "1e2", .h = "1.5", .bb = "8.5"}, " 1 Pat Pitcher        15- 9  3.45 150 1e2 30   .100"},
    };
    for (const Case& c : cases) {
        const Roster roster = readPitcher(c.pitcher);
        ASSERT_EQ(roster.pitchers.size(), 1u) << c.entry;
        EXPECT_EQ(roster.pitchers[0], c.entry);
        EXPECT_THAT(roster.reports, IsEmpty()) << c.entry;
    }
}

TEST(RosterReader, GamesStartedDecideTheStarters) {
    struct Case {
        const char* gs;
        const char* shown; // nullptr: not listed
    };
    const Case cases[] = {{" 5", " 5"},    {"  ", nullptr}, {"5 ", " 5"},    {"12", "12"},
                          {" 0", nullptr}, {"00", nullptr}, {"-3", nullptr}, {"+4", "+4"}};
    for (const Case& c : cases) {
        const Roster roster = readPitcher({.gs = c.gs});
        EXPECT_THAT(roster.reports, IsEmpty()) << c.gs;
        if (!c.shown) {
            EXPECT_THAT(roster.pitchers, IsEmpty()) << c.gs;
            continue;
        }
        ASSERT_EQ(roster.pitchers.size(), 1u) << c.gs;
        EXPECT_EQ(roster.pitchers[0].substr(42, 2), c.shown);
    }
}

TEST(RosterReader, StartersAreNumberedByTheirLine) {
    TeamFile team;
    EXPECT_THAT(team.read().pitchers, ElementsAre(" 1 Pitcher 1          15- 9  3.45 150 200 20  1.200",
                                                  " 2 Pitcher 2          15- 9  3.45 150 200 20  1.200",
                                                  " 3 Pitcher 3          15- 9  3.45 150 200 20  1.200",
                                                  " 4 Pitcher 4          15- 9  3.45 150 200 20  1.200",
                                                  " 5 Pitcher 5          15- 9  3.45 150 200 20  1.200"));

    team.lines[18] = pitcherLine({.name = "Pitcher 8", .gs = " 1"});
    const Roster roster = team.read();
    ASSERT_EQ(roster.pitchers.size(), 6u);
    EXPECT_EQ(roster.pitchers[5], " 8 Pitcher 8          15- 9  3.45 150 200  1  1.200");

    // A number of three digits is written whole.
    TeamFile large;
    large.lines.insert(large.lines.begin() + 21, 100, pitcherLine({.name = "Reliever", .gs = " 0"}));
    large.lines[110] = pitcherLine({.name = "Late Starter"});
    const Roster late = large.read();
    ASSERT_EQ(late.pitchers.size(), 6u);
    EXPECT_EQ(late.pitchers[5].substr(0, 17), "100 Late Starter ");
    EXPECT_EQ(late.batters.size(), 9u);
}

TEST(RosterReader, BenchMarkerEndsThePitchersExactly) {
    for (const char* bench : {"*Bench", "* Bench", "*Bench players"}) {
        TeamFile team;
        team.lines[21] = marker(bench);
        const Roster roster = team.read();
        EXPECT_EQ(roster.pitchers.size(), 5u) << bench;
        EXPECT_EQ(roster.batters.size(), 9u) << bench;
        EXPECT_THAT(roster.reports, IsEmpty()) << bench;
    }
    // Another spelling is read as a pitcher line; so are the bench players
    // after it, which are too short for the games started, until the end line
    // ends the whole reading.
    for (const char* other : {"*BENCH", "*bench", " *Bench"}) {
        TeamFile team;
        team.lines[21] = marker(other);
        const Roster roster = team.read();
        EXPECT_EQ(roster.pitchers.size(), 5u) << other;
        EXPECT_THAT(roster.batters, IsEmpty()) << other;
        EXPECT_THAT(roster.reports, ElementsAre(pitcherReport(21, 76, ""), pitcherReport(22, 76, ""),
                                                pitcherReport(23, 76, "")))
            << other;
    }
}

TEST(RosterReader, EndLineEndsTheReading) {
    // Among the pitchers: the lineup part is not done.
    TeamFile team;
    team.lines[14] = "### the rest is not read";
    Roster roster = team.read();
    EXPECT_EQ(roster.pitchers.size(), 3u);
    EXPECT_THAT(roster.batters, IsEmpty());
    EXPECT_THAT(roster.reports, IsEmpty());

    // Right after the last pitcher, with no bench: the look-ahead of the last
    // pitcher fails on the short end line, then the end line stops everything.
    team = TeamFile();
    team.lines.erase(team.lines.begin() + 21, team.lines.end() - 1);
    roster = team.read();
    EXPECT_EQ(roster.pitchers.size(), 5u);
    EXPECT_THAT(roster.batters, IsEmpty());
    EXPECT_THAT(roster.reports, ElementsAre(pitcherReport(20, 3, "###")));

    // Among the lineup: the batters before it stay.
    team = TeamFile();
    team.lines[4] = "###";
    roster = team.read();
    EXPECT_EQ(roster.pitchers.size(), 5u);
    EXPECT_EQ(roster.batters.size(), 3u);
    EXPECT_THAT(roster.reports, ElementsAre(batterReport(3, 3, "###")));

    // "##" or "#" followed by text is no end line.
    team = TeamFile();
    team.lines[14] = "##";
    team.lines[15] = "# #";
    roster = team.read();
    EXPECT_EQ(roster.pitchers.size(), 3u);
    EXPECT_EQ(roster.batters.size(), 9u);
}

TEST(RosterReader, PitchersRunToTheLastLineWithoutBenchOrEnd) {
    TeamFile team;
    team.lines.resize(21);
    const Roster roster = team.read();
    EXPECT_EQ(roster.pitchers.size(), 5u);
    EXPECT_EQ(roster.batters.size(), 9u);
    // The last pitcher line has nothing after it to look at.
    EXPECT_THAT(roster.reports, ElementsAre(pitcherReport(20, 0, "")));
}

TEST(RosterReader, LineupEndsAtThePitcherMarker) {
    TeamFile team;
    EXPECT_EQ(team.read().batters.size(), 9u);

    team.lines[8] = marker("*Pitchers");
    const Roster seven = team.read();
    ASSERT_EQ(seven.batters.size(), 7u);
    EXPECT_EQ(seven.batters[6].substr(0, 9), "Batter 7 ");

    // Only "*Pit" itself marks them.
    team.lines[8] = placed(60, {{1, "*PITCHERS"}, {28, "  0"}});
    EXPECT_EQ(team.read().batters.size(), 9u);

    // Short lines in the lineup are passed over; the lines are counted, not the
    // batters, so the lineup part ends after line 9 whatever it met.
    team = TeamFile();
    team.lines[2] = "* a note";
    team.lines[10] = "*Pitchers";
    const Roster eight = team.read();
    EXPECT_EQ(eight.batters.size(), 8u);
    EXPECT_THAT(eight.reports, IsEmpty());
}

TEST(RosterReader, BattingAverageIsRoundedUp) {
    struct Case {
        const char* h;
        const char* ab;
        const char* ba; // four places, or more written whole
        const char* iso;
    };
    const Case cases[] = {
        {"  1", "  3", ".334", "  .000"},  {"  9", "200", ".045", "  .000"},
        {"  1", "  4", ".250", "  .000"},  {"  0", "  3", ".000", "  .000"},
        {"  3", "  3", "1.000", "  .000"}, {"  5", "  4", ".1250", "  .000"},
        {"  0", "  0", "    ", "  .000"},  {"  2", "  0", "    ", "  .000"},
        {" -1", "  3", ".-333", "  .000"}, {"  1", "1e3", ".001", "  .000"},
    };
    for (const Case& c : cases) {
        const Roster roster =
            readBatter({.ab = c.ab, .h = c.h, .doubles = "  0", .triples = "  0", .hr = "  0", .rbi = "  0"});
        ASSERT_FALSE(roster.batters.empty());
        const std::string& entry = roster.batters[0];
        const std::string ba = c.ba;
        EXPECT_EQ(entry.substr(26, ba.size()), ba) << c.h << "/" << c.ab;
        EXPECT_EQ(entry.substr(entry.size() - 6), c.iso) << c.h << "/" << c.ab;
    }
}

TEST(RosterReader, BatterFieldsAndIso) {
    struct Case {
        Batter batter;
        const char* entry;
    };
    const Case cases[] = {
        // ISO: (TB - H) / AB, two digits before the point above 10.
        {{.ab = "100", .h = " 30", .doubles = " 20", .triples = " 10", .hr = " 30"},
         "Bo Batter          30 100 .300  85 30  1.300"},
        {{.ab = "  1", .h = "  1", .doubles = "  0", .triples = "  0", .hr = "  5"},
         "Bo Batter           1   1 1.000  85  5 15.000"},
        // The shown HR is columns 45-46 only; ISO uses all three.
        {{.ab = "600", .h = "200", .doubles = "  0", .triples = "  0", .hr = "100"},
         "Bo Batter         200 600 .334  85 00   .500"},
        // Blank extra-base fields count as 0.
        {{.doubles = "   ", .triples = "   ", .hr = "   ", .rbi = "   "},
         "Bo Batter         150 500 .300          .000"},
        // An ISO text of another length than 4 to 6 is left out.
        {{.ab = "  1", .h = "  0", .doubles = "-99", .triples = "  0", .hr = "  0"},
         "Bo Batter           0   1 .000  85  0 "},
    };
    for (const Case& c : cases) {
        const Roster roster = readBatter(c.batter);
        ASSERT_FALSE(roster.batters.empty()) << c.entry;
        EXPECT_EQ(roster.batters[0], c.entry);
        EXPECT_THAT(roster.reports, IsEmpty()) << c.entry;
    }
}

TEST(RosterReader, HitsOrAtBatsThatDoNotReadAreReportedAndCountAsZero) {
    const std::string name = "Bo Batter        ";
    struct Case {
        Batter batter;
        const char* entry;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {{.h = "   "},
         "Bo Batter             500 .000  85 20   .200",
         {"Conversion Error\n\nCould not convert:  total hits\nline #:  1\nplayer:  " + name +
          "\n\nerror data:  "}},
        {{.ab = "x1", .h = "1.."},
         "Bo Batter         1..  x1       85 20   .000",
         {"Conversion Error\n\nCould not convert:  total hits\nline #:  1\nplayer:  " + name +
              "\n\nerror data:  1..",
          "Conversion Error\n\nCould not convert:  total at bats\nline #:  1\nplayer:  " + name +
              "\n\nerror data:  x1"}},
        {{.ab = "   "},
         "Bo Batter         150           85 20   .000",
         {"Conversion Error\n\nCould not convert:  total at bats\nline #:  1\nplayer:  " + name +
          "\n\nerror data:  "}},
    };
    for (const Case& c : cases) {
        const Roster roster = readBatter(c.batter);
        ASSERT_EQ(roster.batters.size(), 9u) << c.entry;
        EXPECT_EQ(roster.batters[0], c.entry);
        ASSERT_EQ(roster.reports.size(), c.reports.size()) << c.entry;
        for (size_t i = 0; i < c.reports.size(); ++i) {
            EXPECT_EQ(roster.reports[i].text, c.reports[i]) << c.entry;
            EXPECT_EQ(roster.reports[i].line, 1u) << c.entry;
        }
    }
}

TEST(RosterReader, PitcherLineFailures) {
    struct Case {
        Pitcher pitcher;
        int position;
        const char* text;
    };
    const Case cases[] = {
        // Games started: the line ends before them, or they are no whole number.
        {{.width = 40}, 76, ""},
        {{.width = 77}, 77, "3"},
        {{.gs = " 5", .width = 77}, 77, "0"},
        {{.gs = "x5"}, 77, "x5"},
        {{.gs = "5."}, 77, "5."},
        // Innings must read; hits and walks may be blank.
        {{.ip = "   "}, 29, ""},
        {{.ip = "1x"}, 29, "1x"},
        {{.h = " a "}, 33, "a"},
        {{.bb = "1.."}, 49, "1.."},
        // The first field in reading order is the one reported.
        {{.ip = "   ", .gs = "x5"}, 77, "x5"},
        {{.ip = "1x", .h = " a "}, 29, "1x"},
    };
    for (const Case& c : cases) {
        TeamFile team;
        team.lines[12] = pitcherLine(c.pitcher);
        const Roster roster = team.read();
        EXPECT_THAT(roster.reports, ElementsAre(pitcherReport(12, c.position, c.text))) << c.text;
        // The failing line adds nothing; the lines after it are read as usual.
        EXPECT_EQ(roster.pitchers.size(), 4u) << c.text;
        EXPECT_EQ(roster.pitchers[1].substr(0, 2), " 3");
        EXPECT_EQ(roster.batters.size(), 9u) << c.text;
    }
}

TEST(RosterReader, PitcherLookAheadFailureKeepsTheEntry) {
    TeamFile team;
    team.lines[13] = "* a";
    const Roster roster = team.read();
    // Line 12 is listed, then fails on the short line after it; line 13 itself
    // is too short to be a pitcher and has a full line after it.
    EXPECT_THAT(roster.reports, ElementsAre(pitcherReport(12, 3, "* a")));
    EXPECT_EQ(roster.pitchers.size(), 4u);
    EXPECT_EQ(roster.pitchers[1].substr(0, 2), " 2");
    EXPECT_EQ(roster.batters.size(), 9u);

    // Lines shorter than 36 characters are passed over without a report.
    team = TeamFile();
    team.lines[13] = "* a comment among the pitchers";
    EXPECT_THAT(team.read().reports, IsEmpty());
    EXPECT_EQ(team.read().pitchers.size(), 4u);
}

TEST(RosterReader, PitcherLineThatFailsIsNotLookedPast) {
    // The failing line skips its look-ahead, so the bench marker after it is
    // read as a pitcher line, and the pitcher part runs on to the end line.
    TeamFile team;
    team.lines[20] = pitcherLine({.width = 40});
    const Roster roster = team.read();
    EXPECT_EQ(roster.pitchers.size(), 5u);
    EXPECT_THAT(roster.batters, IsEmpty());
    EXPECT_THAT(roster.reports, ElementsAre(pitcherReport(20, 76, ""), pitcherReport(21, 76, ""),
                                            pitcherReport(22, 76, ""), pitcherReport(23, 76, "")));
}

TEST(RosterReader, BatterLineFailures) {
    struct Case {
        Batter batter;
        int position;
        const char* text;
    };
    const Case cases[] = {
        // The line ends inside a field read after the name, hits and at-bats.
        {{.doubles = "  2", .width = 36}, 36, ""},
        {{.doubles = " 12", .width = 37}, 37, "1"},
        {{.triples = " 12", .width = 41}, 41, "1"},
        {{.width = 43}, 43, ""},
        {{.width = 57}, 57, "8"},
        // Extra-base fields that do not read.
        {{.doubles = "x"}, 37, "x"},
        {{.triples = "1.."}, 41, "1.."},
        {{.hr = " +-"}, 45, "+-"},
        {{.doubles = "x", .width = 57}, 37, "x"},
    };
    for (const Case& c : cases) {
        TeamFile team;
        team.lines[3] = batterLine(c.batter);
        const Roster roster = team.read();
        EXPECT_THAT(roster.reports, ElementsAre(batterReport(3, c.position, c.text))) << c.text;
        EXPECT_EQ(roster.batters.size(), 8u) << c.text;
        EXPECT_EQ(roster.batters[2].substr(0, 9), "Batter 4 ") << c.text;
    }

    // A conversion message comes before the failure of the same line.
    TeamFile team;
    team.lines[3] = batterLine({.h = "   ", .doubles = "x"});
    EXPECT_THAT(
        team.read().reports,
        ElementsAre("Conversion Error\n\nCould not convert:  total hits\nline #:  3\nplayer:  Bo Batter   "
                    "     \n\nerror data:  ",
                    batterReport(3, 37, "x")));
}

TEST(RosterReader, BatterLookAheadFailureKeepsTheEntry) {
    TeamFile team;
    team.lines[5] = "*P";
    const Roster roster = team.read();
    EXPECT_THAT(roster.reports, ElementsAre(batterReport(4, 2, "*P")));
    EXPECT_EQ(roster.batters.size(), 8u);
    EXPECT_EQ(roster.batters[3].substr(0, 9), "Batter 4 ");

    // A lineup that is the whole file: its last batter looks at nothing.
    team.lines.resize(10);
    const Roster alone = team.read();
    EXPECT_THAT(alone.pitchers, IsEmpty());
    EXPECT_EQ(alone.batters.size(), 8u);
    EXPECT_THAT(alone.reports, ElementsAre(batterReport(4, 2, "*P"), batterReport(9, 0, "")));
}

TEST(RosterReader, FilesWithLittleInThem) {
    EXPECT_EQ(readRoster(TextLines::fromText(""), kPath).reports.size(), 0u);
    const Roster titleOnly = readRoster(TextLines::fromText("*A       E1987Millers\r\n"), kPath);
    EXPECT_THAT(titleOnly.pitchers, IsEmpty());
    EXPECT_THAT(titleOnly.batters, IsEmpty());
    EXPECT_THAT(titleOnly.reports, IsEmpty());

    // The pitcher marker as the last line: no pitcher lines at all.
    TeamFile team;
    team.lines.resize(11);
    const Roster lineupOnly = team.read();
    EXPECT_THAT(lineupOnly.pitchers, IsEmpty());
    EXPECT_EQ(lineupOnly.batters.size(), 9u);
    EXPECT_THAT(lineupOnly.reports, IsEmpty());

    // Lone CR and LF line ends count as well as CR LF.
    std::string text;
    for (size_t i = 0; i < TeamFile().lines.size(); ++i)
        text += TeamFile().lines[i] + (i % 2 ? "\r" : "\n");
    const Roster mixed = readRoster(TextLines::fromText(text), kPath);
    EXPECT_EQ(mixed.pitchers.size(), 5u);
    EXPECT_EQ(mixed.batters.size(), 9u);
}

// A file failing on every one of thousands of lines keeps the reports the
// dialog shows and a count, not a report per line; read from its text or from
// its lines, it reads the same.
TEST(RosterReader, ADamagedFileKeepsTheShownReportsAndCountsTheRest) {
    TeamFile team;
    team.lines.resize(11);
    for (int i = 0; i < 5000; ++i)
        team.lines.push_back(std::string(40, 'x'));
    std::string text;
    for (const std::string& line : team.lines)
        text += line + "\r\n";
    for (const Roster& roster : {readRoster(TextLines::fromText(text), kPath), readRoster(text, kPath)}) {
        EXPECT_EQ(roster.reportCount, 5000u);
        ASSERT_EQ(roster.reports.size(), RosterReportsShown);
        EXPECT_EQ(roster.reports.front(), pitcherReport(11, 76, ""));
        EXPECT_EQ(roster.reports.back(), pitcherReport(30, 76, ""));
        EXPECT_EQ(roster.batters.size(), 9u);
    }
}

} // namespace
} // namespace velmora
