/*
 * Runs velmora-cli's "command" subcommand as a separate process and checks its exit status, its
 * output and what it leaves on disk. The fixture lays out a Home Directory with settings and two
 * team files, and the expected line comes from opening the options window on the same settings in
 * this process. Whether ZMP ran is told by the record the fake ZMP leaves in the Home Directory.
 * Tool and window share one settings file, so the order in which a test uses them matters.
 */
#include "launch/command_preview.h"
#include "support/core_fixture.h"
#include "support/fake_zmp_record.h"
#include "support/run_program.h"
#include "support/team_file_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

const std::string Cli = VELMORA_CLI;
const std::string FakeZmp = VELMORA_FAKE_ZMP;

class CommandCommand : public testing::CoreFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(dat().c_str(), 0755), 0);
        // The numbers are starts, one per pitcher. The first pitcher has none, so Visiting
        // Pitcher=1, counted from 0 among the starters, is the third pitcher of the file: /vp:3.
        testing::writeFile(dat() + "/Visitors.dat", testing::teamFileText(std::vector<int>{0, 5, 5}));
        testing::writeFile(dat() + "/HOMERS.DAT", testing::teamFileText(std::vector<int>{5, 5}));
        // "visitors" differs in case from Visitors.dat on purpose: the line must carry the file's
        // spelling, /v:Visitors. Tests below cut pieces out of this text by exact match, so a
        // changed key or line end must be changed there too.
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + dat() +
                      "\r\n[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + FakeZmp +
                      "\r\nSlot1Description=Fake\r\n[Options]\r\nOption Type=Team\r\n"
                      "[Team Options]\r\nUse Visiting Team=1\r\nVisiting Team=visitors\r\nUse Home Team=1\r\n"
                      "Home Team=HOMERS\r\nUse Games=1\r\nNumber Of Games=3\r\nVisiting Pitcher=1\r\n"
                      "Use Auto Lineup Home=2\r\n[Misc Options]\r\nUse Delay Factor=1\r\nDelay Factor=6\r\n");
    }
    std::string dat() const { return homeDir / "DAT"; }

    // What the window would run: "Set Options", then the preview, in this process.
    std::string windowLine() {
        start();
        std::string line;
        // Set before the click, because the form is open only while userClick() runs and the
        // preview is read from it then. If the form never opens, the result is an empty line.
        windows.whileModal["OptionsForm"] = [&](TForm& form) {
            line = previewCommandLine(state(), static_cast<TOptionsForm&>(form), platform);
        };
        homeForm().SetOptions1.userClick();
        return line;
    }
};

TEST_F(CommandCommand, PrintsWhatTheWindowWouldRunAndChangesNothing) {
    const std::string before = settingsText();
    const testing::ProgramOutput printed = testing::runProgram({Cli, "command", homeDir.path()});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(settingsText(), before);
    EXPECT_FALSE(testing::fileExists(homeDir / testing::RecordName));
    // Comes after the settings were compared: the window's own start-up may write them, which
    // would be blamed on the tool.
    const std::string expected = windowLine();
    EXPECT_EQ(printed.out, expected + "\n");
    // Equal lines could both lack the options, so the expected one is checked for them too.
    EXPECT_NE(expected.find(" /v:Visitors /h:HOMERS /n:3"), std::string::npos) << expected;
    EXPECT_NE(expected.find(" /vp:3"), std::string::npos) << expected;
}

TEST_F(CommandCommand, TheHomeDefaultsToTheCurrentFolderAndRunRunsItWithZmpsStatus) {
    const testing::ProgramOutput printed = testing::runProgram({Cli, "command", "--run"}, homeDir.path());
    EXPECT_EQ(printed.status, testing::FakeZmpStatus) << printed.err;
    const testing::Record record = testing::readRecord(homeDir / testing::RecordName);
    EXPECT_EQ(record.cwd, homeDir.path());
    // Rebuilt from the arguments the fake ZMP received, so the printed line is held against what
    // really ran.
    std::string line = FakeZmp;
    for (const std::string& arg : record.args)
        line += " " + arg;
    EXPECT_EQ(printed.out, line + "\n");
}

