/*
 * Drives the options dialog through simulated clicks, choices and typing, then checks what it
 * displays, what it puts in the shared program state and what ends up in the settings text and on
 * disk. A typical test writes data files, starts the program with startWith, and then either opens
 * the dialog with openOptions, whose callback acts while the dialog is visible, or calls
 * RefreshFileLists on the form directly. The fake platform records error messages and editor
 * starts and supplies the answers of the folder browser. Start-up scans the data folder too, so
 * whether a file is written or the messages are cleared before or after startWith decides which
 * scan a check is about.
 */
#include "options_fixture.h"

#include "options/automation.h"
#include "platform/file_lookup.h"
#include "teams/team_data_files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::OptionsFixture;

class OptionsDialog : public OptionsFixture {
protected:
    // Which of the four bottom buttons that change are enabled: Back, Next, Done, Clear.
    std::vector<bool> buttons() {
        return {f().PreviousButton.enabled(), f().NextButton.enabled(), f().DoneButton.enabled(),
                f().ClearButton.enabled()};
    }
    // The page control counts its pages from 0 and CurrentPage from 1, so one is added here to let
    // both be compared with the same number.
    int shownPage() { return f().PageControl1.activePage() + 1; }
};

// Builds the program by hand instead of through startWith, because the state wanted here is the
// one before the main window is shown: that show empties the version list, as the end of the test
// checks.
TEST_F(OptionsDialog, BeforeItIsFirstShownItHoldsItsInitialState) {
    writeSettings(settingsWith());
    program = std::make_unique<Program>(platform, windows);
    program->createForms();
    EXPECT_EQ(f().caption(), "Options");
    EXPECT_FALSE(f().opened);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(f().CancelButton.enabled());
    EXPECT_EQ(f().OptionTypeBox.items(), (std::vector<std::string>{"Team Options", "Schedule Options"}));
    // An index of -1 means that no item is chosen, although both items are already in the list.
    EXPECT_EQ(f().OptionTypeBox.itemIndex(), -1);
    EXPECT_EQ(f().VersionBox.items(),
              (std::vector<std::string>{"Version 4.5", "Version 4.6", "Version 4.7"}));
    EXPECT_FALSE(f().EditVersionsPanel.visible());
    // Walks all components of the form instead of naming the boxes, so a check box added later is
    // covered as well; its name is printed when the check fails.
    for (Component* c : f().components())
        if (auto* box = dynamic_cast<CheckBox*>(c)) {
            EXPECT_FALSE(box->checked()) << box->name();
        }
    EXPECT_EQ(f().GamesBox.value(), 1);
    EXPECT_EQ(f().VisitingRotationBox.value(), 5);
    EXPECT_EQ(f().HomeRotationBox.value(), 5);
    EXPECT_EQ(f().PitcherRotationBox.value(), 5);
    EXPECT_EQ(f().DelayBox.value(), 3);
    // Each table entry holds pointers to members, which are applied to this form to reach the
    // up-down control and the letter that belong together. Position 0 goes with the letter N, and
    // the positions run up to 2.
    for (const AutomationSetting& s : AutomationSettings) {
        EXPECT_EQ((f().*s.upDown).position(), 0);
        EXPECT_EQ((f().*s.upDown).maxValue(), 2);
        EXPECT_EQ((f().*s.letter).caption(), "N");
    }
    EXPECT_EQ(f().StatFileBox.maxLength(), 8u);
    EXPECT_EQ(f().CommandFileBox.maxLength(), 8u);
    EXPECT_EQ(f().NormalizationBox.maxLength(), 0u);
    EXPECT_TRUE(f().VisitingTeamBox.items().empty());
    EXPECT_EQ(state().OptionType.stored(), "");
    // The main window's show replaces the design-time versions.
    home().Show();
    EXPECT_TRUE(f().VersionBox.items().empty());
}

