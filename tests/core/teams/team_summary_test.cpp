/*
 * Fills batting and pitching sums, runs the statistics over them and checks the ratio texts, the
 * total bases and the row built from the result. ComputeTeamStatistics writes into the summary it
 * is given, so it has to run before teamSummaryRow, which shows the texts it left there;
 * failedTeamRow needs no computation. An empty optional means success, a MathError means that a
 * ratio went out of range and the later steps did not run.
 */
#include "teams/team_summary.h"

#include <functional>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// The seven ratio texts in the order they are computed.
std::vector<std::string> ratios(const TeamSummary& s) {
    // The order carries meaning: textsKept below counts from the front of this list. ISO stands
    // before SLG here, while the row shows SLG first.
    return {s.BA, s.HRP, s.SBP, s.ISO, s.SLG, s.PitchingBA, s.WHIP};
}

// The callback gets both sums by reference and sets only the fields a case is about; the others
// keep their initial zero, which the "all zero" case checks.
TeamSummary withSums(const std::function<void(BattingSums&, PitchingSums&)>& set) {
    TeamSummary s;
    set(s.Batting, s.Pitching);
    return s;
}

TEST(TeamSummary, WorkedFigures) {
    struct Case {
        const char* what;
        std::function<void(BattingSums&, PitchingSums&)> sums;
        std::vector<std::string> texts; // BA, HRP, SBP, ISO, SLG, pitching BA, WHIP
        double tb;
    };
    // Ratios are cut to thousandths, not rounded, and total bases are H + 2B + 2 x 3B + 3 x HR.
    // With H 10, 2B 2, 3B 1, HR 1 in 100 that is 10 + 2 + 2 + 3 = 17, so SLG is .170 and ISO is
    // (17 - 10) / 100 = .070. Pitching BA is H / (3 x IP + H): 90 / 390 gives .230. An at-bat sum
    // of zero or below gives BA 1.000, but HRP, ISO and SLG .000.
    const Case cases[] = {
        {"all zero",
         [](BattingSums&, PitchingSums&) {},
         {"1.000", ".000", ".000", ".000", ".000", ".000", ".000"},
         0},
        {"H 1 AB 3, truncated",
         [](BattingSums& b, PitchingSums&) { b.AB = 3, b.H = 1; },
         {".333", ".000", ".000", ".000", ".333", ".000", ".000"},
         1},
        {"H 45 AB 1000",
         [](BattingSums& b, PitchingSums&) { b.AB = 1000, b.H = 45; },
         {".045", ".000", ".000", ".000", ".045", ".000", ".000"},
         45},
        {"H 20 AB 20",
         [](BattingSums& b, PitchingSums&) { b.AB = 20, b.H = 20; },
         {"1.000", ".000", ".000", ".000", "1.000", ".000", ".000"},
         20},
        {"SB 3 CS 1",
         [](BattingSums& b, PitchingSums&) { b.SB = 3, b.CS = 1; },
         {"1.000", ".000", ".750", ".000", ".000", ".000", ".000"},
         0},
        {"H 10 2B 2 3B 1 HR 1 in 100",
         [](BattingSums& b, PitchingSums&) { b.AB = 100, b.H = 10, b.Doubles = 2, b.Triples = 1, b.HR = 1; },
         {".100", ".010", ".000", ".070", ".170", ".000", ".000"},
         17},
        {"AB 100 H 30 TB 150",
         [](BattingSums& b, PitchingSums&) { b.AB = 100, b.H = 30, b.HR = 40; },
         {".300", ".400", ".000", "1.200", "1.500", ".000", ".000"},
         150},
        {"AB 4 TB 16",
         [](BattingSums& b, PitchingSums&) { b.AB = 4, b.H = 4, b.HR = 4; },
         {"1.000", "1.000", ".000", "3.000", "4.000", ".000", ".000"},
         16},
        {"IP 100 H 90 BB 30",
         [](BattingSums&, PitchingSums& p) { p.IP = 100, p.H = 90, p.BB = 30; },
         {"1.000", ".000", ".000", ".000", ".000", ".230", "1.200"},
         0},
        {"IP 1, H and BB 15",
         [](BattingSums&, PitchingSums& p) { p.IP = 1, p.H = 10, p.BB = 5; },
         {"1.000", ".000", ".000", ".000", ".000", ".769", "15.000"},
         0},
        {"IP 1, H and BB 10",
         [](BattingSums&, PitchingSums& p) { p.IP = 1, p.BB = 10; },
         {"1.000", ".000", ".000", ".000", ".000", ".000", "10.000"},
         0},
        {"IP 10 H 10",
         [](BattingSums&, PitchingSums& p) { p.IP = 10, p.H = 10; },
         {"1.000", ".000", ".000", ".000", ".000", ".250", "1.000"},
         0},
        {"IP 0 with hits",
         [](BattingSums&, PitchingSums& p) { p.H = 5, p.BB = 5; },
         {"1.000", ".000", ".000", ".000", ".000", "1.000", ".000"},
         0},
        {"a negative field",
         [](BattingSums& b, PitchingSums&) { b.AB = 300, b.H = -1; },
         {".00-3", ".000", ".000", ".000", ".00-3", ".000", ".000"},
         -1},
        {"a negative at-bat sum",
         [](BattingSums& b, PitchingSums&) { b.AB = -5, b.H = 2; },
         {"1.000", ".000", ".000", ".000", ".000", ".000", ".000"},
         2},
    };
    for (const Case& c : cases) {
        TeamSummary s = withSums(c.sums);
        EXPECT_FALSE(ComputeTeamStatistics(s)) << c.what;
        EXPECT_EQ(ratios(s), c.texts) << c.what;
        EXPECT_EQ(s.TB, c.tb) << c.what;
    }
}

