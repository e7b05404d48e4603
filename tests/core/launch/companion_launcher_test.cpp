/*
 * Checks the six companion programs from the stored folder to the click that launches one. A
 * settings file is written and the program started on it. The Directories dialog then changes or
 * clears a folder, and each test compares the settings file, the folders held in memory, the menu
 * items and the labels. The launch tests lay out real files in temporary folders, while a fake
 * platform records starts, desktop openings and messages instead of performing them. One index
 * runs through it all: the place in CompanionPrograms is also the place in the dialog's list, in
 * the launch menu and in CompanionFolders.
 */
#include "support/core_fixture.h"

#include "settings/companion_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

using testing::readFile;
using testing::TempFolder;

// The fixture under both the dialog tests and the launch tests. Its name ends in an underscore
// because CompanionPrograms is already the table the tests read.
class CompanionPrograms_ : public testing::CoreFixture {
protected:
    // Starts with a team folder already stored, so start-up asks for nothing.
    void startWith(const std::string& locationLines) {
        // The file must be there before start(), which loads the folders from it. The given lines
        // continue the [Location] section, so each needs its own line end; they may also open a
        // further section, as the launch test does with [Options].
        writeSettings("[Location]\r\nDAT Directory=/dat\r\n" + locationLines);
        start();
    }
    // The form exists from start-up, so a test may choose and click in it without opening it from
    // the menu.
    TDirectoriesForm& directories() { return *program->DirectoriesForm; }
    std::vector<bool> launchEnabled() {
        std::vector<bool> enabled;
        for (const MenuItem& item : homeForm().launchItems())
            enabled.push_back(item.enabled());
        return enabled;
    }
    // Opens Edit > Launch Directories and runs what the user does in it.
    void inDirectoriesDialog(const std::function<void(TDirectoriesForm&)>& user) {
        // Set before the click, as the handler runs while the dialog is open and the click returns
        // after it has closed. The cast holds because the entry is keyed by that form's name.
        windows.whileModal["DirectoriesForm"] = [user](TForm& form) {
            user(static_cast<TDirectoriesForm&>(form));
        };
        homeForm().LaunchDirectories1.userClick();
        // Taken out again so that a later opening doesn't run this user's steps a second time.
        windows.whileModal.erase("DirectoriesForm");
    }
};

TEST_F(CompanionPrograms_, TheDialogListsTheSixInOrderWithNoneChosen) {
    startWith("");
    EXPECT_EQ(directories().caption(), "Edit Directories");
    // The order is part of the check: other tests choose by number, and a moved entry would make
    // them store under another program's key.
    EXPECT_EQ(directories().ProgramBox.items(),
              (std::vector<std::string>{"Stat File Viewer", "Schedule Editor", "Team Editor 1.4",
                                        "Team Editor 2", "Auto Schedule", "ZMP Playoffs"}));
    EXPECT_EQ(directories().ProgramBox.itemIndex(), -1);
    EXPECT_EQ(directories().DirectoryLabel.caption(), "");
    EXPECT_EQ(directories().Label1.caption(), "Select Program:");
    EXPECT_EQ(directories().Label2.caption(), "Current Directory:");
}

TEST_F(CompanionPrograms_, WithoutALocationSectionEveryItemIsDisabledAndEveryFolderEmpty) {
    // Written without startWith, which would put a [Location] section into the file.
    writeSettings("[Options]\r\nSort By=1\r\n");
    start();
    EXPECT_EQ(launchEnabled(), std::vector<bool>(CompanionPrograms.size(), false));
    inDirectoriesDialog([](TDirectoriesForm& dialog) {
        // A stale text, so that the empty caption after the first choice shows that choosing wrote
        // the label, not that it was blank before.
        dialog.DirectoryLabel.setCaption("left over");
        for (int i = 0; i < static_cast<int>(CompanionPrograms.size()); ++i) {
            dialog.ProgramBox.userSelect(i);
            EXPECT_EQ(dialog.DirectoryLabel.caption(), "") << i;
        }
    });
}

TEST_F(CompanionPrograms_, ChoosingAProgramShowsTheFolderHeldForIt) {
    startWith("Schedule Editor=/opt/sched\r\n");
    inDirectoriesDialog([](TDirectoriesForm& dialog) {
        dialog.ProgramBox.userSelect(1);
        EXPECT_EQ(dialog.DirectoryLabel.caption(), "/opt/sched");
        dialog.ProgramBox.userSelect(0);
        EXPECT_EQ(dialog.DirectoryLabel.caption(), "");
    });
}

