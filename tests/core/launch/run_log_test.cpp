#include "launch/run_log.h"

#include "launch/run_history_form.h"
#include "platform/text_file.h"
#include "support/core_fixture.h"
#include "support/fake_zmp_record.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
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

RunRecord record(Words switches, std::optional<int> status = 0) {
    return {"2026-12-22 10:30:00", "wine /opt/zmp/baseball.exe", std::move(switches), true, status, 12.5,
            "/usr/bin/wine"};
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
        {"2026-01-02 03:04:05", "", {"/cmd:GAME1"}, false, std::nullopt, 0, {}},
        // The file that ran may hold what a word may.
        {"2026-01-02 03:04:05", "zmp", {}, true, 0, 1, "/home/me/a\tb\\c d\n"},
        // So may a statistics file's path, a colon and a blank among them.
        {"2026-01-02 03:04:05",
         "zmp",
         {"/st:s"},
         true,
         0,
         1,
         "/zmp",
         {{"/home/me/stats/s.sts", "statistics", true}, {"/home/me/my stats/b:1\t", "box-score", false}}},
    };
    for (const RunRecord& r : records) {
        const std::string line = runLogLine(r);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
        EXPECT_EQ(parseRunLogLine(line), r) << line;
    }
    EXPECT_EQ(runLogLine(records[0]), "2026-12-22 10:30:00\twine /opt/zmp/baseball.exe\t /v:TEAMA98 "
                                      "/h:TEAMB98 /n:1\t0\t12.500\t/usr/bin/wine\t");
    EXPECT_EQ(runLogLine(records[1]).substr(46),
              "\t /st:a\\tb\\\\c\\r\\nd /era:1;\\stouch\\sx  /n:2\t3\t12.500\t/usr/bin/wine\t");
    EXPECT_EQ(runLogLine(records[8]).substr(runLogLine(records[8]).rfind('\t')),
              "\t new:statistics:/home/me/stats/s.sts changed:box-score:/home/me/my\\sstats/b:1\\t");
    // A line of an older log has no file, and reads as a run all the same.
    const std::optional<RunRecord> older = parseRunLogLine("2026-12-22 10:30:00\tzmp\t /n:1\t0\t1.000");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->switches, Words{"/n:1"});
    EXPECT_EQ(older->file, "");
    // Nor, a little less old, its statistics files.
    const std::optional<RunRecord> withFile =
        parseRunLogLine("2026-12-22 10:30:00\tzmp\t /n:1\t0\t1.000\t/zmp");
    ASSERT_TRUE(withFile);
    EXPECT_EQ(withFile->file, "/zmp");
    EXPECT_TRUE(withFile->statisticFiles.empty());
    EXPECT_EQ(runCommandLine(records[0]), "wine /opt/zmp/baseball.exe /v:TEAMA98 /h:TEAMB98 /n:1");
    EXPECT_EQ(runStatusText(records[2]), "?");
    EXPECT_EQ(runStatusText(records[6]), "not started");

    for (const char* damaged :
         {"", "2026-12-22 10:30:00\tzmp\t /n:1\t0", "2026-12-22 10:30\tzmp\t\t0\t1.0",
          "2026-12-22 10:30:00\tzmp\t /st:a\\x\t0\t1.0", "2026-12-22 10:30:00\tzmp\t\\\t0\t1.0",
          "2026-12-22 10:30:00\tzmp\t\tzero\t1.0", "2026-12-22 10:30:00\tzmp\t\t0\t-1",
          "2026-12-22 10:30:00\tzmp\t\t0\tnan", "2026-12-22 10:30:00\tzmp\t/n:1\t0\t1.0",
          "2026-12-22 10:30:00\tzmp\t\t0\t1.0\t/z\\x",
          "2026-12-22 10:30:00\tzmp\t\t0\t1.0\t/zmp\tnew:box-score:/b",
          "2026-12-22 10:30:00\tzmp\t\t0\t1.0\t/zmp\t written:box-score:/b",
          "2026-12-22 10:30:00\tzmp\t\t0\t1.0\t/zmp\t new:/b",
          "2026-12-22 10:30:00\tzmp\t\t0\t1.0\t/zmp\t new:box:",
          "2026-12-22 10:30:00\tzmp\t\t0\t1.0\t/zmp\t\textra"})
        EXPECT_FALSE(parseRunLogLine(damaged)) << damaged;
}