// Start-up would store the folder it starts in as the Home Directory, so the
// tool reads HOME's settings whatever the stored one says, and runs ZMP there.
TEST_F(CommandCommand, TheStoredHomeDirectoryGivesWayToHomeAsAtStartUp) {
    // A decoy: if the tool followed the stored folder, its line would name other-zmp and the run's
    // cwd would differ.
    testing::TempFolder other;
    testing::writeFile(other / "velmora.ini", "[ZMPVersions]\r\nSlot1File=/nonexistent/other-zmp\r\n"
                                              "[Team Options]\r\nNumber Of Games=9\r\n");
    const std::string stored = "Home Directory=" + homeDir.path() + "\r\n";
    const std::string settings = settingsText();
    ASSERT_NE(settings.find(stored), std::string::npos);
    for (const std::string& replacement :
         {std::string(), "Home Directory=" + other.path() + "\r\n", stored}) {
        std::string variant = settings;
        variant.replace(variant.find(stored), stored.size(), replacement);
        writeSettings(variant);
        const testing::ProgramOutput printed = testing::runProgram({Cli, "command", homeDir.path()});
        EXPECT_EQ(printed.status, 0) << replacement << printed.err;
        EXPECT_EQ(settingsText(), variant) << replacement;
        const testing::ProgramOutput ran = testing::runProgram({Cli, "command", "--run", homeDir.path()});
        EXPECT_EQ(ran.out, printed.out) << replacement;
        ASSERT_TRUE(testing::fileExists(homeDir / testing::RecordName)) << replacement;
        EXPECT_EQ(testing::readRecord(homeDir / testing::RecordName).cwd, homeDir.path()) << replacement;
        // A record left from this round would let the next one pass without a run.
        ASSERT_EQ(std::remove((homeDir / testing::RecordName).c_str()), 0);
        // The window must start from the text the tool read, whatever the run or the last round
        // saved.
        writeSettings(variant);
        // Drops the program started in the round before, so windowLine() starts up afresh on this
        // variant.
        program.reset();
        EXPECT_EQ(printed.out, windowLine() + "\n") << replacement;
    }
}

// With no team folder stored, start-up's prompt counts as cancelled: the Home
// Directory is the team folder, as the window's first start makes it.
TEST_F(CommandCommand, NoStoredTeamFolderSettlesAsAtTheWindowsStartUp) {
    std::string settings = settingsText();
    const std::string stored = "DAT Directory=" + dat() + "\r\n";
    ASSERT_NE(settings.find(stored), std::string::npos);
    settings.erase(settings.find(stored), stored.size());
    writeSettings(settings);
    const testing::ProgramOutput printed = testing::runProgram({Cli, "command", homeDir.path()});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(settingsText(), settings);
    // The team folder is now the folder ZMP runs in, so no /p: switch is needed.
    EXPECT_EQ(printed.out.find(" /p:"), std::string::npos) << printed.out;
    EXPECT_EQ(printed.out, windowLine() + "\n");
}

TEST_F(CommandCommand, AnUnreadableTeamIsReportedAndNothingRuns) {
    std::remove((dat() + "/HOMERS.DAT").c_str());
    // A folder under the file's name fails to read even for root, whom permission bits would not
    // stop.
    ASSERT_EQ(mkdir((dat() + "/HOMERS.DAT").c_str(), 0755), 0);
    const testing::ProgramOutput printed = testing::runProgram({Cli, "command", "--run", homeDir.path()});
    EXPECT_EQ(printed.status, 1);
    EXPECT_EQ(printed.err, "Cannot open file " + dat() + "/HOMERS.DAT.\n");
    EXPECT_FALSE(testing::fileExists(homeDir / testing::RecordName));
}

TEST_F(CommandCommand, AZmpThatCannotStartExitsWith127AndSaysWhy) {
    std::string settings = settingsText();
    // A bare name, with no slash, so that the search in the Home Directory and on PATH is what
    // fails.
    settings.replace(settings.find(FakeZmp), FakeZmp.size(), "no-such-zmp");
    writeSettings(settings);
    const testing::ProgramOutput ran = testing::runProgram({Cli, "command", "--run", homeDir.path()});
    EXPECT_EQ(ran.status, 127);
    EXPECT_EQ(ran.err.rfind("Could not start ZMP: no-such-zmp /p:", 0), 0u) << ran.err;
    EXPECT_NE(ran.err.find("\nno-such-zmp was looked for in " + homeDir.path() + " and on PATH\n"),
              std::string::npos)
        << ran.err;
}

// A command file that cannot be written stops the run before ZMP starts.
TEST_F(CommandCommand, ACommandFileThatCannotBeCreatedExitsWith127) {
    // The folder takes the name that GAME1 gets with its extension, so the command file cannot be
    // created.
    ASSERT_EQ(mkdir((homeDir / "GAME1.zmpb").c_str(), 0755), 0);
    writeSettings(settingsText() +
                  "[Stat File Options]\r\nUse Command File=1\r\nCommand File Name=GAME1\r\n");
    const testing::ProgramOutput ran = testing::runProgram({Cli, "command", "--run", homeDir.path()});
    EXPECT_EQ(ran.status, 127);
    EXPECT_NE(ran.err.find("Cannot create file " + homeDir.path() + "/GAME1.zmpb"), std::string::npos)
        << ran.err;
    EXPECT_FALSE(testing::fileExists(homeDir / testing::RecordName));
}

TEST_F(CommandCommand, AUsageErrorExitsWithTwo) {
    // 2 keeps a wrong call apart from a failed one (1) and from a ZMP that did not start (127).
    EXPECT_EQ(testing::runProgram({Cli, "command", "--no-such-flag"}).status, 2);
    EXPECT_EQ(testing::runProgram({Cli}).status, 2);
}

} // namespace
} // namespace velmora