// The stored text is matched exactly, case included: "Team" selects item 0 and "Sch" item 1, but
// "team" selects nothing, just like an empty value. Back is disabled in all cases because the
// dialog opens on page 1; the other three buttons depend on a type being shown.
TEST_F(OptionsDialog, OpeningShowsTheStoredOptionTypeAndSetsTheButtons) {
    struct Case {
        const char* stored;
        int shown;
        std::vector<bool> buttons;
    };
    const Case cases[] = {{"Team", 0, {false, true, true, true}},
                          {"Sch", 1, {false, true, true, true}},
                          {"team", -1, {false, false, false, false}},
                          {"", -1, {false, false, false, false}}};
    for (const Case& c : cases) {
        // The program of the previous case has to go first, so that the next one starts from its
        // own settings and not from leftover form state.
        program.reset();
        startWith("[Options]\r\nOption Type=" + std::string(c.stored) + "\r\n");
        openOptions([&](TOptionsForm& f) {
            EXPECT_TRUE(f.visible());
            EXPECT_EQ(f.OptionTypeBox.itemIndex(), c.shown) << c.stored;
            EXPECT_EQ(buttons(), c.buttons) << c.stored;
            EXPECT_EQ(f.CurrentPage(), 1);
            EXPECT_EQ(shownPage(), 1);
        });
        EXPECT_EQ(windows.modal.back(), "OptionsForm");
    }
}

TEST_F(OptionsDialog, WithNoOptionTypeOnlyCancelWorksUntilATypeIsChosen) {
    startWith("[Options]\r\nOption Type=\r\n");
    openOptions([&](TOptionsForm& f) {
        // Both buttons are disabled at this point, so the clicks must do nothing: Next would
        // otherwise leave page 1 and Done would close the dialog.
        f.NextButton.userClick();
        f.DoneButton.userClick();
        EXPECT_EQ(f.CurrentPage(), 1);
        EXPECT_TRUE(f.visible());
        f.OptionTypeBox.userSelect(1);
        EXPECT_EQ(buttons(), (std::vector<bool>{false, true, true, true}));
        EXPECT_EQ(state().OptionType.stored(), "Sch");
        f.OptionTypeBox.userSelect(0);
        EXPECT_EQ(state().OptionType.stored(), "Team");
        // Makes "Sch" the last choice before Cancel. The type is stored at the moment it is
        // selected, not when Done is clicked, which is why it is still "Sch" after the dialog has
        // closed.
        f.OptionTypeBox.userSelect(1);
        f.CancelButton.userClick();
    });
    // Cancel undoes nothing.
    EXPECT_EQ(state().OptionType.stored(), "Sch");
}

// Team options skip page 3 and schedule options skip page 2, in both directions. For type 0 four
// clicks on Next give 2, 4, 5, 6.
TEST_F(OptionsDialog, EachOptionTypeHasItsPageInBothDirections) {
    struct Case {
        int type;
        std::vector<int> forward;
        std::vector<int> back;
    };
    // The last number of each path is repeated on purpose: the fifth click hits a button that is
    // disabled at the end of the path, so the page stays at 6 going forward and at 1 going back.
    const Case cases[] = {{0, {2, 4, 5, 6, 6}, {5, 4, 2, 1, 1}}, {1, {3, 4, 5, 6, 6}, {5, 4, 3, 1, 1}}};
    for (const Case& c : cases) {
        program.reset();
        startWith();
        openOptions([&](TOptionsForm& f) {
            f.OptionTypeBox.userSelect(c.type);
            for (int page : c.forward) {
                f.NextButton.userClick();
                EXPECT_EQ(f.CurrentPage(), page);
                EXPECT_EQ(shownPage(), page);
                EXPECT_TRUE(f.PreviousButton.enabled());
                EXPECT_EQ(f.NextButton.enabled(), page < 6);
            }
            for (int page : c.back) {
                f.PreviousButton.userClick();
                EXPECT_EQ(f.CurrentPage(), page);
                EXPECT_EQ(shownPage(), page);
                EXPECT_EQ(f.PreviousButton.enabled(), page > 1);
                EXPECT_TRUE(f.NextButton.enabled());
            }
        });
    }
}