// The list says "Team Editor 1.4" but the key is plain "Team Editor", beside "Team Editor 2" for
// the other one. The two differ by a suffix, so a mix-up would show one editor's folder for the
// other.
TEST_F(CompanionPrograms_, ChangeForTeamEditor14StoresKeyTeamEditorAndEnablesOnlyItsItem) {
    startWith("Stat File Viewer=/opt/stats\r\n");
    platform.folderAnswers = {"/opt/te14"};
    inDirectoriesDialog([](TDirectoriesForm& dialog) {
        dialog.ProgramBox.userSelect(2);
        dialog.ChangeButton.userClick();
    });
    EXPECT_EQ(platform.folderPrompts, (std::vector<std::string>{"Select The Location Of Team Editor 1.4:"}));
    // The whole text is compared: the keys already there keep their place and the new one goes to
    // the end of the section. The Home Directory line isn't from this test; the program adds it.
    EXPECT_EQ(settingsText(),
              "[Location]\r\nDAT Directory=/dat\r\nStat File Viewer=/opt/stats\r\nHome Directory=" +
                  homeDir.path() + "\r\nTeam Editor=/opt/te14\r\n");
    EXPECT_EQ(state().CompanionFolders[2], "/opt/te14");
    // Item 0 is enabled from the file and item 2 by the change; the other four have no folder.
    EXPECT_EQ(launchEnabled(), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(directories().DirectoryLabel.caption(), "/opt/te14");
}

TEST_F(CompanionPrograms_, EveryProgramAsksWithItsOwnPromptAndStoresUnderItsOwnKey) {
    startWith("");
    for (size_t i = 0; i < CompanionPrograms.size(); ++i) {
        // The number makes each folder different, so a value stored under a neighbour's key is
        // caught; the blank checks that a folder's name is kept whole.
        const std::string folder = "/opt/tool " + std::to_string(i);
        platform.folderAnswers = {folder};
        directories().ProgramBox.userSelect(static_cast<int>(i));
        directories().ChangeButton.userClick();
        // The prompts pile up over the loop, so the last one belongs to this turn.
        EXPECT_EQ(platform.folderPrompts.back(), CompanionPrograms[i].folderPrompt);
        EXPECT_EQ(readSetting("Location", std::string(CompanionPrograms[i].locationKey)), folder);
        EXPECT_EQ(state().CompanionFolders[i], folder);
    }
    EXPECT_EQ(launchEnabled(), std::vector<bool>(CompanionPrograms.size(), true));
}

TEST_F(CompanionPrograms_, ACancelledChangeStoresNothingAndShowsTheStoredValue) {
    startWith("Team Editor 2=/opt/te2\r\n");
    // Edited by hand since start-up: a cancel shows what the file holds now.
    writeSettings("[Location]\r\nDAT Directory=/dat\r\nTeam Editor 2=/by/hand\r\n");
    // Taken after the edit by hand, so an equal text later means that the cancelled change wrote
    // nothing.
    const std::string before = settingsText();
    directories().ProgramBox.userSelect(3);
    EXPECT_EQ(directories().DirectoryLabel.caption(), "/opt/te2");
    // No folder answer is queued, which stands for a cancel. The label is then read back from the
    // file, giving /by/hand, while the folder in memory stays /opt/te2 as loaded at start-up. The
    // menu follows the one in memory.
    directories().ChangeButton.userClick();
    EXPECT_EQ(directories().DirectoryLabel.caption(), "/by/hand");
    EXPECT_EQ(state().CompanionFolders[3], "/opt/te2");
    EXPECT_EQ(settingsText(), before);
    EXPECT_TRUE(launchItem("TeamEditor21").enabled());
}

TEST_F(CompanionPrograms_, ChangeWithNoProgramChosenShowsThePickButStoresNothing) {
    startWith("");
    const std::string before = settingsText();
    // One answer for each click on Change: a pick first, then a cancel. With no program chosen
    // there is no key to read back, so the cancel leaves the label empty.
    platform.folderAnswers = {"/somewhere", std::nullopt};
    directories().ChangeButton.userClick();
    EXPECT_EQ(platform.folderPrompts, (std::vector<std::string>{""}));
    EXPECT_EQ(directories().DirectoryLabel.caption(), "/somewhere");
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(state().CompanionFolders, CompanionFolderList{});
    EXPECT_EQ(launchEnabled(), std::vector<bool>(CompanionPrograms.size(), false));
    directories().ChangeButton.userClick();
    EXPECT_EQ(directories().DirectoryLabel.caption(), "");
}

TEST_F(CompanionPrograms_, APickWithoutAFileSystemPathIsStoredEmpty) {
    startWith("ZMP Playoffs=/opt/p\r\n");
    // An empty answer is a pick that was confirmed, unlike std::nullopt, which is a cancel. It
    // therefore replaces /opt/p.
    platform.folderAnswers = {""};
    directories().ProgramBox.userSelect(5);
    directories().ChangeButton.userClick();
    // The fallback "unset" tells a key that is present and empty from one that is missing.
    EXPECT_EQ(readSetting("Location", "ZMP Playoffs", "unset"), "");
    EXPECT_FALSE(launchItem("ZMPPlayoffs1").enabled());
}

TEST_F(CompanionPrograms_, ClearWritesTheKeyEmptyAndDisablesAtOnceWithTheStatisticsButton) {
    startWith("Stat File Viewer=/opt/stats\r\nAuto Schedule=/opt/auto\r\n");
    // Enabled by hand so that the check after Clear sees a real change from enabled to disabled.
    optionsForm().ViewStatisticFilesButton.setEnabled(true);
    directories().ProgramBox.userSelect(0);
    directories().ClearButton.userClick();
    // The line ends on both sides make this match a whole line: the key stays in the file with
    // nothing after its equals sign.
    EXPECT_NE(settingsText().find("\r\nStat File Viewer=\r\n"), std::string::npos);
    EXPECT_EQ(state().CompanionFolders[0], "");
    EXPECT_EQ(launchEnabled(), (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_FALSE(optionsForm().ViewStatisticFilesButton.enabled());
    EXPECT_EQ(directories().DirectoryLabel.caption(), "");

    // The way back: program 0 is still chosen after Clear, so Change alone gives it a folder and
    // enables both the item and the button again.
    platform.folderAnswers = {"/opt/stats2"};
    directories().ChangeButton.userClick();
    EXPECT_TRUE(launchItem("StatFileViewer1").enabled());
    EXPECT_TRUE(optionsForm().ViewStatisticFilesButton.enabled());
}

// A greyed item tells where its folder is set, from start-up and after every
// Change and Clear; an item that works says nothing.
TEST_F(CompanionPrograms_, AGreyedItemSaysWhereItsFolderIsSet) {
    startWith("Stat File Viewer=/opt/stats\r\n");
    // Reads the items anew at each call, so the same lambda serves before and after each click.
    auto hints = [&] {
        std::vector<std::string> shown;
        for (const MenuItem& item : homeForm().launchItems())
            shown.push_back(item.hint());
        return shown;
    };
    const std::string why = "Set its folder with Edit > Launch Directories";
    EXPECT_EQ(hints(), (std::vector<std::string>{"", why, why, why, why, why}));
    directories().ProgramBox.userSelect(0);
    directories().ClearButton.userClick();
    EXPECT_EQ(hints(), std::vector<std::string>(6, why));
    platform.folderAnswers = {"/opt/sched"};
    directories().ProgramBox.userSelect(1);
    directories().ChangeButton.userClick();
    EXPECT_EQ(hints(), (std::vector<std::string>{why, "", why, why, why, why}));
}

// The statistics button hangs on the Stat File Viewer's folder, program 0. Clearing program 4 must
// disable its own menu item and nothing else.
TEST_F(CompanionPrograms_, ClearOfAnotherProgramLeavesTheStatisticsButton) {
    startWith("Stat File Viewer=/opt/stats\r\nAuto Schedule=/opt/auto\r\n");
    directories().ProgramBox.userSelect(4);
    directories().ClearButton.userClick();
    EXPECT_TRUE(optionsForm().ViewStatisticFilesButton.enabled());
    EXPECT_FALSE(launchItem("AutoSchedule1").enabled());
}

TEST_F(CompanionPrograms_, ClearWithNoProgramChosenWritesNothing) {
    startWith("Stat File Viewer=/opt/stats\r\n");
    const std::string before = settingsText();
    // Clear empties the label even with nothing chosen, so the label needs a text first for the
    // check to mean something.
    directories().DirectoryLabel.setCaption("/shown");
    directories().ClearButton.userClick();
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(directories().DirectoryLabel.caption(), "");
    EXPECT_TRUE(launchItem("StatFileViewer1").enabled());
}

// Both openings use the same form object, which is hidden in between and not built again; that is
// why the choice and the label are still there.
TEST_F(CompanionPrograms_, TheDialogKeepsItsChoiceFromOneOpeningToTheNext) {
    startWith("");
    platform.folderAnswers = {"/opt/auto"};
    inDirectoriesDialog([](TDirectoriesForm& dialog) {
        dialog.ProgramBox.userSelect(4);
        dialog.ChangeButton.userClick();
    });
    EXPECT_FALSE(directories().visible());
    inDirectoriesDialog([](TDirectoriesForm& dialog) {
        EXPECT_EQ(dialog.ProgramBox.itemIndex(), 4);
        EXPECT_EQ(dialog.DirectoryLabel.caption(), "/opt/auto");
    });
    EXPECT_EQ(windows.modal, (std::vector<std::string>{"DirectoriesForm", "DirectoriesForm"}));
}

TEST_F(CompanionPrograms_, AFailedWriteKeepsTheFolderAndTheMenuAsTheyWere) {
    startWith("");
    // The folder "gone" is not created, so the settings file can't be written there. The change
    // must reach memory and the menu after a successful write, or they would show a folder that is
    // lost at the next start.
    state().SettingsFolder = homeDir / "gone";
    platform.folderAnswers = {"/opt/stats"};
    directories().ProgramBox.userSelect(0);
    directories().ChangeButton.userClick();
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Unable to write to " + homeDir.path() + "/gone/velmora.ini."}));
    EXPECT_EQ(state().CompanionFolders[0], "");
    EXPECT_FALSE(launchItem("StatFileViewer1").enabled());
}

// Launching: each case lays out the program's folder, then clicks its item.
struct LaunchCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // Index into CompanionPrograms, and so also of the menu item clicked and the folder checked.
    size_t program;
    const char* fileName; // created in the folder; empty for none
    mode_t mode;          // 0: a folder of that name instead of a file
    // The fake's answers to a start and to a desktop opening. They matter just when the case gets
    // that far.
    bool startSucceeds;
    bool desktopSucceeds;
    // Whether the attempt is made, not whether it works: ExecutableThatFailsToStart expects a
    // start and a message too.
    bool expectStart;
    bool expectDesktop;
    bool expectMessage;
    // The "Wine" key; empty: no Wine is to be had.
    const char* wine = "";
    // A file of that name and mode in the one folder of PATH; empty for none.
    const char* pathFile = "";
    // The mode of the file on PATH. It is separate from the mode above because a file on PATH must
    // be executable to be taken, while one in the tool's folder may go to the desktop without
    // that.
    mode_t pathMode = 0755;
    // The program expected is the one on PATH, not the one in the tool's folder.
    bool fromPath = false;
    // The message's second line, with FOLDER, FILE and BIN in place of the
    // tool's folder, the program's path and the PATH folder.
    const char* told = "";
};

// PATH set for a test's length, so that whether wine is found is the test's choice.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& path) {
        // Copied into a string before setenv, since the pointer from getenv need not stay valid
        // once the variable is changed.
        if (const char* old = std::getenv("PATH")) old_ = old;
        setenv("PATH", path.c_str(), 1);
    }
    // PATH belongs to the whole process, so it must be put back for the tests that follow, also
    // when an ASSERT leaves the test early.
    ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }
    // A copy would put PATH back when it ends, while the first object is still in use.
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::string old_;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of LaunchCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const LaunchCase& c, std::ostream* out) { *out << c.name; }

