// velmora-cli as scripts use it: its exit status says whether what it was asked
// to do happened, and its output survives any name a team file may have.
#include "launch/run_log.h"
#include "support/fake_zmp_record.h"
#include "support/files.h"
#include "support/run_program.h"
#include "support/team_file_text.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

const std::string Cli = VELMORA_CLI;
const std::string FakeZmp = VELMORA_FAKE_ZMP;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// A Home Directory whose velmora.ini names its team folder DAT and a version
// slot; the set-up plays Visitors at HOMERS.
class ScriptedUse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(dat().c_str(), 0755), 0);
        testing::writeFile(dat() + "/Visitors.dat", testing::teamFileText(std::vector<int>{0, 5, 5}));
        testing::writeFile(dat() + "/HOMERS.DAT", testing::teamFileText(std::vector<int>{5, 5}));
        writeSettings(FakeZmp, "0");
    }
    std::string dat() const { return home / "DAT"; }
    std::string settings() const { return testing::readFile(home / "velmora.ini"); }
    void writeSettings(const std::string& program, const std::string& clearAll) {
        testing::writeFile(home / "velmora.ini",
                           "[Location]\r\nHome Directory=" + home.path() + "\r\nDAT Directory=" + dat() +
                               "\r\n[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + program +
                               "\r\nSlot1Description=Fake\r\n[Options]\r\nClear All After Run=" + clearAll +
                               "\r\n[Team Options]\r\nUse Visiting Team=1\r\nVisiting Team=visitors\r\n"
                               "Use Home Team=1\r\nHome Team=HOMERS\r\n");
    }

    testing::TempFolder home;
};

