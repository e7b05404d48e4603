/*
 * Checks the team filter at two levels. The first tests build a TeamFilter from a string and ask
 * directly whether it keeps a TeamRow or narrows an earlier filter. The TeamListFilter tests then
 * start the program on a folder of team files, type into the filter box of the home form, and
 * compare the shown captions, the selection, the labels and the team count. The settings are
 * written before the start, because start-up takes the folder and the stored filter from them.
 */
#include "teams/team_filter.h"

#include "options/options_form.h"
#include "support/core_fixture.h"
#include "support/team_lines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::fileText;
using testing::playerLine;
using testing::titleLine;
using testing::writeFile;

// Words may match in different texts and in any order, but one word may not run across two texts.
// "dat1985" and "275\xe9" would match if neighbouring texts were joined without a gap, so they
// must fail. "\xc9T\xc9" fails because \xc9 and \xe9 differ by 32, as A and a do, yet only A to Z
// are folded.
TEST(TeamFilter, KeepsARowWhenEveryWordLiesWithinOneOfItsTexts) {
    const TeamRow row{"85CedarH.dat", {"1985", "P", "W", "Cedar Hill   ", "5500", ".275", "\xe9t\xe9"}};
    struct Case {
        const char* filter;
        bool kept;
    };
    const Case cases[] = {{"", true},           {" \t ", true},         {"cedar", true},
                          {"CEDAR 1985", true}, {"1985   cedar", true}, {"p w", true},
                          {"85c", true},        {".275", true},         {"hill cedar", true},
                          {"dar hi", true},     {"cedar 1986", false},  {"dat1985", false},
                          {"w5500", false},     {"275\xe9", false},     {"\xe9t\xe9", true},
                          {"\xc9T\xc9", false}, {"ill   ", true},       {"cedar cedar", true},
                          {"zzz", false}};
    for (const Case& c : cases)
        EXPECT_EQ(TeamFilter(c.filter).keeps(row), c.kept) << '"' << c.filter << '"';
}

// Texts are folded eight bytes at a time: every byte of a long text must fold
// as A to Z alone fold, and no other.
TEST(TeamFilter, FoldsOnlyAToZInLongTexts) {
    const auto fold = [](int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    for (int c = 1; c < 256; ++c) {
        // Eleven bytes make one block of eight with three left over, and the caption has thirteen,
        // so both the block and the remainder are checked.
        const TeamRow row{std::string(9, static_cast<char>(c)) + ".dat",
                          {std::string(11, static_cast<char>(c))}};
        for (int d = 1; d < 256; ++d) {
            // These separate words instead of belonging to them. A filter such as " \t " has no
            // word and keeps any row, so the equality would not hold.
            if (d == ' ' || d == '\t' || d == '\r' || d == '\n') continue;
            // The byte is doubled because a single a, d, t or dot would be found in the .dat of
            // the caption whatever c is.
            ASSERT_EQ(TeamFilter(std::string(2, static_cast<char>(d))).keeps(row), fold(c) == fold(d))
                << c << " " << d;
        }
    }
}

// Narrowing means that a row kept by the later filter was surely kept by the earlier one. Going
// from "a b" to "ab" qualifies, as a and b both lie in ab. The reverse does not, because a row may
// hold a and b apart.
TEST(TeamFilter, NarrowsWhenEachEarlierWordLiesWithinALaterOne) {
    struct Case {
        const char* before;
        const char* after;
        bool narrows;
    };
    const Case cases[] = {{"", "a", true},      {"", "", true},         {"a", "", false},
                          {"a", "ab", true},    {"ab", "a", false},     {"p", "p w", true},
                          {"p w", "p", false},  {"ced", "CEDAR", true}, {"a b", "ab", true},
                          {"ab", "a b", false}, {"x", "y", false}};
    for (const Case& c : cases)
        EXPECT_EQ(TeamFilter(c.after).narrows(TeamFilter(c.before)), c.narrows)
            << c.before << " -> " << c.after;
}

// The window on the sample teams: 24 files, eight clubs in three seasons.
class TeamListFilter : public testing::CoreFixture {
protected:
    void startOn(const std::string& folder, const std::string& options = "") {
        // The options follow the [Options] heading directly, so each line passed in needs its own
        // line end.
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + folder +
                      "\r\n[Options]\r\n" + options);
        start();
    }
    void startOnSamples(const std::string& options = "") {
        startOn(VELMORA_SOURCE_DIR "/data/demo", options);
    }

    // Position among the rows now shown, as userClick takes it. A caption that is not shown gives
    // the number of rows, one past the last position.
    int row(const std::string& caption) {
        const std::vector<std::string> names = captions();
        return static_cast<int>(std::find(names.begin(), names.end(), caption) - names.begin());
    }
    using Names = std::vector<std::string>;
};

