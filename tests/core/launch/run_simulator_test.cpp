#include <dirent.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "launch/command_preview.h"
#include "launch/run_end.h"
#include "launch/run_log.h"
#include "launch/run_setup.h"
#include "support/core_fixture.h"
#include "support/fake_zmp_record.h"
#include "support/team_file_text.h"

namespace velmora {
namespace {

using testing::fileExists;
using testing::readFile;
using testing::readRecord;
using testing::Record;
using testing::RecordName;
using testing::writeFile;
using Words = std::vector<std::string>;

// The macro has to be supplied by the build as the path of a runnable program: tests put it in a
// slot as a command word and also copy the file it names.
const std::string FakeZmp = VELMORA_FAKE_ZMP;
// Sorting makes whole-folder comparisons possible, since readdir promises no order. The order is
// by byte, so ";>pwned7.bak" comes before "DAT", and "velmora-runs.tsv" before "velmora.ini"
// because '-' is lower than '.'. Names starting with a dot are kept, except the two folder links.
// A folder that cannot be opened gives an empty list, just as an empty one does.
std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A started program whose first version slot is the fake ZMP, with the teams in
// a folder of their own beside the settings.
class RunZmp : public testing::CoreFixture {
protected:
    // The team folder and the settings are in place before start(), because the program picks up
    // its settings there. Slot positions count from 0 while the keys count from 1, so Last Used=0
    // means Slot1File. Folder changes made while starting are dropped at the end, so a test can
    // compare the whole list with what its own clicks caused.
    void SetUp() override {
        ASSERT_EQ(mkdir(dat().c_str(), 0755), 0);
        writeSettings("[Location]\r\nDAT Directory=" + dat() +
                      "\r\n[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + FakeZmp + "\r\n");
        start();
        platform.folderChanges.clear();
    }

    // Has no slash at the end; datSwitch() adds the one that the /p: switch carries.
    std::string dat() const { return homeDir / "DAT"; }
    std::string datSwitch() const { return "/p:" + dat() + "/"; }
    std::string recordPath() const { return homeDir / RecordName; }
    // The record file is the only sign looked at, so it stays true after an earlier run. A test
    // that runs ZMP twice has to delete the record in between, or the second check proves nothing.
    bool zmpRan() const { return fileExists(recordPath()); }
    Record record() const { return readRecord(recordPath()); }

    void runZmp() { homeForm().RunZMP1.userClick(); }
    // What the status bar says of the latest logged run's end.
    std::string lastRunEnd() const {
        // The log is read from disk on each call, so call this after the run whose end is wanted.
        // An empty log and a last entry that has no record of its end both give an empty string.
        const RunLog log = readRunLog(runLogPath(homeDir.path()));
        return log.entries.empty() || !log.entries.back().record ? ""
                                                                 : runEndText(*log.entries.back().record);
    }
    // The answer is set before the click because the click opens the file dialog and asks for it.
    // std::nullopt stands for a cancelled dialog.
    void loadZmpb(std::optional<std::string> answer) {
        platform.fileAnswers = {std::move(answer)};
        homeForm().LoadZMPB1.userClick();
    }

    // The options of the worked example, set as the dialog would hold them.
    void setWorkedExample() {
        // Each list gets its items before its index, since an index means something only for items
        // already there. workedExampleArgs() is the expected result of exactly these values, so
        // the two must be changed together.
        TOptionsForm& o = optionsForm();
        state().OptionType = OptionTypeKind::Team;
        o.GamesBox.setValue(1);
        o.UseVisitorCheck.setChecked(true);
        o.VisitingTeamBox.setItems({"TEAMA98", "TEAMB98"});
        o.VisitingTeamBox.setItemIndex(0);
        o.UseHomeCheck.setChecked(true);
        o.HomeTeamBox.setItems({"TEAMA98", "TEAMB98"});
        o.HomeTeamBox.setItemIndex(1);
        o.UseGamesCheck.setChecked(true);
        o.UseHomeRotationCheck.setChecked(true);
        o.HomeRotationBox.setValue(4);
        // The letter in a caption decides the form of the switch: "Y" gives the bare switch, as in
        // /vam and /hspt, and "C" gives the switch with the letter, as in /ham:C and /vbo:C.
        o.VisitingAutoManageLabel.setCaption("Y");
        o.HomeAutoManageLabel.setCaption("C");
        o.HomeSpotStartersLabel.setCaption("Y");
        o.VisitingAdjustBattingOrderLabel.setCaption("C");
        o.UseDHCheck.setChecked(true);
        // The switch takes the number from the item's text, not its position: index 1 here is " 3
        // Three" and gives /vp:3, and index 1 of the home list is "12 Twelve" and gives /hp:12.
        o.VisitingPitcherBox.setItems({" 1 One", " 3 Three"});
        o.VisitingPitcherBox.setItemIndex(1);
        o.HomePitcherBox.setItems({" 1 One", "12 Twelve"});
        o.HomePitcherBox.setItemIndex(1);
        o.UseSoundEffectsCheck.setChecked(true);
        o.UseDelayCheck.setChecked(true);
        o.DelayBox.setValue(3);
        o.UseStatFileCheck.setChecked(true);
        o.StatFileBox.setText("SEASON");
    }
    // The order counts, because tests compare the whole list word by word. /hp: stands twice on
    // purpose: /hp:s4 comes from the rotation box holding 4, /hp:12 from the chosen home pitcher.
    Words workedExampleArgs() const {
        return {datSwitch(), "/v:TEAMA98", "/h:TEAMB98", "/n:1",   "/hp:s4", "/vam",   "/ham:C",    "/hspt",
                "/vbo:C",    "/dh:y",      "/vp:3",      "/hp:12", "/s:y",   "/del:3", "/st:SEASON"};
    }
    // Every word gets a blank before it, the first included, so the line starts with a blank.
    // switchText() and the stored command files have the same leading blank.
    std::string workedExampleSwitches() const {
        std::string line;
        for (const std::string& word : workedExampleArgs())
            line += " " + word;
        return line;
    }

    // Turns the command file on even for an empty name, which is how the empty-name test reaches
    // the failing write.
    void useCommandFile(const std::string& name) {
        optionsForm().UseCommandFileCheck.setChecked(true);
        optionsForm().CommandFileBox.setText(name);
    }
};

// Covers the plain path from options to process: the same switches must arrive as separate
// arguments in ZMP and remain as one text line in the program's state. The folder list must hold
// exactly one entry, so a run makes the home directory current once.
TEST_F(RunZmp, RunZmpRunsTheChosenVersionWithTheSwitchesFromTheHomeDirectory) {
    setWorkedExample();
    runZmp();
    ASSERT_TRUE(zmpRan());
    const Record r = record();
    EXPECT_EQ(r.args, workedExampleArgs());
    EXPECT_EQ(r.cwd, homeDir.path());
    EXPECT_EQ(platform.folderChanges, Words{homeDir.path()});
    EXPECT_EQ(switchText(state().CommandSwitches), workedExampleSwitches());
    // ZMP's failing exit status is not looked at.
    EXPECT_TRUE(platform.messages.empty());
}

// ZMP's terminal is titled after the version slot that runs, whichever command
// runs it, and an xterm fits the screen the platform gives.
TEST_F(RunZmp, ZmpsWindowIsTitledAfterItsVersionSlot) {
    // A script that does nothing is enough here, as only the terminal's words are checked. It
    // needs the execute permission, because a file without it is refused before any run.
    writeFile(homeDir / "other-zmp", "#!/bin/sh\n");
    ASSERT_EQ(chmod((homeDir / "other-zmp").c_str(), 0755), 0);
    // The program begun in SetUp is ended first, so that start() below comes up with the xterm
    // setting and the two slots written here.
    program.reset();
    writeSettings("[Location]\r\nDAT Directory=" + dat() +
                  "\r\n[Options]\r\nTerminal=xterm\r\n[ZMPVersions]\r\n" + "Last Used=0\r\nSlot1File=" +
                  FakeZmp + "\r\nSlot1Description=Fake ZMP\r\nSlot2File=" + (homeDir / "other-zmp") + "\r\n");
    start();
    platform.screen = ScreenRoom{1024, 600, 96};
    writeFile(homeDir / "GAME1.zmpb", " /n:2\r\n");
    struct Case {
        const char* what;
        std::function<void()> run;
        std::string title;
    };
    // The cases run in this order and lean on each other. The fourth moves to slot 2, which has a
    // file but no description, so the title is the bare "ZMP". The fifth empties Slot2File and
    // then repeats that last run, so the program being run is in no slot any more and again gets
    // the bare title.
    const std::vector<Case> cases{
        {"Run ZMP", [&] { runZmp(); }, "ZMP - Fake ZMP"},
        {"Run Again", [&] { homeForm().RunAgain1.userClick(); }, "ZMP - Fake ZMP"},
        {"Load ZMPB", [&] { loadZmpb(homeDir / "GAME1.zmpb"); }, "ZMP - Fake ZMP"},
        {"Run ZMP of a slot without a description",
         [&] {
             state().VersionIndex = 1;
             runZmp();
         },
         "ZMP"},
        {"Run Again of a program no slot holds",
         [&] {
             state().WriteSettingString("ZMPVersions", "Slot2File", "");
             homeForm().RunAgain1.userClick();
         },
         "ZMP"},
    };
    for (const Case& c : cases) {
        // Emptied for each case so that one run means this case's run. The size check is an ASSERT
        // because the next line reads the first element.
        platform.runs.clear();
        c.run();
        ASSERT_EQ(platform.runs.size(), 1u) << c.what;
        EXPECT_EQ(platform.runs[0].terminal, (Words{"xterm", "-T", c.title, "-fa", "Monospace", "-fs", "11",
                                                    "-geometry", "80x25", "-e"}))
            << c.what;
    }
    EXPECT_TRUE(platform.messages.empty());
}

// The record must still show the home directory although making it current failed, so a run may
// not depend on that step having worked. With untouched options the switches are just the team
// folder and /s:n.
TEST_F(RunZmp, AFolderThatCannotBeMadeCurrentStillRunsZmpInTheHomeDirectory) {
    platform.setFolderFails = true;
    runZmp();
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().cwd, homeDir.path());
    EXPECT_EQ(record().args, (Words{datSwitch(), "/s:n"}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RunZmp, TheSlotIsReadAnewAndItsTextMayHoldSeveralOrQuotedWords) {
    state().VersionIndex = 1;
    // VersionIndex 1 reads Slot2File, and the slot's text is split into words. env is the program
    // and starts the fake ZMP with --second, so the record shows --second ahead of the switches:
    // the slot's own words come first.
    state().WriteSettingString("ZMPVersions", "Slot2File", "env " + FakeZmp + " --second");
    runZmp();
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().args, (Words{"--second", datSwitch(), "/s:n"}));
    // Found on PATH, as the command interpreter would find it.
    EXPECT_TRUE(platform.runs.back().words.front().ends_with("/env")) << platform.runs.back().words.front();

    const std::string spaced = homeDir / "my zmp";
    ASSERT_EQ(mkdir(spaced.c_str(), 0755), 0);
    std::filesystem::copy_file(FakeZmp, spaced + "/baseball");
    // The settings file drops a pair of quotes around a whole value, so the word after keeps them.
    state().WriteSettingString("ZMPVersions", "Slot2File", "\"" + spaced + "/baseball\" --quoted");
    // Without this the record of the run through env would still be there and zmpRan() would be
    // true even if the second run never started.
    ASSERT_EQ(unlink(recordPath().c_str()), 0);
    runZmp();
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().args, (Words{"--quoted", datSwitch(), "/s:n"}));
    EXPECT_EQ(platform.runs.back().words.front(), spaced + "/baseball");
    EXPECT_TRUE(platform.messages.empty());
}

// The list shows only the described slots, but a position runs the slot of its
// own number: the second item of slots 1 and 3 runs slot 2.
TEST_F(RunZmp, APickedPositionRunsTheSlotOfThatNumberNotTheDescribedOne) {
    // Slot 2 has a file but no description, so the list shows only "One" and "Three". Choosing the
    // second item gives position 1, which is stored as Last Used=1 and runs Slot2File, the fake
    // ZMP, and not the file of the slot described as "Three".
    const std::pair<const char*, std::string> keys[] = {{"Slot1File", homeDir / "zmp-one"},
                                                        {"Slot1Description", "One"},
                                                        {"Slot2File", FakeZmp},
                                                        {"Slot3File", homeDir / "zmp-three"},
                                                        {"Slot3Description", "Three"}};
    for (const auto& [key, value] : keys)
        state().WriteSettingString("ZMPVersions", key, value);
    // The keys were written straight to the settings, so the slots are loaded again before the
    // dialog is opened and its list compared.
    optionsForm().LoadVersionSlots();
    // Has to be registered before the click that opens the dialog, since it acts while the dialog
    // is up. The cast relies on the key "OptionsForm" bringing a TOptionsForm.
    windows.whileModal["OptionsForm"] = [](TForm& form) {
        auto& options = static_cast<TOptionsForm&>(form);
        EXPECT_EQ(options.VersionBox.items(), (Words{"One", "Three"}));
        options.VersionBox.userSelect(1);
        options.DoneButton.userClick();
    };
    homeForm().SetOptions1.userClick();
    EXPECT_EQ(readSetting("ZMPVersions", "Last Used"), "1");
    runZmp();
    EXPECT_TRUE(zmpRan());
    EXPECT_EQ(platform.runs.back().words.front(), FakeZmp);
    EXPECT_TRUE(platform.messages.empty());
}

// Each case must give exactly one message, no error, no run and no record. The messages tell three
// situations apart: no usable slot, a path that leads to nothing runnable, and a bare name that
// was searched for.
TEST_F(RunZmp, AProgramThatCannotBeStartedIsToldPlainly) {
    writeFile(homeDir / "zmp.txt", "not a program\n");
    const std::string noVersion = "Could not start ZMP: no ZMP version is chosen. Add one with Add Version "
                                  "on the first page of Set Options.";
    // The part of the message after the slot's text: the message quotes the command that would
    // have run, switches included.
    const std::string switches = " " + datSwitch() + " /s:n";
    struct Case {
        const char* what;
        int versionIndex;
        std::string slot;
        std::string message;
        // Only a program found is started: a switch is never run as a program.
        bool started;
    };
    // Indexes -1 and 10 lie on either side of the valid 0 to 9 and give the same message as an
    // empty or blank slot. A slot with a path is judged at that path alone, while a bare name is
    // looked for in the home directory and then reported as missing there and on PATH.
    const Case cases[] = {
        {"no version chosen", -1, FakeZmp, noVersion, false},
        {"a version beyond the ten slots", 10, FakeZmp, noVersion, false},
        {"an empty slot", 0, "", noVersion, false},
        {"a slot of blanks", 0, "  ", noVersion, false},
        {"a missing program", 0, homeDir / "no-such-zmp",
         "Could not start ZMP: " + (homeDir / "no-such-zmp") + switches + "\n" + (homeDir / "no-such-zmp") +
             " was not found",
         false},
        {"a file that cannot run", 0, homeDir / "zmp.txt",
         "Could not start ZMP: " + (homeDir / "zmp.txt") + switches + "\n" + (homeDir / "zmp.txt") +
             " is neither executable nor a Windows program",
         false},
        {"a name found nowhere", 0, "no-such-zmp-anywhere",
         "Could not start ZMP: no-such-zmp-anywhere" + switches +
             "\nno-such-zmp-anywhere was looked for in " + homeDir.path() + " and on PATH",
         false},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        platform.runs.clear();
        // Index and slot are both set in every round, because the first two cases leave an index
        // out of range that would hide what the later slots are meant to show.
        state().VersionIndex = c.versionIndex;
        state().WriteSettingString("ZMPVersions", "Slot1File", c.slot);
        runZmp();
        EXPECT_EQ(platform.messageTexts(), Words{c.message}) << c.what;
        EXPECT_TRUE(platform.errorTexts().empty()) << c.what;
        EXPECT_EQ(platform.runs.size(), c.started ? 1u : 0u) << c.what;
        EXPECT_FALSE(zmpRan()) << c.what;
    }
}

TEST_F(RunZmp, ACommandFileHoldsTheSwitchesAndZmpIsToldOnlyItsName) {
    // A later run replaces what an earlier one left; a name in other letters is
    // another file, which ZMP would not open.
    writeFile(homeDir / "GAME1.zmpb", "an older and much longer line of switches\r\nand a second line\r\n");
    // Differs from GAME1 only in letter case and must come through unchanged, which shows that the
    // command file is written under the exact name given. This needs a file system that tells the
    // two names apart.
    writeFile(homeDir / "game1", " /s:n\r\n");
    setWorkedExample();
    useCommandFile("GAME1");
    runZmp();
    // The same text goes into all three files: the switches with their leading blank, then a
    // carriage return and line feed.
    const std::string content = workedExampleSwitches() + "\r\n";
    for (const char* name : {"GAME1.zmpb", "GAME1.bak", "GAME1"})
        EXPECT_EQ(readFile(homeDir / name), content) << name;
    EXPECT_EQ(switchText(state().CommandSwitches), " /cmd:GAME1");
    EXPECT_EQ(readFile(homeDir / "game1"), " /s:n\r\n");
    ASSERT_TRUE(zmpRan());
    const Record r = record();
    EXPECT_EQ(r.args, Words{"/cmd:GAME1"});
    // The record holds the three files with their full content, so they were complete before ZMP
    // was started and not written afterwards.
    EXPECT_EQ(r.files, (std::map<std::string, std::string>{
                           {"GAME1", content}, {"GAME1.zmpb", content}, {"GAME1.bak", content}}));
}

TEST_F(RunZmp, AnEmptyCommandFileNameWritesNothingFailsOnTheFolderAndRunsNothing) {
    useCommandFile("");
    // Turned on to show that the clearing step is not reached: had it been, the key would be saved
    // as 1 instead of giving the default "none" below.
    optionsForm().ClearAllOptionsCheck.setChecked(true);
    runZmp();
    // The run stopped before ZMP, so nothing was cleared or saved either.
    EXPECT_EQ(readSetting("Options", "Clear All After Run", "none"), "none");
    EXPECT_FALSE(fileExists(homeDir / ".zmpb"));
    EXPECT_FALSE(fileExists(homeDir / ".bak"));
    // The final dot ends the message, as in the other file errors, so the path that failed is the
    // home directory with a slash and no name.
    EXPECT_EQ(platform.errorTexts(), Words{"Cannot create file " + homeDir.path() + "/."});
    EXPECT_TRUE(platform.runs.empty());
    EXPECT_FALSE(zmpRan());
    // The state still holds the composed switches. They are exchanged for /cmd: and the name only
    // when the command file could be written, as the GAME1 test shows.
    EXPECT_EQ(switchText(state().CommandSwitches), " " + datSwitch() + " /s:n");
}

// ZMP must get the full worked example and only then may the options be cleared, so the record is
// compared before the settings. "Clear All After Run" itself survives the clearing as 1, and a
// cleared pitcher is stored as -1, meaning no item is chosen.
TEST_F(RunZmp, ClearAllAfterRunClearsAndSavesTheOptionsOnceZmpHasEnded) {
    setWorkedExample();
    optionsForm().ClearAllOptionsCheck.setChecked(true);
    runZmp();
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().args, workedExampleArgs());
    EXPECT_EQ(readSetting("Options", "Clear All After Run"), "1");
    EXPECT_EQ(readSetting("Stat File Options", "Use Stats File"), "0");
    EXPECT_EQ(readSetting("Team Options", "Visiting Pitcher"), "-1");
    EXPECT_FALSE(optionsForm().UseStatFileCheck.checked());
    // The file holds exactly the cleared options: clearing and saving again changes nothing.
    const std::string afterRun = settingsText();
    homeForm().ResetSaveOptions1Click();
    EXPECT_EQ(settingsText(), afterRun);

