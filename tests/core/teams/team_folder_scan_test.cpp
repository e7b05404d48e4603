/*
 * Checks how a folder of .dat files becomes rows in the team list. The first tests call the
 * listing, the count and the scan directly; a helper wires the scan's events to a Scan record that
 * the tests then compare. The TeamScan tests run the scan through the program: they write files
 * and settings, start it or press Refresh, and read the list, the labels, the message texts and
 * what the loading window showed when repainted. Files have to be written before the step that
 * scans them, be it start-up, Refresh or the choice of a folder.
 */
#include "teams/team_folder_scan.h"
#include "teams/team_data_files.h"
#include "teams/team_data_scan.h"

#include "platform/error.h"
#include "platform/file_lookup.h"
#include "platform/folder_listing.h"
#include "support/core_fixture.h"
#include "support/files.h"
#include "support/team_lines.h"
#include "support/temp_folder.h"
#include "teams/loading_screen.h"
#include "teams/team_file.h"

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
    // Three lines: the title, one lineup line that pairs field codes with their values, and the
    // closing ###. Tests below rely on this count of three when they check texts such as "2/3".
    return fileText({titleLine("A", "E", "1927", id),
                     playerLine({{2830, std::to_string(ab)}, {3234, std::to_string(h)}}), "###"});
}

// What one scan reported, with each list in the order its events came in. teamCount starts at -1,
// so a 0 in a test is a result the scan returned and not a leftover.
struct Scan {
    std::vector<TeamRow> rows;
    std::vector<std::string> messages;
    std::vector<int> processed;
    std::vector<int> teamCounts;
    std::vector<std::string> lines;
    int teamCount = -1;
};

// Runs one scan and gathers its events. The callbacks refer to the local result, and the events
// object that holds them ends with this function. lineStarted is set only on request, so the other
// tests also cover a scan without it. With several threads fewer line reports arrive, so a test of
// the lines depends on the number of threads.
Scan scan(const std::string& folder, bool withLines = false, unsigned threads = 1) {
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
    result.teamCount = scanTeamDataFiles(folder, events, threads);
    return result;
}

// The pointer leads into s.rows, so it is valid only as long as s lives unchanged. The first match
// wins, and no match gives null.
const TeamRow* rowNamed(const Scan& s, const std::string& caption) {
    for (const TeamRow& row : s.rows)
        if (row.caption == caption) return &row;
    return nullptr;
}

// The rule looks at the name alone. ".dat" is long enough by itself, "gdat" lacks the dot,
// "d.dat.bak" ends otherwise, and the directory sub.dat is listed although it cannot be read as a
// file. The order ignores case: byte order would put B.DAT before a.dat.
TEST(TeamFolderScan, ListsEveryEntryEndingInDatInAnyCaseByItsUpperCasedName) {
    TempFolder folder;
    for (const char* name : {"c.Dat", "a.dat", "B.DAT", ".dat", "d.dat.bak", "e.txt", "dat", "f.sch", "gdat"})
        writeFile(folder / name, "*X\r\n");
    std::filesystem::create_directory(folder / "sub.dat");
    EXPECT_EQ(listTeamFileEntries(folder.path()),
              (std::vector<std::string>{".dat", "a.dat", "B.DAT", "c.Dat", "sub.dat"}));
    EXPECT_TRUE(listTeamFileEntries(folder / "missing").empty());
}

// An empty DAT Directory is the root folder for every listing, as the folder
// and "/*.dat" joined give it, and for the lookup of one file.
TEST(TeamFolderScan, AnEmptyFolderIsTheRootFolder) {
    EXPECT_EQ(listedFolder(""), "/");
    std::vector<std::string> rootTeams;
    // The expected list is built from the real root folder by the same rule, so the test holds
    // whatever the machine keeps there.
    for (const auto& entry : std::filesystem::directory_iterator("/")) {
        const std::string name = entry.path().filename().string();
        // The length is tested first: for a shorter name size() - 4 would wrap to a huge number
        // and substr would throw.
        if (name.size() >= 4 && asciiLower(name.substr(name.size() - 4)) == ".dat") rootTeams.push_back(name);
    }
    // The directory iterator promises no order, so the expected names are put in the order of the
    // listing before they are compared.
    std::sort(rootTeams.begin(), rootTeams.end(),
              [](const std::string& a, const std::string& b) { return listsBefore(a, b); });
    EXPECT_EQ(listTeamFileEntries(""), rootTeams);
    EXPECT_EQ(listNamesByExtension("", ".dat"), rootTeams);
    // A name that is not there still gives a path, the folder and the name joined, so the root
    // prefix can be seen in the result.
    EXPECT_EQ(findEntryIgnoringCase("", "velmora-none.dat"), "/velmora-none.dat");
}