TEST(TeamSummary, AMathErrorStopsAtItsStepWithTheMessageOfWhatHasBegun) {
    struct Case {
        const char* what;
        std::function<void(BattingSums&, PitchingSums&)> sums;
        std::string_view message;
        size_t textsKept; // ratio texts computed before the failing step
        // Zero where the failure comes before total bases are computed.
        double tb;
    };
    // A ratio fits while its thousandths fit a 32-bit int, so 3e6 fails as 3e9. Each case keeps
    // the earlier ratios in range: for SLG, BA is 2e6 and ISO 5e5, but 2.5e6 total bases over one
    // at-bat are too many. An IP of (1e-7 - 1) / 3 brings 3 x IP + H down to about 1e-7, so
    // pitching BA reaches 1e7. Without at-bats ISO never begins, and the same pitching failure
    // then has an empty message.
    const Case cases[] = {
        {"BA", [](BattingSums& b, PitchingSums&) { b.AB = 1, b.H = 3e6; }, "", 0, 0},
        {"BA below the range", [](BattingSums& b, PitchingSums&) { b.AB = 1, b.H = -3e6; }, "", 0, 0},
        {"HRP", [](BattingSums& b, PitchingSums&) { b.AB = 1, b.H = 1, b.HR = 3e6; }, "", 1, 0},
        {"SBP", [](BattingSums& b, PitchingSums&) { b.SB = 5, b.CS = -4.999999; }, "", 2, 0},
        {"ISO", [](BattingSums& b, PitchingSums&) { b.AB = 1, b.HR = 1e6; }, IsoMathError, 3, 3e6},
        {"SLG", [](BattingSums& b, PitchingSums&) { b.AB = 1, b.H = 2e6, b.Doubles = 5e5; }, IsoMathError, 4,
         2.5e6},
        {"pitching BA after ISO began",
         [](BattingSums& b, PitchingSums& p) { b.AB = 1, p.H = 1, p.IP = (1e-7 - 1) / 3; }, IsoMathError, 5,
         0},
        {"pitching BA without at-bats", [](BattingSums&, PitchingSums& p) { p.H = 1, p.IP = (1e-7 - 1) / 3; },
         "", 5, 0},
        {"WHIP", [](BattingSums&, PitchingSums& p) { p.IP = 0.0001, p.H = 1000; }, WhipMathError, 6, 0},
    };
    for (const Case& c : cases) {
        TeamSummary s = withSums(c.sums);
        const std::optional<MathError> error = ComputeTeamStatistics(s);
        // Fatal on purpose, since the next line dereferences the optional.
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->message, c.message) << c.what;
        const std::vector<std::string> texts = ratios(s);
        // Checks both directions: texts before the failing step are filled, that step's text and
        // those after it stay empty.
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].empty(), i >= c.textsKept) << c.what << " text " << i << ": " << texts[i];
        // Total bases are set between SBP and ISO: the HRP case has hits and home runs but still
        // 0, the ISO case already has 3 x 1e6.
        EXPECT_EQ(s.TB, c.tb) << c.what;
    }
    // The edge of the range still fits.
    TeamSummary edge = withSums([](BattingSums& b, PitchingSums&) { b.AB = 1, b.H = 2147483; });
    EXPECT_FALSE(ComputeTeamStatistics(edge));
    // 2147483 x 1000 = 2147483000 is just below the int limit of 2147483647. The thousandths
    // follow the point as they are.
    EXPECT_EQ(edge.BA, ".2147483000");
}