// Calls the click handlers directly, since Next is disabled while no type is shown and a simulated
// click would not get through. The sixth call finds page 6 already reached and stays there; three
// steps back then give 5, 4 and 3.
TEST_F(OptionsDialog, WithNoOptionTypeShownNoPageIsSkipped) {
    startWith();
    f().PageControl1.setActivePage(0);
    std::vector<int> pages;
    for (int i = 0; i < 6; ++i) {
        f().NextButtonClick();
        pages.push_back(f().CurrentPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 4, 5, 6, 6}));
    f().PreviousButtonClick();
    f().PreviousButtonClick();
    f().PreviousButtonClick();
    EXPECT_EQ(f().CurrentPage(), 3);
}

// A file qualifies when its extension is .dat in any case and its first line starts with an
// asterisk followed by at least one more character. So "*x" without a line end is listed, while
// "*" alone, an empty file and a line starting with a space are not.
TEST_F(OptionsDialog, TeamFilesAreListedByTheirTeamBoxNameWhenTheirFirstLineQualifies) {
    const std::string title = "*A       E1987TEAM\r\n";
    for (const char* name : {"abc.dat", "abcdefgh.dat", "abcdefghij.dat", "Upper.DAT", "mixed.Dat"})
        testing::writeFile(datDir / name, title);
    testing::writeFile(datDir / "star.dat", "*\r\nmore\r\n");
    testing::writeFile(datDir / "empty.dat", "");
    testing::writeFile(datDir / "blank.dat", " *A\r\n");
    testing::writeFile(datDir / "two.dat", "*x");
    testing::writeFile(datDir / "notes.txt", title);
    testing::writeFile(datDir / "x.data", title);
    startWith();
    f().RefreshFileLists();
    std::vector<std::string> names = f().VisitingTeamBox.items();
    // Sorting makes the check independent of the listing order, which has a test of its own. It
    // compares plain bytes, so "Upper" comes before the lower-case names.
    std::sort(names.begin(), names.end());
    // "abcdefgh" appears twice because abcdefghij.dat is cut to its first 8 characters and then
    // equals the name of the other file; duplicates are kept.
    EXPECT_EQ(names, (std::vector<std::string>{"Upper", "abc", "abcdefgh", "abcdefgh", "mixed", "two"}));
    EXPECT_EQ(f().HomeTeamBox.items(), f().VisitingTeamBox.items());
}

// A UTF-8 name of 12 characters is listed by its first 8 characters, which name
// its file, so its roster is read.
TEST_F(OptionsDialog, ANonAsciiTeamNameIsListedByWholeCharactersAndItsRosterRead) {
    // The name before the extension has 8 characters but 9 bytes, as the u with two dots takes two
    // bytes in UTF-8. Cutting at 8 bytes would drop the final 7, and the file would not be found
    // under the name listed.
    writeTeam("M\u00fcller87.dat", std::vector<int>{5});
    startWith();
    f().RefreshFileLists();
    ASSERT_EQ(f().VisitingTeamBox.items(), std::vector<std::string>{"M\u00fcller87"});
    f().VisitingTeamBox.userSelect(0);
    EXPECT_TRUE(platform.errorTexts().empty());
    EXPECT_EQ(f().VisitingPitcherBox.items().size(), 1u);
}