TEST(TeamFolderScan, CountsTheEntriesWhoseFirstLineMarksATeamFile) {
    TempFolder folder;
    writeFile(folder / "one.dat", "*X");
    // The length of 18 is given because the text holds a zero byte, at which a plain C string
    // would end: 8 bytes for the title line, 8 for "anything", then \0 and \xff. Neither these
    // bytes nor the long tail may keep the file from being counted.
    writeFile(folder / "two.DAT", std::string("*title\r\nanything\0\xff", 18) + std::string(100000, 'x'));
    writeFile(folder / "lone.dat", "*\r\n*second line\r\n");
    writeFile(folder / "empty.dat", "");
    writeFile(folder / "other.dat", "team\r\n");
    writeFile(folder / "blank.dat", "\n*X\n");
    EXPECT_EQ(countTeamDataFiles(folder.path()), 2);
    EXPECT_EQ(countTeamDataFiles(folder / "missing"), 0);
}

// A directory named like a team file passes the listing and fails on opening. That is an Error for
// the whole run and not a skipped entry, even though good.dat can be read.
TEST(TeamFolderScan, AnEntryThatCannotBeOpenedEndsTheCountAndTheScan) {
    TempFolder folder;
    writeFile(folder / "good.dat", teamText("Good", 3, 1));
    std::filesystem::create_directory(folder / "x.dat");
    const std::string message = "Cannot open file " + (folder / "x.dat");
    try {
        countTeamDataFiles(folder.path());
        // Reached only if nothing was thrown. ADD_FAILURE does not leave the test, so the scan
        // below is still checked.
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
    // The row carries the name of the link and not that of its target, while the figures come from
    // the target.
    EXPECT_EQ(linked.rows[0].caption, "link.dat");
    EXPECT_EQ(linked.rows[0].text(5), "3");

    // A pipe or a device would block or never end: neither is opened.
    for (const char* name : {"pipe.dat", "zero.dat"}) {
        // A new folder for each kind, so that its one entry is the one the error must name.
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
    // The folder stays open to other users, so that the refusal comes from the file and not from
    // the folder around it.
    chmod(folder.path().c_str(), 0755);
    chmod((folder / "locked.dat").c_str(), 0);
    const std::string path = folder / "locked.dat";
    // File permissions do not stop a privileged user, so the checks run without privileges. The
    // outcome comes back as a number: 1 or 3 if the count or the scan threw nothing, 2 or 4 if its
    // message was wrong, 0 if both were right.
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
    // entryDone comes for each of the four entries, but teamFileDone only for the three team
    // files, so notes.dat moves no progress.
    EXPECT_EQ(s.teamCounts.size(), 4u);
    EXPECT_EQ(s.teamCounts.back(), 3);
    EXPECT_EQ(s.teamCount, 3);
    EXPECT_TRUE(s.messages.empty());
    const TeamRow* b = rowNamed(s, "b.dat");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->subItems.size(), 32u);
    // Text 1 is the first sub-item, so text 4 is the fourth, the ID, padded with blanks to 13
    // characters. Text 7 is 2 / 4, written without the leading zero.
    EXPECT_EQ(b->text(4), "Betas        ");
    EXPECT_EQ(b->text(5), "4");
    EXPECT_EQ(b->text(7), ".500");
}

TEST(TeamFolderScan, ProgressNamesTheFileAndEachLine) {
    TempFolder folder;
    writeFile(folder / "NYY1927.DAT", teamText("Yankees", 3, 1));
    const Scan s = scan(folder.path(), true);
    EXPECT_EQ(s.lines, (std::vector<std::string>{"NYY1927.DAT 1/3", "NYY1927.DAT 2/3"}));
    // On several threads the window is told where each file's summing ended.
    EXPECT_EQ(scan(folder.path(), true, 4).lines, std::vector<std::string>{"NYY1927.DAT 2/3"});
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
    // The four title texts are kept and the other 28 become "0".
    expected.resize(32, "0");
    EXPECT_EQ(s.rows[0].subItems, expected);
    // A team that cannot be decoded still counts as a team.
    EXPECT_EQ(s.teamCount, 1);
}

// A row keeps its 32 texts even if the title is too short to fill the first four, so the figures
// stay in their columns: the 3 at-bats are still the fifth sub-item. Both files give a row, one of
// them with a message, and neither raises teamCount.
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
    // The ID stands between two pairs of hyphens, so an empty one leaves four in a row.
    EXPECT_NE(s.messages[0].find("in line 1, error code 2830 ----\n"), std::string::npos) << s.messages[0];
}

