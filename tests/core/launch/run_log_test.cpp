/*
 * Checks the log of ZMP runs from both ends: as text, where a record becomes one tab-separated
 * line and is read back, and as the player meets it, through Run ZMP, Run Again and the history
 * window. The plain tests call the log functions directly and fork writers to show that lines stay
 * whole through a kill and with two processes at once. The fixture tests click the forms of a
 * started program and compare the runs, the messages and the log in the Home Directory, the state
 * that the buttons share.
 */
#include "launch/run_log.h"

#include "launch/run_history_form.h"
#include "support/core_fixture.h"
#include "support/fake_zmp_record.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

using testing::readFile;
using testing::writeFile;
using Words = std::vector<std::string>;

const std::string FakeZmp = VELMORA_FAKE_ZMP;

// A started run of fixed time, program and length, so that tests differ only in switches and
// status. A status of nullopt on a started run means that its exit status is not known.
RunRecord record(Words switches, std::optional<int> status = 0) {
    return {"2026-12-22 10:30:00", "wine /opt/zmp/baseball.exe", std::move(switches), true, status, 12.5};
}

TEST(RunLog, LinesReadBackAsTheyWereWritten) {
    const std::vector<RunRecord> records{
        record({"/v:TEAMA98", "/h:TEAMB98", "/n:1"}),
        // A word may hold blanks, tabs, line breaks and backslashes, or nothing.
        record({"/st:a\tb\\c\r\nd", "/era:1; touch x", "", "/n:2"}, 3),
        record({}, std::nullopt),
        // An empty word last, or alone, is a word still.
        record({"/n:1", ""}),
        record({""}),
        record({"", ""}),
        {"2026-01-02 03:04:05", "", {"/cmd:GAME1"}, false, std::nullopt, 0},
    };
    // Four tabs make five fields: time, program, switches, status and seconds. Tabs and line
    // breaks inside a word must therefore be escaped, or a record would gain a field or spread
    // over two lines.
    for (const RunRecord& r : records) {
        const std::string line = runLogLine(r);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
        EXPECT_EQ(parseRunLogLine(line), r) << line;
    }
    EXPECT_EQ(runLogLine(records[0]),
              "2026-12-22 10:30:00\twine /opt/zmp/baseball.exe\t /v:TEAMA98 /h:TEAMB98 /n:1\t0\t12.500");
    // 46 skips the time (19), its tab (1) and the program (26), so the text starts at the tab
    // before the switches. Each word is led by one blank and its own blanks become \s; that is why
    // the empty word shows as two blanks in a row before /n:2.
    EXPECT_EQ(runLogLine(records[1]).substr(46),
              "\t /st:a\\tb\\\\c\\r\\nd /era:1;\\stouch\\sx  /n:2\t3\t12.500");
    EXPECT_EQ(runCommandLine(records[0]), "wine /opt/zmp/baseball.exe /v:TEAMA98 /h:TEAMB98 /n:1");
    EXPECT_EQ(runStatusText(records[2]), "?");
    EXPECT_EQ(runStatusText(records[6]), "not started");

    // Each line breaks one rule: too few or too many fields, a time without seconds, an unknown or
    // unfinished escape, a status that is no number, seconds that are negative or not a number,
    // and switches without their leading blank. The parser rejects the whole line and does not
    // return a half-filled record.
    for (const char* damaged :
         {"", "2026-12-22 10:30:00\tzmp\t /n:1\t0", "2026-12-22 10:30\tzmp\t\t0\t1.0",
          "2026-12-22 10:30:00\tzmp\t /st:a\\x\t0\t1.0", "2026-12-22 10:30:00\tzmp\t\\\t0\t1.0",
          "2026-12-22 10:30:00\tzmp\t\tzero\t1.0", "2026-12-22 10:30:00\tzmp\t\t0\t-1",
          "2026-12-22 10:30:00\tzmp\t\t0\tnan", "2026-12-22 10:30:00\tzmp\t\t0\t1.0\textra",
          "2026-12-22 10:30:00\tzmp\t/n:1\t0\t1.0"})
        EXPECT_FALSE(parseRunLogLine(damaged)) << damaged;
}