TEST_F(TeamListFilter, TheRowsShownAreThoseKeptAndTheCountSaysHowManyOfAll) {
    startOnSamples();
    THomeForm& home = homeForm();
    EXPECT_EQ(home.TeamNumberLabel.caption(), "24");
    home.FilterBox.userType("1985 CEDAR");
    EXPECT_EQ(captions(), Names{"85cedarh.dat"});
    EXPECT_EQ(home.TeamNumberLabel.caption(), "1 of 24");
    // This is wider than the filter before it, so rows hidden a moment ago must come back.
    home.FilterBox.userType("cedar");
    EXPECT_EQ(captions(), (Names{"85cedarh.dat", "86cedarh.dat", "87cedarh.dat"}));
    EXPECT_EQ(home.TeamNumberLabel.caption(), "3 of 24");
    home.FilterBox.userType("zzz");
    EXPECT_EQ(captions(), Names{});
    EXPECT_EQ(home.TeamNumberLabel.caption(), "0 of 24");
    // Escape clears the box, and every row is back.
    home.ClearFilter1.userClick();
    EXPECT_EQ(home.FilterBox.text(), "");
    EXPECT_EQ(home.TeamList.count(), 24u);
    EXPECT_EQ(home.TeamNumberLabel.caption(), "24");
}

TEST_F(TeamListFilter, SortingTheSelectionAndTheLabelsWorkOnTheRowsShown) {
    startOnSamples();
    THomeForm& home = homeForm();
    home.FilterBox.userType("cedar");
    home.TeamList.userClick(1);
    // The labels name the row above the selected one, the selected row and the row below it, in
    // the order shown.
    EXPECT_EQ(labels(), (Names{"85cedarh.dat", "86cedarh.dat", "87cedarh.dat"}));
    // Filename again: Z to A.
    home.TeamList.userColumnClick(0);
    EXPECT_EQ(captions(), (Names{"87cedarh.dat", "86cedarh.dat", "85cedarh.dat"}));
    EXPECT_EQ(home.TeamList.selected(), 1);
    // Off, every row stands in the order sorted while filtered.
    home.FilterBox.userType("");
    // The selection belongs to the row and not to its position: 86cedarh.dat was at 1 among three
    // rows and now stands further down, yet it is still the middle label.
    ASSERT_EQ(home.TeamList.count(), 24u);
    EXPECT_EQ(captions().front(), "87saltma.dat");
    EXPECT_EQ(labels(), (Names{"86dunmor.dat", "86cedarh.dat", "86capelo.dat"}));
    // A filter that hides the selected row takes the selection and the labels.
    home.FilterBox.userType("85");
    EXPECT_EQ(home.TeamList.selected(), -1);
    EXPECT_EQ(labels(), (Names{"", "", ""}));
    // Select None on the rows shown.
    home.TeamList.userClick(row("85greywa.dat"));
    EXPECT_EQ(labels(), (Names{"85portal.dat", "85greywa.dat", "85dunmor.dat"}));
    home.SelectNoneButton.userClick();
    EXPECT_EQ(home.TeamList.selected(), -1);
    EXPECT_EQ(labels(), (Names{"", "", ""}));
    EXPECT_EQ(home.FindTeamBox.text(), "");
}

TEST_F(TeamListFilter, TheTeamKeysTakeTheSelectedRowOfThoseShown) {
    startOnSamples("Option Type=Team\r\n");
    THomeForm& home = homeForm();
    home.FilterBox.userType("saltma");
    // Position 1 among the saltma rows is the 1986 team, while in the full list it would be
    // another team. The box then takes the name without .dat.
    home.TeamList.userClick(1);
    home.UseasVisitingTeam1.userClick();
    EXPECT_EQ(optionsForm().VisitingTeamBox.text(), "86saltma");
}

TEST_F(TeamListFilter, TheFilterIsStoredAndTheNextStartShowsItsRows) {
    startOnSamples();
    homeForm().FilterBox.userType("cedar");
    EXPECT_EQ(readSetting("Options", "Filter"), "cedar");
    // Copied before the first program ends, so the comparison below covers its closing as well as
    // the second start.
    const std::string stored = settingsText();
    program.reset();
    start();
    EXPECT_EQ(homeForm().FilterBox.text(), "cedar");
    EXPECT_EQ(captions(), (Names{"85cedarh.dat", "86cedarh.dat", "87cedarh.dat"}));
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "3 of 24");
    // Start-up took the stored filter and wrote nothing of it.
    EXPECT_EQ(settingsText(), stored);
    // A rescan keeps it.
    homeForm().RefreshButton.userClick();
    EXPECT_EQ(captions().size(), 3u);
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "3 of 24");
}

// A file whose title line is short is listed but is no team, filtered or not.
TEST_F(TeamListFilter, ARowWithAShortTitleCountsAsNoTeamAmongThoseShown) {
    testing::TempFolder dat;
    const std::string player = playerLine({{2830, "400"}, {3234, "100"}});
    writeFile(dat / "short.dat", fileText({"*short", player, "###"}));
    writeFile(dat / "whole.dat", fileText({titleLine("A", "E", "1927", "Yankees"), player, "###"}));
    startOn(dat.path());
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "1");
    // The count goes by teams and not by rows: "short" shows one row but 0 of 1, while ".dat" fits
    // both captions and still gives 1 of 1.
    homeForm().FilterBox.userType("short");
    EXPECT_EQ(captions(), Names{"short.dat"});
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "0 of 1");
    homeForm().FilterBox.userType(".dat");
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "1 of 1");
}

} // namespace
} // namespace velmora