// As a search on Windows' own file system returns them: by their upper-cased
// bytes, so "_z" follows "C" and "b", whatever order the folder keeps.
TEST_F(OptionsDialog, ListsComeInTheOrderOfTheirUpperCasedNamesAndLeaveNothingChosen) {
    // In upper-cased bytes digits come before letters and letters before the underscore.
    // Lower-casing instead would put "_z" ahead of "a". The name readme.sch.txt must stay out,
    // because what counts is how a name ends.
    for (const char* name : {"b.dat", "_z.dat", "a.dat", "87redfie.dat", "C.dat", "85portal.dat",
                             "85dunmor.dat", "s2.sch", "S3.sch", "s1.SCH", "w.ser", "readme.sch.txt"})
        testing::writeFile(datDir / name, "*team\r\n");
    startWith();
    f().RefreshFileLists();
    // Chooses an item in two of the boxes before the second refresh, so that the -1 expected below
    // shows that refilling drops an earlier choice.
    f().VisitingTeamBox.setItemIndex(0);
    f().ScheduleFileBox.setItemIndex(0);
    f().RefreshFileLists();
    const std::vector<std::string> teams{"85dunmor", "85portal", "87redfie", "a", "b", "C", "_z"};
    EXPECT_EQ(f().VisitingTeamBox.items(), teams);
    EXPECT_EQ(f().HomeTeamBox.items(), teams);
    EXPECT_EQ(f().VisitingTeamBox.itemIndex(), -1);
    // Schedules and series keep their extension in the list, unlike teams, which are shown without
    // it.
    EXPECT_EQ(f().ScheduleFileBox.items(), (std::vector<std::string>{"s1.SCH", "s2.sch", "S3.sch"}));
    EXPECT_EQ(f().ScheduleFileBox.itemIndex(), -1);
    EXPECT_EQ(f().SeriesFileBox.items(), std::vector<std::string>{"w.ser"});
    // Each list reaches its view as one change, however many items it has.
    std::vector<int> changes(4, 0);
    std::vector<ComboBox*> boxes{&f().VisitingTeamBox, &f().HomeTeamBox, &f().ScheduleFileBox,
                                 &f().SeriesFileBox};
    std::vector<int> ids;
    // The index is captured by value because the loop variable changes, while the counters are
    // captured by reference so that the callbacks reach the vector of this test.
    for (size_t i = 0; i < boxes.size(); ++i)
        ids.push_back(boxes[i]->viewObservers().subscribe([&changes, i] { ++changes[i]; }));
    f().RefreshFileLists();
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 1, 1}));
    // The boxes outlive the local counters, so the callbacks are removed before the vector they
    // refer to goes away.
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->viewObservers().unsubscribe(ids[i]);
    // The main list's scan met them in the same order.
    EXPECT_EQ(listTeamFileEntries(datDir.path()),
              (std::vector<std::string>{"85dunmor.dat", "85portal.dat", "87redfie.dat", "a.dat", "b.dat",
                                        "C.dat", "_z.dat"}));
}

// The team lists take what the scan read of a file that is unchanged since, and
// read again any other: they are what a fresh read gives. The files are older
// than a second, as the scan trusts no file changed closer to it; the folder
// older than two, as the dialog keeps its listing while no entry comes, goes or
// is renamed only then.
TEST_F(OptionsDialog, TeamListsAreWhatAFreshReadGivesAfterTheScanSawTheFiles) {
    for (const char* name : {"a.dat", "b.dat", "d.dat"})
        testing::writeFile(datDir / name, "*team\r\n");
    testing::writeFile(datDir / "c.dat", " team\r\n");
    // Has to come after the files are written and before the start, whose scan records them: 2.1
    // seconds puts both the files and the folder past their age limits.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    startWith();
    // The scan remembers c.dat as well, although its first line does not qualify, so there are
    // four entries for three listed teams.
    ASSERT_EQ(state().ScannedEntries.entries.size(), 4u);
    f().RefreshFileLists();
    EXPECT_EQ(f().VisitingTeamBox.items(), (std::vector<std::string>{"a", "b", "d"}));
    // Same sizes, other first lines, the folder's entries as they were.
    testing::writeFile(datDir / "b.dat", " team\r\n");
    // Both texts are 7 bytes long, so the size gives no hint of the change. The refresh must
    // notice it anyway: b drops out and c comes in.
    testing::writeFile(datDir / "c.dat", "*team\r\n");
    f().RefreshFileLists();
    EXPECT_EQ(f().VisitingTeamBox.items(), (std::vector<std::string>{"a", "c", "d"}));
    // One file replaced by another, one by a folder, one new.
    testing::writeFile(datDir / "e.dat", " team\r\n");
    // The rename puts a file with a non-qualifying first line under a known name, so "a" must
    // disappear although its entry is still in the folder.
    std::filesystem::rename(datDir / "e.dat", datDir / "a.dat");
    std::filesystem::remove(datDir / "d.dat");
    // A folder with a team file's name passes the extension test but cannot be read as a file,
    // which gives the one error expected below.
    std::filesystem::create_directory(datDir / "d.dat");
    testing::writeFile(datDir / "cc.dat", "*team\r\n");
    platform.messages.clear();
    f().RefreshFileLists();
    EXPECT_EQ(f().VisitingTeamBox.items(), (std::vector<std::string>{"c", "cc"}));
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Cannot open file " + datDir.path() + "/d.dat."}));
}