// A math error does not reset the figures as a decoding failure does. What was worked out stays,
// as text 12 shows, while text 14 is left empty. The empty text still takes its place in the row,
// so the columns do not shift.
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
    // Nine lines of 9e9 make 81000000000, and 2 x 81000000000 + 9 = 162000000009. The figure is
    // beyond a 32-bit int and must come out with all its digits.
    EXPECT_EQ(s.rows[0].text(12), "162000000009");
}

// A missing folder is treated like an empty one, unlike an entry that cannot be opened, which
// throws.
TEST(TeamFolderScan, AFolderThatDoesNotExistListsNothing) {
    TempFolder folder;
    const Scan s = scan(folder / "missing");
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(s.teamCount, 0);
}

// Percent and position are each cut off on their own: 1 of 3 gives 33 percent and 10000 / 3 =
// 3333, not 33 x 100 = 3300. The total comes from an earlier count, so it may no longer fit the
// files when they are read.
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
        decodeFailureMessage("x.dat", {11, 28}, ""),
        "Error decoding team:\nFile name:  x.dat\nin line 11, error code 28 ----\n\nThis error could be "
        "caused by an improper title\n line in the .dat file.");
}

// The scan as the program runs it: the loading window, the list, the menu.

// A team whose one lineup line has ab at-bats.
std::string teamText(const std::string& id, int ab) {
    return fileText({titleLine("A", "E", "1927", id), playerLine({{2830, std::to_string(ab)}}), "###"});
}

// What the loading window shows when it is drawn.
struct Painted {
    std::string processing;
    std::string progress;
    int position;
    // Label2 and Label3 must carry the same text; a repaint between setting one and setting the
    // other would show here.
    bool labelsAgree;
    bool operator==(const Painted&) const = default;
};

class TeamScan : public testing::CoreFixture {
protected:
    // The hook is set before a test starts the program, so the paints of the start-up scan are
    // caught too. It copies the texts because the window is destroyed after the scan. The cast
    // relies on windows named LoadingScreen being of type TLoadingScreen.
    TeamScan() {
        windows.onRepaint["LoadingScreen"] = [this](TForm& form) {
            auto& screen = static_cast<TLoadingScreen&>(form);
            painted.push_back({screen.Label2.caption(), screen.Label5.caption(),
                               screen.ProgressBar1.position(),
                               screen.Label2.caption() == screen.Label3.caption()});
        };
    }

    // Start-up scans at once, so the files must be in dat before this call. loadingScreen is 1 to
    // show the window and 0 to leave it out. options holds further lines for the [Options]
    // section, each with its own line end.
    void startWith(int loadingScreen, const std::string& options = "") {
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + dat.path() +
                      "\r\n[Options]\r\nLoading Screen=" + std::to_string(loadingScreen) + "\r\n" + options);
        start();
    }

    // The paints once the count is in: before it, on several threads, the
    // window shows only the file being read, with the progress not yet begun.
    std::vector<Painted> progressPainted() {
        // Until the first progress is set, the label keeps its text with xxx, so the first paint
        // with another text marks the start. The paints before it must show position 0.
        const auto started = std::find_if(painted.begin(), painted.end(), [](const Painted& p) {
            return p.progress != "Loading process is xxx% complete.";
        });
        for (auto before = painted.begin(); before != started; ++before)
            EXPECT_EQ(before->position, 0);
        // The two iterators build the vector from that range, which is empty if no paint showed
        // any progress.
        return {started, painted.end()};
    }

    size_t count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    testing::TempFolder dat;
    std::vector<Painted> painted;
};