class CompanionLaunch : public CompanionPrograms_, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(CompanionLaunch, StartsOpensOrSaysItCouldNotFindTheProgram) {
    const LaunchCase& c = GetParam();
    TempFolder tools;
    // The blank in the name checks that the path reaches the start as one argument and is not
    // split.
    const std::string folder = tools / "install dir";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    std::string file;
    if (*c.fileName) {
        file = folder + "/" + c.fileName;
        if (c.mode == 0) {
            ASSERT_EQ(mkdir(file.c_str(), 0755), 0);
        } else {
            // The content need not run, because the platform records the start without carrying it
            // out.
            testing::writeFile(file, "MZ");
            ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
        }
    }
    const std::string bin = tools / "bin";
    ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
    if (*c.pathFile) {
        testing::writeFile(bin + "/" + c.pathFile, "MZ");
        ASSERT_EQ(chmod((bin + "/" + c.pathFile).c_str(), c.pathMode), 0);
    }
    // From here on, file is the path expected in the start or the desktop opening, wherever the
    // case put the program.
    if (c.fromPath) file = bin + "/" + c.pathFile;
    // In force from before start-up to the end of the test, so a Wine or a tool installed on the
    // machine can't change the outcome.
    const ScopedPath noWine(bin);
    startWith(std::string(CompanionPrograms[c.program].locationKey) + "=" + folder +
              "\r\n[Options]\r\nWine=" + c.wine + "\r\n");
    platform.startSucceeds = [&c](const testing::FakePlatform::Start&) { return c.startSucceeds; };
    platform.desktopOpenSucceeds = c.desktopSucceeds;
    MenuItem& item = homeForm().launchItems()[c.program];
    item.userClick();