TEST_F(OptionsDialog, AFolderWithoutTeamFilesStillListsSchedulesAndSeries) {
    // Empty files are enough here: schedules and series are listed by name, with no demand on
    // their first line.
    testing::writeFile(datDir / "season.sch", "");
    testing::writeFile(datDir / "ws.ser", "");
    startWith();
    f().RefreshFileLists();
    EXPECT_TRUE(f().VisitingTeamBox.items().empty());
    EXPECT_TRUE(f().HomeTeamBox.items().empty());
    EXPECT_EQ(f().ScheduleFileBox.items(), std::vector<std::string>{"season.sch"});
    EXPECT_EQ(f().SeriesFileBox.items(), std::vector<std::string>{"ws.ser"});
}

TEST_F(OptionsDialog, AnUnreadableTeamFileIsShownAfterTheRestOfTheRefresh) {
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        testing::writeFile(datDir / name, "*team\r\n");
    // A folder stands in for a team file that cannot be read. "b.dat" sorts before "bad.dat"
    // because the dot is a smaller byte than any letter, so a and b are met first; c comes after
    // the failure and is left out.
    ASSERT_EQ(mkdir((datDir / "bad.dat").c_str(), 0755), 0);
    testing::writeFile(datDir / "season.sch", "");
    testing::writeFile(datDir / "ws.ser", "");
    // The names listed are those before the unreadable one in listing order.
    const std::vector<std::string> before{"a", "b"};
    startWith();
    // The main list's scan at start-up met the folder too; here the dialog's own lists.
    platform.messages.clear();
    f().RefreshFileLists();
    // One message is expected although two team boxes are filled, so the failure must not be
    // reported once per box.
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Cannot open file " + datDir.path() + "/bad.dat."}));
    EXPECT_EQ(f().VisitingTeamBox.items(), before);
    EXPECT_EQ(f().HomeTeamBox.items(), before);
    EXPECT_EQ(f().ScheduleFileBox.items(), std::vector<std::string>{"season.sch"});
    EXPECT_EQ(f().SeriesFileBox.items(), std::vector<std::string>{"ws.ser"});
}

TEST_F(OptionsDialog, AnUnreadableTeamFileWhileOpeningIsShownAndTheLoadGoesOn) {
    // The link points at nothing: the folder lists gone.dat, but opening it fails.
    ASSERT_EQ(symlink((datDir / "nowhere").c_str(), (datDir / "gone.dat").c_str()), 0);
    testing::writeFile(datDir / "season.sch", "");
    startWith("[Team Options]\r\nNumber Of Games=9\r\n");
    platform.messages.clear();
    openOptions([](TOptionsForm& f) {
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.ScheduleFileBox.items(), std::vector<std::string>{"season.sch"});
    });
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Cannot open file " + datDir.path() + "/gone.dat."}));
    // The box starts at 1, so a value of 9 shows that the stored options were still loaded after
    // the error.
    EXPECT_EQ(f().GamesBox.value(), 9);
    EXPECT_TRUE(f().DoneButton.enabled());
}