TEST_F(TeamScan, ThreeTeamFilesShowTheirProgressAndAnotherDatFileIsPassedOver) {
    writeFile(dat / "a.dat", teamText("Alphas", 3));
    writeFile(dat / "b.dat", teamText("Betas", 4));
    writeFile(dat / "c.dat", teamText("Gammas", 5));
    writeFile(dat / "readme.dat", "notes\r\n");
    std::vector<std::string> atShow;
    // Taken when the window appears, before a file has replaced the placeholder texts.
    windows.onShow["LoadingScreen"] = [&](TForm& form) {
        auto& screen = static_cast<TLoadingScreen&>(form);
        atShow = {screen.Label2.caption(), screen.Label3.caption(), screen.Label5.caption(),
                  std::to_string(screen.ProgressBar1.position())};
    };
    startWith(1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "3");
    EXPECT_EQ(atShow, (std::vector<std::string>{"Processing:  xxxxxxxx.xxx -- Line xx of xx",
                                                "Processing:  xxxxxxxx.xxx -- Line xx of xx",
                                                "Loading process is xxx% complete.", "0"}));
    std::vector<std::string> progress;
    std::vector<int> positions;
    for (const Painted& p : painted) {
        EXPECT_TRUE(p.labelsAgree);
        // The prefix has 13 characters and a name such as a.dat has five, so the rest starts at
        // 18. The longer readme.dat would fail this check, so it must not be painted.
        EXPECT_EQ(p.processing.substr(0, 13), "Processing:  ");
        EXPECT_EQ(p.processing.substr(18), " -- Line 2 of 3");
    }
    for (const Painted& p : progressPainted()) {
        progress.push_back(p.progress);
        positions.push_back(p.position);
    }
    // The total is the three team files and not the four entries, otherwise the first step would
    // be 25 percent.
    EXPECT_EQ(progress,
              (std::vector<std::string>{"Loading process is 33% complete", "Loading process is 66% complete",
                                        "Loading process is 100% complete"}));
    EXPECT_EQ(positions, (std::vector<int>{3333, 6666, 10000}));
    // A window of its own for the scan, shown, closed and gone.
    EXPECT_EQ(count(windows.shown, "LoadingScreen"), 1u);
    EXPECT_EQ(count(windows.hidden, "LoadingScreen"), 1u);
    EXPECT_EQ(count(windows.created, "LoadingScreen"), 1u);
    EXPECT_EQ(count(windows.destroyed, "LoadingScreen"), 1u);
}

TEST_F(TeamScan, WithoutTheLoadingScreenNothingIsShownAndTheRowsAreTheSame) {
    writeFile(dat / "a.dat", teamText("Alphas", 3));
    writeFile(dat / "b.dat", teamText("Betas", 4));
    startWith(0);
    EXPECT_FALSE(homeForm().ShowLoadingScreen1.checked());
    EXPECT_EQ(captions(), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "2");
    EXPECT_EQ(count(windows.shown, "LoadingScreen"), 0u);
    // The hook of the fixture is in place here as well, so an empty list means that no repaint
    // took place.
    EXPECT_TRUE(painted.empty());
}

TEST_F(TeamScan, FileNamesAreListedAsTheyAreAndProcessedInLowerCase) {
    writeFile(dat / "NYY1927.DAT", teamText("Yankees", 3));
    startWith(1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"NYY1927.DAT"}));
    // One team file gives one progress paint. Without this check the loop below would also pass on
    // an empty list.
    ASSERT_EQ(progressPainted().size(), 1u);
    for (const Painted& p : painted)
        EXPECT_EQ(p.processing, "Processing:  nyy1927.dat -- Line 2 of 3");
}