TeamSummary fullSummary() {
    TeamSummary s;
    s.FileName = "NYY1927.DAT";
    s.Year = "1927";
    s.Lg = "A";
    s.Div = "E";
    s.ID = "Yankees      ";
    // Filled by position: AB, H, 2B, 3B and HR come first, SB and CS last. Reordering the struct's
    // fields would silently change the figures expected below.
    s.Batting = {5432, 1500, 250, 60, 158, 600, 650, 900, 90, 60};
    // Also by position: IP first, H second, BB sixth.
    s.Pitching = {1400, 1300, 200, 40, 100, 450, 700, 110, 44, 20};
    return s;
}

TEST(TeamSummary, TheRowHasItsCaptionAnd32TextsInColumnOrder) {
    TeamSummary s = fullSummary();
    ASSERT_FALSE(ComputeTeamStatistics(s));
    const TeamRow row = teamSummaryRow(s);
    EXPECT_EQ(row.caption, "NYY1927.DAT");
    // SLG shows the cut: 2344 / 5432 is .4315, given as .431.
    EXPECT_EQ(row.subItems, (std::vector<std::string>{
                                "1927", "A",   "E",    "Yankees      ", "5432",  "1500", ".276", "250",
                                "60",   "158", ".029", "2344",          ".431",  ".155", "600",  "650",
                                "900",  "90",  "60",   ".600",          "1400",  "1300", "200",  "40",
                                "100",  "450", "700",  ".236",          "1.250", "110",  "44",   "20"}));
}

TEST(TeamSummary, ATeamWithEverySumZeroShowsZerosAndOnlyBaAsOne) {
    TeamSummary s;
    s.FileName = "empty.dat";
    ASSERT_FALSE(ComputeTeamStatistics(s));
    const TeamRow row = teamSummaryRow(s);
    // Columns count from 1 after the caption, so column 5 is subItems[4], the first one behind the
    // four title texts.
    for (size_t column = 5; column <= 32; ++column) {
        const bool ratio = column == 7 || column == 11 || column == 13 || column == 14 || column == 20 ||
                           column == 28 || column == 29;
        EXPECT_EQ(row.text(column), column == 7 ? "1.000" : ratio ? ".000" : "0") << column;
    }
}

TEST(TeamSummary, AShortTitleGivesFourEmptyTitleTexts) {
    TeamSummary s = fullSummary();
    s.Year = s.Lg = s.Div = s.ID = "";
    ASSERT_FALSE(ComputeTeamStatistics(s));
    const TeamRow row = teamSummaryRow(s);
    ASSERT_EQ(row.subItems.size(), 32u);
    EXPECT_EQ(std::vector<std::string>(row.subItems.begin(), row.subItems.begin() + 4),
              (std::vector<std::string>{"", "", "", ""}));
    // Empty title texts keep their places, otherwise the at-bats would slide to the left.
    EXPECT_EQ(row.text(5), "5432");
}

TEST(TeamSummary, AFailedFileShowsZeroInEveryStatisticsColumn) {
    const TeamRow row = failedTeamRow(fullSummary());
    std::vector<std::string> expected{"1927", "A", "E", "Yankees      "};
    // Ratio columns get a plain "0" here too, not ".000", and the sums held in the summary are
    // ignored.
    expected.resize(32, "0");
    EXPECT_EQ(row.caption, "NYY1927.DAT");
    EXPECT_EQ(row.subItems, expected);
}

TEST(TeamSummary, AMathErrorRowStillHasAll32TextsWithTheLaterOnesEmpty) {
    TeamSummary s = fullSummary();
    // WHIP becomes 1750 / 0.0001 = 17500000, out of range, while pitching BA is 1300 / 1300.0003
    // and still gets its text.
    s.Pitching.IP = 0.0001;
    ASSERT_TRUE(ComputeTeamStatistics(s));
    const TeamRow row = teamSummaryRow(s);
    ASSERT_EQ(row.subItems.size(), 32u);
    EXPECT_EQ(row.text(28), ".999");
    EXPECT_EQ(row.text(29), "");
    EXPECT_EQ(row.text(21), "0.0001");
}

} // namespace
} // namespace velmora
