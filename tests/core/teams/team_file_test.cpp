#include "teams/team_file.h"

#include "platform/text_file.h"
#include "support/team_lines.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::fileText;
using testing::markerLine;
using testing::playerLine;
using testing::titleLine;

// An empty failure means the summing reached its end. When failure is set, summary still holds
// what was added before the failing field, and several tests check those partial sums.
struct Summed {
    TeamSummary summary;
    std::optional<DecodeFailure> failure;
    std::vector<std::pair<size_t, size_t>> progress;
};

Summed sum(const std::vector<std::string>& lines) {
    // The views only borrow the text in lines, so lines must stay alive until SumTeamFile()
    // returns. A temporary passed by the caller lives until the end of the calling expression,
    // which is long enough.
    std::vector<std::string_view> views(lines.begin(), lines.end());
    Summed result;
    // Each progress pair is the line taken up and the total number of lines, kept in call order.
    result.failure = SumTeamFile(
        views, result.summary, [&](size_t line, size_t count) { result.progress.emplace_back(line, count); });
    return result;
}

// Nine lineup lines that add nothing (too short), then whatever follows.
std::vector<std::string> afterLineup(std::vector<std::string> rest) {
    std::vector<std::string> lines{titleLine("A", "E", "1927", "Sluggers")};
    // At 70 characters each filler is one short of what a lineup line needs, so its 1 in columns
    // 28-30 is not added and Batting.AB stays 0. No field is read either, which matters for the
    // code of a later marker failure.
    for (int i = 0; i < 9; ++i)
        lines.push_back(playerLine({{2830, "1"}}, 70));
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

const std::string pitchers = markerLine("*Pitchers");
const std::string bench = markerLine("*Bench");

// Columns count from 1 and both ends are included. A range that runs past the end of the line is
// cut short, and one that starts past the end gives an empty field instead of an error.
TEST(TeamFile, ColumnFieldsGiveThePartThatExists) {
    struct Case {
        const char* line;
        size_t first, last;
        const char* field;
    };
    // Columns 2 to 4 of "abcdef" are "bcd". Columns 2 to 5 of "abc" stop at column 3 and give
    // "bc", while columns 4 to 6 lie wholly outside and give "".
    const Case cases[] = {{"abcdef", 2, 4, "bcd"}, {"abc", 2, 5, "bc"}, {"abc", 3, 3, "c"},
                          {"abc", 4, 6, ""},       {"", 1, 1, ""},      {"abcdef", 1, 6, "abcdef"}};
    for (const Case& c : cases)
        EXPECT_EQ(columnField(c.line, c.first, c.last), c.field) << c.line;
}

// The second character may be anything, even another star, but it has to be there. A blank before
// the star is enough to rule the line out.
TEST(TeamFile, OnlyALine0OfTwoOrMoreCharactersBeginningWithAStarMarksATeamFile) {
    EXPECT_FALSE(isTeamDataFile(""));
    EXPECT_FALSE(isTeamDataFile("*"));
    EXPECT_FALSE(isTeamDataFile("X*team"));
    EXPECT_FALSE(isTeamDataFile(" *team"));
    EXPECT_TRUE(isTeamDataFile("*X"));
    EXPECT_TRUE(isTeamDataFile("**"));
}

TEST(TeamFile, TitleFieldsComeOnlyFromALineOf30OrMore) {
    // At exactly 30 characters the title is read. The ID keeps its trailing blanks: the nine
    // letters of "Yankeesss" are followed by four blanks, 13 characters in all.
    const Summed full = sum({titleLine("N", "W", "1927", "Yankeesss", 30)});
    EXPECT_EQ(full.summary.Lg, "N");
    EXPECT_EQ(full.summary.Div, "W");
    EXPECT_EQ(full.summary.Year, "1927");
    EXPECT_EQ(full.summary.ID, "Yankeesss    ");
    EXPECT_FALSE(full.failure);

    // One character less and no title field is filled, not even those that lie wholly within the
    // 29 characters.
    const Summed shortTitle = sum({titleLine("N", "W", "1927", "Yankeesss", 29)});
    EXPECT_EQ(shortTitle.summary.Lg, "");
    EXPECT_EQ(shortTitle.summary.Div, "");
    EXPECT_EQ(shortTitle.summary.Year, "");
    EXPECT_EQ(shortTitle.summary.ID, "");

    EXPECT_EQ(sum({"*X"}).summary.ID, "");
}

// Every field gets a different value, so two swapped columns would show. The 99 in columns 62-64
// belongs to no batting sum and must not turn up in any of them.
TEST(TeamFile, EachBatterFieldFeedsItsSum) {
    const Summed s = sum({titleLine("A", "E", "1927", "T"), playerLine({{2830, "1"},
                                                                        {3234, "2"},
                                                                        {3638, "3"},
                                                                        {4042, "4"},
                                                                        {4446, "5"},
                                                                        {4850, "6"},
                                                                        {5254, "7"},
                                                                        {5658, "8"},
                                                                        {6264, "99"},
                                                                        {6567, "10"},
                                                                        {6870, "11"}})});
    ASSERT_FALSE(s.failure);
    const BattingSums& b = s.summary.Batting;
    EXPECT_EQ(std::vector<double>({b.AB, b.H, b.Doubles, b.Triples, b.HR, b.BB, b.SO, b.RBI, b.SB, b.CS}),
              std::vector<double>({1, 2, 3, 4, 5, 6, 7, 8, 10, 11}));
}

// The same check for pitchers, whose unread columns are 56-58 instead of 62-64. W, L and S
// therefore come from 62-64, 65-67 and 68-70, the last two being the columns that hold SB and CS
// for a batter.
TEST(TeamFile, EachPitcherFieldFeedsItsSum) {
    const Summed s = sum(afterLineup({pitchers, playerLine({{2830, "1"},
                                                            {3234, "2"},
                                                            {3638, "3"},
                                                            {4042, "4"},
                                                            {4446, "5"},
                                                            {4850, "6"},
                                                            {5254, "7"},
                                                            {5658, "99"},
                                                            {6264, "8"},
                                                            {6567, "9"},
                                                            {6870, "10"}})}));
    ASSERT_FALSE(s.failure);
    const PitchingSums& p = s.summary.Pitching;
    EXPECT_EQ(std::vector<double>({p.IP, p.H, p.Doubles, p.Triples, p.HR, p.BB, p.SO, p.W, p.L, p.S}),
              std::vector<double>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The fillers were too short and the pitcher line must not leak into batting, so nothing was
    // added here.
    EXPECT_EQ(s.summary.Batting.AB, 0);
}

TEST(TeamFile, ALetterInAFieldFailsWithThatFieldsCode) {
    // 6264 is left out for batters and 5658 for pitchers, since those columns are not read and
    // could not fail.
    const int batterCodes[] = {2830, 3234, 3638, 4042, 4446, 4850, 5254, 5658, 6567, 6870};
    for (int code : batterCodes) {
        const Summed s = sum({titleLine("A", "E", "1927", "T"), playerLine({{2830, "3"}}),
                              playerLine({{2830, "4"}, {code, "x"}})});
        EXPECT_EQ(s.failure, (DecodeFailure{2, code})) << code;
        // The fields before the failing one were added.
        EXPECT_EQ(s.summary.Batting.AB, code == 2830 ? 3 : 7) << code;
    }
    const int pitcherCodes[] = {2830, 3234, 3638, 4042, 4446, 4850, 5254, 6264, 6567, 6870};
    for (int code : pitcherCodes) {
        const Summed s = sum(afterLineup({pitchers, playerLine({{code, "x"}})}));
        EXPECT_EQ(s.failure, (DecodeFailure{11, code})) << code;
    }
    // Columns a line does not read may hold anything.
    EXPECT_FALSE(sum({titleLine("A", "E", "1927", "T"), playerLine({{6264, "xyz"}})}).failure);
    EXPECT_FALSE(sum(afterLineup({pitchers, playerLine({{5658, "xyz"}})})).failure);
}

// Blanks turn into zeros before the field is read as a number, so position matters: " 7 " becomes
// "070" and gives 70, and "7  " becomes "700". A minus after a blank fails, because " -7" turns
// into "0-7". Only the blank is treated so; a tab or a NUL makes the field fail.
TEST(TeamFile, BlanksFromColumn28ReadAsZero) {
    struct Case {
        const char* field;
        std::optional<double> value;
    };
    const Case cases[] = {{"  7", 7},
                          {" 7 ", 70},
                          {"7  ", 700},
                          {"   ", 0},
                          {"123", 123},
                          {"-12", -12},
                          {"+12", 12},
                          {"1.5", 1.5},
                          {"1e3", 1000},
                          {" -7", std::nullopt},
                          {"1-2", std::nullopt},
                          {"1..", std::nullopt},
                          {"1.", std::nullopt},
                          {".5", std::nullopt},
                          {"\t 7", std::nullopt},
                          {std::string_view("\0 7", 3).data(), std::nullopt}};
    for (const Case& c : cases) {
        std::string line = playerLine({}, 71);
        // Index 27 is column 28. The explicit length 3 is needed for the case that starts with a
        // NUL, which would otherwise read as an empty string.
        line.replace(27, 3, std::string(c.field, 3));
        const Summed s = sum({titleLine("A", "E", "1927", "T"), line});
        if (c.value) {
            EXPECT_FALSE(s.failure) << '"' << c.field << '"';
            EXPECT_EQ(s.summary.Batting.AB, *c.value) << '"' << c.field << '"';
        } else {
            EXPECT_EQ(s.failure, (DecodeFailure{1, 2830})) << '"' << c.field << '"';
        }
    }
}

// A lineup line is passed over without a failure when it is shorter than 71 characters or carries
// the code '1' that playerLine() takes as its third argument. Length above 71 makes no difference.
TEST(TeamFile, LineupLinesNeed71CharactersAndNoPitcherCode) {
    const std::string line = playerLine({{2830, "3"}, {3234, "1"}});
    struct Case {
        std::string line;
        double ab, h;
    };
    const Case cases[] = {{line, 3, 1},
                          {playerLine({{2830, "3"}, {3234, "1"}}, 71, '1'), 0, 0},
                          {line.substr(0, 70), 0, 0},
                          {playerLine({{2830, "3"}, {3234, "1"}}, 200), 3, 1}};
    for (const Case& c : cases) {
        const Summed s = sum({titleLine("A", "E", "1927", "T"), c.line});
        EXPECT_FALSE(s.failure);
        EXPECT_EQ(s.summary.Batting.AB, c.ab) << c.line;
        EXPECT_EQ(s.summary.Batting.H, c.h) << c.line;
    }
}

// The three parts vary the marker's case, its length and its line. An unrecognised marker after
// the lineup does not end the summing; the lines after it are skipped until a marker is
// recognised.
TEST(TeamFile, AMarkerCountsOnlyFromLine10OnALineOf71OrMore) {
    const std::string pitcher = playerLine({{2830, "50"}});
    // In capitals on line 10: the pitchers that follow are summed.
    EXPECT_EQ(sum(afterLineup({markerLine("*PITCHERS"), pitcher, pitcher})).summary.Pitching.IP, 100);
    // On 60 characters it is passed over, and so are the pitchers until a recognised marker.
    const Summed shortMarker =
        sum(afterLineup({markerLine("*Pitchers", 60), pitcher, pitcher, bench, pitcher}));
    EXPECT_EQ(shortMarker.summary.Pitching.IP, 0);
    EXPECT_EQ(shortMarker.summary.Batting.AB, 50);
    // On a lineup line a marker is a batter like any other, and so are the lines after it.
    std::vector<std::string> early{titleLine("A", "E", "1927", "T"), pitchers, pitcher};
    const Summed atLine1 = sum(early);
    EXPECT_FALSE(atLine1.failure);
    EXPECT_EQ(atLine1.summary.Batting.AB, 50);
    EXPECT_EQ(atLine1.summary.Pitching.IP, 0);
}

// The third character is needed to tell "*Pitchers" from "*Pxtchers", and a blank may stand
// between the star and the letter. For the bench both "*Be" and "*Ba" are accepted.
TEST(TeamFile, MarkersAreReadInAnyCaseByTheirFirstThreeCharacters) {
    const std::string player = playerLine({{2830, "7"}});
    for (const char* marker : {"*Pitchers", "*PITCHERS", "*pi", "* Pitchers", "* P"}) {
        const Summed s = sum(afterLineup({markerLine(marker), player}));
        EXPECT_EQ(s.summary.Pitching.IP, 7) << marker;
    }
    for (const char* marker : {"*Bench", "* Bench", "*BENCH", "*Batters", "* b", "*be"}) {
        // The pitcher line ahead of the bench marker shows the switch: 7 innings before it, 7
        // at-bats after it, and neither sum gets both.
        const Summed s = sum(afterLineup({pitchers, player, markerLine(marker), player}));
        EXPECT_EQ(s.summary.Pitching.IP, 7) << marker;
        EXPECT_EQ(s.summary.Batting.AB, 7) << marker;
    }
    for (const char* marker : {"*Pxtchers", "**Pitchers", " *Pitchers", "*Reserves"}) {
        const Summed s = sum(afterLineup({markerLine(marker), player}));
        EXPECT_EQ(s.summary.Pitching.IP + s.summary.Batting.AB, 0) << marker;
    }
}

// The 71-character rule does not hold for the line straight after a marker. Its fields are read in
// order until one is empty, and that one fails with its own code while the earlier ones stay
// added.
TEST(TeamFile, TheLineAfterAMarkerIsSummedWhateverItsLength) {
    // 66 characters: IP to L (L from columns 65-66 only), then the S field is empty.
    const std::string cut =
        playerLine({{2830, "9"}, {3234, "8"}, {6264, "3"}, {6567, "123"}}, 70).substr(0, 66);
    const Summed s = sum(afterLineup({pitchers, cut}));
    EXPECT_EQ(s.failure, (DecodeFailure{11, 6870}));
    EXPECT_EQ(s.summary.Pitching.IP, 9);
    EXPECT_EQ(s.summary.Pitching.H, 8);
    EXPECT_EQ(s.summary.Pitching.W, 3);
    EXPECT_EQ(s.summary.Pitching.L, 12);

    // Not tested for "###" either: three characters have an empty innings field.
    EXPECT_EQ(sum(afterLineup({pitchers, "###"})).failure, (DecodeFailure{11, 2830}));
    // A pitcher marker followed at once by a bench marker leaves batters, and sums the line after.
    const Summed both = sum(afterLineup({pitchers, bench, playerLine({{2830, "5"}}, 40)}));
    EXPECT_EQ(both.failure, (DecodeFailure{12, 4446}));
    EXPECT_EQ(both.summary.Batting.AB, 5);
    EXPECT_EQ(both.summary.Pitching.IP, 0);
}

// The line after a pitcher marker is itself tested for being a marker, and that test needs three
// characters. The failure names the line tested, with the code of the last field read so far.
TEST(TeamFile, AMarkerTestOnALineOfFewerThan3CharactersFails) {
    // As the last line: the line after it is empty; nothing was read yet, so code 28.
    const Summed last = sum(afterLineup({pitchers}));
    EXPECT_EQ(last.failure, (DecodeFailure{11, 28}));
    // After a summed lineup the code is that of the last field read.
    std::vector<std::string> lines{titleLine("A", "E", "1927", "T"), playerLine({{2830, "3"}})};
    for (int i = 0; i < 8; ++i)
        lines.push_back("");
    lines.push_back(pitchers);
    lines.push_back("ab");
    EXPECT_EQ(sum(lines).failure, (DecodeFailure{11, 6870}));
    lines.pop_back();
    EXPECT_EQ(sum(lines).failure, (DecodeFailure{11, 6870}));
    // A bench marker as the last line has an empty player line after it.
    EXPECT_EQ(sum(afterLineup({pitchers, playerLine({{2830, "1"}}), bench})).failure,
              (DecodeFailure{13, 2830}));
}

// Markers after the end line are ignored too, so the later bench and pitcher sections add nothing
// to the first 7 innings.
TEST(TeamFile, TheFirstEndLineEndsTheSumming) {
    const std::string player = playerLine({{2830, "7"}});
    const Summed s =
        sum(afterLineup({pitchers, player, "###", player, bench, player, markerLine("*Pitchers"), player}));
    EXPECT_FALSE(s.failure);
    EXPECT_EQ(s.summary.Pitching.IP, 7);
    EXPECT_EQ(s.summary.Batting.AB, 0);
    // Also on a lineup line, and with more text after it.
    const Summed lineup = sum({titleLine("A", "E", "1927", "T"), player, "### end", player});
    EXPECT_EQ(lineup.summary.Batting.AB, 7);
    // "##" is not an end line.
    EXPECT_EQ(sum({titleLine("A", "E", "1927", "T"), "##", player}).summary.Batting.AB, 7);
}

// 123 innings are summed as the plain number 123. The code '1' that keeps a line out of the lineup
// sums has no such effect after a bench marker.
TEST(TeamFile, InningsAreWholeAndBenchLinesAreBattersWhateverTheirCode) {
    const Summed s = sum(afterLineup(
        {pitchers, playerLine({{2830, "123"}}, 71, '1'), bench, playerLine({{2830, "4"}}, 71, '1')}));
    EXPECT_EQ(s.summary.Pitching.IP, 123);
    EXPECT_EQ(s.summary.Batting.AB, 4);
}

TEST(TeamFile, ProgressComesBeforeEachLineTakenUp) {
    using Calls = std::vector<std::pair<size_t, size_t>>;
    // The body runs once even for a title line alone.
    EXPECT_EQ(sum({"*X"}).progress, (Calls{{1, 1}}));
    EXPECT_EQ(sum({"*X", "", ""}).progress, (Calls{{1, 3}, {2, 3}}));
    // A line reached through a marker is not announced.
    const Summed s = sum(afterLineup({pitchers, playerLine({}), playerLine({})}));
    Calls expected;
    for (size_t t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12})
        expected.emplace_back(t, 13);
    EXPECT_EQ(s.progress, expected);
    // A failure ends the announcements at its line.
    EXPECT_EQ(sum({"*X", playerLine({{2830, "x"}}), ""}).progress, (Calls{{1, 3}}));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Every mix of CR, LF and CR LF has to give the same lines as splitLines(), and an index past the
// end has to give an empty line.
TEST(TeamFileLines, SplitAsTextLinesSplitsWhileKeepingNoLine) {
    const std::string longLine(40, 'x');
    const std::string texts[] = {"",
                                 "\r\n",
                                 "a",
                                 "a\r\nb\r\n",
                                 "a\rb\nc\r\nd",
                                 "\n\n\r\r\n\r",
                                 "a\n\rb",
                                 "a\r\r\nb",
                                 longLine + "\r\n" + longLine + "\r" + longLine + "\n" + longLine,
                                 longLine + longLine + "\r\n\r\n",
                                 std::string("nul\0byte\r\nz", 12)};
    for (const std::string& text : texts) {
        const std::vector<std::string_view> expected = splitLines(text);
        TeamFileLines lines(text);
        std::vector<std::string_view> got;
        // has() is asked before size(), so this first pass finds the lines one by one without the
        // total being known.
        for (size_t i = 0; lines.has(i); ++i)
            got.push_back(lines[i]);
        EXPECT_EQ(got, expected) << text;
        EXPECT_EQ(lines.size(), expected.size()) << text;
        EXPECT_EQ(lines[expected.size()], "") << text;
        // Counting from the middle, and going back, keep the lines right.
        TeamFileLines again(text);
        // back() and front() need at least one line, so texts that split into none skip this part.
        if (!expected.empty()) {
            EXPECT_EQ(again[expected.size() - 1], expected.back()) << text;
            EXPECT_EQ(again.size(), expected.size()) << text;
            EXPECT_EQ(again[0], expected.front()) << text;
        }
    }
}

// The text mixes all three line endings and ends in a short pitcher line, so the failure and the
// progress are compared along with the sums. Eight lines of 2 hits give the expected 16.
TEST(TeamFileLines, SumTheSameAsTheLinesOfTextLines) {
    std::string text = fileText({titleLine("A", "E", "1927", "Same"), playerLine({{2830, "3"}}, 71)});
    for (int i = 0; i < 8; ++i)
        text += playerLine({{3234, "2"}}, 71) + "\r";
    text += markerLine("*Pitchers") + "\n" + playerLine({{2830, "9"}}, 40) + "\r\n###";
    TeamFileLines lazy(text);
    TeamSummary fromLazy;
    std::vector<std::pair<size_t, size_t>> lazyProgress;
    const auto lazyFailure =
        SumTeamFile(lazy, fromLazy, [&](size_t t, size_t n) { lazyProgress.emplace_back(t, n); });
    const std::vector<std::string_view> split = splitLines(text);
    TeamSummary fromSplit;
    std::vector<std::pair<size_t, size_t>> splitProgress;
    const auto splitFailure =
        SumTeamFile(split, fromSplit, [&](size_t t, size_t n) { splitProgress.emplace_back(t, n); });
    EXPECT_EQ(lazyFailure, splitFailure);
    EXPECT_EQ(lazyProgress, splitProgress);
    EXPECT_EQ(fromLazy.Batting.AB, fromSplit.Batting.AB);
    EXPECT_EQ(fromLazy.Batting.H, 16);
    EXPECT_EQ(fromLazy.Pitching.IP, fromSplit.Pitching.IP);
}

// Adding doubles in another order can change the last bits, so the expected value is built in file
// order and compared exactly.
TEST(TeamFile, SumsAreTheDoubleSumsInFileOrderWhateverTheFieldsForm) {
    const char* fields[] = {"  1", "0.1", "  2", "0.1", "0.2", "999", "1e9", "0.3", "  7", "-.1"};
    std::vector<std::string> lines{titleLine("A", "E", "1927", "Order")};
    double expected = 0;
    for (const char* field : fields) {
        std::string line = playerLine({}, 71);
        line.replace(27, 3, field);
        lines.push_back(line);
        if (std::string(field) != "-.1") expected += std::stod(field);
        if (lines.size() == 9) break;
    }
    const Summed s = sum(lines);
    EXPECT_FALSE(s.failure);
    EXPECT_EQ(s.summary.Batting.AB, expected);
}

} // namespace
} // namespace velmora