// Each button first rescans the main window's list, then refills the dialog's
// lists from the DAT Directory as it stands afterwards.
TEST_F(OptionsDialog, RefreshListsAndChangeDatDirectoryRefillTheLists) {
    // The program starts before new.dat exists, so the file can only appear through the rescan
    // that the button triggers.
    startWith();
    testing::writeFile(datDir / "new.dat", "*new\r\n");
    f().RefreshListsButton.userClick();
    EXPECT_EQ(f().VisitingTeamBox.items(), std::vector<std::string>{"new"});
    ASSERT_EQ(home().TeamList.count(), 1u);
    EXPECT_EQ(home().TeamList.rows()[0].caption, "new.dat");

    testing::TempFolder other;
    testing::writeFile(other / "x.dat", "*x\r\n");
    testing::writeFile(other / "y.ser", "");
    // Holds one answer, which the first click uses up. The second click further down finds none
    // and so counts as cancelled.
    platform.folderAnswers = {other.path()};
    f().ChangeDATFileDirButton.userClick();
    EXPECT_EQ(state().DatDirectory, other.path());
    EXPECT_EQ(f().VisitingTeamBox.items(), std::vector<std::string>{"x"});
    EXPECT_EQ(f().HomeTeamBox.items(), std::vector<std::string>{"x"});
    EXPECT_EQ(f().SeriesFileBox.items(), std::vector<std::string>{"y.ser"});
    ASSERT_EQ(home().TeamList.count(), 1u);
    EXPECT_EQ(home().TeamList.rows()[0].caption, "x.dat");

    // Cancelling the folder browser keeps the stored folder and still refills.
    testing::writeFile(other / "z.sch", "");
    f().ChangeDATFileDirButton.userClick();
    EXPECT_EQ(state().DatDirectory, other.path());
    EXPECT_EQ(f().ScheduleFileBox.items(), std::vector<std::string>{"z.sch"});
}

// Clearing removes the choice, not the list: the visiting box still has both pitchers at the end.
// The home box is cleared first to show that the visiting choice, index 1, survives it.
TEST_F(OptionsDialog, EachClearLabelClearsOnlyThePitcherBoxBesideIt) {
    startWith();
    f().VisitingPitcherBox.setItems({"1 a", "2 b"});
    f().HomePitcherBox.setItems({"1 c"});
    f().VisitingPitcherBox.setItemIndex(1);
    f().HomePitcherBox.setItemIndex(0);
    f().HomePitcherClearLabel.userClick();
    EXPECT_EQ(f().HomePitcherBox.itemIndex(), -1);
    EXPECT_EQ(f().VisitingPitcherBox.itemIndex(), 1);
    f().VisitingPitcherClearLabel.userClick();
    EXPECT_EQ(f().VisitingPitcherBox.itemIndex(), -1);
    EXPECT_EQ(f().VisitingPitcherBox.items().size(), 2u);
}

