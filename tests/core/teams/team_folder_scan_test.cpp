#include "teams/team_folder_scan.h"

#include "platform/error.h"
#include "support/core_fixture.h"
#include "support/files.h"
#include "support/temp_folder.h"
#include "support/team_lines.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

using testing::fileText;
using testing::markerLine;
using testing::playerLine;
using testing::TempFolder;
using testing::titleLine;
using testing::writeFile;

// A team whose one lineup line has ab at-bats and h hits.
std::string teamText(const std::string& id, int ab, int h) {
    return fileText({titleLine("A", "E", "1927", id),
                     playerLine({{2830, std::to_string(ab)}, {3234, std::to_string(h)}}), "###"});
}

struct Scan {
    std::vector<TeamRow> rows;
    std::vector<std::string> messages;
    std::vector<int> processed;
    std::vector<int> teamCounts;
    std::vector<std::string> lines;
    int teamCount = -1;
};

Scan scan(const std::string& folder, bool withLines = false) {
    Scan result;
    TeamScanEvents events;
    if (withLines)
        events.lineStarted = [&](const std::string& name, size_t line, size_t count) {
            result.lines.push_back(name + " " + std::to_string(line) + "/" + std::to_string(count));
        };
    events.messageShown = [&](const std::string& text) { result.messages.push_back(text); };
    events.rowAdded = [&](TeamRow row) { result.rows.push_back(std::move(row)); };
    events.teamFileDone = [&](int processed) { result.processed.push_back(processed); };
    events.entryDone = [&](int teamCount) { result.teamCounts.push_back(teamCount); };
    result.teamCount = scanTeamDataFiles(folder, events);
    return result;
}

const TeamRow* rowNamed(const Scan& s, const std::string& caption) {
    for (const TeamRow& row : s.rows)
        if (row.caption == caption) return &row;
    return nullptr;
}

TEST(TeamFolderScan, ListsEveryEntryEndingInDatInAnyCaseInTheFoldersOrder) {
    TempFolder folder;
    for (const char* name : {"a.dat", "B.DAT", "c.Dat", ".dat", "d.dat.bak", "e.txt", "dat", "f.sch", "gdat"})
        writeFile(folder / name, "*X\r\n");
    std::filesystem::create_directory(folder / "sub.dat");
    std::vector<std::string> expected;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name == "a.dat" || name == "B.DAT" || name == "c.Dat" || name == ".dat" || name == "sub.dat")
            expected.push_back(name);
    }
    EXPECT_EQ(listTeamFileEntries(folder.path()), expected);
    EXPECT_TRUE(listTeamFileEntries(folder / "missing").empty());
    EXPECT_TRUE(listTeamFileEntries("").empty());
}

TEST(TeamFolderScan, CountsTheEntriesWhoseFirstLineMarksATeamFile) {
    TempFolder folder;
    writeFile(folder / "one.dat", "*X");
    writeFile(folder / "two.DAT", std::string("*title\r\nanything\0\xff", 18) + std::string(100000, 'x'));
    writeFile(folder / "lone.dat", "*\r\n*second line\r\n");
    writeFile(folder / "empty.dat", "");
    writeFile(folder / "other.dat", "team\r\n");
    writeFile(folder / "blank.dat", "\n*X\n");
    EXPECT_EQ(countTeamDataFiles(folder.path()), 2);
    EXPECT_EQ(countTeamDataFiles(folder / "missing"), 0);
}

TEST(TeamFolderScan, AnEntryThatCannotBeOpenedEndsTheCountAndTheScan) {
    TempFolder folder;
    writeFile(folder / "good.dat", teamText("Good", 3, 1));
    std::filesystem::create_directory(folder / "x.dat");
    const std::string message = "Cannot open file " + (folder / "x.dat");
    try {
        countTeamDataFiles(folder.path());
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), message);
    }
    try {
        scan(folder.path());
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), message);
    }
}