TEST(RunLog, AppendsUnderAHeaderAndKeepsTheNewestThousand) {
    testing::TempFolder home;
    const std::string path = runLogPath(home.path());
    EXPECT_TRUE(readRunLog(path).empty());
    // Five runs more than the log keeps: /n:0 to /n:4 drop out, and /n:5 to /n:1004 remain.
    for (int i = 0; i < 1005; ++i)
        ASSERT_TRUE(appendRunRecord(path, record({"/n:" + std::to_string(i)})));
    const std::vector<RunLogEntry> log = readRunLog(path);
    ASSERT_EQ(log.size(), RunLogMaxRuns);
    EXPECT_EQ(log.front().record->switches, Words{"/n:5"});
    // Lines as an editor numbers them: the header is line 1.
    EXPECT_EQ(log.front().line, 2u);
    EXPECT_EQ(log.back().record->switches, Words{"/n:1004"});
    const std::string text = readFile(path);
    EXPECT_EQ(text.substr(0, RunLogHeader.size() + 1), std::string(RunLogHeader) + "\n");
    // One line break for the header and one for each of the 1000 runs.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1001);

    // A line cut short (a full disk) cannot be read, and the next run still gets a whole line.
    testing::TempFolder other;
    const std::string cut = runLogPath(other.path());
    ASSERT_TRUE(appendRunRecord(cut, record({"/n:1"})));
    // Thirty characters reach only into the program field ("wine /opt/"), so the line lacks its
    // later fields. It also has no line break, which the next append must supply or its own record
    // would be glued to this one.
    const std::string half = runLogLine(record({"/n:2"})).substr(0, 30);
    writeFile(cut, readFile(cut) + half);
    std::vector<RunLogEntry> read = readRunLog(cut);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_FALSE(read[1].record);
    EXPECT_EQ(read[1].text, half);
    ASSERT_TRUE(appendRunRecord(cut, record({"/n:3"})));
    read = readRunLog(cut);
    // Three entries, not two: the damaged line stays in place and is neither dropped nor joined to
    // the new run.
    ASSERT_EQ(read.size(), 3u);
    EXPECT_FALSE(read[1].record);
    EXPECT_EQ(read[2].record->switches, Words{"/n:3"});

    // A missing folder is reported as false; the append does not create it.
    EXPECT_FALSE(appendRunRecord(home / "no such folder/velmora-runs.tsv", record({})));
}

// Killed at any moment, an appending process leaves only whole lines, also
// while it cuts the log down to its newest runs.
TEST(RunLog, AKilledWriterLeavesWholeLines) {
    // A long line gives the kill more chance to land in the middle of a write.
    const std::string switches(3000, 'x');
    for (int delayMs : {1, 5, 20, 60}) {
        testing::TempFolder home;
        const std::string path = runLogPath(home.path());
        // Near the cap, so that the writer trims as well as appends.
        for (size_t i = 0; i < RunLogMaxRuns - 5; ++i)
            ASSERT_TRUE(appendRunRecord(path, record({"/n:" + std::to_string(i)})));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child never returns into the test framework; only the
            // kill below stops it.
            for (int i = 0;; ++i)
                appendRunRecord(path, record({"/k:" + std::to_string(i) + switches}));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Once waitpid returns, the child is gone and the file can no longer change while it is
        // read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::vector<RunLogEntry> log = readRunLog(path);
        ASSERT_FALSE(log.empty());
        // At most the cap, not exactly: a child killed early may not have added its five runs yet.
        EXPECT_LE(log.size(), RunLogMaxRuns);
        for (const RunLogEntry& entry : log)
            ASSERT_TRUE(entry.record) << "after " << delayMs << " ms, line " << entry.line;
        EXPECT_EQ(readFile(path).back(), '\n');
    }
}

TEST(RunLog, TwoWritersAtOnceKeepEveryRun) {
    testing::TempFolder home;
    const std::string path = runLogPath(home.path());
    std::vector<pid_t> writers;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // _exit ends the child at once, without the clean-up and test reporting that belong to the
        // parent. Its status carries the result: 1 as soon as an append fails.
        if (child == 0) {
            for (int i = 0; i < 60; ++i)
                if (!appendRunRecord(path,
                                     record({"/w:" + std::to_string(writer), "/n:" + std::to_string(i)})))
                    _exit(1);
            _exit(0);
        }
        writers.push_back(child);
    }
    for (pid_t writer : writers) {
        int status = -1;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<RunLogEntry> log = readRunLog(path);
    // Two writers with 60 runs each stay far below the cap, so nothing is trimmed and any missing
    // entry would be one writer overwriting the other.
    EXPECT_EQ(log.size(), 120u);
    for (const RunLogEntry& entry : log)
        EXPECT_TRUE(entry.record) << entry.text;
}

