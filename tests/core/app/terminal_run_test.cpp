#include "launch/terminal.h"
#include "platform/posix_services.h"
#include "platform/program_search.h"
#include "platform/report_folder.h"
#include "platform/terminal_launcher.h"
#include "support/files.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace velmora {
namespace {

using testing::fileExists;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

using Clock = std::chrono::steady_clock;

bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    for (const auto end = Clock::now() + limit; !done();) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool running(pid_t pid) { return ::kill(pid, 0) == 0; }

// A file's text, or nothing while it is not there.
std::string textOf(const std::string& path) { return fileExists(path) ? readFile(path) : std::string(); }

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An environment variable set for one test and put back after it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A pid that runs no process.
pid_t deadPid() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// The launcher as a terminal runs it, its input a pipe the test holds and its
// output a file: after a failing ZMP it asks for Enter and waits for it,
// whether or not Velmora still reads its report (killed meanwhile, say).
TEST(TerminalRun, AfterAFailureTheLauncherWaitsForEnterWhetherOrNotVelmoraListens) {
    for (const bool listening : {true, false}) {
        TempFolder folder;
        const std::string fifo = folder / "report";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        const int report = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(report, 0);
        int input[2];
        ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
        // ZMP fails once Velmora has stopped listening or not, as the case says.
        const std::vector<std::string> words = launcherWords(
            {}, fifo, folder.path(), {"/bin/sh", "-c", "while [ ! -e go ]; do sleep 0.05; done; exit 3"});
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_addopen(&actions, 1, (folder / "window").c_str(), O_WRONLY | O_CREAT, 0600);
        std::vector<char*> argv;
        for (const std::string& word : words)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        pid_t launcher = -1;
        ASSERT_EQ(posix_spawn(&launcher, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);

        std::string told;
        const auto readReport = [&] {
            char buffer[64];
            for (ssize_t got; (got = read(report, buffer, sizeof buffer)) > 0;)
                told.append(buffer, static_cast<size_t>(got));
        };
        ASSERT_TRUE(waitUntil([&] {
            readReport();
            return told == "started\n";
        })) << told;
        if (!listening) close(report);
        writeFile(folder / "go", "");
        EXPECT_TRUE(waitUntil([&] {
            return readFile(folder / "window").find("Press Enter") != std::string::npos;
        })) << "listening "
            << listening << ": the window says " << readFile(folder / "window");
        if (listening) {
            EXPECT_TRUE(waitUntil([&] {
                readReport();
                return told == "started\n3\n";
            })) << told;
            close(report);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        int status = 0;
        const pid_t ended = waitpid(launcher, &status, WNOHANG);
        EXPECT_EQ(ended, 0) << "listening " << listening << ": the window closed";
        if (ended == 0) {
            ASSERT_EQ(write(input[1], "\n", 1), 1);
            ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "listening " << listening;
        }
        close(input[1]);
    }
}

// A report folder goes where the first of its places takes it; where none
// does, each place is named with the system's reason.
TEST(TerminalRun, TheReportFolderFallsBackToTheNextPlace) {
    TempFolder place;
    {
        const ReportFolder folder({place / "missing", place.path()});
        ASSERT_TRUE(folder.ok()) << folder.problem();
        EXPECT_EQ(folder.folder().rfind(place / ("velmora-run." + std::to_string(getpid()) + "."), 0), 0u);
        struct stat st {};
        ASSERT_EQ(lstat(folder.fifoPath().c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
    EXPECT_EQ(entriesOf(place.path()), std::vector<std::string>{});
    const ReportFolder none({place / "missing", place / "gone"});
    EXPECT_FALSE(none.ok());
    EXPECT_EQ(none.problem(), "could not make a folder in " + (place / "missing") +
                                  ": No such file or directory; could not make a folder in " +
                                  (place / "gone") + ": No such file or directory");

    // A runtime folder that is not there costs no run.
    const ScopedVariable runtime("XDG_RUNTIME_DIR", place / "missing");
    const std::vector<std::string> terminal{"/bin/sh", "-c", "exec \"$@\" </dev/null >/dev/null 2>&1",
                                            "terminal"};
    const RunResult result = posix::runAndWait({{"/bin/sh", "-c", "exit 4"}, place.path(), terminal}, [] {});
    EXPECT_EQ(result.outcome, RunResult::Outcome::Ended);
    EXPECT_EQ(result.exitStatus, 4);
}

// Only the folders a Velmora that is gone left behind are removed, and of each
// only its FIFO: never a link, another user's, one that holds more, one still
// locked, one of a Velmora that runs, or a name of another form.
TEST(TerminalRun, ALaterStartRemovesOnlyTheReportFoldersOfAVelmoraThatIsGone) {
    TempFolder place;
    TempFolder elsewhere;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    if (fork() == 0) {
        const ReportFolder folder({place.path()});
        const std::string name = folder.folder().substr(place.path().size() + 1);
        (void)!write(told[1], name.data(), name.size());
        _exit(0); // killed as it were: the folder stays
    }
    close(told[1]);
    char name[256] = {};
    ASSERT_GT(read(told[0], name, sizeof name - 1), 0);
    close(told[0]);
    while (wait(nullptr) > 0) {
    }
    const std::string killed = name;
    ASSERT_TRUE(fileExists(place / killed + "/report"));

    const ReportFolder mine({place.path()});
    const std::string dead = "velmora-run." + std::to_string(deadPid()) + ".";
    ASSERT_EQ(mkdir((place / (dead + "locked")).c_str(), 0700), 0);
    const int lock = open((place / (dead + "locked")).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    ASSERT_EQ(mkdir((elsewhere / (dead + "target")).c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((elsewhere / (dead + "target") + "/report").c_str(), 0600), 0);
    ASSERT_EQ(symlink((elsewhere / (dead + "target")).c_str(), (place / (dead + "linked")).c_str()), 0);
    ASSERT_EQ(mkdir((place / (dead + "fuller")).c_str(), 0700), 0);
    writeFile(place / (dead + "fuller") + "/notes", "mine");
    ASSERT_EQ(mkdir((place / "velmora-run.Ab12Cd").c_str(), 0700), 0);
    std::vector<std::string> kept{mine.folder().substr(place.path().size() + 1), dead + "fuller",
                                  dead + "linked", dead + "locked", "velmora-run.Ab12Cd"};
    if (testing::runningAsRoot()) {
        ASSERT_EQ(mkdir((place / (dead + "nobody")).c_str(), 0700), 0);
        ASSERT_EQ(chown((place / (dead + "nobody")).c_str(), 65534, 65534), 0);
        kept.push_back(dead + "nobody");
    }
    std::sort(kept.begin(), kept.end());

    removeAbandonedReportFolders({place.path()});
    EXPECT_EQ(entriesOf(place.path()), kept);
    EXPECT_TRUE(fileExists(elsewhere / (dead + "target") + "/report"));
    EXPECT_EQ(readFile(place / (dead + "fuller") + "/notes"), "mine");
    EXPECT_TRUE(fileExists(mine.fifoPath()));
    close(lock);
}

// An X display of the test's own for the real terminal; none where Xvfb or
// xterm is missing or Xvfb cannot start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (findProgram("Xvfb", searchPath()).empty() || findProgram("xterm", searchPath()).empty()) return;
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"Xvfb",       "-displayfd", "3",   "-screen", "0",
                              "800x600x24", "-nolisten",  "tcp", nullptr};
        const bool spawned =
            posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (spawned && poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) return;
        if (const char* old = std::getenv("DISPLAY")) oldDisplay_ = old;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        ok_ = true;
    }
    ~VirtualDisplay() {
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
        if (oldDisplay_)
            setenv("DISPLAY", oldDisplay_->c_str(), 1);
        else if (ok_)
            unsetenv("DISPLAY");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return ok_; }

private:
    pid_t xvfb_ = -1;
    bool ok_ = false;
    std::optional<std::string> oldDisplay_;
};

// The real xterm, given options it rejects or ends on at once without running
// anything: the run says that the terminal ended, and with what, at once.
TEST(TerminalRun, AnXtermThatEndsBeforeZmpStartsIsToldAtOnce) {
    const VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << "no Xvfb or no xterm here";
    TempFolder folder;
    struct Case {
        const char* key;
        int status;
    };
    for (const Case& c : {Case{"xterm -bogus-option", 1}, Case{"xterm -version", 0}}) {
        const TerminalChoice terminal = chooseTerminal(c.key, searchPath());
        const auto started = Clock::now();
        const RunResult result = posix::runAndWait(
            {{"/bin/sh", "-c", "touch ran"}, folder.path(), terminal.words, terminal.handsOver}, [] {});
        EXPECT_EQ(result.outcome, RunResult::Outcome::TerminalNotStarted) << c.key;
        EXPECT_EQ(result.terminalFault, RunResult::TerminalFault::Exited) << c.key;
        EXPECT_EQ(result.terminalStatus, c.status) << c.key;
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(3)) << c.key;
    }
    EXPECT_FALSE(fileExists(folder / "ran"));
}

// Velmora killed while ZMP runs in a real xterm: the window still waits for
// Enter after ZMP fails, and the next start removes the report folder left.
TEST(TerminalRun, AKilledVelmorasXtermWaitsForEnterAndItsFolderGoesAtTheNextStart) {
    const VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << "no Xvfb or no xterm here";
    TempFolder folder;
    TempFolder runtime;
    const ScopedVariable places("XDG_RUNTIME_DIR", runtime.path());
    const TerminalChoice terminal = chooseTerminal("xterm", searchPath());
    ASSERT_FALSE(terminal.handsOver);
    const pid_t velmora = fork();
    if (velmora == 0) {
        posix::runAndWait(
            {{"/bin/sh", "-c", "echo $PPID > launcher; while [ ! -e go ]; do sleep 0.05; done; exit 3"},
             folder.path(),
             terminal.words,
             terminal.handsOver},
            [] {});
        _exit(0);
    }
    ASSERT_TRUE(waitUntil([&] { return textOf(folder / "launcher").find('\n') != std::string::npos; }));
    const pid_t launcher = std::atoi(readFile(folder / "launcher").c_str());
    kill(velmora, SIGKILL);
    waitpid(velmora, nullptr, 0);
    writeFile(folder / "go", "");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(running(launcher)) << "the window closed without waiting for Enter";
    const std::vector<std::string> left = entriesOf(runtime.path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind("velmora-run." + std::to_string(velmora) + ".", 0), 0u) << left[0];
    removeAbandonedReportFolders({runtime.path()});
    EXPECT_EQ(entriesOf(runtime.path()), std::vector<std::string>{});
    // The window closes with its launcher; the display goes only after it.
    const std::string stat = textOf("/proc/" + std::to_string(launcher) + "/stat");
    const size_t name = stat.rfind(')');
    const pid_t xterm = name == std::string::npos ? 0 : std::atoi(stat.c_str() + name + 4);
    kill(launcher, SIGKILL);
    EXPECT_TRUE(waitUntil([&] { return xterm <= 1 || !running(xterm); }));
}

} // namespace
} // namespace velmora