TEST(TeamFolderScan, OnlyRegularFilesAreReadAndALinkToOneIsFollowed) {
    TempFolder folder;
    TempFolder elsewhere;
    writeFile(elsewhere / "team.dat", teamText("Linked", 3, 1));
    std::filesystem::create_symlink(elsewhere / "team.dat", folder / "link.dat");
    EXPECT_EQ(countTeamDataFiles(folder.path()), 1);
    const Scan linked = scan(folder.path());
    ASSERT_EQ(linked.rows.size(), 1u);
    EXPECT_EQ(linked.rows[0].caption, "link.dat");
    EXPECT_EQ(linked.rows[0].text(5), "3");

    // A pipe or a device would block or never end: neither is opened.
    for (const char* name : {"pipe.dat", "zero.dat"}) {
        TempFolder odd;
        if (std::string(name) == "pipe.dat")
            ASSERT_EQ(mkfifo((odd / name).c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", odd / name);
        const std::string message = "Cannot open file " + (odd / name);
        try {
            countTeamDataFiles(odd.path());
            ADD_FAILURE() << name;
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), message);
        }
        try {
            scan(odd.path());
            ADD_FAILURE() << name;
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(TeamFolderScan, AnUnreadableFileEndsTheCountAndTheScan) {
    TempFolder folder;
    writeFile(folder / "locked.dat", "*X\r\n");
    chmod(folder.path().c_str(), 0755);
    chmod((folder / "locked.dat").c_str(), 0);
    const std::string path = folder / "locked.dat";
    EXPECT_EQ(testing::runUnprivileged([&] {
                  try {
                      countTeamDataFiles(folder.path());
                      return 1;
                  } catch (const Error& e) {
                      if (std::string(e.what()) != "Cannot open file " + path) return 2;
                  }
                  try {
                      scan(folder.path());
                      return 3;
                  } catch (const Error& e) {
                      return std::string(e.what()) == "Cannot open file " + path ? 0 : 4;
                  }
              }),
              0);
}

TEST(TeamFolderScan, ReportsARowPerTeamFileWithProgressOnlyForTeamFiles) {
    TempFolder folder;
    writeFile(folder / "a.dat", teamText("Alphas", 3, 1));
    writeFile(folder / "b.dat", teamText("Betas", 4, 2));
    writeFile(folder / "c.dat", teamText("Gammas", 5, 5));
    writeFile(folder / "notes.dat", "not a team\r\n");
    const Scan s = scan(folder.path());
    ASSERT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.processed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.teamCounts.size(), 4u);
    EXPECT_EQ(s.teamCounts.back(), 3);
    EXPECT_EQ(s.teamCount, 3);
    EXPECT_TRUE(s.messages.empty());
    const TeamRow* b = rowNamed(s, "b.dat");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->subItems.size(), 32u);
    EXPECT_EQ(b->text(4), "Betas        ");
    EXPECT_EQ(b->text(5), "4");
    EXPECT_EQ(b->text(7), ".500");
}

TEST(TeamFolderScan, ProgressNamesTheFileAndEachLine) {
    TempFolder folder;
    writeFile(folder / "NYY1927.DAT", teamText("Yankees", 3, 1));
    const Scan s = scan(folder.path(), true);
    EXPECT_EQ(s.lines, (std::vector<std::string>{"NYY1927.DAT 1/3", "NYY1927.DAT 2/3"}));
    EXPECT_EQ(s.rows.at(0).caption, "NYY1927.DAT");
}

TEST(TeamFolderScan, ADecodingFailureShowsItsMessageAndARowOfZeros) {
    TempFolder folder;
    std::vector<std::string> lines{titleLine("A", "E", "1927", "Yankees")};
    for (int i = 0; i < 9; ++i)
        lines.push_back(playerLine({{2830, "3"}}));
    lines.push_back(markerLine("*Pitchers"));
    lines.push_back(playerLine({{2830, "50"}}));
    lines.push_back(playerLine({{2830, "50"}, {3234, "x"}}));
    writeFile(folder / "NYY1927.DAT", fileText(lines));
    const Scan s = scan(folder.path());
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0],
              "Error decoding team:\nFile name:  NYY1927.DAT\nin line 12, error code 3234 --Yankees      "
              "--\n\nThis error could be caused by an improper title\n line in the .dat file.");
    ASSERT_EQ(s.rows.size(), 1u);
    std::vector<std::string> expected{"1927", "A", "E", "Yankees      "};
    expected.resize(32, "0");
    EXPECT_EQ(s.rows[0].subItems, expected);
    EXPECT_EQ(s.teamCount, 1);
}