TEST(RunLog, AppendsUnderAHeaderAndKeepsTheNewestThousand) {
    testing::TempFolder home;
    const std::string path = runLogPath(home.path());
    EXPECT_TRUE(readRunLog(path).entries.empty());
    for (int i = 0; i < 1005; ++i)
        ASSERT_TRUE(appendRunRecord(path, record({"/n:" + std::to_string(i)})));
    const std::vector<RunLogEntry> log = readRunLog(path).entries;
    ASSERT_EQ(log.size(), RunLogMaxRuns);
    EXPECT_EQ(log.front().record->switches, Words{"/n:5"});
    // Lines as an editor numbers them: the header is line 1.
    EXPECT_EQ(log.front().line, 2u);
    EXPECT_EQ(log.back().record->switches, Words{"/n:1004"});
    const std::string text = readFile(path);
    EXPECT_EQ(text.substr(0, RunLogHeader.size() + 1), std::string(RunLogHeader) + "\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1001);

    // A line cut short (a full disk) cannot be read, and the next run still gets a whole line.
    testing::TempFolder other;
    const std::string cut = runLogPath(other.path());
    ASSERT_TRUE(appendRunRecord(cut, record({"/n:1"})));
    const std::string half = runLogLine(record({"/n:2"})).substr(0, 30);
    writeFile(cut, readFile(cut) + half);
    std::vector<RunLogEntry> read = readRunLog(cut).entries;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_FALSE(read[1].record);
    EXPECT_EQ(read[1].text, half);
    ASSERT_TRUE(appendRunRecord(cut, record({"/n:3"})));
    read = readRunLog(cut).entries;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_FALSE(read[1].record);
    EXPECT_EQ(read[2].record->switches, Words{"/n:3"});

    EXPECT_FALSE(appendRunRecord(home / "no such folder/velmora-runs.tsv", record({})));
}

// Killed at any moment, an appending process leaves only whole lines, also
// while it cuts the log down to its newest runs.
TEST(RunLog, AKilledWriterLeavesWholeLines) {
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
            for (int i = 0;; ++i)
                appendRunRecord(path, record({"/k:" + std::to_string(i) + switches}));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::vector<RunLogEntry> log = readRunLog(path).entries;
        ASSERT_FALSE(log.empty());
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
    const std::vector<RunLogEntry> log = readRunLog(path).entries;
    EXPECT_EQ(log.size(), 120u);
    for (const RunLogEntry& entry : log)
        EXPECT_TRUE(entry.record) << entry.text;
}

bool isBreakAtEnd(const std::string& text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// A log that is a link becomes a file of its own, holding the runs the link
// showed; the file it named keeps every byte, and a link to nothing is not
// followed to make one.
TEST(RunLog, ALinkedLogBecomesAFileOfItsOwn) {
    std::string runs;
    for (int i = 0; i < 1502; ++i)
        runs += runLogLine(record({"/n:" + std::to_string(i)})) + "\r\n";
    struct Case {
        const char* label;
        std::optional<std::string> target; // none: the link names nothing
        size_t carried;                    // the runs the new log takes over
    };
    const std::vector<Case> cases{
        {"a log of 1502 CR LF lines", std::string(RunLogHeader) + "\r\n" + runs, RunLogMaxRuns - 1},
        {"a file that holds no run", "secret: 1234\r\nmore\r\n", 0},
        {"nothing", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        testing::TempFolder home, elsewhere;
        const std::string path = runLogPath(home.path()), target = elsewhere / "target";
        if (c.target) writeFile(target, *c.target);
        ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
        ASSERT_TRUE(appendRunRecord(path, record({"/new"}))) << c.label;

        struct stat st {};
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << c.label;
        if (c.target) {
            EXPECT_EQ(readFile(target), *c.target) << c.label;
        } else {
            EXPECT_FALSE(testing::fileExists(target)) << c.label;
        }
        const std::vector<RunLogEntry> log = readRunLog(path).entries;
        ASSERT_EQ(log.size(), c.carried + 1) << c.label;
        EXPECT_EQ(log.back().record->switches, Words{"/new"}) << c.label;
        if (c.carried > 0) {
            EXPECT_EQ(log[c.carried - 1].record->switches, Words{"/n:1501"}) << c.label;
        }
    }
}

// Read from its end back, a log splits into the lines splitLines finds, each
// numbered as an editor numbers it; the header is line 1 and no run.
TEST(RunLog, ReadFromItsEndALogHasTheLinesOfAnyLineBreaks) {
    const std::string run = runLogLine(record({"/n:1"}));
    const std::string header(RunLogHeader);
    for (const std::string& text :
         {std::string(), std::string("\n"), std::string("\r\n\r\n"), header + "\r\n" + run + "\r\n",
          header + "\n" + run, "\r" + run + "\r\r\n\n" + run + "\r", run + "\n" + header + "\n" + run + "\n",
          std::string(RunLogHeaderWithoutFile) + "\r" + run + "\n\r\n" + run + "\r\n"}) {
        testing::TempFolder home;
        const std::string path = runLogPath(home.path());
        writeFile(path, text);
        const std::vector<std::string_view> lines = splitLines(text);
        const size_t first =
            !lines.empty() && (lines[0] == RunLogHeader || lines[0] == RunLogHeaderWithoutFile);
        const std::vector<RunLogEntry> log = readRunLog(path).entries;
        ASSERT_EQ(log.size(), lines.size() - first) << ::testing::PrintToString(text);
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].text, lines[i + first]) << ::testing::PrintToString(text);
            EXPECT_EQ(log[i].line, i + first + 1) << ::testing::PrintToString(text);
            // A last line without its break was cut short: never a run.
            const bool cut = i + 1 == log.size() && !isBreakAtEnd(text);
            EXPECT_EQ(log[i].record.has_value(), lines[i + first] == run && !cut)
                << ::testing::PrintToString(text);
        }
    }
}