TEST_F(TeamScan, ALetterInAPitcherFieldNamesItsLineCodeAndIdAndTheRowShowsZeros) {
    std::vector<std::string> lines{titleLine("A", "E", "1927", "Yankees")};
    for (int i = 0; i < 9; ++i)
        lines.push_back(playerLine({{2830, "3"}}));
    lines.push_back(markerLine("*Pitchers"));
    lines.push_back(playerLine({{2830, "50"}}));
    // The blank before the letter changes nothing: field 3234 still fails.
    lines.push_back(playerLine({{2830, "50"}, {3234, " x"}}));
    writeFile(dat / "nyy.dat", fileText(lines));
    startWith(1);
    EXPECT_EQ(
        platform.messageTexts(),
        (std::vector<std::string>{"Error decoding team:\nFile name:  nyy.dat\nin line 12, error code 3234 "
                                  "--Yankees      --\n\nThis error could be caused by an improper title\n "
                                  "line in the .dat file."}));
    ASSERT_EQ(homeForm().TeamList.count(), 1u);
    const TeamRow& row = homeForm().TeamList.rows()[0];
    EXPECT_EQ(row.text(1), "1927");
    for (size_t column = 5; column <= 32; ++column)
        EXPECT_EQ(row.text(column), "0") << column;
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "1");
    // The single file is painted once, with the line where its summing stopped. There is no ###
    // here, so the total of 13 is the title, nine lineup lines, the marker and two pitchers.
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].processing, "Processing:  nyy.dat -- Line 12 of 13");
}

// A message box lets the main window repaint: it shows the rows read so far, the
// failing one with its caption and title but no figures yet, however many
// earlier rows a previous scan had.
TEST_F(TeamScan, WhileADecodingMessageIsUpTheListShowsTheRowsSoFar) {
    writeFile(dat / "a.dat", teamText("First", 10));
    startWith(1);
    writeFile(dat / "b.dat", teamText("Second", 20));
    writeFile(dat / "c.dat", teamText("Third", 30));
    std::vector<TeamRow> shown;
    // Subscribed after the start-up scan, so shown holds the rows as of the latest notice during
    // the Refresh.
    homeForm().TeamList.rowObservers().subscribe([&] { shown = homeForm().TeamList.allRows(); });
    std::vector<std::vector<TeamRow>> shownAtMessage;
    // shown is copied while the box is up, because later notices overwrite it.
    platform.whileMessageShown = [&](const testing::FakePlatform::Message&) {
        shownAtMessage.push_back(shown);
    };
    // Listed in the folder's order, which the test cannot choose: fail whichever comes last.
    const std::vector<std::string> listed = listTeamFileEntries(dat.path());
    ASSERT_EQ(listed.size(), 3u);
    std::vector<std::string> lines{titleLine("A", "E", "1927", "Broken")};
    lines.push_back(playerLine({{2830, "x"}}));
    // Overwriting the file changes its content but not its name, so it is still one of the three
    // entries.
    writeFile(dat / listed[2], fileText(lines));

    homeForm().RefreshButton.userClick();
    ASSERT_EQ(shownAtMessage.size(), 1u);
    const std::vector<TeamRow>& atMessage = shownAtMessage[0];
    ASSERT_EQ(atMessage.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(atMessage[i].caption, listed[i]);
        // The expected at-bats are chosen by name, because either of these rows may be any of the
        // three files.
        EXPECT_EQ(atMessage[i].text(5), listed[i] == "a.dat" ? "10" : listed[i] == "b.dat" ? "20" : "30");
    }
    EXPECT_EQ(atMessage[2].caption, listed[2]);
    EXPECT_EQ(atMessage[2].text(1), "1927");
    EXPECT_EQ(atMessage[2].text(4), "Broken       ");
    // Empty and not "0": the title texts are in the row before the figures are, and the zeros
    // follow only after the message.
    EXPECT_EQ(atMessage[2].text(5), "");
    // Once the box is closed the row gets its zeros.
    const ShownRows rows = homeForm().TeamList.rows();
    // Searched by caption, as the sort after the scan may have moved the row. rows is kept in a
    // variable so that begin and end belong to the same object.
    const auto failed =
        std::find_if(rows.begin(), rows.end(), [&](const TeamRow& r) { return r.caption == listed[2]; });
    ASSERT_NE(failed, rows.end());
    EXPECT_EQ(failed->text(5), "0");
}