// A program whose first version slot is the fake ZMP and whose two teams the
// options name; "Clear All Options After Running ZMP" is on.
class RunAgain : public testing::CoreFixture {
protected:
    void SetUp() override {
        writeSettings("[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + FakeZmp + "\r\n");
        start();
        TOptionsForm& o = optionsForm();
        homeForm().OptionType = "Team";
        o.UseVisitorCheck.setChecked(true);
        o.VisitingTeamBox.setItems({"TEAMA98", "TEAMB98"});
        o.VisitingTeamBox.setItemIndex(0);
        o.UseGamesCheck.setChecked(true);
        o.GamesBox.setValue(7);
        o.UseDHCheck.setChecked(true);
        o.ClearAllOptionsCheck.setChecked(true);
    }
    // The arguments as the started process received them, which checks more than the words handed
    // to the platform. The record has one fixed path, so a test must read it before the next run.
    std::vector<std::string> zmpArgs() const {
        return testing::readRecord(homeDir / testing::RecordName).args;
    }
    std::string logPath() const { return runLogPath(homeDir.path()); }
};

TEST_F(RunAgain, RepeatsTheLastRunWordForWordAfterItsOptionsWereCleared) {
    homeForm().RunZMP1.userClick();
    ASSERT_EQ(platform.runs.size(), 1u);
    // Copies, not references: the second run adds to platform.runs, which may move its elements,
    // and writes the fake ZMP's record anew.
    const Words first = platform.runs[0].words;
    const Words firstArgs = zmpArgs();
    EXPECT_NE(std::find(first.begin(), first.end(), "/n:7"), first.end());
    // The options are gone: a plain Run ZMP would run something else.
    EXPECT_EQ(optionsForm().GamesBox.value(), 1);
    EXPECT_FALSE(optionsForm().UseDHCheck.checked());

    // The current folder is moved away first, so that finding it back at the Home Directory shows
    // that Run Again set it.
    platform.cwd = "/";
    homeForm().RunAgain1.userClick();
    ASSERT_EQ(platform.runs.size(), 2u);
    EXPECT_EQ(platform.runs[1].words, first);
    EXPECT_EQ(platform.runs[1].folder, homeDir.path());
    EXPECT_EQ(platform.cwd, homeDir.path());
    EXPECT_EQ(zmpArgs(), firstArgs);
    EXPECT_TRUE(platform.messages.empty());

    const std::vector<RunLogEntry> log = readRunLog(logPath());
    ASSERT_EQ(log.size(), 2u);
    for (const RunLogEntry& entry : log) {
        ASSERT_TRUE(entry.record);
        EXPECT_EQ(entry.record->program, FakeZmp);
        EXPECT_TRUE(entry.record->started);
        // The fake ZMP's own exit status.
        EXPECT_EQ(entry.record->exitStatus, 3);
        EXPECT_GE(entry.record->seconds, 0);
    }
    // The repeat is logged as a run of its own with the same switches, so it can be repeated in
    // turn.
    EXPECT_EQ(log[0].record->switches, log[1].record->switches);
}

TEST_F(RunAgain, AnEmptyLogOrADamagedLastLineRunsNothing) {
    homeForm().RunAgain1.userClick();
    EXPECT_TRUE(platform.runs.empty());
    EXPECT_EQ(platform.messageTexts(), Words{"There is no run to repeat: " + logPath() + " lists none."});

    const std::string good = runLogLine({"2026-12-22 10:30:00", FakeZmp, {"/n:2"}, true, 0, 1});
    const std::string damaged = "2026-12-22 10:31:00\t" + FakeZmp + "\t /n:3\t0";
    writeFile(logPath(), std::string(RunLogHeader) + "\n" + good + "\n" + damaged + "\n");
    platform.messages.clear();
    homeForm().RunAgain1.userClick();
    EXPECT_TRUE(platform.runs.empty());
    EXPECT_EQ(platform.messageTexts(),
              Words{"The last run in " + logPath() + " cannot be read (line 3), so it is not run again."});

    // The history shows it as unreadable, newest first, and never runs it.
    TRunHistoryForm& history = *program->RunHistoryForm;
    homeForm().RunHistory1.userClick();
    ASSERT_TRUE(history.visible());
    ASSERT_EQ(history.RunList.rows().size(), 2u);
    // For an unreadable line the time column says so, the command column shows the raw text, and
    // the last column still gives the line number for finding it in an editor.
    EXPECT_EQ(history.RunList.rows()[0].cells, (Words{"unreadable", damaged, "", "", "3"}));
    EXPECT_EQ(history.RunList.rows()[1].cells,
              (Words{"2026-12-22 10:30:00", FakeZmp + " /n:2", "0", "1.000", "2"}));
    EXPECT_EQ(history.RunList.selected(), 0);
    EXPECT_EQ(history.CommandLineBox.text(), damaged);
    EXPECT_FALSE(history.RunAgainButton.enabled());
    // The click on the disabled button must have no effect.
    history.RunAgainButton.userClick();
    EXPECT_TRUE(platform.runs.empty());

    // A readable row runs, and the new run heads the list.
    history.RunList.userSelect(1);
    EXPECT_EQ(history.CommandLineBox.text(), FakeZmp + " /n:2");
    ASSERT_TRUE(history.RunAgainButton.enabled());
    history.RunAgainButton.userClick();
    ASSERT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.runs[0].words, (Words{FakeZmp, "/n:2"}));
    ASSERT_EQ(history.RunList.rows().size(), 3u);
    EXPECT_EQ(history.RunList.rows()[0].cells[1], FakeZmp + " /n:2");
    EXPECT_EQ(history.RunList.rows()[0].cells[4], "4");