    if (c.expectStart) {
        // An ASSERT, because the lines below read the first entry.
        ASSERT_EQ(platform.starts.size(), 1u);
        if (*c.wine) {
            EXPECT_EQ(platform.starts[0].program, "env");
            // The Wine line env "WINEPREFIX=/p q" wine is split into words: env becomes the
            // program, the quotes go but the blank inside them stays, and the tool's path comes
            // last. These words are fixed here, so a case that expects a start with another Wine
            // line needs this check changed.
            EXPECT_EQ(platform.starts[0].arguments,
                      (std::vector<std::string>{"WINEPREFIX=/p q", "wine", file}));
        } else {
            EXPECT_EQ(platform.starts[0].program, file);
            EXPECT_TRUE(platform.starts[0].arguments.empty());
        }
    } else {
        EXPECT_TRUE(platform.starts.empty());
    }
    EXPECT_EQ(platform.desktopOpens,
              c.expectDesktop ? std::vector<std::string>{file} : std::vector<std::string>{});
    std::string told = c.told;
    // Each mark is replaced once, at its first place. In "autos.exe was looked for in FOLDER and
    // on PATH" just FOLDER changes; PATH is plain text of the message.
    for (const auto& [mark, value] :
         {std::pair<std::string, std::string>{"FOLDER", folder}, {"FILE", file}, {"BIN", bin}})
        if (const size_t at = told.find(mark); at != std::string::npos) told.replace(at, mark.size(), value);
    // The first line is the program's own not-found message, also when the file was found but
    // didn't start; the second line gives the reason. Comparing the whole list also catches a
    // message shown twice.
    EXPECT_EQ(platform.messageTexts(),
              c.expectMessage
                  ? std::vector<std::string>{std::string(CompanionPrograms[c.program].notFoundMessage) +
                                             "\n" + told}
                  : std::vector<std::string>{});
    EXPECT_TRUE(platform.errorTexts().empty());
    // A failed launch is no reason to grey the item or to drop the folder, so the user can try
    // again.
    EXPECT_TRUE(item.enabled());
    EXPECT_EQ(state().CompanionFolders[c.program], folder);
}