TEST_F(TeamScan, APitcherMarkerAsTheLastLineFailsOnePastTheEnd) {
    std::vector<std::string> lines{titleLine("A", "E", "1927", "Cut")};
    for (int i = 0; i < 9; ++i)
        lines.push_back(playerLine({{2830, "3"}}));
    lines.push_back(markerLine("*Pitchers"));
    writeFile(dat / "cut.dat", fileText(lines));
    startWith(0);
    ASSERT_EQ(platform.messageTexts().size(), 1u);
    EXPECT_NE(platform.messageTexts()[0].find("in line 11, error code 6870 --Cut"), std::string::npos);
}

TEST_F(TeamScan, AnEntryThatCannotBeOpenedEndsTheScanBeforeAnyRow) {
    writeFile(dat / "a.dat", teamText("Alphas", 3));
    writeFile(dat / "b.dat", teamText("Betas", 4));
    startWith(1);
    ASSERT_EQ(homeForm().TeamNumberLabel.caption(), "2");
    std::filesystem::create_directory(dat / "x.dat");
    // The rows before it are read too, but none is ever shown.
    size_t rowsShown = 0;
    // The maximum is kept, as a check at the end alone would miss rows that appeared and were
    // taken away again.
    homeForm().TeamList.rowObservers().subscribe(
        [&] { rowsShown = std::max(rowsShown, homeForm().TeamList.count()); });
    homeForm().RefreshButton.userClick();
    // The text shown is that of the Error with a full stop added.
    EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{"Cannot open file " + (dat / "x.dat") + "."}));
    EXPECT_EQ(homeForm().TeamList.count(), 0u);
    EXPECT_EQ(rowsShown, 0u);
    // The label keeps the number from the last complete scan, although the list is now empty.
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "2");
    // Our choice: the loading window goes with the scan it belonged to.
    EXPECT_EQ(count(windows.shown, "LoadingScreen"), 2u);
    // Two of each: one window for the start-up scan and one for the scan that failed.
    EXPECT_EQ(count(windows.hidden, "LoadingScreen"), 2u);
    EXPECT_EQ(count(windows.destroyed, "LoadingScreen"), 2u);
}

TEST_F(TeamScan, AnErrorAtStartUpSkipsTheRestOfItButTheWindowOpens) {
    std::filesystem::create_directory(dat / "x.dat");
    startWith(0);
    EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{"Cannot open file " + (dat / "x.dat") + "."}));
    // The label is given its folder only after the scan, so here it still has its earlier text.
    EXPECT_EQ(homeForm().TeamDirectoryLabel.caption(), "No Info");
    EXPECT_TRUE(homeForm().visible());
}

TEST_F(TeamScan, AFolderThatDoesNotExistOrHoldsNoTeamFileGivesAnEmptyList) {
    writeSettings("[Location]\r\nDAT Directory=" + (dat / "missing") + "\r\n");
    start();
    EXPECT_EQ(homeForm().TeamList.count(), 0u);
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "0");
}

TEST_F(TeamScan, RefreshRescansAndSortsTheList) {
    writeFile(dat / "b.dat", teamText("Betas", 4));
    startWith(0, "Sort By=5\r\n");
    writeFile(dat / "a.dat", teamText("Alphas", 3));
    writeFile(dat / "c.dat", teamText("Gammas", 9));
    int redraws = 0;
    // Subscribed after the start, so only the notices of the Refresh are counted.
    homeForm().TeamList.rowObservers().subscribe([&] { ++redraws; });
    homeForm().RefreshButton.userClick();
    // Column 5 without a Sort Order lists the largest number first: 9, 4, 3.
    EXPECT_EQ(captions(), (std::vector<std::string>{"c.dat", "b.dat", "a.dat"}));
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "3");
    // Once for the scan, once for the sort.
    EXPECT_EQ(redraws, 2);
}