// The bytes this process has read so far; each asking reads some 100 bytes itself.
constexpr size_t AskingReads = 4096;
size_t bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    size_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

// A log written by something else may be of any size: only its end is read,
// by the history and by a run added to it, and what is kept is bounded too.
TEST(RunLog, OnlyTheEndOfAHugeLogIsRead) {
    const std::string run = runLogLine(record({"/n:1"}));
    std::string tenRuns;
    for (int i = 0; i < 10; ++i)
        tenRuns += run + "\n";
    constexpr off_t Huge = off_t(1) << 30;
    struct Case {
        const char* label;
        // The log: its beginning, a hole of Huge zero bytes (one line), and its end.
        std::string head, tail;
        size_t entries;
        bool lastReadable;
    };
    const std::vector<Case> cases{
        {"a huge line, then runs", std::string(RunLogHeader) + "\n" + tenRuns, "\n" + tenRuns, 10, true},
        {"runs, then a huge last line", std::string(RunLogHeader) + "\n" + tenRuns, "\n", 1, false},
        {"millions of empty lines", "", std::string(20 << 20, '\n') + tenRuns, RunLogMaxRuns, true},
    };
    for (const Case& c : cases) {
        testing::TempFolder home;
        const std::string path = runLogPath(home.path());
        writeFile(path, c.head);
        {
            const int fd = ::open(path.c_str(), O_WRONLY);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(pwrite(fd, c.tail.data(), c.tail.size(), static_cast<off_t>(c.head.size()) + Huge),
                      static_cast<ssize_t>(c.tail.size()));
            ::close(fd);
        }
        const size_t before = bytesReadSoFar();
        const RunLog log = readRunLog(path);
        EXPECT_LE(bytesReadSoFar() - before, RunLogTailBytes + AskingReads) << c.label;
        EXPECT_EQ(log.problem, "") << c.label;
        ASSERT_EQ(log.entries.size(), c.entries) << c.label;
        size_t kept = 0;
        for (const RunLogEntry& entry : log.entries) {
            kept += entry.text.size();
            // Where the lines are in the file is not known without reading all of it.
            EXPECT_EQ(runLineNumberText(entry), "?") << c.label;
        }
        EXPECT_LE(kept, RunLogTailBytes) << c.label;
        EXPECT_EQ(log.entries.back().record.has_value(), c.lastReadable) << c.label;
        if (!c.lastReadable) {
            EXPECT_TRUE(log.entries.back().tooLong) << c.label;
        }

        // A run added reads no more, and leaves a log of the readable end and its own line.
        const size_t beforeAppend = bytesReadSoFar();
        ASSERT_TRUE(appendRunRecord(path, record({"/new"}))) << c.label;
        EXPECT_LE(bytesReadSoFar() - beforeAppend, RunLogTailBytes + AskingReads) << c.label;
        const RunLog after = readRunLog(path);
        const size_t kept2 = c.lastReadable ? std::min(c.entries, RunLogMaxRuns - 1) : 0;
        ASSERT_EQ(after.entries.size(), kept2 + 1) << c.label;
        EXPECT_EQ(after.entries.back().record->switches, Words{"/new"}) << c.label;
        EXPECT_EQ(after.entries.back().line, kept2 + 2) << c.label;
    }
}

