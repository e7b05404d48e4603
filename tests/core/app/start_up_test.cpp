#include "support/core_fixture.h"

#include "tools/companion_program.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using StartUp = testing::CoreFixture;

TEST_F(StartUp, FirstStartCreatesTheFileAsksForTheFolderAndStoresACancelAsTheHome) {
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
        testing::TempFolder home;
        platform.cwd = home.path();
        platform.folderAnswers = {pick};
        program.reset();
        start();
        EXPECT_EQ(state().DatDirectory, pick);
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
        EXPECT_EQ(state().ShowLoadingScreen, c.checked ? 1 : 0) << c.line;
    }
}

TEST_F(StartUp, LaunchItemsAreEnabledExactlyWhereAFolderIsStored) {
    start();
    for (MenuItem* item : homeForm().launchItems())
        EXPECT_FALSE(item->enabled()) << item->name();
    writeSettings("[Location]\r\nDAT Directory=/dat\r\nTeam Editor=/opt/te14\r\nZMP Playoffs=/opt/p\r\n"
                  "Stat File Viewer=\r\n");
    program.reset();
    start();
    const std::vector<bool> expected{false, false, true, false, false, true};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(homeForm().launchItems()[i]->enabled(), expected[i]) << CompanionPrograms[i].caption;
        EXPECT_EQ(homeForm().launchItems()[i]->name(), CompanionPrograms[i].menuItem);
    }
    EXPECT_EQ(state().CompanionFolders[2], "/opt/te14");
}

TEST_F(StartUp, SortSettingsAreRead) {
    writeSettings("[Location]\r\nDAT Directory=/dat\r\n[Options]\r\nSort By=5\r\nSort Order=7\r\n");
    start();
    EXPECT_EQ(state().SortBy, 5);
    EXPECT_EQ(state().SortOrder, 7);
}

TEST_F(StartUp, AnErrorInsideStartUpIsShownSkipsTheRestAndTheWindowStillOpens) {
    platform.cwd = homeDir / "no such folder";
    start();
    EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{"Unable to write to " + homeDir.path() +
                                                               "/no such folder/velmora.ini."}));
    EXPECT_TRUE(platform.folderPrompts.empty());
    EXPECT_EQ(homeForm().HomeDirectoryLabel.caption(), "No Info");
    EXPECT_TRUE(homeForm().visible());
    EXPECT_EQ(windows.created,
              (std::vector<std::string>{"HomeForm", "DirectoriesForm", "LoadingScreen", "AboutForm",
                                        "OptionsForm", "BallparksForm", "HelpForm", "RunHistoryForm"}));
}

TEST_F(StartUp, TheSettingsFileIsFoundWhateverTheCaseOfItsName) {
    testing::writeFile(homeDir / "Velmora.INI", "[Location]\r\nDAT Directory=/dat\r\n");
    start();
    EXPECT_EQ(state().DatDirectory, "/dat");
    EXPECT_FALSE(testing::fileExists(homeDir / "velmora.ini"));
}

TEST_F(StartUp, TheMainMenuHasEveryItemWithItsCaptionShortcutAndState) {
    start();
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool enabled;
    };
    const std::vector<std::vector<Item>> menus{
        {{"File1", "&File", "", true},
         {"LoadZMPB1", "Load ZMPB", "", true},
         {"N11", "-", "", true},
         {"RestoreVelmoraini1", "Restore Velmora.ini", "", true},
         {"N1", "-", "", true},
         {"Exit1", "E&xit", "", true}},
        {{"Edit1", "&Edit", "", true},
         {"Teams1", "Teams", "", true},
         {"BaseballcfgFile1", "Baseball.cfg File", "", true},
         {"velmorainifile1", "velmora.ini file", "", true},
         {"N2", "-", "", true},
         {"TeamFileDirectory1", "Team File Directory", "", true},
         {"LaunchDirectories1", "Launch Directories", "Ctrl+D", true}},
        {{"View1", "View", "", true}, {"BallparkPictures1", "Ballpark Pictures", "", true}},
        {{"Options2", "&Options", "", true},
         {"SetOptions1", "Set Options", "Ctrl+F10", true},
         {"N10", "-", "", true},
         {"ResetOptions1", "Reset Options", "Ctrl+Alt+R", true},
         {"ResetSaveOptions1", "Reset && Save Options", "Ctrl+Alt+S", true},
         {"N7", "-", "", true},
         {"ShowLoadingScreen1", "Show Loading Screen", "", true}},
        {{"Launch1", "Launch", "", true},
         {"StatFileViewer1", "Stat File Viewer", "", false},
         {"ScheduleEditor1", "Schedule Editor", "", false},
         {"TeamEditor141", "Team Editor 1.4", "", false},
         {"TeamEditor21", "Team Editor 2", "", false},
         {"AutoSchedule1", "Auto Schedule", "", false},
         {"ZMPPlayoffs1", "ZMP Playoffs", "", false}},
        {{"Action1", "&Action", "", true},
         {"RunZMP1", "Run ZMP", "Ctrl+R", true},
         {"RunAgain1", "Run Again", "Ctrl+Shift+R", true},
         {"RunHistory1", "Run History", "", true}},
        {{"Help1", "&Help", "", true},
         {"Contents1", "Contents", "", true},
         {"N3", "-", "", true},
         {"About1", "About", "", true}},
    };
    const std::vector<MenuEntry> bar = homeForm().MainMenu1();
    ASSERT_EQ(bar.size(), menus.size());
    for (size_t m = 0; m < bar.size(); ++m) {
        std::vector<MenuItem*> got{bar[m].menu};
        got.insert(got.end(), bar[m].items.begin(), bar[m].items.end());
        ASSERT_EQ(got.size(), menus[m].size()) << menus[m][0].caption;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]->name(), menus[m][i].name);
            EXPECT_EQ(got[i]->caption(), menus[m][i].caption);
            EXPECT_EQ(got[i]->shortcut(), menus[m][i].shortcut);
            EXPECT_EQ(got[i]->enabled(), menus[m][i].enabled) << menus[m][i].name;
        }
    }
    EXPECT_TRUE(homeForm().ShowLoadingScreen1.checked());
    EXPECT_FALSE(homeForm().ViewdatStats1.checked());
}

TEST_F(StartUp, ExitClosesTheMainWindowAndSavesNothing) {
    start();
    const std::string before = settingsText();
    // Start-up's scan has shown and closed its loading window.
    windows.hidden.clear();
    homeForm().Exit1.userClick();
    EXPECT_FALSE(homeForm().visible());
    EXPECT_EQ(windows.hidden, (std::vector<std::string>{"HomeForm"}));
    EXPECT_EQ(settingsText(), before);
}

} // namespace
} // namespace velmora