    // A ZMP that could not be started leaves the set-up and the file as they were,
    // so the slot can be mended and the same run tried again.
    setWorkedExample();
    // The check box is still on, so a save would write 1 here again. Putting 0 in the file makes
    // any save after a failed start show up in the comparison.
    state().WriteSettingString("Options", "Clear All After Run", "0");
    state().WriteSettingString("ZMPVersions", "Slot1File", homeDir / "no-such-zmp");
    const std::string beforeFailedRun = settingsText();
    // Two ways to fail: -1 has no version chosen at all, and 0 names a slot whose program is
    // missing. Both must leave the file and the form untouched.
    for (const int version : {-1, 0}) {
        state().VersionIndex = version;
        platform.messages.clear();
        runZmp();
        EXPECT_EQ(platform.messageTexts().size(), 1u) << version;
        EXPECT_EQ(settingsText(), beforeFailedRun) << version;
        EXPECT_TRUE(optionsForm().UseVisitorCheck.checked()) << version;
    }
}

// A side whose Use check is on with no team chosen still goes to ZMP as
// composed, "/v:" or "/h:" with nothing after it, and is told: in the preview
// before the run and in the status bar after it. A saved team the folder no
// longer lists is named.
TEST_F(RunZmp, ASideCheckedWithoutATeamIsToldBeforeAndAfterTheRun) {
    // The two names differ in letter case from the saved ones on purpose. "teamb98" in the
    // settings matches TEAMB98.DAT and goes out as /h:TEAMB98, so the match ignores case and the
    // switch takes the spelling found in the folder.
    for (const char* team : {"teama98.dat", "TEAMB98.DAT"})
        writeFile(dat() + "/" + team, testing::teamFileText(std::vector<int>{5}));
    const auto teams = [](const std::string& optionType, const std::string& sides) {
        return "[Options]\r\nTerminal=none\r\nOption Type=" + optionType + "\r\n[Team Options]\r\n" + sides;
    };
    const std::string both =
        "Use Visiting Team=1\r\nVisiting Team=teama98\r\nUse Home Team=1\r\nHome Team=teamb98\r\n";
    const std::string noTeams = "Use Visiting Team=1\r\nUse Home Team=1\r\n";
    // Opening the dialog fills the team lists from the folder and settles the saved names against
    // them. Cancel then closes it, so nothing but that loading affects the case.
    const auto open = [this] {
        windows.whileModal["OptionsForm"] = [](TForm& form) {
            static_cast<TOptionsForm&>(form).CancelButton.userClick();
        };
        homeForm().SetOptions1.userClick();
    };
    struct Case {
        const char* what;
        std::string settings;
        std::function<void()> prepare;
        Words teamWords;
        std::string told;
    };
    const std::vector<Case> cases{
        {"both teams chosen", teams("Team", both), open, {"/v:teama98", "/h:TEAMB98"}, ""},
        {"no visiting team",
         teams("Team", "Use Visiting Team=1\r\nUse Home Team=1\r\nHome Team=teamb98\r\n"),
         open,
         {"/v:", "/h:TEAMB98"},
         "Visiting team not chosen"},
        {"neither team",
         teams("Team", noTeams),
         open,
         {"/v:", "/h:"},
         "Visiting team not chosen; Home team not chosen"},
        {"a saved visiting team gone from the folder",
         teams("Team",
               "Use Visiting Team=1\r\nVisiting Team=85cedarh\r\nUse Home Team=1\r\nHome Team=teamb98\r\n"),
         open,
         {"/v:", "/h:TEAMB98"},
         "Visiting team 85cedarh is not in the team folder"},
        {"a saved home team gone from the folder",
         teams("Team",
               "Use Visiting Team=1\r\nVisiting Team=TEAMA98\r\nUse Home Team=1\r\nHome Team=85cedarh\r\n"),
         open,
         {"/v:teama98", "/h:"},
         "Home team 85cedarh is not in the team folder"},
        // Before the dialog's first opening its lists are empty: they tell nothing of the folder.
        {"Reset Options before the dialog was opened",
         teams("Team", both),
         [this] { homeForm().ResetOptions1.userClick(); },
         {"/v:", "/h:"},
         "Visiting team not chosen; Home team not chosen"},
        {"no Use check", teams("Team", "Visiting Team=teama98\r\nHome Team=teamb98\r\n"), open, {}, ""},
        {"a schedule set-up", teams("Sch", noTeams), open, {}, ""},
    };
    // Each case starts a new program on its own settings, so no lists, checks or choices carry
    // over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + dat() +
                      "\r\n[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + FakeZmp + "\r\n" + c.settings);
        start();
        c.prepare();
        EXPECT_EQ(teamChoiceWarning(state(), optionsForm()), c.told);
        runZmp();
        ASSERT_TRUE(zmpRan());
        Words teamWords;
        // Only the two team switches are of interest here. The colon in the prefix keeps out
        // others that begin alike, such as /vam or /hp:4.
        for (const std::string& word : record().args)
            if (word.starts_with("/v:") || word.starts_with("/h:")) teamWords.push_back(word);
        EXPECT_EQ(teamWords, c.teamWords);
        // How the run ended, then what it lacked.
        EXPECT_EQ(homeForm().StatusBar1.caption(),
                  c.told.empty() ? lastRunEnd() : lastRunEnd() + ". " + c.told);
        // Deleted so that the next case's zmpRan() speaks of its own run.
        std::filesystem::remove(recordPath());
    }