// The values go by position, so a case that gives its told text must spell out the Wine, PATH
// file, mode and fromPath values before it. Without Wine the mode decides: 0755 is started and
// 0644 goes to the desktop. A start that fails does not fall back to the desktop, though
// ExecutableThatFailsToStart would let that succeed. SCHEDIT.EXE is found in its own folder in any
// letter case, while STATS.EXE on PATH is not.
INSTANTIATE_TEST_SUITE_P(
    Companion, CompanionLaunch,
    ::testing::Values(
        LaunchCase{"ExecutableStartsDirectly", 0, "stats.exe", 0755, true, true, true, false, false},
        LaunchCase{"ExecutableThatFailsToStart", 0, "stats.exe", 0755, false, true, true, false, true, "", "",
                   0755, false, "FILE could not be started"},
        LaunchCase{"OtherFileGoesToTheDesktop", 2, "tzmp.exe", 0644, true, true, false, true, false},
        LaunchCase{"DesktopFails", 3, "tzmp.exe", 0644, true, false, false, true, true, "", "", 0755, false,
                   "the desktop could not open FILE"},
        LaunchCase{"MissingProgram", 4, "", 0644, true, true, false, false, true, "", "", 0755, false,
                   "autos.exe was looked for in FOLDER and on PATH"},
        LaunchCase{"NameInOtherLetterCase", 1, "SCHEDIT.EXE", 0755, true, true, true, false, false},
        LaunchCase{"FolderInPlaceOfTheProgram", 5, "zmpp.exe", 0, true, true, false, false, true, "", "",
                   0755, false, "zmpp.exe was looked for in FOLDER and on PATH"},
        // With Wine at hand a Windows program runs through it, marked executable or not.
        LaunchCase{"ThroughWine", 2, "TZMP.EXE", 0644, true, true, true, false, false,
                   "env \"WINEPREFIX=/p q\" wine"},
        LaunchCase{"ExecutableThroughWine", 0, "stats.exe", 0755, true, true, true, false, false,
                   "env \"WINEPREFIX=/p q\" wine"},
        LaunchCase{"WineFailsToStart", 0, "stats.exe", 0644, false, true, true, false, true,
                   "env \"WINEPREFIX=/p q\" wine", "", 0755, false,
                   "FILE could not be started with env \"WINEPREFIX=/p q\" wine"},
        LaunchCase{"MissingProgramWithWine", 4, "", 0644, true, true, false, false, true, "wine", "", 0755,
                   false, "autos.exe was looked for in FOLDER and on PATH"},
        // Looked up as ZMP is, the tool's own folder first, then PATH.
        LaunchCase{"OwnFolderBeforePath", 0, "Stats.EXE", 0755, true, true, true, false, false, "",
                   "stats.exe"},
        LaunchCase{"OnPathWhenNotInItsFolder", 0, "", 0644, true, true, true, false, false, "", "stats.exe",
                   0755, true},
        LaunchCase{"OnPathOnlyAsSpeltAndExecutable", 0, "", 0644, true, true, false, false, true, "",
                   "STATS.EXE", 0755, false, "stats.exe was looked for in FOLDER and on PATH"},
        LaunchCase{
            "NotExecutableOnPath", 0, "", 0644, true, true, false, false, true, "", "stats.exe", 0644, false,
            "stats.exe was looked for in FOLDER and on PATH; BIN/stats.exe is not executable, so it was "
            "passed over"},
        LaunchCase{"OnPathThroughWine", 0, "", 0644, true, true, true, false, false,
                   "env \"WINEPREFIX=/p q\" wine", "stats.exe", 0755, true}),
    [](const ::testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.name); });

