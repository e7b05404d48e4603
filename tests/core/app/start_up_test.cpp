/*
 * Starts the program through the shared fixture and checks what start-up leaves in the settings
 * file, the state, the home form and the record of windows. What start-up reads, such as the
 * settings text, the current folder and the answers to the folder prompt, must be set before
 * start(). Where a test starts more than once, it calls program.reset() before the next start(),
 * so that a new program reads the new settings. Settings that start without a DAT Directory lead
 * to a folder prompt, which is why many tests store one first.
 */
#include "support/core_fixture.h"

#include <algorithm>
#include <span>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using StartUp = testing::CoreFixture;

TEST_F(StartUp, FirstStartCreatesTheFileAsksForTheFolderAndStoresACancelAsTheHome) {
    // No answer is prepared for the prompt, which counts as a cancel: the home directory is then
    // stored as the DAT directory too.
    start();
    EXPECT_EQ(platform.folderPrompts, (std::vector<std::string>{"Select Your ZMP .DAT File Folder:"}));
    EXPECT_EQ(readSetting("Location", "Home Directory"), homeDir.path());
    EXPECT_EQ(readSetting("Location", "DAT Directory"), homeDir.path());
    EXPECT_EQ(state().DatDirectory, homeDir.path());
    EXPECT_EQ(state().VersionIndex, 0);
    EXPECT_EQ(state().SimulatorProgram, "");
    EXPECT_EQ(homeForm().HomeDirectoryLabel.caption(), homeDir.path());
    EXPECT_EQ(homeForm().HomeDirectoryLabel.hint(), homeDir.path());
    EXPECT_EQ(homeForm().TeamDirectoryLabel.caption(), homeDir.path());
    EXPECT_EQ(homeForm().TeamDirectoryLabel.hint(), homeDir.path());
    EXPECT_EQ(state().OptionType.stored(), "");
}

TEST_F(StartUp, APickedFolderIsStoredAndAPickWithoutPathStoresEmpty) {
    for (const std::string& pick : {std::string("/srv/zmp/dat"), std::string()}) {
        // Each pick needs a new home, because the DAT Directory stored by the first would keep the
        // second start from asking.
        testing::TempFolder home;
        platform.cwd = home.path();
        // An empty path is an answer and not a cancel, so it is stored as it is and the home
        // directory does not take its place.
        platform.folderAnswers = {pick};
        program.reset();
        start();
        EXPECT_EQ(state().DatDirectory, pick);
        // The whole file is compared, so the order of the keys, the CR LF breaks and the absence
        // of other settings are fixed as well.
        EXPECT_EQ(testing::readFile(home / "velmora.ini"),
                  "[Location]\r\nHome Directory=" + home.path() + "\r\nDAT Directory=" + pick + "\r\n");
    }
}

TEST_F(StartUp, AStoredDatDirectoryAsksNothingAndAMovedHomeIsOverwritten) {
    writeSettings("[Location]\r\nHome Directory=/where/it/was\r\nDAT Directory=/dat\r\n");
    start();
    EXPECT_TRUE(platform.folderPrompts.empty());
    EXPECT_EQ(readSetting("Location", "Home Directory"), homeDir.path());
    EXPECT_EQ(state().DatDirectory, "/dat");
    EXPECT_EQ(homeForm().TeamDirectoryLabel.caption(), "/dat");
}

TEST_F(StartUp, AnUnchangedHomeDirectoryIsNotWritten) {
    // The text has bare LF breaks, a lower-case key and blanks around the equals sign, so a
    // rewrite in the program's own form would show. It also requires the key to be recognised in
    // this form; otherwise the home would be stored again.
    const std::string text = "[Location]\nhome directory = " + homeDir.path() + "\nDAT Directory=/dat\n";
    writeSettings(text);
    start();
    EXPECT_EQ(settingsText(), text);
}

TEST_F(StartUp, LastUsedChoosesTheSlotProgramOnlyFrom0To9) {
    struct Case {
        const char* lastUsed;
        std::string program;
        int index;
    };
    // Last Used counts from 0 but the slot keys from 1, so 2 picks Slot3File, zmp3. A missing
    // value counts as 0, and 0x1 is read as hexadecimal. Outside 0 to 9 the index is kept as
    // stored, while the program becomes "baseball".
    const Case cases[] = {{"", "zmp1", 0},
                          {"Last Used=2", "zmp3", 2},
                          {"Last Used=9", "zmp10", 9},
                          {"Last Used=-1", "baseball", -1},
                          {"Last Used=10", "baseball", 10},
                          {"Last Used=0x1", "zmp2", 1}};
    for (const Case& c : cases) {
        std::string slots;
        for (int n = 1; n <= 10; ++n)
            slots += "Slot" + std::to_string(n) + "File=zmp" + std::to_string(n) + "\r\n";
        writeSettings("[Location]\r\nDAT Directory=/dat\r\n[ZMPVersions]\r\n" + std::string(c.lastUsed) +
                      "\r\n" + slots);
        program.reset();
        start();
        EXPECT_EQ(state().SimulatorProgram, c.program) << c.lastUsed;
        EXPECT_EQ(state().VersionIndex, c.index) << c.lastUsed;
    }
}