TEST_F(OptionsDialog, EditOpensTheTeamFileOfItsSideFoundIgnoringCase) {
    writeTeam("MILL87.DAT", std::vector<int>{5});
    writeTeam("bos75.dat", std::vector<int>{5});
    startWith("[Options]\r\nText Editor=myeditor\r\n");
    f().RefreshFileLists();
    // Nothing chosen: nothing happens.
    f().EditVisitorButton.userClick();
    EXPECT_TRUE(platform.starts.empty());
    // Finds a team by name, so the test does not depend on list positions. The visiting list
    // serves for both sides because the two boxes hold the same items. A missing name would give
    // the size of the list, one past its last index.
    const auto index = [&](const std::string& name) {
        const auto& items = f().VisitingTeamBox.items();
        return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    };
    f().VisitingTeamBox.setItemIndex(index("MILL87"));
    f().HomeTeamBox.setItemIndex(index("bos75"));
    f().EditVisitorButton.userClick();
    f().EditHomeButton.userClick();
    ASSERT_EQ(platform.starts.size(), 2u);
    EXPECT_EQ(platform.starts[0].program, "myeditor");
    EXPECT_EQ(platform.starts[0].arguments, std::vector<std::string>{datDir / "MILL87.DAT"});
    EXPECT_EQ(platform.starts[1].arguments, std::vector<std::string>{datDir / "bos75.dat"});
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OptionsDialog, EditOfAMissingFileStartsTheEditorEmptyAndAFailedStartIsReported) {
    // The box shows this file as "abcdefgh", cut to 8 characters, and the path built from that
    // name, abcdefgh.dat, does not exist. That is how a listed team comes to have a missing file.
    writeTeam("abcdefghij.dat", std::vector<int>{5});
    startWith("[Options]\r\nText Editor=myeditor\r\n");
    f().RefreshFileLists();
    f().VisitingTeamBox.setItemIndex(0);
    f().EditVisitorButton.userClick();
    ASSERT_EQ(platform.starts.size(), 1u);
    EXPECT_TRUE(platform.starts[0].arguments.empty());
    EXPECT_TRUE(platform.messages.empty());
    // Now the start itself fails, and the message names the team file that was looked for, not the
    // editor.
    platform.startSucceeds = [](const testing::FakePlatform::Start&) { return false; };
    f().EditVisitorButton.userClick();
    EXPECT_EQ(platform.messageTexts(),
              (std::vector<std::string>{"Could not find " + datDir.path() + "/abcdefgh.dat"}));
}

TEST_F(OptionsDialog, DoneTakesTheVersionSavesWhenAskedClearsStatisticsAndCloses) {
    startWith("[ZMPVersions]\r\nSlot1Description=a\r\nSlot2Description=b\r\n");
    // The file lies in the home folder, not among the team files, and the box takes its name
    // without the .sts extension.
    testing::writeFile(homeDir / "season.sts", "old");
    openOptions([](TOptionsForm& f) {
        f.VersionBox.userSelect(1);
        f.UseStatFileCheck.userClick();
        f.StatFileBox.userType("season");
        f.ClearStatFileCheck.userClick();
        // Without this tick Done would write no options; the next test covers that case.
        f.SaveOptionsCheck.userClick();
        f.DoneButton.userClick();
        EXPECT_FALSE(f.visible());
    });
    // Item 1 is the second of the two slots, and the same number is both kept in the state and
    // saved as the version last used.
    EXPECT_EQ(state().VersionIndex, 1);
    EXPECT_EQ(readSetting("ZMPVersions", "Last Used"), "1");
    EXPECT_EQ(readSetting("Stat File Options", "Stats File"), "season");
    EXPECT_EQ(readSetting("Options", "Save All Options"), "1");
    EXPECT_EQ(testing::readFile(homeDir / "season.sts"), "");
}

TEST_F(OptionsDialog, DoneWithoutSaveWritesNothingAndNoVersionGivesMinusOne) {
    startWith();
    // Read after the start, so anything written during start-up is already included and a
    // difference can only come from the dialog.
    const std::string before = settingsText();
    openOptions([](TOptionsForm& f) {
        f.UseGamesCheck.userClick();
        f.GamesBox.userType("40");
        f.DoneButton.userClick();
    });
    EXPECT_EQ(state().VersionIndex, -1);
    EXPECT_EQ(settingsText(), before);
    // The typed value stays in the form after closing, although it was not written to the
    // settings.
    EXPECT_EQ(f().GamesBox.value(), 40);
}

