/*
 * Follows a run from a settings file on disk to the arguments that a started program receives. The
 * tests write settings, start the program and work the options dialog through a handler that runs
 * while the dialog is modal. They then compare the previewed command line, or the record that the
 * fake ZMP leaves in the home directory, with what is expected. The settings must be on disk
 * before the program starts, and a preview of the open dialog has to be taken before its button
 * closes it.
 */
#include "launch/command_preview.h"
#include "launch/command_words.h"
#include "support/core_fixture.h"
#include "support/fake_zmp_record.h"
#include "support/team_file_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

using Words = std::vector<std::string>;

const std::string FakeZmp = VELMORA_FAKE_ZMP;

// Runs from a saved settings file, as a person does: "Set Options", "Done",
// "Run ZMP", with the fake ZMP in the first version slot.
class SavedRun : public testing::CoreFixture {
protected:
    // Prepares folders and files only; each test starts the program itself, once its settings are
    // written.
    void SetUp() override {
        ASSERT_EQ(mkdir(dat().c_str(), 0755), 0);
        // The 5s stand at places 1 and 3 here and at 1 and 12 in the next file, so a pitcher's
        // place in the file differs from his index among the nonzero entries.
        testing::writeFile(dat() + "/TEAMA98.dat", testing::teamFileText(std::vector<int>{5, 0, 5}));
        testing::writeFile(dat() + "/TEAMB98.dat",
                           testing::teamFileText(std::vector<int>{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}));
        testing::writeFile(dat() + "/season.sch", "");
        testing::writeFile(dat() + "/world.ser", "");
        ASSERT_EQ(mkdir((homeDir / "stats").c_str(), 0755), 0);
    }

    std::string dat() const { return homeDir / "DAT"; }

    // The given text lands right behind the [Options] lines, so keys of that section must come
    // first in it, before any section header of its own.
    void startWith(const std::string& options) {
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + dat() +
                      "\r\n[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + FakeZmp +
                      "\r\nSlot1Description=Fake ZMP\r\n[Options]\r\nSave All Options=1\r\n" + options);
        start();
    }

    // "Set Options" then "Done"; returns the preview the dialog showed just before.
    std::string setOptionsAndDone() {
        std::string preview;
        // The handler runs inside the click on Set Options below, so the preview is filled in by
        // the time that click returns.
        windows.whileModal["OptionsForm"] = [&](TForm& form) {
            auto& options = static_cast<TOptionsForm&>(form);
            preview = previewCommandLine(state(), options, platform);
            options.DoneButton.userClick();
        };
        homeForm().SetOptions1.userClick();
        return preview;
    }

    testing::Record runZmp() {
        homeForm().RunZMP1.userClick();
        // EXPECT and not ASSERT, because gtest's ASSERT macros work only in functions that return
        // void.
        EXPECT_TRUE(testing::fileExists(homeDir / testing::RecordName));
        return testing::readRecord(homeDir / testing::RecordName);
    }
};

// Starts without a section header because the callers have just opened [Options]. It ends inside
// [Stat File Options], so keys appended to it, as in the command file case below, belong to that
// section.
const std::string WorkedExample =
    "Option Type=Team\r\n"
    "[Team Options]\r\n"
    "Use Visiting Team=1\r\nVisiting Team=teama98\r\n"
    "Use Games=1\r\nNumber Of Games=1\r\n"
    "Use Home Team=1\r\nHome Team=TEAMB98\r\n"
    "Use Pitching Rotation Home Team=1\r\nHome Team Rotation=4\r\n"
    "Use Auto Manage Visitor=1\r\nUse Auto Manage Home=2\r\n"
    "Use Spot Starters Home=1\r\nUse Adjust Batting Order Visitor=2\r\n"
    "Use DH=1\r\nVisiting Pitcher=1\r\nHome Pitcher=1\r\n"
    "[Misc Options]\r\nUse Sound Effects=1\r\nUse Delay Factor=1\r\nDelay Factor=3\r\n"
    "[Stat File Options]\r\nUse Stats File=1\r\nStats File=SEASON\r\n";

TEST_F(SavedRun, TheWorkedExampleReachesZmpFromTheSavedSettings) {
    startWith(WorkedExample);
    setOptionsAndDone();
    const testing::Record record = runZmp();
    EXPECT_EQ(record.cwd, homeDir.path());
    // Both saved pitcher indexes are 1, the second nonzero entry counted from 0: place 3 in the
    // visitors' file gives /vp:3, place 12 in the home file gives /hp:12. A saved 1 for auto
    // manage gives the bare /vam, a saved 2 gives /ham:C.
    EXPECT_EQ(record.args,
              (Words{"/p:" + dat() + "/", "/v:TEAMA98", "/h:TEAMB98", "/n:1", "/hp:s4", "/vam", "/ham:C",
                     "/hspt", "/vbo:C", "/dh:y", "/vp:3", "/hp:12", "/s:y", "/del:3", "/st:SEASON"}));
    // Done saved the options; the team was stored as the list shows it.
    EXPECT_EQ(readSetting("Team Options", "Visiting Team"), "TEAMA98");
    EXPECT_EQ(readSetting("ZMPVersions", "Last Used"), "0");
}