TEST_F(TeamScan, StartUpSortsByTheStoredColumnAndOrder) {
    writeFile(dat / "a.dat", teamText("Alphas", 3));
    writeFile(dat / "b.dat", teamText("Betas", 9));
    writeFile(dat / "c.dat", teamText("Gammas", 5));
    // Sort Order=1 turns the column's own order round. At-bats otherwise run from the largest, so
    // here they rise: 3, 5, 9. File names otherwise run from A to Z, so with the same setting they
    // run from Z to A.
    startWith(0, "Sort By=5\r\nSort Order=1\r\n");
    EXPECT_EQ(captions(), (std::vector<std::string>{"a.dat", "c.dat", "b.dat"}));
}

TEST_F(TeamScan, CancellingTeamFileDirectoryTakesTheStoredFolderWithoutAScan) {
    writeFile(dat / "a.dat", teamText("Alphas", 3));
    startWith(0);
    // Written while the program runs, so the new folder can reach state() only if the settings are
    // read again.
    writeSettings("[Location]\r\nDAT Directory=/edited/by/hand\r\n");
    const size_t created = windows.created.size();
    // No answer is queued for the folder prompt, which stands for a cancelled dialog.
    homeForm().TeamFileDirectory1.userClick();
    EXPECT_EQ(platform.folderPrompts.back(), "Select Your New ZMP .DAT File Folder:");
    EXPECT_EQ(state().DatDirectory, "/edited/by/hand");
    EXPECT_EQ(homeForm().TeamDirectoryLabel.caption(), "/edited/by/hand");
    EXPECT_EQ(homeForm().TeamDirectoryLabel.hint(), "/edited/by/hand");
    // The old row stays although the label names another folder. This is how the test sees that no
    // scan took place.
    EXPECT_EQ(captions(), (std::vector<std::string>{"a.dat"}));
    EXPECT_EQ(windows.created.size(), created);
}

TEST_F(TeamScan, PickingATeamFileDirectoryStoresItScansAndSorts) {
    writeFile(dat / "a.dat", teamText("Alphas", 3));
    startWith(0, "Sort By=0\r\nSort Order=1\r\n");
    testing::TempFolder other;
    writeFile(other / "x.dat", teamText("Xs", 3));
    writeFile(other / "y.dat", teamText("Ys", 3));
    // Queued before the click, because the prompt is answered while the click is handled.
    platform.folderAnswers = {other.path()};
    homeForm().TeamFileDirectory1.userClick();
    EXPECT_EQ(readSetting("Location", "DAT Directory"), other.path());
    EXPECT_EQ(homeForm().TeamDirectoryLabel.caption(), other.path());
    EXPECT_EQ(captions(), (std::vector<std::string>{"y.dat", "x.dat"}));

    // A folder with only a .txt file has no entry to scan, so the two rows from before must go and
    // the count must fall to 0.
    testing::TempFolder empty;
    writeFile(empty / "notes.txt", "x");
    platform.folderAnswers = {empty.path()};
    homeForm().TeamFileDirectory1.userClick();
    EXPECT_EQ(homeForm().TeamList.count(), 0u);
    EXPECT_EQ(homeForm().TeamNumberLabel.caption(), "0");
}

TEST_F(TeamScan, ShowLoadingScreenTogglesItsMarkAndStoresIt) {
    startWith(1);
    // Two clicks lead back to the beginning. The menu mark, the state and the stored setting are
    // separate values that must change together, so each is checked after both clicks.
    homeForm().ShowLoadingScreen1.userClick();
    EXPECT_FALSE(homeForm().ShowLoadingScreen1.checked());
    EXPECT_EQ(state().ShowLoadingScreen, 0);
    EXPECT_EQ(readSetting("Options", "Loading Screen"), "0");
    homeForm().ShowLoadingScreen1.userClick();
    EXPECT_TRUE(homeForm().ShowLoadingScreen1.checked());
    EXPECT_EQ(state().ShowLoadingScreen, 1);
    EXPECT_EQ(readSetting("Options", "Loading Screen"), "1");
}

} // namespace
} // namespace velmora