TEST_F(StartUp, LoadingScreenSettingSetsTheCheckMark) {
    struct Case {
        const char* line;
        bool checked;
    };
    // Only a stored 0 clears the mark; a missing line, another number or a word leaves it set.
    const Case cases[] = {{"", true},
                          {"Loading Screen=0", false},
                          {"Loading Screen=1", true},
                          {"Loading Screen=2", true},
                          {"Loading Screen=-1", true},
                          {"Loading Screen=no", true}};
    for (const Case& c : cases) {
        writeSettings("[Location]\r\nDAT Directory=/dat\r\n[Options]\r\n" + std::string(c.line) + "\r\n");
        program.reset();
        start();
        EXPECT_EQ(homeForm().ShowLoadingScreen1.checked(), c.checked) << c.line;
        // The state holds 1 or 0 and not the stored number, so 2 and -1 both become 1.
        EXPECT_EQ(state().ShowLoadingScreen, c.checked ? 1 : 0) << c.line;
    }
}

TEST_F(StartUp, LaunchItemsAreEnabledExactlyWhereAFolderIsStored) {
    start();
    for (const MenuItem& item : homeForm().launchItems())
        EXPECT_FALSE(item.enabled()) << item.name();
    // Stat File Viewer has a key but no value, which counts as no folder, so its item must stay
    // disabled.
    writeSettings("[Location]\r\nDAT Directory=/dat\r\nTeam Editor=/opt/te14\r\nZMP Playoffs=/opt/p\r\n"
                  "Stat File Viewer=\r\n");
    program.reset();
    start();
    for (const MenuItem& item : homeForm().launchItems()) {
        const bool stored = item.name() == "TeamEditor141" || item.name() == "ZMPPlayoffs1";
        EXPECT_EQ(item.enabled(), stored) << item.name();
    }
    // Team Editor's folder belongs at index 2, so the order of this array is part of what callers
    // rely on.
    EXPECT_EQ(state().CompanionFolders[2], "/opt/te14");
}

TEST_F(StartUp, SortSettingsAreRead) {
    // Both numbers must reach the state just as stored, with no limit applied to them at start.
    writeSettings("[Location]\r\nDAT Directory=/dat\r\n[Options]\r\nSort By=5\r\nSort Order=7\r\n");
    start();
    EXPECT_EQ(state().SortBy, 5);
    EXPECT_EQ(state().SortOrder, 7);
}

TEST_F(StartUp, AnErrorInsideStartUpIsShownSkipsTheRestAndTheWindowStillOpens) {
    // A file cannot be created in a folder that does not exist, so storing the home directory
    // fails whatever the user's rights.
    platform.cwd = homeDir / "no such folder";
    start();
    EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{"Unable to write to " + homeDir.path() +
                                                               "/no such folder/velmora.ini."}));
    // The write fails before the folder question and before the labels are filled, so no prompt
    // appears and the caption remains "No Info".
    EXPECT_TRUE(platform.folderPrompts.empty());
    EXPECT_EQ(homeForm().HomeDirectoryLabel.caption(), "No Info");
    EXPECT_TRUE(homeForm().visible());
    EXPECT_EQ(windows.created,
              (std::vector<std::string>{"HomeForm", "DirectoriesForm", "AboutForm", "OptionsForm",
                                        "BallparksForm", "HelpForm", "RunHistoryForm", "StatisticFilesForm"}));
}

TEST_F(StartUp, TheSettingsFileIsFoundWhateverTheCaseOfItsName) {
    // This file lacks a Home Directory, so start-up has something to write; the last check shows
    // that it made no second file under the lower-case name.
    testing::writeFile(homeDir / "Velmora.INI", "[Location]\r\nDAT Directory=/dat\r\n");
    start();
    EXPECT_EQ(state().DatDirectory, "/dat");
    EXPECT_FALSE(testing::fileExists(homeDir / "velmora.ini"));
}

// At start every menu and item is enabled but the Launch items, which wait for
// their folders; only the loading window's item carries its check mark.
TEST_F(StartUp, EveryMenuItemStartsEnabledButTheLaunchItems) {
    start();
    const std::span<MenuItem> launch = homeForm().launchItems();
    for (const MenuEntry& menu : homeForm().MainMenu1()) {
        EXPECT_TRUE(menu.menu->enabled()) << menu.menu->name();
        for (const MenuItem* item : menu.items) {
            // Items are matched by address and not by name, which works because launchItems()
            // gives a view of the form's own items and not copies.
            const bool launches =
                std::ranges::any_of(launch, [item](const MenuItem& other) { return &other == item; });
            EXPECT_EQ(item->enabled(), !launches) << item->name();
            EXPECT_EQ(item->checked(), item == &homeForm().ShowLoadingScreen1) << item->name();
        }
    }
    EXPECT_FALSE(homeForm().ViewdatStats1.checked());
}

TEST_F(StartUp, ExitClosesTheMainWindowAndSavesNothing) {
    start();
    // The text is taken after start(), since start-up itself stores the directories and would
    // otherwise be mistaken for a save at exit.
    const std::string before = settingsText();
    // Start-up's scan has shown and closed its loading window.
    windows.hidden.clear();
    homeForm().Exit1.userClick();
    EXPECT_FALSE(homeForm().visible());
    // Start-up created other windows too, but closing the main one reports only HomeForm as
    // hidden.
    EXPECT_EQ(windows.hidden, (std::vector<std::string>{"HomeForm"}));
    EXPECT_EQ(settingsText(), before);
}

} // namespace
} // namespace velmora