// A program whose first version slot is the fake ZMP and whose two teams the
// options name; "Clear All Options After Running ZMP" is on.
class RunAgain : public testing::CoreFixture {
protected:
    void SetUp() override {
        writeSettings("[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + FakeZmp + "\r\n");
        start();
        TOptionsForm& o = optionsForm();
        state().OptionType = OptionTypeKind::Team;
        o.UseVisitorCheck.setChecked(true);
        o.VisitingTeamBox.setItems({"TEAMA98", "TEAMB98"});
        o.VisitingTeamBox.setItemIndex(0);
        o.UseGamesCheck.setChecked(true);
        o.GamesBox.setValue(7);
        o.UseDHCheck.setChecked(true);
        o.ClearAllOptionsCheck.setChecked(true);
    }
    std::vector<std::string> zmpArgs() const {
        return testing::readRecord(homeDir / testing::RecordName).args;
    }
    std::string logPath() const { return runLogPath(homeDir.path()); }
};

TEST_F(RunAgain, RepeatsTheLastRunWordForWordAfterItsOptionsWereCleared) {
    homeForm().RunZMP1.userClick();
    ASSERT_EQ(platform.runs.size(), 1u);
    const Words first = platform.runs[0].words;
    const Words firstArgs = zmpArgs();
    EXPECT_NE(std::find(first.begin(), first.end(), "/n:7"), first.end());
    // The options are gone: a plain Run ZMP would run something else.
    EXPECT_EQ(optionsForm().GamesBox.value(), 1);
    EXPECT_FALSE(optionsForm().UseDHCheck.checked());

    platform.cwd = "/";
    homeForm().RunAgain1.userClick();
    ASSERT_EQ(platform.runs.size(), 2u);
    EXPECT_EQ(platform.runs[1].words, first);
    EXPECT_EQ(platform.runs[1].folder, homeDir.path());
    EXPECT_EQ(platform.cwd, homeDir.path());
    EXPECT_EQ(zmpArgs(), firstArgs);
    EXPECT_TRUE(platform.messages.empty());

    const std::vector<RunLogEntry> log = readRunLog(logPath()).entries;
    ASSERT_EQ(log.size(), 2u);
    for (const RunLogEntry& entry : log) {
        ASSERT_TRUE(entry.record);
        EXPECT_EQ(entry.record->program, FakeZmp);
        EXPECT_EQ(entry.record->file, FakeZmp);
        EXPECT_TRUE(entry.record->started);
        // The fake ZMP's own exit status.
        EXPECT_EQ(entry.record->exitStatus, 3);
        EXPECT_GE(entry.record->seconds, 0);
    }
    EXPECT_EQ(log[0].record->switches, log[1].record->switches);
}

TEST_F(RunAgain, AnEmptyLogOrADamagedLastLineRunsNothing) {
    homeForm().RunAgain1.userClick();
    EXPECT_TRUE(platform.runs.empty());
    EXPECT_EQ(platform.messageTexts(), Words{"There is no run to repeat: " + logPath() + " lists none."});

    const std::string good = runLogLine({"2026-12-22 10:30:00", FakeZmp, {"/n:2"}, true, 0, 1, FakeZmp});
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
    EXPECT_EQ(history.RunList.rows()[0].cells, (Words{"unreadable", damaged, "line 3 cannot be read", ""}));
    EXPECT_EQ(history.RunList.rows()[1].cells,
              (Words{"2026-12-22 10:30:00", FakeZmp + " /n:2", "finished", "1.000"}));
    EXPECT_EQ(history.RunList.selected(), 0);
    EXPECT_EQ(history.CommandLineBox.text(), damaged);
    EXPECT_FALSE(history.RunAgainButton.enabled());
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
    EXPECT_NE(history.RunList.rows()[0].cells[0], "2026-12-22 10:30:00");
    // The fake ZMP's own exit status.
    EXPECT_EQ(history.RunList.rows()[0].cells[2], "exit status 3");

    // Sorting by a column keeps each row's run.
    history.RunList.userColumnClick(0);
    EXPECT_EQ(history.RunList.rows()[0].cells[0], "2026-12-22 10:30:00");
    history.RunList.userColumnClick(0);
    EXPECT_EQ(history.RunList.rows()[2].cells[0], "2026-12-22 10:30:00");
    history.RunList.userSelect(0);
    EXPECT_EQ(history.CommandLineBox.text(), damaged);
    history.RunList.userSelect(2);
    EXPECT_EQ(history.CommandLineBox.text(), FakeZmp + " /n:2");
}

// A log that cannot be read is told as such by Run Again and the Run History,
// not as a log of no runs.
TEST_F(RunAgain, ALogThatCannotBeReadIsToldSo) {
    ASSERT_EQ(mkdir(logPath().c_str(), 0755), 0);
    const Words told{"Cannot read the run log " + logPath() + ": is a folder."};
    homeForm().RunAgain1.userClick();
    EXPECT_TRUE(platform.runs.empty());
    EXPECT_EQ(platform.messageTexts(), told);
    platform.messages.clear();
    homeForm().RunHistory1.userClick();
    EXPECT_EQ(platform.messageTexts(), told);
    EXPECT_TRUE(program->RunHistoryForm->RunList.rows().empty());
}

TEST_F(RunAgain, AProgramThatCannotStartIsLoggedAsNotStarted) {
    platform.onRun = [](const testing::FakePlatform::Run&) { return RunResult{}; };
    homeForm().RunZMP1.userClick();
    const std::vector<RunLogEntry> log = readRunLog(logPath()).entries;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(log[0].record->started);
    EXPECT_EQ(platform.messageTexts().size(), 1u);
}

// However ZMP was run, the status bar tells how the run ended; a run that
// never started takes that back, as its message tells why. The Run History
// marks the runs that failed.
TEST_F(RunAgain, TheStatusBarTellsHowEachRunEndedAndTheHistoryMarksFailures) {
    struct Case {
        const char* what;
        RunResult result;
        std::string told; // the status bar after the run; "" for a run that never started
    };
    const RunResult terminalGone{RunResult::Outcome::TerminalNotStarted};
    const std::vector<Case> cases{
        {"finished", {RunResult::Outcome::Ended, 0}, "ZMP finished after 0:00"},
        {"failed", {RunResult::Outcome::Ended, 5}, "ZMP ended with exit status 5 after 0:00"},
        {"window closed", {RunResult::Outcome::WindowClosed}, "ZMP's window was closed"},
        {"not started", {}, ""},
        {"no terminal", terminalGone, ""},
    };
    const Label& status = homeForm().StatusBar1;
    TRunHistoryForm& history = *program->RunHistoryForm;
    optionsForm().ClearAllOptionsCheck.setChecked(false);
    const std::vector<std::pair<const char*, std::function<void()>>> commands{
        {"Run ZMP", [&] { homeForm().RunZMP1.userClick(); }},
        {"Run Again", [&] { homeForm().RunAgain1.userClick(); }},
        {"Run Again in the Run History", [&] { history.RunAgainButton.userClick(); }},
        {"Load ZMPB",
         [&] {
             platform.fileAnswers = {homeDir / "GAME1.zmpb"};
             homeForm().LoadZMPB1.userClick();
         }},
    };
    writeFile(homeDir / "GAME1.zmpb", " /n:2\r\n");
    state().SimulatorProgram = FakeZmp;
    for (const auto& [command, run] : commands) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command) + ", " + c.what);
            // A run that started first, so that Run Again has one, and the bar something to take back.
            platform.onRun = [](const testing::FakePlatform::Run&) {
                return RunResult{RunResult::Outcome::Ended, 0};
            };
            homeForm().RunZMP1.userClick();
            homeForm().RunHistory1.userClick();
            platform.onRun = [&c](const testing::FakePlatform::Run&) { return c.result; };
            platform.messages.clear();
            run();
            EXPECT_EQ(status.caption(), c.told);
            EXPECT_EQ(platform.messages.size(), c.told.empty() ? 1u : 0u);
            history.Close();
        }
    }
    homeForm().RunHistory1.userClick();
    // Newest first: each command's cases after its run that started.
    std::vector<std::pair<std::string, bool>> shown;
    for (size_t i = 0; i < cases.size() * 2; ++i)
        shown.emplace_back(history.RunList.rows()[i].cells[2], history.RunList.rows()[i].flagged);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{{"not started", true},
                                                                {"finished", false},
                                                                {"not started", true},
                                                                {"finished", false},
                                                                {"window closed", false},
                                                                {"finished", false},
                                                                {"exit status 5", true},
                                                                {"finished", false},
                                                                {"finished", false},
                                                                {"finished", false}}));
}

