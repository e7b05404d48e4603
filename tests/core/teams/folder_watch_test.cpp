#include "teams/folder_watch.h"

#include "options/options_form.h"
#include "support/core_fixture.h"
#include "support/team_lines.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::fileText;
using testing::playerLine;
using testing::titleLine;
using testing::writeFile;
using Names = std::vector<std::string>;

// A team whose one lineup line has ab at-bats.
std::string team(const std::string& id, int ab) {
    return fileText(
        {titleLine("A", "E", "1927", id), playerLine({{2830, std::to_string(ab)}, {3234, "1"}}), "###"});
}

// The list on a folder of three teams, its changes told as the platform tells them.
class WatchedFolder : public testing::CoreFixture {
protected:
    void SetUp() override {
        writeFile(dat / "a.dat", team("Alphas", 10));
        writeFile(dat / "b.dat", team("Bravos", 20));
        writeFile(dat / "c.dat", team("Cobras", 30));
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + dat.path() +
                      "\r\n");
        start();
    }
    void told(const Names& names) { ASSERT_TRUE(platform.tellChanges(dat.path(), {names})); }

    std::string atBats(const std::string& caption) {
        for (const TeamRow& r : homeForm().TeamList.rows())
            if (r.caption == caption) return std::string(r.text(5));
        return "none";
    }

    testing::TempFolder dat;
};

TEST_F(WatchedFolder, EachFileToldUpdatesItsOwnRowInTheSortKeepingTheSelection) {
    THomeForm& home = homeForm();
    EXPECT_EQ(platform.watchesAsked, Names{dat.path()});
    home.TeamList.userColumnClick(5); // AB, most first
    EXPECT_EQ(captions(), (Names{"c.dat", "b.dat", "a.dat"}));
    home.TeamList.userClick(1);

    writeFile(dat / "d.dat", team("Deltas", 25));
    told({"d.dat"});
    EXPECT_EQ(captions(), (Names{"c.dat", "d.dat", "b.dat", "a.dat"}));
    EXPECT_EQ(home.TeamList.selected(), 2);
    EXPECT_EQ(labels(), (Names{"d.dat", "b.dat", "a.dat"}));
    EXPECT_EQ(home.TeamNumberLabel.caption(), "4");

    // Only the file told is read: b.dat written meanwhile keeps its row.
    writeFile(dat / "a.dat", team("Alphas", 40));
    writeFile(dat / "b.dat", team("Bravos", 5));
    told({"a.dat", "a.dat"});
    EXPECT_EQ(captions(), (Names{"a.dat", "c.dat", "d.dat", "b.dat"}));
    EXPECT_EQ(atBats("b.dat"), "20");

    // Removed, and renamed; other names and files that are no team data file give no row.
    std::filesystem::remove(dat / "c.dat");
    std::filesystem::rename(dat / "d.dat", dat / "e.dat");
    writeFile(dat / "notes.dat", "no team\r\n");
    writeFile(dat / "f.txt", team("Foxes", 50));
    told({"c.dat", "d.dat", "e.dat", "notes.dat", "f.txt"});
    EXPECT_EQ(captions(), (Names{"a.dat", "e.dat", "b.dat"}));
    EXPECT_EQ(home.TeamNumberLabel.caption(), "3");
    EXPECT_EQ(labels(), (Names{"e.dat", "b.dat", ""}));
    EXPECT_TRUE(platform.messages.empty());
    // The Options dialog's team lists, filled as it opens, follow too.
    optionsForm().RefreshFileLists();
    Names teams = optionsForm().VisitingTeamBox.items();
    std::sort(teams.begin(), teams.end());
    EXPECT_EQ(teams, (Names{"a", "b", "e"}));

    // The selected file removed takes the selection and the labels with it.
    std::filesystem::remove(dat / "b.dat");
    told({"b.dat"});
    EXPECT_EQ(home.TeamList.selected(), -1);
    EXPECT_EQ(labels(), (Names{"", "", ""}));
}

TEST_F(WatchedFolder, AFileChangedInPlaceKeepsItsPlaceAmongEquals) {
    homeForm().TeamList.userColumnClick(2); // Lg: every row equal
    writeFile(dat / "a.dat", team("Alphas", 99));
    told({"a.dat"});
    EXPECT_EQ(captions(), (Names{"a.dat", "b.dat", "c.dat"}));
    EXPECT_EQ(atBats("a.dat"), "99");
}