    // "Clear All After Run" leaves both Use checks on with no team: the next run is told.
    optionsForm().ClearAllOptionsCheck.setChecked(true);
    // The last case left a schedule set-up, which sends no team switches. This run ends by
    // clearing the options, and that brings back a team set-up with both sides checked and no
    // team. The second run below is the one that must send the empty /v: and /h: and tell about
    // them.
    runZmp();
    EXPECT_EQ(teamChoiceWarning(state(), optionsForm()), "Visiting team not chosen; Home team not chosen");
    std::filesystem::remove(recordPath());
    runZmp();
    EXPECT_EQ(record().args, (Words{datSwitch(), "/v:", "/h:", "/n:1", "/dh:n", "/s:y", "/del:3"}));
    EXPECT_EQ(homeForm().StatusBar1.caption(),
              lastRunEnd() + ". Visiting team not chosen; Home team not chosen");
}

// Each value would create a file if a shell read it, by touch or by redirection, with ${IFS}
// standing in for a blank. The arguments must arrive character for character, and the folder
// listing at the end must show no pwned1 to pwned6.
TEST_F(RunZmp, ShellCharactersInNamesReachZmpAsPlainArgumentsAndRunNothing) {
    TOptionsForm& o = optionsForm();
    state().OptionType = OptionTypeKind::Team;
    o.UseVisitorCheck.setChecked(true);
    o.VisitingTeamBox.setItems({"a;touch${IFS}pwned1"});
    o.VisitingTeamBox.setItemIndex(0);
    o.UseHomeCheck.setChecked(true);
    o.HomeTeamBox.setItems({"$(touch${IFS}pwned2)"});
    o.HomeTeamBox.setItemIndex(0);
    o.UseStatFileCheck.setChecked(true);
    o.StatFileBox.setText("`>pwned3`");
    o.UseBoxScoreCheck.setChecked(true);
    o.BoxScoreBox.setText("|>pwned4");
    o.UseScoreCardCheck.setChecked(true);
    o.ScoreCardBox.setText("&>pwned5");
    o.UseNormalizationCheck.setChecked(true);
    o.NormalizationBox.setText("1; touch pwned6");
    runZmp();
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().args,
              (Words{datSwitch(), "/v:a;touch${IFS}pwned1", "/h:$(touch${IFS}pwned2)", "/dh:n", "/s:n",
                     "/era:1; touch pwned6", "/st:`>pwned3`", "/bx:|>pwned4", "/sc:&>pwned5"}));

    // A chosen command file's name goes the same way.
    testing::TempFolder elsewhere;
    writeFile(elsewhere / ";>pwned7.zmpb", " /s:n\r\n");
    ASSERT_EQ(unlink(recordPath().c_str()), 0);
    loadZmpb(elsewhere / ";>pwned7.zmpb");
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().args, Words{"/cmd:;>pwned7"});

    // The run's working folder is the home directory, so a file made by a shell would appear here.
    // The two pwned7 entries are the copies that Load ZMPB makes of the chosen file. The run log
    // is listed as well, because runs were made.
    EXPECT_EQ(folderEntries(homeDir.path()),
              (Words{";>pwned7.bak", ";>pwned7.zmpb", "DAT", RecordName, "velmora-runs.tsv", "velmora.ini"}));
    EXPECT_TRUE(platform.messages.empty());
}