// Attempts that never started are not runs to repeat: Run Again takes the last
// run that started, and a row of an attempt says what it was.
TEST_F(RunAgain, PassesOverAttemptsThatNeverStarted) {
    const RunRecord attempt{"2026-12-22 10:31:00", "", {}, false, std::nullopt, 0, {}};
    ASSERT_TRUE(appendRunRecord(logPath(), attempt));
    homeForm().RunAgain1.userClick();
    EXPECT_TRUE(platform.runs.empty());
    EXPECT_EQ(platform.messageTexts(),
              Words{"No run in " + logPath() + " started, so there is none to repeat."});

    platform.messages.clear();
    writeFile(logPath(), std::string(RunLogHeader) + "\n" +
                             runLogLine({"2026-12-22 10:30:00", FakeZmp, {"/n:2"}, true, 0, 1, FakeZmp}) +
                             "\n" + runLogLine(attempt) + "\n" + runLogLine(attempt) + "\n");
    homeForm().RunAgain1.userClick();
    ASSERT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.runs[0].words, (Words{FakeZmp, "/n:2"}));
    EXPECT_TRUE(platform.messages.empty());

    TRunHistoryForm& history = *program->RunHistoryForm;
    homeForm().RunHistory1.userClick();
    ASSERT_EQ(history.RunList.rows().size(), 4u);
    history.RunList.userSelect(1);
    EXPECT_EQ(history.RunList.rows()[1].cells[2], "not started");
    history.RunAgainButton.userClick();
    EXPECT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.messageTexts(), Words{"This run never started, so there is nothing to run again."});
}