    // Sorting by a column keeps each row's run.
    history.RunList.userColumnClick(4);
    EXPECT_EQ(history.RunList.rows()[0].cells[4], "4");
    history.RunList.userColumnClick(4);
    EXPECT_EQ(history.RunList.rows()[0].cells[4], "2");
    history.RunList.userSelect(2);
    EXPECT_EQ(history.CommandLineBox.text(), FakeZmp + " /n:2");
}

TEST_F(RunAgain, AProgramThatCannotStartIsLoggedAsNotStarted) {
    // A default RunResult stands for a start that failed: the attempt is still logged, with
    // started false, and the player gets one message.
    platform.onRun = [](const testing::FakePlatform::Run&) { return RunResult{}; };
    homeForm().RunZMP1.userClick();
    const std::vector<RunLogEntry> log = readRunLog(logPath());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(log[0].record->started);
    EXPECT_EQ(platform.messageTexts().size(), 1u);
}

// Attempts that never started are not runs to repeat: Run Again takes the last
// run that started, and a row of an attempt says what it was.
TEST_F(RunAgain, PassesOverAttemptsThatNeverStarted) {
    // An attempt can lack even a program name, so there would be no words to run again.
    const RunRecord attempt{"2026-12-22 10:31:00", "", {}, false, std::nullopt, 0};
    ASSERT_TRUE(appendRunRecord(logPath(), attempt));
    homeForm().RunAgain1.userClick();
    // The log is not empty here, so the message differs from the one for a log without entries.
    EXPECT_TRUE(platform.runs.empty());
    EXPECT_EQ(platform.messageTexts(),
              Words{"No run in " + logPath() + " started, so there is none to repeat."});

    platform.messages.clear();
    writeFile(logPath(), std::string(RunLogHeader) + "\n" +
                             runLogLine({"2026-12-22 10:30:00", FakeZmp, {"/n:2"}, true, 0, 1}) + "\n" +
                             runLogLine(attempt) + "\n" + runLogLine(attempt) + "\n");
    homeForm().RunAgain1.userClick();
    ASSERT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.runs[0].words, (Words{FakeZmp, "/n:2"}));
    EXPECT_TRUE(platform.messages.empty());

    TRunHistoryForm& history = *program->RunHistoryForm;
    homeForm().RunHistory1.userClick();
    ASSERT_EQ(history.RunList.rows().size(), 4u);
    history.RunList.userSelect(1);
    EXPECT_EQ(history.RunList.rows()[1].cells[2], "not started");
    // Unlike an unreadable row, an attempt answers the click with an explanation, and the number
    // of runs stays at one.
    history.RunAgainButton.userClick();
    EXPECT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.messageTexts(), Words{"This run never started, so there is nothing to run again."});
}

} // namespace
} // namespace velmora