// A blank inside a value is part of it: a folder, schedule or command file name
// never splits into further switches for ZMP.
TEST_F(RunZmp, AValueWithBlanksReachesZmpAsOneWord) {
    const std::string teams = homeDir / "teams /cmd:evil /n:999";
    // The slashes in the name make it three nested folders, "teams ", "cmd:evil " and "n:999", so
    // each parent has to be made before its child.
    ASSERT_EQ(mkdir((homeDir / "teams ").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((homeDir / "teams /cmd:evil ").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(teams.c_str(), 0755), 0);
    state().DatDirectory = teams;
    TOptionsForm& o = optionsForm();
    state().OptionType = OptionTypeKind::Schedule;
    o.UseScheduleFileCheck.setChecked(true);
    o.ScheduleFileBox.setItems({"my sched.sch"});
    o.ScheduleFileBox.setItemIndex(0);
    runZmp();
    ASSERT_TRUE(zmpRan());
    // Three arguments although the text form below has blanks inside the first two. Splitting that
    // joined text again could not give these words back, so ZMP must be started from the list of
    // words.
    EXPECT_EQ(record().args, (Words{"/p:" + teams + "/", "/sch:my sched.sch", "/s:n"}));
    // The text form, as the preview and a command file show it, is the words joined.
    EXPECT_EQ(switchText(state().CommandSwitches), " /p:" + teams + "/ /sch:my sched.sch /s:n");

    testing::TempFolder elsewhere;
    writeFile(elsewhere / "my game.zmpb", " /s:n\r\n");
    ASSERT_EQ(unlink(recordPath().c_str()), 0);
    loadZmpb(elsewhere / "my game.zmpb");
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().args, Words{"/cmd:my game"});
    EXPECT_TRUE(platform.messages.empty());
}

// A quote in a file name is a character of its switch: it neither vanishes nor
// joins the switches after it into one argument.
TEST_F(RunZmp, AQuoteInANameStaysInItsOwnArgument) {
    TOptionsForm& o = optionsForm();
    state().OptionType = OptionTypeKind::Team;
    o.UseVisitorCheck.setChecked(true);
    o.VisitingTeamBox.setItems({"o\"neil"});
    o.VisitingTeamBox.setItemIndex(0);
    o.UseHomeCheck.setChecked(true);
    // The home team follows the name with the quote, so it is the switch that would be swallowed
    // if the quote were taken as the start of a quoted word.
    o.HomeTeamBox.setItems({"BOS75"});
    o.HomeTeamBox.setItemIndex(0);
    runZmp();
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().args, (Words{datSwitch(), "/v:o\"neil", "/h:BOS75", "/dh:n", "/s:n"}));
}

