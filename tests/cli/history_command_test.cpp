#include "launch/run_log.h"
#include "support/fake_zmp_record.h"
#include "support/files.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

const std::string Cli = VELMORA_CLI;
const std::string FakeZmp = VELMORA_FAKE_ZMP;

// Splits at each newline and drops whatever follows the last one: "a\nb" gives just "a". Output
// that lacks its final newline therefore shows up as a missing row.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    return out;
}

TEST(HistoryCommand, AgainReplaysTheLastRunAfterItsOptionsWereClearedAndHistoryListsBoth) {
    testing::TempFolder home;
    // Clear All After Run makes the first run wipe the options it used, so a later replay cannot
    // get /n:4 from the settings and must take it from the log.
    testing::writeFile(
        home / "velmora.ini",
        "[Location]\r\nDAT Directory=" + home.path() + "\r\n[ZMPVersions]\r\nSlot1File=" + FakeZmp +
            "\r\n[Options]\r\nOption Type=Team\r\nClear All After Run=1\r\n[Team Options]\r\nUse Games=1\r\n"
            "Number Of Games=4\r\n");
    const testing::ProgramOutput first = testing::runProgram({Cli, "command", "--run", home.path()});
    // Both exit with ZMP's own status, which the fake ZMP makes 3.
    ASSERT_EQ(first.status, 3) << first.err;
    const testing::Record ran = testing::readRecord(home / testing::RecordName);
    ASSERT_NE(std::find(ran.args.begin(), ran.args.end(), "/n:4"), ran.args.end());
    // The run cleared and saved the options: the same command now runs another line.
    EXPECT_EQ(testing::runProgram({Cli, "command", home.path()}).out.find("/n:4"), std::string::npos);

    // Without this, a replay that started nothing would still find the first run's record and
    // pass.
    ASSERT_EQ(std::remove((home / testing::RecordName).c_str()), 0);
    const testing::ProgramOutput again = testing::runProgram({Cli, "again"}, home.path());
    EXPECT_EQ(again.status, 3) << again.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(testing::readRecord(home / testing::RecordName).args, ran.args);

    const testing::ProgramOutput history = testing::runProgram({Cli, "history", home.path()});
    EXPECT_EQ(history.status, 0);
    const std::vector<std::string> rows = lines(history.out);
    // The header and two runs: the replay is logged like the first one.
    ASSERT_EQ(rows.size(), 3u) << history.out;
    EXPECT_EQ(rows[0], "Time\tCommand line\tExit status\tSeconds\tLine");
    for (size_t i = 1; i < rows.size(); ++i) {
        // Cuts the newline that ends the printed line, since the row goes on with a tab there.
        const std::string line = first.out.substr(0, first.out.size() - 1);
        EXPECT_NE(rows[i].find("\t" + line + "\t"), std::string::npos) << rows[i];
    }
    // Lines counted as an editor counts them, the header first.
    EXPECT_EQ(rows[1].substr(rows[1].rfind('\t')), "\t3");
    EXPECT_EQ(rows[2].substr(rows[2].rfind('\t')), "\t2");
}