TEST_F(CompanionPrograms_, AFolderThatNoLongerExistsCannotFindAutoSchedule) {
    startWith("Auto Schedule=/no/such/folder\r\n");
    // The item can be clicked because a folder is stored for it; that the folder is missing from
    // the disk comes out at the click.
    launchItem("AutoSchedule1").userClick();
    EXPECT_EQ(platform.messageTexts(),
              (std::vector<std::string>{
                  "Could not find Auto Schedule\nautos.exe was looked for in /no/such/folder and on PATH"}));
    EXPECT_EQ(platform.messages[0].title, "Velmora");
    EXPECT_TRUE(platform.starts.empty());
    EXPECT_TRUE(platform.desktopOpens.empty());
}

TEST_F(CompanionPrograms_, TheTwoTeamEditorsStartTheSameFileEachFromItsOwnFolder) {
    TempFolder tools;
    for (const char* name : {"te14", "te2"}) {
        ASSERT_EQ(mkdir((tools / name).c_str(), 0755), 0);
        testing::writeFile(tools / name + "/tzmp.exe", "MZ");
        ASSERT_EQ(chmod((tools / name + "/tzmp.exe").c_str(), 0755), 0);
    }
    // This folder is not created, so the search along PATH finds neither Wine nor a tzmp.exe
    // there.
    const ScopedPath noWine(tools / "empty");
    startWith("Team Editor=" + (tools / "te14") + "\r\nTeam Editor 2=" + (tools / "te2") + "\r\n");
    // TeamEditor21 is the item of Team Editor 2 and TeamEditor141 that of Team Editor 1.4. They
    // are clicked against the list's order, and the starts are recorded in the order of the
    // clicks, so swapped folders would show.
    launchItem("TeamEditor21").userClick();
    launchItem("TeamEditor141").userClick();
    ASSERT_EQ(platform.starts.size(), 2u);
    EXPECT_EQ(platform.starts[0].program, tools / "te2" + "/tzmp.exe");
    EXPECT_EQ(platform.starts[1].program, tools / "te14" + "/tzmp.exe");
}

} // namespace
} // namespace velmora
