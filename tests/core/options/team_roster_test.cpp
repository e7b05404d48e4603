/*
 * Plays a user picking teams in the options form and checks what lands in the visiting and home
 * pitcher boxes and batters lists. Each test writes its team files first, starts the form and
 * calls RefreshFileLists, and only then picks a name from a box. Results are read from the form's
 * controls, from LastTeamFilePath and from the messages the platform recorded.
 */
#include "options_fixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::OptionsFixture;

class TeamRoster : public OptionsFixture {
  protected:
    // A name that is not listed gives items.size(), not -1, so pick would then hand userSelect an
    // index one past the last entry.
    int indexOf(const ComboBox& box, const std::string& name) {
        const auto& items = box.items();
        return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    }
    void pick(ComboBox& box, const std::string& name) { box.userSelect(indexOf(box, name)); }
};

TEST_F(TeamRoster, AListedFileIsReadForItsNameWhateverTheCaseOfItsExtension) {
    writeTeam("MILL87.DAT", std::vector<int>{5, 0, 3});
    startWith();
    f().RefreshFileLists();
    pick(f().VisitingTeamBox, "MILL87");
    EXPECT_EQ(f().LastTeamFilePath, datDir / "MILL87.DAT");
    // The pitcher written with 0 is left out and the others keep their numbers: 5, 0, 3 lists 1
    // and 3, not 1 and 2.
    ASSERT_EQ(f().VisitingPitcherBox.items().size(), 2u);
    EXPECT_EQ(f().VisitingPitcherBox.items()[0].substr(0, 5), " 1 P1");
    EXPECT_EQ(f().VisitingPitcherBox.items()[1].substr(0, 5), " 3 P3");
    EXPECT_EQ(f().VisitingPitcherBox.itemIndex(), -1);
    ASSERT_EQ(f().VisitingBattersList.items().size(), 9u);
    EXPECT_EQ(f().VisitingBattersList.items()[0].substr(0, 2), "B1");
    EXPECT_TRUE(f().HomePitcherBox.items().empty());
    EXPECT_TRUE(f().HomeBattersList.items().empty());
}

TEST_F(TeamRoster, TheSameTeamInBothBoxesFillsBothSidesAlike) {
    writeTeam("a.dat", std::vector<int>{5, 5});
    startWith();
    f().RefreshFileLists();
    pick(f().VisitingTeamBox, "a");
    pick(f().HomeTeamBox, "a");
    EXPECT_EQ(f().HomePitcherBox.items(), f().VisitingPitcherBox.items());
    EXPECT_EQ(f().HomeBattersList.items(), f().VisitingBattersList.items());
    EXPECT_EQ(f().HomePitcherBox.items().size(), 2u);
}

TEST_F(TeamRoster, ANewPickReplacesTheSidesEntriesAndAFileThatCannotBeOpenedLeavesThemEmpty) {
    writeTeam("a.dat", std::vector<int>{5, 5});
    // The box lists only the first eight letters of this name, so picking "abcdefgh" builds the
    // path abcdefgh.dat, and no such file exists.
    writeTeam("abcdefghij.dat", std::vector<int>{5});
    startWith();
    f().RefreshFileLists();
    pick(f().HomeTeamBox, "a");
    f().HomePitcherBox.setItemIndex(1);
    pick(f().HomeTeamBox, "abcdefgh");
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Cannot open file " + datDir.path() + "/abcdefgh.dat."}));
    // The path is recorded even though opening it failed.
    EXPECT_EQ(f().LastTeamFilePath, datDir / "abcdefgh.dat");
    EXPECT_TRUE(f().HomePitcherBox.items().empty());
    EXPECT_TRUE(f().HomeBattersList.items().empty());
}

TEST_F(TeamRoster, AFileFailingOnThousandsOfLinesShowsTwentyReportsAndSaysSo) {
    std::string text = "*damaged\r\n";
    for (int i = 0; i < 5000; ++i) text += "x\r\n";
    writeTeam("wreck.dat", text);
    startWith();
    f().RefreshFileLists();
    f().ShowDetailedErrorsCheck.setChecked(true);
    pick(f().VisitingTeamBox, "wreck");
    const std::vector<std::string> shown = platform.messageTexts();
    // Twenty reports plus the closing notice make 21, however many of the 5000 lines fail.
    ASSERT_EQ(shown.size(), 21u);
    EXPECT_EQ(shown[0].substr(0, 21), "Error decoding team:\n");
    EXPECT_EQ(shown.back(), "Further errors in " + datDir.path() + "/wreck.dat are not shown.");
}

TEST_F(TeamRoster, ABoxShowingNoTeamLeavesItsSideAlone) {
    writeTeam("a.dat", std::vector<int>{5});
    startWith();
    f().RefreshFileLists();
    pick(f().VisitingTeamBox, "a");
    // Cleared first, so a path set again by the empty selection below would show.
    f().LastTeamFilePath.clear();
    f().VisitingTeamBox.userSelect(-1);
    EXPECT_EQ(f().VisitingPitcherBox.items().size(), 1u);
    EXPECT_EQ(f().VisitingBattersList.items().size(), 9u);
    EXPECT_EQ(f().LastTeamFilePath, "");
}

TEST_F(TeamRoster, ReadingFailuresAreShownOnlyWithDetailedErrorMessages) {
    // A pitcher line too short for its GS field fails; the next one is read.
    std::string text = testing::teamFileText(std::vector<int>{5, 5});
    const std::string pitchers = "*Pitchers";
    // Finds the line break that ends the *Pitchers heading and steps over its two characters to
    // the start of the first pitcher's row.
    const size_t firstPitcher = text.find("\r\n", text.find(pitchers)) + 2;
    text.replace(firstPitcher + 40, 40, "");
    writeTeam("bad.dat", text);
    startWith();
    f().RefreshFileLists();
    for (bool detailed : {false, true}) {
        platform.messages.clear();
        f().ShowDetailedErrorsCheck.setChecked(detailed);
        pick(f().VisitingTeamBox, "bad");
        // One pitcher is listed in both passes: the check box changes what is reported, not what
        // is read.
        EXPECT_EQ(f().VisitingPitcherBox.items().size(), 1u);
        if (!detailed) {
            EXPECT_TRUE(platform.messages.empty());
            continue;
        }
        ASSERT_EQ(platform.messageTexts().size(), 1u);
        // rfind from position 0 is a prefix test, so the rest of the report may vary.
        EXPECT_EQ(
            platform.messageTexts()[0].rfind("Error decoding team:\nFile name:  " + datDir / "bad.dat", 0),
            0u)
            << platform.messageTexts()[0];
        EXPECT_EQ(platform.messages[0].title, "Velmora");
    }
}

} // namespace
} // namespace velmora