// Changes made in the open dialog show in the preview at once: the version
// picked, and a command file, which the preview names without writing it.
TEST_F(SavedRun, ThePreviewFollowsTheOpenDialog) {
    // Written out here instead of through startWith, because this test needs a second version
    // slot.
    writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + dat() +
                  "\r\n[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + FakeZmp +
                  "\r\nSlot1Description=One\r\n" + "Slot2File=" + FakeZmp +
                  "-two\r\nSlot2Description=Two\r\n[Options]\r\n" + WorkedExample);
    start();
    std::vector<std::string> previews;
    windows.whileModal["OptionsForm"] = [&](TForm& form) {
        auto& options = static_cast<TOptionsForm&>(form);
        previews.push_back(previewCommandLine(state(), options, platform));
        options.VersionBox.userSelect(1);
        previews.push_back(previewCommandLine(state(), options, platform));
        options.UseCommandFileCheck.setChecked(true);
        options.CommandFileBox.userType("GAME1");
        // With a command file in use, /cmd: and its name replace all the other arguments in the
        // preview.
        previews.push_back(previewCommandLine(state(), options, platform));
        options.CancelButton.userClick();
    };
    homeForm().SetOptions1.userClick();
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_TRUE(previews[0].starts_with(FakeZmp + " /p:")) << previews[0];
    EXPECT_TRUE(previews[1].starts_with(FakeZmp + "-two /p:")) << previews[1];
    EXPECT_EQ(previews[2], FakeZmp + "-two /cmd:GAME1");
    for (const char* name : {"GAME1", "GAME1.zmpb", "GAME1.bak"})
        EXPECT_FALSE(testing::fileExists(homeDir / name)) << name;
    // Once the dialog is cancelled it is the version Run ZMP uses again.
    EXPECT_EQ(previewCommandLine(state(), optionsForm(), platform), FakeZmp + " /cmd:GAME1");
}

TEST_F(SavedRun, ThePreviewIsWhatZmpReceives) {
    const std::vector<std::pair<const char*, std::string>> cases{
        {"worked example", WorkedExample},
        {"schedule",
         "Option Type=Sch\r\n[Schedule Options]\r\nUse Schedule File=1\r\nSchedule File=SEASON.SCH\r\n"
         "Use Pitching Rotation=1\r\nRotation=4\r\nUse Spot Starters=1\r\nDH Never=1\r\n"
         "Pause After Each Game=1\r\nUse Auto Lineup=1\r\n[Misc Options]\r\nUse Focusing=1\r\n"},
        {"series", "Option Type=Sch\r\n[Schedule Options]\r\nUse Series File=1\r\nSeries File=world.ser\r\n"
                   "DH Away=1\r\n"},
        {"several games", "Option Type=Team\r\n[Team Options]\r\nUse Games=1\r\nNumber Of Games=162\r\n"
                          "Use Auto Manage Visitor=1\r\nUse Auto Lineup Home=2\r\n"
                          "[Misc Options]\r\nUse Normalization=1\r\nNormalization Factor=4.25\r\n"},
        {"statistics folder", "Option Type=Team\r\n[Stat File Options]\r\nUse Stats File Path=1\r\n"
                              "Stats File Path=" +
                                  homeDir.path() +
                                  "/stats\r\nUse Box Score File=1\r\n"
                                  "Box Score File=box1\r\nUse Star Box File=1\r\nStar Box File=stars\r\n"},
        {"command file", WorkedExample + "Use Command File=1\r\nCommand File Name=GAME1\r\n"},
        {"no option type", "Option Type=Other\r\n"},
    };
    for (const auto& [name, options] : cases) {
        // A record left by the case before would satisfy the check in runZmp even if this run
        // wrote none.
        std::remove((homeDir / testing::RecordName).c_str());
        // The previous program is destroyed before startWith rewrites the settings and starts the
        // next one.
        program.reset();
        startWith(options);
        const std::string preview = setOptionsAndDone();
        const testing::Record record = runZmp();
        // The record holds the arguments without the program, so the program's path is put in
        // front to match the preview's first word.
        Words received{FakeZmp};
        received.insert(received.end(), record.args.begin(), record.args.end());
        EXPECT_EQ(splitCommandWords(preview), received) << name << ": " << preview;
    }
}

} // namespace
} // namespace velmora