TEST(HistoryCommand, ADamagedLastLineIsShownAndNeverRun) {
    testing::TempFolder home;
    const std::string good = runLogLine({"2026-12-22 10:30:00", FakeZmp, {"/n:2"}, true, 0, 1, FakeZmp});
    testing::writeFile(home / "velmora-runs.tsv", std::string(RunLogHeader) + "\n" + good +
                                                      "\n2026-12-22 10:31:00\t" + FakeZmp + "\t/n:3\n");
    const testing::ProgramOutput again = testing::runProgram({Cli, "again", home.path()});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.out, "");
    EXPECT_NE(again.err.find("cannot be read (line 3), so it is not run again."), std::string::npos)
        << again.err;
    EXPECT_FALSE(testing::fileExists(home / testing::RecordName));

    const testing::ProgramOutput history = testing::runProgram({Cli, "history", home.path()});
    const std::vector<std::string> rows = lines(history.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "unreadable\t2026-12-22 10:31:00\\t" + FakeZmp + "\\t/n:3\t\t\t3");
    EXPECT_EQ(rows[2], "2026-12-22 10:30:00\t" + FakeZmp + " /n:2\t0\t1.000\t2");

    testing::TempFolder empty;
    EXPECT_EQ(testing::runProgram({Cli, "history", empty.path()}).out,
              "Time\tCommand line\tExit status\tSeconds\tLine\n");
    EXPECT_EQ(testing::runProgram({Cli, "again", empty.path()}).status, 1);
    // A program that is gone since is told, with the shell's "not found" status.
    testing::writeFile(
        empty / "velmora-runs.tsv",
        std::string(RunLogHeader) + "\n" +
            runLogLine(
                {"2026-12-22 10:30:00", "/nonexistent/zmp", {"/n:2"}, true, 0, 1, "/nonexistent/zmp"}) +
            "\n");
    const testing::ProgramOutput gone = testing::runProgram({Cli, "again", empty.path()});
    EXPECT_EQ(gone.status, 127);
    EXPECT_EQ(gone.err.rfind("Could not start ZMP: /nonexistent/zmp /n:2\n", 0), 0u) << gone.err;
}

// An attempt that never started is passed over, and what is printed is the run
// that runs, not the log's last line.
TEST(HistoryCommand, AgainPrintsTheRunItRuns) {
    testing::TempFolder home;
    testing::writeFile(
        home / "velmora-runs.tsv",
        std::string(RunLogHeader) + "\n" +
            runLogLine({"2026-12-22 10:30:00", FakeZmp, {"/n:2"}, true, 0, 1, FakeZmp}) + "\n" +
            runLogLine({"2026-12-22 10:31:00", "nosuchprog", {"/x"}, false, std::nullopt, 0, {}}) + "\n");
    const testing::ProgramOutput again = testing::runProgram({Cli, "again", home.path()});
    EXPECT_EQ(again.status, testing::FakeZmpStatus) << again.err;
    EXPECT_EQ(again.out, FakeZmp + " /n:2\n");
    EXPECT_EQ(testing::readRecord(home / testing::RecordName).args, std::vector<std::string>{"/n:2"});
}

// A log of 200 MB with lines of 150 and 50 MB, as something other than Velmora
// may write one: the history and Run Again read its end only, in a fraction of
// the memory that reading it whole would take.
TEST(HistoryCommand, AHugeLogIsReadInBoundedMemory) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a data size limit";
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a data size limit";
#endif
    testing::TempFolder home;
    const std::string path = home / "velmora-runs.tsv";
    const std::string run =
        runLogLine({"2026-12-22 10:30:00", FakeZmp, {"/n:2"}, true, 0, 1, FakeZmp}) + "\n";
    testing::writeFile(path, std::string(RunLogHeader) + "\n" + run);
    // The long lines are holes of the file: zero bytes that take no room on disk.
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    constexpr off_t MB = 1 << 20;
    ASSERT_EQ(pwrite(fd, "\n", 1, 150 * MB), 1);
    ASSERT_EQ(pwrite(fd, ("\n" + run).data(), run.size() + 1, 200 * MB),
              static_cast<ssize_t>(run.size() + 1));
    ::close(fd);
    // 64 MB of data: reading the log whole needs more than 200.
    auto limited = [&](const std::string& command) {
        return testing::runProgram(
            {"/bin/sh", "-c", "ulimit -d 65536 && exec \"$0\" \"$@\"", Cli, command, home.path()});
    };
    const testing::ProgramOutput history = limited("history");
    EXPECT_EQ(history.status, 0) << history.err;
    EXPECT_EQ(history.out, "Time\tCommand line\tExit status\tSeconds\tLine\n2026-12-22 10:30:00\t" + FakeZmp +
                               " /n:2\t0\t1.000\t?\n");
    const testing::ProgramOutput again = limited("again");
    EXPECT_EQ(again.status, testing::FakeZmpStatus) << again.err;
    EXPECT_EQ(again.out, FakeZmp + " /n:2\n");
}

} // namespace
} // namespace velmora