// Run Again runs the file that ran: when the program's name now names another
// file (a script added beside the program that ran), it says so and runs
// nothing. A line of an older log, which names no file, runs by name as before.
class RunAgainOfAFile : public testing::CoreFixture {
protected:
    std::string logPath() const { return runLogPath(homeDir.path()); }
};

TEST_F(RunAgainOfAFile, RunsTheFileThatRanAndNoOtherOfItsName) {
    // zmp.exe runs through "Wine", which the fake ZMP stands for.
    writeSettings("[ZMPVersions]\r\nLast Used=0\r\nSlot1File=zmp\r\n[Options]\r\nWine=" + FakeZmp + "\r\n");
    writeFile(homeDir / "zmp.exe", "MZ");
    start();
    homeForm().RunZMP1.userClick();
    ASSERT_EQ(platform.runs.size(), 1u);
    EXPECT_EQ(platform.runs[0].words.at(1), homeDir / "zmp.exe");
    const std::vector<RunLogEntry> log = readRunLog(logPath()).entries;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].record->program, "zmp");
    EXPECT_EQ(log[0].record->file, homeDir / "zmp.exe");

    homeForm().RunAgain1.userClick();
    ASSERT_EQ(platform.runs.size(), 2u);
    EXPECT_EQ(platform.runs[1].words, platform.runs[0].words);

    // A script named zmp now comes first.
    writeFile(homeDir / "zmp", "#!/bin/sh\ntouch \"$0.ran\"\n");
    ASSERT_EQ(chmod((homeDir / "zmp").c_str(), 0755), 0);
    const Words refused{"Not run again: zmp now names " + (homeDir / "zmp") + ", not " +
                        (homeDir / "zmp.exe") + ", which ran."};
    homeForm().RunAgain1.userClick();
    EXPECT_EQ(platform.runs.size(), 2u);
    EXPECT_EQ(platform.messageTexts(), refused);
    // The Run History's button picks its row's run alike.
    platform.messages.clear();
    TRunHistoryForm& history = *program->RunHistoryForm;
    homeForm().RunHistory1.userClick();
    history.RunAgainButton.userClick();
    EXPECT_EQ(platform.runs.size(), 2u);
    EXPECT_EQ(platform.messageTexts(), refused);
    EXPECT_FALSE(testing::fileExists(homeDir / "zmp.ran"));

    // An older log's line has no file: the name is looked up as it always was.
    writeFile(logPath(),
              std::string(RunLogHeaderWithoutFile) + "\n2026-12-22 10:30:00\tzmp\t /n:2\t0\t1.000\n");
    platform.messages.clear();
    homeForm().RunAgain1.userClick();
    ASSERT_EQ(platform.runs.size(), 3u);
    EXPECT_EQ(platform.runs[2].words, (Words{homeDir / "zmp", "/n:2"}));
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
} // namespace velmora