TEST_F(OptionsDialog, CancelAndTheCloseBoxHideTheDialogAndSaveNothing) {
    startWith("[ZMPVersions]\r\nLast Used=0\r\nSlot1Description=a\r\n");
    const std::string before = settingsText();
    for (bool closeBox : {false, true}) {
        openOptions([&](TOptionsForm& f) {
            // Asks for saving, so that the settings text would change if either way of closing
            // took the path of Done.
            f.SaveOptionsCheck.userClick();
            // Done would take this as version -1. The state must keep the 0 that came from "Last
            // Used" instead.
            f.VersionBox.setItemIndex(-1);
            if (closeBox)
                f.userClose();
            else
                f.CancelButton.userClick();
            EXPECT_FALSE(f.visible());
        });
        EXPECT_EQ(state().VersionIndex, 0);
        EXPECT_EQ(settingsText(), before);
    }
}

TEST_F(OptionsDialog, ClearResetsTheOptionsButNotThePageTypeOrButtons) {
    startWith("[Options]\r\nOption Type=Sch\r\n");
    openOptions([&](TOptionsForm& f) {
        // With the schedule type one click leads from page 1 straight to page 3, a middle page on
        // which all four buttons are enabled.
        f.NextButton.userClick();
        f.UseFocusingCheck.userClick();
        f.ClearButton.userClick();
        EXPECT_FALSE(f.UseFocusingCheck.checked());
        // Clear puts the stored type back to "Team" while the box goes on showing "Schedule
        // Options", so the two differ until a type is selected again.
        EXPECT_EQ(state().OptionType.stored(), "Team");
        EXPECT_EQ(f.OptionTypeBox.text(), "Schedule Options");
        EXPECT_EQ(f.CurrentPage(), 3);
        EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, true}));
        // The path still follows the item shown.
        f.PreviousButton.userClick();
        EXPECT_EQ(f.CurrentPage(), 1);
    });
}

TEST_F(OptionsDialog, OpeningEnablesViewStatisticFilesOnlyWithAViewerFolderAndResetsTheUpDownRange) {
    for (const std::string& folder : {std::string(), std::string("/opt/stats")}) {
        program.reset();
        startWith("Stat File Viewer=" + folder + "\r\n");
        // Narrows the range beforehand, so that the 2 found afterwards shows that opening the
        // dialog sets it again.
        f().UseHomeAdjustBattingOrder.setMaxValue(1);
        openOptions();
        EXPECT_EQ(f().ViewStatisticFilesButton.enabled(), !folder.empty());
        EXPECT_EQ(f().UseHomeAdjustBattingOrder.maxValue(), 2);
    }
}

// The order shows in the results. The focusing box ticked beforehand ends up cleared, while the
// loaded conceal option stays ticked, so clearing comes before loading. The stored team can only
// be selected once the list has been filled, so the refresh comes before loading too.
TEST_F(OptionsDialog, OpeningClearsFirstThenRefreshesAndLoads) {
    writeTeam("a.dat", std::vector<int>{5, 0, 5});
    // The stored team "A" matches the listed "a" regardless of case. The stored pitcher is a
    // position in the list counted from 0: with the values 5, 0, 5 the second player is left out,
    // so position 1 is the third player, whose text starts with " 3 ".
    startWith("[Team Options]\r\nVisiting Team=A\r\nVisiting Pitcher=1\r\nUse Conceal Strategy=1\r\n");
    f().UseFocusingCheck.setChecked(true);
    openOptions();
    EXPECT_EQ(f().VisitingTeamBox.items(), std::vector<std::string>{"a"});
    EXPECT_EQ(f().VisitingTeamBox.text(), "a");
    ASSERT_EQ(f().VisitingPitcherBox.items().size(), 2u);
    EXPECT_EQ(f().VisitingPitcherBox.itemIndex(), 1);
    EXPECT_EQ(f().VisitingPitcherBox.text().substr(0, 3), " 3 ");
    EXPECT_TRUE(f().UseConcealStrategyCheck.checked());
    EXPECT_FALSE(f().UseFocusingCheck.checked());
    // No home team is stored, so nothing is chosen on that side and its pitcher list stays empty.
    EXPECT_EQ(f().HomeTeamBox.itemIndex(), -1);
    EXPECT_TRUE(f().HomePitcherBox.items().empty());
}

} // namespace
} // namespace velmora