TEST_F(WatchedFolder, ADamagedFileLeavesTheListWithItsReasonInTheStatusBarAndNoBox) {
    writeFile(dat / "b.dat", fileText({titleLine("A", "E", "1927", "Bravos"),
                                       playerLine({{2830, "20"}, {3234, " x"}}), "###"}));
    std::filesystem::create_directory(dat / "x.dat");
    told({"b.dat", "x.dat"});
    EXPECT_EQ(captions(), (Names{"a.dat", "c.dat"}));
    EXPECT_EQ(homeForm().StatusBar1.caption(),
              "x.dat is left out of the list: Cannot open file " + (dat / "x.dat") + ". (and 1 more)");
    EXPECT_TRUE(platform.messages.empty());
    told({"b.dat"});
    const std::string damaged = "b.dat is left out of the list: line 2: H (columns 32-34) holds \"  x\", "
                                "which is not a number: the team list stops reading here and shows 0 "
                                "for every figure of the team.";
    EXPECT_EQ(homeForm().StatusBar1.caption(), damaged);
    // News of other files leaves it told.
    writeFile(dat / "a.dat", team("Alphas", 15));
    told({"a.dat", "notes.txt"});
    EXPECT_EQ(homeForm().StatusBar1.caption(), damaged);
    // Mended, it is back, and the bar says no more of it.
    writeFile(dat / "b.dat", team("Bravos", 20));
    told({"b.dat"});
    EXPECT_EQ(captions(), (Names{"a.dat", "b.dat", "c.dat"}));
    EXPECT_EQ(homeForm().StatusBar1.caption(), "");
}

TEST_F(WatchedFolder, WhenTheSystemLostCountEveryFileIsReadAgain) {
    writeFile(dat / "a.dat", team("Alphas", 11));
    std::filesystem::remove(dat / "c.dat");
    writeFile(dat / "d.dat", team("Deltas", 44));
    FolderChanges changes;
    changes.lostCount = true;
    ASSERT_TRUE(platform.tellChanges(dat.path(), changes));
    EXPECT_EQ(captions(), (Names{"a.dat", "b.dat", "d.dat"}));
    EXPECT_EQ(atBats("a.dat"), "11");
}

TEST_F(WatchedFolder, TheFolderGoneEmptiesTheListAndSaysSo) {
    const std::string moved = dat.path() + "-moved";
    std::filesystem::rename(dat.path(), moved);
    FolderChanges changes;
    changes.folderGone = true;
    ASSERT_TRUE(platform.tellChanges(dat.path(), changes));
    std::filesystem::rename(moved, dat.path());
    EXPECT_EQ(captions(), Names{});
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "0");
    EXPECT_EQ(homeForm().StatusBar1.caption(), "Team folder not found: " + dat.path());
    EXPECT_TRUE(platform.watches.empty());
    // "Refresh List" scans it whole again, and watches it again.
    homeForm().RefreshButton.userClick();
    EXPECT_EQ(captions().size(), 3u);
    EXPECT_EQ(platform.watches.count(dat.path()), 1u);
}

TEST_F(WatchedFolder, WithAFilterOnARowComesAndGoesAsTheFilterKeepsIt) {
    homeForm().FilterBox.userType("delta");
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "0 of 3");
    writeFile(dat / "d.dat", team("Deltas", 25));
    told({"d.dat"});
    EXPECT_EQ(captions(), Names{"d.dat"});
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "1 of 4");
}

// A message box of a scan runs the window's loop: what is told meanwhile waits
// for the scan to end, and is then read again.
TEST_F(WatchedFolder, ChangesToldDuringAScanAreFollowedOnceItEnds) {
    writeFile(dat / "c.dat", fileText({titleLine("A", "E", "1927", "Cobras"),
                                       playerLine({{2830, "30"}, {3234, " x"}}), "###"}));
    size_t rowsWhileShown = 0;
    platform.whileMessageShown = [&](const testing::FakePlatform::Message&) {
        writeFile(dat / "d.dat", team("Deltas", 25));
        told({"d.dat"});
        rowsWhileShown = homeForm().TeamList.allRows().size();
    };
    homeForm().RefreshButton.userClick();
    EXPECT_LE(rowsWhileShown, 3u);
    EXPECT_EQ(captions(), (Names{"a.dat", "b.dat", "c.dat", "d.dat"}));
}

} // namespace
} // namespace velmora