TEST(TeamFolderScan, AShortTitleRowHasEmptyTitleTextsAndDoesNotCount) {
    TempFolder folder;
    writeFile(folder / "short.dat", fileText({"*X", playerLine({{2830, "3"}, {3234, "1"}})}));
    writeFile(folder / "shortfail.dat", fileText({"*X", playerLine({{2830, "x"}})}));
    const Scan s = scan(folder.path());
    EXPECT_EQ(s.teamCount, 0);
    ASSERT_EQ(s.rows.size(), 2u);
    const TeamRow* ok = rowNamed(s, "short.dat");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->subItems.size(), 32u);
    EXPECT_EQ(std::vector<std::string>(ok->subItems.begin(), ok->subItems.begin() + 5),
              (std::vector<std::string>{"", "", "", "", "3"}));
    EXPECT_EQ(rowNamed(s, "shortfail.dat")->subItems.size(), 32u);
    // The failure message names an empty ID.
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_NE(s.messages[0].find("in line 1, error code 2830 ----\n"), std::string::npos) << s.messages[0];
}

TEST(TeamFolderScan, AMathErrorShowsItsMessageAndTheRowKeepsAll32Texts) {
    TempFolder folder;
    std::vector<std::string> lines{titleLine("A", "E", "1927", "Huge")};
    for (int i = 0; i < 9; ++i)
        lines.push_back(playerLine({{2830, "1"}, {3234, "1"}, {4042, "9e9"}}));
    writeFile(folder / "huge.dat", fileText(lines));
    const Scan s = scan(folder.path());
    EXPECT_EQ(s.messages, (std::vector<std::string>{std::string(IsoMathError)}));
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.rows[0].subItems.size(), 32u);
    EXPECT_EQ(s.rows[0].text(11), ".000");
    EXPECT_EQ(s.rows[0].text(14), "");
    EXPECT_EQ(s.rows[0].text(12), "162000000009");
}

TEST(TeamFolderScan, AFolderThatDoesNotExistListsNothing) {
    TempFolder folder;
    const Scan s = scan(folder / "missing");
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(s.teamCount, 0);
}

TEST(TeamFolderScan, ProgressIsTruncatedAndStaysBoundedWhenTheCountChanged) {
    EXPECT_EQ(scanProgressAfter(1, 3).percent, 33);
    EXPECT_EQ(scanProgressAfter(1, 3).position, 3333);
    EXPECT_EQ(scanProgressAfter(2, 3).percent, 66);
    EXPECT_EQ(scanProgressAfter(2, 3).position, 6666);
    EXPECT_EQ(scanProgressAfter(3, 3).percent, 100);
    EXPECT_EQ(scanProgressAfter(3, 3).position, 10000);
    // A file became a team file after the count: no overflow.
    EXPECT_EQ(scanProgressAfter(1, 0).position, 2147483647);
}

TEST(TeamFolderScan, DecodingFailureTextIsExact) {
    EXPECT_EQ(
        decodingFailureText("x.dat", {11, 28}, ""),
        "Error decoding team:\nFile name:  x.dat\nin line 11, error code 28 ----\n\nThis error could be "
        "caused by an improper title\n line in the .dat file.");
}

} // namespace
} // namespace velmora