TEST_F(ScriptedUse, TheExitStatusSaysWhetherItHappened) {
    testing::TempFolder empty;
    testing::writeFile(empty / "file", "");
    struct Case {
        std::vector<std::string> arguments;
        std::string output; // where standard output goes; empty: a file
        int status;
        std::string message; // what standard error holds
    };
    const std::vector<Case> cases{
        {{"command", home.path(), "--run"}, "", testing::FakeZmpStatus, ""},
        {{"command", home.path()}, "/dev/full", 1, "velmora-cli: cannot write the command line\n"},
        {{"check", VELMORA_SOURCE_DIR "/tests/data/broken-teams"},
         "/dev/full",
         1,
         "velmora-cli: cannot write the problems found\n"},
        {{"teams", dat()}, "/dev/full", 1, "velmora-cli: cannot write the team list\n"},
        {{"teams", empty / "missing"}, "", 1, "No such folder: " + (empty / "missing") + "\n"},
        {{"teams", empty / "file"}, "", 1, "Not a folder: " + (empty / "file") + "\n"},
        {{"check", empty / "file"}, "", 1, "Not a folder: " + (empty / "file") + "\n"},
        {{"command", empty / "missing"}, "", 2, "No such folder: " + (empty / "missing") + "\n"},
        {{"check", empty.path()}, "", 1, "no team data files in " + empty.path() + "\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{Cli};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        const testing::ProgramOutput ran = testing::runProgram(words, {}, c.output);
        EXPECT_EQ(ran.status, c.status) << c.arguments[0] << " " << c.arguments[1] << " " << ran.err;
        EXPECT_EQ(ran.err, c.message) << c.arguments[0] << " " << c.arguments[1];
    }
    // A line that could not be shown is not run.
    ASSERT_EQ(std::remove((home / testing::RecordName).c_str()), 0);
    EXPECT_EQ(testing::runProgram({Cli, "command", home.path(), "--run"}, {}, "/dev/full").status, 1);
    EXPECT_FALSE(testing::fileExists(home / testing::RecordName));
}

// Every subcommand takes a bad argument alike and says what is wrong with it:
// "" is a usage error, a HOME that is no folder is one too, and a run log or a
// team file that cannot be read is told with why, never taken as empty and
// never waited on (a FIFO).
TEST(BadArguments, EverySubcommandTellsThemAlikeAndTruly) {
    testing::TempFolder top;
    // Where the unprivileged user below may go.
    ASSERT_EQ(chmod(top.path().c_str(), 0755), 0);
    const std::string file = top / "file", fifo = top / "fifo", folder = top / "folder",
                      locked = top / "locked";
    testing::writeFile(file, "*team\r\n");
    testing::writeFile(locked, "*team\r\n");
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // Home Directories whose run log is a FIFO, a folder, or not to be read.
    auto home = [&](const std::string& name, const std::function<void(const std::string&)>& makeLog) {
        const std::string path = top / name;
        EXPECT_EQ(mkdir(path.c_str(), 0755), 0);
        makeLog(path + "/velmora-runs.tsv");
        return path;
    };
    const std::string fifoLog = home("fifo-log", [](const std::string& log) { mkfifo(log.c_str(), 0644); });
    const std::string folderLog =
        home("folder-log", [](const std::string& log) { mkdir(log.c_str(), 0755); });
    const std::string lockedLog = home("locked-log", [](const std::string& log) {
        testing::writeFile(log, std::string(RunLogHeader) + "\n");
        chmod(log.c_str(), 0);
    });
    auto cannotRead = [](const std::string& home, const std::string& why) {
        return "Cannot read the run log " + home + "/velmora-runs.tsv: " + why + ".\n";
    };
    const std::string usage = ": must not be empty\nRun with --help for more information.\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"teams", ""}, 2, "DIR" + usage},
        {{"check", ""}, 2, "DIR" + usage},
        {{"command", ""}, 2, "HOME" + usage},
        {{"team", ""}, 2, "FILE" + usage},
        {{"history", ""}, 2, "HOME" + usage},
        {{"again", ""}, 2, "HOME" + usage},
        {{"command", file}, 2, "Not a folder: " + file + "\n"},
        {{"history", top / "missing"}, 2, "No such folder: " + (top / "missing") + "\n"},
        {{"history", file}, 2, "Not a folder: " + file + "\n"},
        {{"again", top / "missing"}, 2, "No such folder: " + (top / "missing") + "\n"},
        {{"again", file}, 2, "Not a folder: " + file + "\n"},
        {{"history", fifoLog}, 1, cannotRead(fifoLog, "is not a regular file")},
        {{"again", fifoLog}, 1, cannotRead(fifoLog, "is not a regular file")},
        {{"history", folderLog}, 1, cannotRead(folderLog, "is a folder")},
        {{"again", folderLog}, 1, cannotRead(folderLog, "is a folder")},
        {{"history", lockedLog}, 1, cannotRead(lockedLog, "permission denied")},
        {{"again", lockedLog}, 1, cannotRead(lockedLog, "permission denied")},
        {{"team", top / "missing"}, 1, "Cannot open file " + (top / "missing") + ": no such file\n"},
        {{"team", folder}, 1, "Cannot open file " + folder + ": is a folder\n"},
        {{"team", fifo}, 1, "Cannot open file " + fifo + ": is not a regular file\n"},
        {{"team", locked}, 1, "Cannot open file " + locked + ": permission denied\n"},
    };
    for (const Case& c : cases) {
        // As a user whom permissions bind, and stopped should it ever wait on the FIFO.
        std::vector<std::string> words{"timeout", "20"};
        if (geteuid() == 0)
            words.insert(words.end(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        words.push_back(Cli);
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        const testing::ProgramOutput ran = testing::runProgram(words, top.path());
        const std::string label = c.arguments[0] + " '" + c.arguments[1] + "'";
        EXPECT_EQ(ran.status, c.status) << label << ": " << ran.err;
        EXPECT_EQ(ran.err, c.message) << label;
        EXPECT_EQ(ran.out, "") << label;
    }
}

TEST_F(ScriptedUse, AZmpThatCannotStartExitsWith127NamingIt) {
    for (const std::string& program : {std::string("/nonexistent/zmp"), std::string()}) {
        writeSettings(program, "0");
        const testing::ProgramOutput ran = testing::runProgram({Cli, "command", home.path(), "--run"});
        EXPECT_EQ(ran.status, 127) << program;
        EXPECT_EQ(ran.err.substr(0, 21 + program.size()), "Could not start ZMP: " + program) << ran.err;
    }
}

TEST_F(ScriptedUse, KeepOptionsPlaysTheSameSetUpRunAfterRun) {
    writeSettings(FakeZmp, "1");
    const std::string before = settings();
    const testing::ProgramOutput first =
        testing::runProgram({Cli, "command", home.path(), "--run", "--keep-options"});
    ASSERT_EQ(first.status, testing::FakeZmpStatus) << first.err;
    EXPECT_EQ(settings(), before);
    const testing::ProgramOutput second =
        testing::runProgram({Cli, "command", home.path(), "--run", "--keep-options"});
    EXPECT_EQ(second.out, first.out);
    EXPECT_NE(first.out.find(" /v:Visitors /h:HOMERS"), std::string::npos) << first.out;

    // Without it the window's "Clear All After Run" clears the set-up, as the README says.
    testing::runProgram({Cli, "command", home.path(), "--run"});
    EXPECT_NE(settings(), before);
    EXPECT_EQ(testing::runProgram({Cli, "command", home.path()}).out.find(" /v:Visitors"), std::string::npos);
    EXPECT_EQ(testing::runProgram({Cli, "command", "--keep-options", home.path()}).status, 2);
}

TEST_F(ScriptedUse, WithoutAFolderTheCurrentFoldersSettingsNameTheTeamFolder) {
    testing::writeFile(dat() + "/notes.dat", "A list of teams to buy\r\n");
    const testing::ProgramOutput teams = testing::runProgram({Cli, "teams"}, home.path());
    EXPECT_EQ(teams.status, 0) << teams.err;
    EXPECT_EQ(split(teams.out, '\n').size(), 4u) << teams.out;
    EXPECT_EQ(teams.out.substr(teams.out.find('\n') + 1, 11), "HOMERS.DAT\t");
    const testing::ProgramOutput check = testing::runProgram({Cli, "check"}, home.path());
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, "notes.dat:1: not a team data file; the team list leaves it out\n");

    // Without velmora.ini, or without the key, the current folder is the team folder.
    testing::writeFile(home / "velmora.ini", "[Location]\r\nHome Directory=" + home.path() + "\r\n");
    const testing::ProgramOutput noKey = testing::runProgram({Cli, "check"}, home.path());
    EXPECT_EQ(noKey.status, 1);
    EXPECT_EQ(noKey.err, "no team data files in " + home.path() + "\n");
    const testing::ProgramOutput inDat = testing::runProgram({Cli, "teams"}, dat());
    EXPECT_EQ(inDat.out, teams.out);

    for (const char* command : {"teams", "check"}) {
        const testing::ProgramOutput help = testing::runProgram({Cli, command, "--help"});
        EXPECT_NE(help.out.find("DAT Directory of the velmora.ini"), std::string::npos) << help.out;
    }
}

// The tool starts up as the window does: the version in force is the slot of
// the stored position, whichever slots are described, and a missing team folder
// is a cancelled first-start prompt, which takes the Home Directory.
TEST(CommandStartUp, TakesThePositionsSlotAndTheHomeDirectoryForAMissingTeamFolder) {
    testing::TempFolder home;
    testing::writeFile(home / "Visitors.dat", testing::teamFileText(std::vector<int>{0, 5, 5}));
    const std::string options = "[Team Options]\r\nUse Visiting Team=1\r\nVisiting Team=Visitors\r\n"
                                "Visiting Pitcher=1\r\n";
    testing::writeFile(home / "velmora.ini", "[ZMPVersions]\r\nLast Used=3\r\nSlot1File=/nonexistent/one\r\n"
                                             "Slot1Description=One\r\nSlot2File=/nonexistent/two\r\n"
                                             "Slot2Description=Two\r\nSlot4File=" +
                                                 FakeZmp + "\r\nSlot4Description=Four\r\n" + options);
    const std::string before = testing::readFile(home / "velmora.ini");
    const testing::ProgramOutput printed = testing::runProgram({Cli, "command", home.path()});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    // The second starter of Visitors.dat, read from the Home Directory, and no team folder switch.
    EXPECT_EQ(printed.out, FakeZmp + " /v:Visitors /dh:n /vp:3 /s:n\n");
    EXPECT_EQ(testing::readFile(home / "velmora.ini"), before);
    const testing::ProgramOutput ran = testing::runProgram({Cli, "command", home.path(), "--run"});
    EXPECT_EQ(ran.status, testing::FakeZmpStatus) << ran.err;
    EXPECT_EQ(ran.out, printed.out);
}

TEST(TabSeparatedTeams, NamesWithTabsAndLineBreaksStayInTheirField) {
    testing::TempFolder folder;
    std::string text = testing::teamFileText(std::vector<int>{5});
    text[18] = '\t'; // in the ID, "TEST TEAM"
    for (const char* name : {"a\ttab.dat", "b\nline.dat", "c\rreturn.dat", "d\\slash.dat"})
        testing::writeFile(folder / name, text);
    const testing::ProgramOutput listed = testing::runProgram({Cli, "teams", folder.path()});
    EXPECT_EQ(listed.status, 0) << listed.err;
    const std::vector<std::string> rows = split(listed.out, '\n');
    ASSERT_EQ(rows.size(), 6u) << listed.out;
    EXPECT_EQ(rows.back(), "");
    const std::vector<std::string> names{"a\\ttab.dat", "b\\nline.dat", "c\\rreturn.dat", "d\\\\slash.dat"};
    for (size_t i = 0; i < names.size(); ++i) {
        const std::vector<std::string> fields = split(rows[i + 1], '\t');
        ASSERT_EQ(fields.size(), 33u) << rows[i + 1];
        EXPECT_EQ(fields[0], names[i]);
        EXPECT_EQ(fields[4], "TEST\\tTEAM    ");
    }
    EXPECT_NE(testing::runProgram({Cli, "teams", "--help"}).out.find("\\t"), std::string::npos);
}

// The check walks each line once and keeps nothing per line: a file of
// 200,000 blank lines is checked in far less memory than a report per line
// would take.
TEST(CheckOfABigFile, KeepsNoReportPerLine) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a data size limit";
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a data size limit";
#endif
    testing::TempFolder folder;
    std::string text = testing::teamFileText(std::vector<int>{5}).substr(0, 42);
    ASSERT_EQ(text.substr(40), "\r\n");
    constexpr size_t BlankLines = 200000;
    for (size_t i = 0; i < BlankLines; ++i)
        text += "\r\n";
    testing::writeFile(folder / "blank.dat", text);
    // 64 MB of data; a report kept for each line took over 130.
    const testing::ProgramOutput checked = testing::runProgram(
        {"/bin/sh", "-c", "ulimit -d 65536 && exec \"$0\" \"$@\"", Cli, "check", folder.path()});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.err, "");
    const std::vector<std::string> lines = split(checked.out, '\n');
    // Lines 12 to the last are pitcher lines too short; then the two missing markers.
    ASSERT_EQ(lines.size(), BlankLines - 10 + 2 + 1);
    EXPECT_EQ(
        lines[0],
        "blank.dat:12: pitcher line has 0 characters: the Options dialog reads GS in columns 77-78, so it "
        "needs 78");
    EXPECT_EQ(lines[BlankLines - 10], "blank.dat:200002: no \"*Bench\" line before the end");
    EXPECT_EQ(lines[BlankLines - 9], "blank.dat:200002: no \"###\" line");
}

} // namespace
} // namespace velmora