TEST_F(RunZmp, LoadZmpbCopiesTheChosenFileUnderItsBaseNameAndRunsTheStartUpProgram) {
    testing::TempFolder elsewhere;
    struct Case {
        std::string file;
        std::string base;
    };
    // The base name is the file name without .zmpb, cut to eight characters. "a" and eight
    // accented letters are nine characters in 17 bytes and keep eight characters in 15 bytes. Nine
    // bytes of e9 are not valid UTF-8, so they count one by one and eight remain. The name ".zmpb"
    // leaves an empty base, which still runs.
    const Case cases[] = {
        {"ABCDEFGHIJ.zmpb", "ABCDEFGH"},
        {"X.zmpb", "X"},
        {"ABCDEFGH.zmpb", "ABCDEFGH"},
        {".zmpb", ""},
        // Eight characters, not eight bytes, of a UTF-8 name; other names are a byte a character.
        {"a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9.zmpb",
         "a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {"\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9.zmpb", "\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9"},
    };
    for (const Case& c : cases) {
        // Mixes the three line endings: a lone carriage return, a lone line feed and the pair each
        // end one line, and the pair is not counted twice. The empty line stays, and "last", which
        // has no ending, gains one in the copy.
        writeFile(elsewhere / c.file, " /v:A\rsecond\nthird\r\n\r\nlast");
        platform.folderChanges.clear();
        platform.fileDialogs.clear();
        loadZmpb(elsewhere / c.file);
        const std::string copy = " /v:A\r\nsecond\r\nthird\r\n\r\nlast\r\n";
        EXPECT_EQ(readFile(homeDir / (c.base + ".bak")), copy) << c.file;
        EXPECT_EQ(readFile(homeDir / (c.base + ".zmpb")), copy) << c.file;
        // Unlike a command file written by Run ZMP, a loaded one gets no copy without an
        // extension. With an empty base this path would be the home directory itself, which
        // exists, so the check is left out.
        if (!c.base.empty()) {
            EXPECT_FALSE(fileExists(homeDir / c.base)) << c.file;
        }
        ASSERT_TRUE(zmpRan()) << c.file;
        const Record r = record();
        EXPECT_EQ(r.args, Words{"/cmd:" + c.base}) << c.file;
        EXPECT_EQ(r.cwd, homeDir.path());
        if (!c.base.empty()) {
            EXPECT_EQ(r.files,
                      (std::map<std::string, std::string>{{c.base + ".zmpb", copy}, {c.base + ".bak", copy}}))
                << c.file;
        }
        // Two changes to the home directory, one belonging to the file dialog and one to the run.
        // A dialog that is cancelled or fails leaves only the first.
        EXPECT_EQ(platform.folderChanges, (Words{homeDir.path(), homeDir.path()})) << c.file;
        ASSERT_EQ(platform.fileDialogs.size(), 1u);
        const FileDialogRequest& dialog = platform.fileDialogs[0];
        EXPECT_EQ(dialog.title, "Load a command line file");
        EXPECT_EQ(dialog.initialFolder, homeDir.path());
        EXPECT_EQ(dialog.filterName, "ZMP command line file");
        EXPECT_EQ(dialog.patterns, Words{"*.zmpb"});
        // Removes the record so that the next case cannot pass on this one's run.
        ASSERT_EQ(unlink(recordPath().c_str()), 0);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RunZmp, LoadZmpbOfAFileInTheHomeDirectoryRewritesItInPlaceAndLosesNothing) {
    // The source is also one of the two files to be written, so its text has to be read in full
    // before the file is opened for writing, or it would be gone. The rewrite still turns the bare
    // line feeds into carriage return and line feed.
    writeFile(homeDir / "GAME2.zmpb", " /v:A /h:B\nsecond line\n");
    loadZmpb(homeDir / "GAME2.zmpb");
    EXPECT_EQ(readFile(homeDir / "GAME2.zmpb"), " /v:A /h:B\r\nsecond line\r\n");
    EXPECT_EQ(readFile(homeDir / "GAME2.bak"), " /v:A /h:B\r\nsecond line\r\n");
    ASSERT_TRUE(zmpRan());
    EXPECT_EQ(record().args, Words{"/cmd:GAME2"});
}

// The version chosen in the dialog reaches "Run ZMP", which reads its slot
// anew, but not "Load ZMPB", which runs the program settled at start-up.
TEST_F(RunZmp, LoadZmpbAfterAnotherVersionWasChosenRunsTheStartUpProgram) {
    // A program that does not exist, so the two commands give different results: one that uses
    // slot 2 fails with a message, and one that uses the start-up program runs.
    const std::string other = homeDir / "no-such-zmp";
    for (const auto& [key, value] : {std::pair<const char*, std::string>{"Slot1Description", "Fake"},
                                     {"Slot2File", other},
                                     {"Slot2Description", "Other"}})
        state().WriteSettingString("ZMPVersions", key, value);
    windows.whileModal["OptionsForm"] = [](TForm& form) {
        auto& options = static_cast<TOptionsForm&>(form);
        options.AddVersionButton.userClick();
        options.CancelSetVersionsButton.userClick();
        options.VersionBox.userSelect(1);
        options.DoneButton.userClick();
    };
    homeForm().SetOptions1.userClick();
    ASSERT_EQ(state().VersionIndex, 1);
    EXPECT_EQ(readSetting("ZMPVersions", "Last Used"), "1");
    testing::TempFolder elsewhere;
    writeFile(elsewhere / "X.zmpb", " /s:y\r\n");
    loadZmpb(elsewhere / "X.zmpb");
    ASSERT_TRUE(zmpRan());
    // Position 1 is chosen and saved by now, yet the program word is still the fake ZMP from slot
    // 1.
    EXPECT_EQ(platform.runs.back().words, (Words{FakeZmp, "/cmd:X"}));
    EXPECT_TRUE(platform.messages.empty());

    runZmp();
    // Still the one run of Load ZMPB. Run ZMP read slot 2, found no program there and added a
    // message instead.
    EXPECT_EQ(platform.runs.size(), 1u);
    ASSERT_EQ(platform.messageTexts().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests a prefix. The blank after
    // the path makes sure that the name ends there.
    EXPECT_EQ(platform.messageTexts()[0].rfind("Could not start ZMP: " + other + " ", 0), 0u)
        << platform.messageTexts()[0];
}

TEST_F(RunZmp, LoadZmpbCancelledOrFailingCopiesNothingRunsNothingAndComesBackHome) {
    testing::TempFolder elsewhere;
    // A folder that already has the name of the copy makes creating the file fail without any
    // change of permissions.
    ASSERT_EQ(mkdir((homeDir / "Y.bak").c_str(), 0755), 0);
    writeFile(elsewhere / "Y.zmpb", " /s:y\r\n");
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        Words errors;
    };
    const Case cases[] = {
        {"cancel", std::nullopt, {}},
        {"a missing file", elsewhere / "gone.zmpb", {"Cannot open file " + (elsewhere / "gone.zmpb") + "."}},
        {"a folder chosen", elsewhere.path(), {"Cannot open file " + elsewhere.path() + "."}},
        {"a copy that cannot be created",
         elsewhere / "Y.zmpb",
         {"Cannot create file " + (homeDir / "Y.bak") + "."}},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        platform.folderChanges.clear();
        loadZmpb(c.answer);
        EXPECT_EQ(platform.errorTexts(), c.errors) << c.what;
        // The home directory is made current once even when the dialog is cancelled, so the
        // program comes back home on each of these paths.
        EXPECT_EQ(platform.folderChanges, Words{homeDir.path()}) << c.what;
        EXPECT_TRUE(platform.runs.empty()) << c.what;
        // Y.zmpb is absent although only Y.bak was blocked, so the .bak copy is made first and its
        // failure stops the other. No run log appears either, since nothing was started.
        EXPECT_EQ(folderEntries(homeDir.path()), (Words{"DAT", "Y.bak", "velmora.ini"})) << c.what;
    }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// With no terminal emulator on PATH, ZMP runs with Velmora's own streams and
// the status bar says so once, and still after the run, behind how it ended;
// the run's messages and the scan's never erase each other.
TEST_F(RunZmp, WithoutATerminalEmulatorTheStatusBarSaysSoOnceAndTheLatestMessageShows) {
    // A prepared result replaces the real process, because the test is about the status bar only.
    // The run still counts in platform.runs.
    platform.onRun = [](const testing::FakePlatform::Run&) {
        return RunResult{RunResult::Outcome::Ended, 0};
    };
    const char* oldPath = std::getenv("PATH");
    // Copied into a string at once, since the pointer from getenv may no longer be valid after
    // setenv changes the variable.
    const std::string savedPath = oldPath ? oldPath : "";
    testing::TempFolder emptyBin;
    // An empty folder as the whole PATH means that no terminal emulator can be found, whatever is
    // installed on the machine.
    setenv("PATH", emptyBin.path().c_str(), 1);
    THomeForm& home = homeForm();
    const std::string noTerminal(NoTerminalStatus);
    const std::string folderMissing = "Team folder not found: " + (homeDir / "gone");
    auto refreshWith = [&](const std::string& folder) {
        state().DatDirectory = folder;
        home.RefreshButton.userClick();
    };

    // "none" asks for no window, so nothing is missing.
    state().WriteSettingString("Options", "Terminal", "none");
    runZmp();
    EXPECT_EQ(home.StatusBar1.caption(), lastRunEnd());

    state().WriteSettingString("Options", "Terminal", "");
    // Filled from inside the run, which is the only moment when the text shown while ZMP is
    // running can be seen. After the click returns, the bar already tells how the run ended.
    std::string toldDuringTheRun;
    platform.onRun = [&](const testing::FakePlatform::Run&) {
        toldDuringTheRun = home.StatusBar1.caption();
        return RunResult{RunResult::Outcome::Ended, 0};
    };
    runZmp();
    EXPECT_EQ(toldDuringTheRun, noTerminal);
    EXPECT_EQ(home.StatusBar1.caption(), lastRunEnd() + ". " + noTerminal);
    // A scan that finds its folder takes back only its own message.
    refreshWith(dat());
    EXPECT_EQ(home.StatusBar1.caption(), lastRunEnd() + ". " + noTerminal);
    // A failed scan takes over the whole bar. The next run therefore starts with this message
    // showing, and its own end replaces it.
    refreshWith(homeDir / "gone");
    EXPECT_EQ(home.StatusBar1.caption(), folderMissing);
    // Told once a program run: the next run tells only how it ended.
    runZmp();
    EXPECT_EQ(toldDuringTheRun, folderMissing);
    EXPECT_EQ(home.StatusBar1.caption(), lastRunEnd());
    refreshWith(dat());
    EXPECT_EQ(home.StatusBar1.caption(), lastRunEnd());
    // The environment belongs to the whole test process, so PATH is put back for the tests that
    // follow.
    setenv("PATH", savedPath.c_str(), 1);

    ASSERT_EQ(platform.runs.size(), 3u);
    for (const testing::FakePlatform::Run& run : platform.runs)
        EXPECT_TRUE(run.terminal.empty());
    EXPECT_TRUE(platform.messages.empty());
}

// A Windows ZMP found by its bare name in the Home Directory, which is drive C:
// of a prefix named by the "Wine" key.
class WineLaunch : public RunZmp {
protected:
    void SetUp() override {
        RunZmp::SetUp();
        for (const std::string& folder : {prefix.path() + "/dosdevices", homeDir / "stats long"})
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(symlink(homeDir.path().c_str(), (prefix / "dosdevices/c:").c_str()), 0);
        writeFile(homeDir / "BASEBALL.EXE", "MZ");
        state().WriteSettingString("ZMPVersions", "Slot1File", "baseball");
        state().WriteSettingString("Options", "Wine", runner());
        state().WriteSettingString("Options", "Terminal", "none");
        platform.onRun = [](const testing::FakePlatform::Run&) {
            return RunResult{RunResult::Outcome::Ended, 0};
        };
        // Answers as winepath would, with a line ending after the path. The expected switch has
        // none, so the ending must be cut off before the path is used.
        platform.onRunForOutput = [](const Words&) { return std::optional<std::string>("C:\\STATSL~1\r\n"); };
        TOptionsForm& o = optionsForm();
        o.UseStatFilePathCheck.setChecked(true);
        o.StatFilePathBox.setText(homeDir / "stats long");
    }
    // The quotes keep the assignment one word when the setting is split, whatever the folder is
    // called. runnerWords() is the same command after splitting, with the quotes gone.
    std::string runner() const { return "env \"WINEPREFIX=" + prefix.path() + "\" wine"; }
    Words runnerWords() const { return {"env", "WINEPREFIX=" + prefix.path(), "wine"}; }

    // Being a member, the folder is created with the fixture, before SetUp() puts the drive link
    // into it.
    testing::TempFolder prefix;
};

TEST_F(WineLaunch, ZmpIsGivenWindowsPathsAndWineTheShortForm) {
    runZmp();
    ASSERT_EQ(platform.runs.size(), 1u);
    Words expected = runnerWords();
    // The program itself keeps its path on this system, since Wine is what opens it. Only the
    // values in the switches are turned into Windows paths.
    expected.insert(expected.end(), {homeDir / "BASEBALL.EXE", "/p:C:\\DAT\\", "/s:n", "/pw:C:\\STATSL~1"});
    EXPECT_EQ(platform.runs[0].words, expected);
    EXPECT_EQ(platform.runs[0].folder, homeDir.path());
    EXPECT_TRUE(platform.runs[0].terminal.empty());
    // Wine is asked once, of the Windows form.
    Words asked = runnerWords();
    asked.insert(asked.end(), {"winepath", "-s", "C:\\stats long"});
    EXPECT_EQ(platform.outputRuns, std::vector<Words>{asked});
    EXPECT_TRUE(platform.messages.empty());

    // The preview asks nothing and shows the long form, runner included.
    EXPECT_EQ(previewCommandLine(state(), optionsForm(), platform),
              "env WINEPREFIX=" + prefix.path() + " wine " + (homeDir / "BASEBALL.EXE") +
                  " /p:C:\\DAT\\ /s:n /pw:C:\\stats long");
    // Still the single question from the run, so composing the preview started no program.
    EXPECT_EQ(platform.outputRuns.size(), 1u);
}

TEST_F(WineLaunch, CommandFilesHoldTheWindowsPathsAndWinepathsFailureLeavesTheLongForm) {
    // No answer from winepath is not an error: the run goes on, and the switch keeps the long path
    // with its blank.
    platform.onRunForOutput = [](const Words&) { return std::nullopt; };
    useCommandFile("GAME1");
    runZmp();
    EXPECT_EQ(readFile(homeDir / "GAME1"), " /p:C:\\DAT\\ /s:n /pw:C:\\stats long\r\n");
    ASSERT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.runs[0].words.back(), "/cmd:GAME1");
}

TEST_F(WineLaunch, TheTerminalKeyGivesZmpAWindowAndWithoutWineNothingStarts) {
    // The quoted path with a blank becomes the first word, the key's own options follow unchanged,
    // and "-e" is added so that the terminal takes the rest as the command to run.
    state().WriteSettingString("Options", "Terminal", "\"/opt/my xterm\" -fa Mono");
    runZmp();
    ASSERT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.runs[0].terminal, (Words{"/opt/my xterm", "-fa", "Mono", "-e"}));

    // Each failure of the terminal says what failed; the set-up stays.
    struct Case {
        RunResult::TerminalFault fault;
        int terminalStatus;
        std::string detail;
        std::string message;
    };
    const std::string options =
        "; its options in the key Terminal of section [Options] in velmora.ini may be wrong";
    // The detail changes the message. NotStarted adds it in brackets only when there is one.
    // NoReport without a detail means that the wait ran out and points at the terminal options,
    // while with a detail the report could not be read and the options are not mentioned.
    const Case cases[] = {
        {RunResult::TerminalFault::NotStarted, -1, "", "the terminal /opt/my xterm could not be started"},
        {RunResult::TerminalFault::NotStarted, -1, "No such file or directory",
         "the terminal /opt/my xterm could not be started (No such file or directory)"},
        {RunResult::TerminalFault::NoReportFolder, -1, "could not make a folder in /tmp: Permission denied",
         "no folder could be made for the run's report (could not make a folder in /tmp: Permission denied)"},
        {RunResult::TerminalFault::Exited, 1, "",
         "the terminal /opt/my xterm exited with status 1 before ZMP started" + options},
        {RunResult::TerminalFault::NoReport, -1, "",
         "the terminal /opt/my xterm ended, and ZMP had not started 10 seconds later" + options},
        {RunResult::TerminalFault::NoReport, -1, "Input/output error",
         "the report of the terminal /opt/my xterm could not be read (Input/output error)"},
    };
    // With clearing turned on, a failed start that was wrongly treated as a finished run would
    // change the settings, which the comparison in the loop would show.
    optionsForm().ClearAllOptionsCheck.setChecked(true);
    for (const Case& c : cases) {
        platform.onRun = [&](const testing::FakePlatform::Run&) {
            RunResult result;
            result.outcome = RunResult::Outcome::TerminalNotStarted;
            result.terminalFault = c.fault;
            result.terminalStatus = c.terminalStatus;
            result.faultDetail = c.detail;
            return result;
        };
        platform.messages.clear();
        const std::string before = settingsText();
        runZmp();
        EXPECT_EQ(platform.messageTexts(), Words{"Could not start ZMP: " + c.message});
        EXPECT_EQ(settingsText(), before);
    }

    // With no Wine key and no wine on PATH, a Windows ZMP cannot start.
    state().WriteSettingString("Options", "Wine", "");
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    // This folder holds only the c: link, so no wine can be found there. PATH is put back right
    // after the click, before the checks.
    setenv("PATH", (prefix / "dosdevices").c_str(), 1);
    platform.messages.clear();
    platform.runs.clear();
    runZmp();
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(platform.messageTexts(),
              Words{"Could not start ZMP: Wine is needed to run " + (homeDir / "BASEBALL.EXE")});
    EXPECT_TRUE(platform.runs.empty());
}

// A batch file is run by Wine's cmd, which parses its line: every word goes on
// it quoted as cmd needs, and a word no quoting protects stops the run.
TEST_F(WineLaunch, ABatchFileZmpIsGivenEachWordQuotedForCmdOrNothingRuns) {
    writeFile(homeDir / "zmp.bat", "@echo off\r\n");
    state().WriteSettingString("ZMPVersions", "Slot1File", "zmp.bat");
    state().OptionType = OptionTypeKind::Team;
    TOptionsForm& o = optionsForm();
    o.UseVisitorCheck.setChecked(true);
    o.VisitingTeamBox.setItems({"a&evil&b", "p%PATH%q"});
    o.VisitingTeamBox.setItemIndex(0);
    runZmp();
    ASSERT_EQ(platform.runs.size(), 1u);
    // Words are quoted only where cmd needs it: the batch file's path and the team switch with its
    // & signs. The stored path /pw: has the short form without a blank and so needs no quotes,
    // whereas the preview further down shows the long form and has them.
    const std::string line = "\"C:\\zmp.bat\" /p:C:\\DAT\\ \"/v:a&evil&b\" /dh:n /s:n /pw:C:\\STATSL~1";
    Words expected{"env", "VELMORA_BATCH_LINE=" + line};
    for (const std::string& word : runnerWords())
        expected.push_back(word);
    // The finished line travels in an environment variable, and cmd puts it in place of the name
    // between the percent signs. /v:off turns off delayed expansion, so an exclamation mark in a
    // name stays an ordinary character.
    expected.insert(expected.end(), {"cmd", "/v:off", "/c", "%VELMORA_BATCH_LINE%"});
    EXPECT_EQ(platform.runs[0].words, expected);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(previewCommandLine(state(), optionsForm(), platform),
              "env WINEPREFIX=" + prefix.path() + " wine cmd /v:off /c " +
                  "\"C:\\zmp.bat\" /p:C:\\DAT\\ \"/v:a&evil&b\" /dh:n /s:n \"/pw:C:\\stats long\"");

    platform.runs.clear();
    // The second team name holds percent signs, which cmd expands even inside quotes. No form of
    // the word would arrive unchanged, so nothing is started and the message names the word and
    // the character.
    o.VisitingTeamBox.setItemIndex(1);
    runZmp();
    EXPECT_TRUE(platform.runs.empty());
    EXPECT_EQ(
        platform.messageTexts(),
        Words{"Could not start ZMP: the word /v:p%PATH%q holds %, which the Windows command interpreter that "
              "runs the batch file C:\\zmp.bat would read whatever the quotes"});
}

// A folder whose name Windows cannot hold would be read as another folder, or
// refused by Windows, so the run stops before anything is written or started.
TEST_F(WineLaunch, AFolderNameWindowsCannotHoldStopsTheRunNamingTheFolder) {
    enum class Where { TeamFolder, StatisticsFolder, BatchFolder };
    struct Case {
        Where where;
        std::string name;
        // The first forbidden character in the name, which is the one the message quotes: '?' for
        // "q?r*s" and '<' for "lt<gt>".
        char character;
    };
    const Case cases[] = {
        {Where::TeamFolder, "back\\slash", '\\'}, {Where::TeamFolder, "q?r*s", '?'},
        {Where::TeamFolder, "x\"y", '"'},         {Where::TeamFolder, "lt<gt>", '<'},
        {Where::StatisticsFolder, "a|b", '|'},    {Where::StatisticsFolder, "c:d", ':'},
        {Where::BatchFolder, "lt<gt>", '<'},
    };
    for (const Case& c : cases) {
        const std::string folder = homeDir / c.name;
        // The result is not checked because "lt<gt>" is used by two cases, and the second time the
        // folder is already there.
        mkdir(folder.c_str(), 0755);
        // All three places are set back to good values first, so only the one changed in the
        // switch below can be the cause of the message.
        state().DatDirectory = dat();
        optionsForm().StatFilePathBox.setText(homeDir / "stats long");
        state().WriteSettingString("ZMPVersions", "Slot1File", "baseball");
        switch (c.where) {
        case Where::TeamFolder:
            state().DatDirectory = folder;
            break;
        case Where::StatisticsFolder:
            optionsForm().StatFilePathBox.setText(folder);
            break;
        case Where::BatchFolder:
            writeFile(folder + "/zmp.bat", "@echo off\r\n");
            state().WriteSettingString("ZMPVersions", "Slot1File", c.name + "/zmp.bat");
            break;
        }
        useCommandFile("GAME1");
        platform.messages.clear();
        runZmp();
        EXPECT_EQ(platform.messageTexts(),
                  Words{"Could not start ZMP: the folder " + folder + " has " + c.character +
                        " in its name, which a Windows program cannot be given (a Windows name holds none of "
                        "\\ : * ? \" < > |)"})
            << c.name;
        EXPECT_TRUE(platform.runs.empty()) << c.name;
        // A wrong path goes into no command file; a batch file that cannot run is
        // told as one not found is, after the line is stored.
        EXPECT_EQ(fileExists(homeDir / "GAME1.zmpb"), c.where == Where::BatchFolder) << c.name;
        // Clears away what the case may have written, so that the next check for GAME1.zmpb starts
        // from nothing. Files that were never made simply fail to be removed, which does not
        // matter here.
        for (const char* extension : {".zmpb", ".bak", ""})
            unlink((homeDir / (std::string("GAME1") + extension)).c_str());
    }
}

} // namespace
} // namespace velmora
