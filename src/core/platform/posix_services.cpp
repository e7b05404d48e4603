#include "platform/posix_services.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/paths.h"
#include "platform/report_folder.h"
#include "platform/terminal_launcher.h"

// Handed to posix_spawnp so that started programs get this process's environment.
extern char** environ;

namespace velmora::posix {

std::string currentFolder() {
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        // ERANGE means the path did not fit, so the buffer is doubled, from 4096 to 8192 and on;
        // another error gives an empty text.
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool setCurrentFolder(const std::string& folder) { return !folder.empty() && chdir(folder.c_str()) == 0; }

namespace {

// argv for posix_spawn: pointers into the words, ended by a null.
std::vector<char*> argvOf(const std::vector<std::string>& words) {
    // The pointers are valid only while words lives unchanged. The cast is needed because
    // posix_spawn takes non-const pointers.
    std::vector<char*> argv;
    for (const std::string& w : words)
        argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    return argv;
}

} // namespace

int spawn(const std::vector<std::string>& words, const std::string& folder, int* error) {
    if (words.empty() || words[0].empty()) {
        if (error) *error = ENOENT;
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A folder that cannot be entered is passed over: the program then starts in
    // the current folder.
    if (!folder.empty() && isFolder(folder)) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> argv = argvOf(words);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, words[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) *error = rc;
    return rc == 0 ? pid : -1;
}

// True once the child has ended and been reaped, even if it failed; its exit status is not judged.
bool waitFor(int pid) { return waitForStatus(pid) >= 0; }

int waitForStatus(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait, which is then repeated; other errors, such as a child
        // already reaped, give -1.
        if (errno != EINTR) return -1;
    }
    return exitStatusOf(status);
}

int exitStatusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    // Follows the shell's convention: a program killed by signal 9 gives 137.
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

namespace {

// Waits for a child without blocking the caller's loop; its exit status, or -1.
int waitPolling(int pid, const std::function<void()>& whileWaiting) {
    int status = 0;
    for (;;) {
        // With WNOHANG the call gives 0 while the child still runs, which leads to another round.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return exitStatusOf(status);
        if (done < 0 && errno != EINTR) return -1;
        whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void reapInBackground(int pid) {
    // The process id is captured by value because the detached thread outlives this call.
    std::thread([pid] { waitFor(pid); }).detach();
}

RunResult terminalFault(RunResult::TerminalFault fault, std::string detail = {}, int terminalStatus = -1) {
    RunResult result;
    result.outcome = RunResult::Outcome::TerminalNotStarted;
    result.terminalFault = fault;
    result.faultDetail = std::move(detail);
    result.terminalStatus = terminalStatus;
    return result;
}

RunResult runInTerminal(const RunRequest& request, const std::function<void()>& whileWaiting) {
    // Folders a Velmora that was killed left behind go first.
    removeAbandonedReportFolders();
    const ReportFolder folder(reportFolderPlaces());
    if (!folder.ok()) return terminalFault(RunResult::TerminalFault::NoReportFolder, folder.problem());
    int spawnError = 0;
    const int terminal =
        spawn(launcherWords(request.terminal, folder.fifoPath(), request.folder, request.words),
              request.folder, &spawnError);
    if (terminal < 0) return terminalFault(RunResult::TerminalFault::NotStarted, std::strerror(spawnError));
    bool terminalRunning = true;
    int terminalStatus = -1;
    bool started = false;
    std::string report;
    // A terminal that hands the command to a server (gnome-terminal) ends at once;
    // its launcher must then report within this time.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    RunResult result;
    for (;;) {
        char buffer[256];
        const ssize_t got = read(folder.fifoFd(), buffer, sizeof buffer);
        if (got > 0) {
            report.append(buffer, static_cast<size_t>(got));
            started = report.rfind("started\n", 0) == 0;
            const size_t statusAt = std::string_view("started\n").size();
            if (started && report.size() > statusAt && report.back() == '\n') {
                result.outcome = RunResult::Outcome::Ended;
                result.exitStatus = std::atoi(report.c_str() + statusAt);
                break;
            }
            continue;
        }
        if (got == 0 && started) {
            // The launcher is gone without a status: its window was closed.
            result.outcome = RunResult::Outcome::WindowClosed;
            break;
        }
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            result = terminalFault(RunResult::TerminalFault::NoReport, std::strerror(errno));
            break;
        }
        if (!started && !terminalRunning) {
            // Its launcher, had it run, wrote before the terminal could end: the
            // read above saw all it ever will.
            if (terminalStatus != 0 || !request.terminalHandsOver) {
                result = terminalFault(RunResult::TerminalFault::Exited, {}, terminalStatus);
                break;
            }
            if (!deadline) deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            if (std::chrono::steady_clock::now() > *deadline) {
                result = terminalFault(RunResult::TerminalFault::NoReport);
                break;
            }
        }
        if (terminalRunning) {
            int status = 0;
            if (waitpid(terminal, &status, WNOHANG) == terminal) {
                terminalRunning = false;
                terminalStatus = exitStatusOf(status);
                // Read once more before judging it.
                continue;
            }
        }
        whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A launcher waiting for Enter keeps its window; nobody waits for it.
    if (terminalRunning) reapInBackground(terminal);
    return result;
}

} // namespace

RunResult runAndWait(const RunRequest& request, const std::function<void()>& whileWaiting) {
    if (!request.terminal.empty()) return runInTerminal(request, whileWaiting);
    RunResult result;
    const int pid = spawn(request.words, request.folder);
    // The result still holds its defaults here, NotStarted and -1.
    if (pid < 0) return result;
    result.outcome = RunResult::Outcome::Ended;
    result.exitStatus = waitPolling(pid, whileWaiting);
    return result;
}

// Gathers the program's output while watching for its end. A failed start, a failed wait, an exit
// status other than 0 or the timeout gives nullopt, and output gathered so far is dropped.
std::optional<std::string> runForOutput(const std::vector<std::string>& words,
                                        std::chrono::milliseconds timeout,
                                        const std::function<void()>& whileWaiting) {
    if (words.empty() || words[0].empty()) return std::nullopt;
    int out[2];
    // Close-on-exec keeps both pipe ends out of the program; the copy made on descriptor 1 stays
    // open there.
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    // Only our end waits without blocking; the program writes as usual.
    fcntl(out[0], F_SETFL, fcntl(out[0], F_GETFL) | O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // A group of its own, so a program that overstays is ended with whatever it started.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 stands for the child's own process id, which is what lets the kill below address the
    // group as -pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv = argvOf(words);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, words[0].c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, the pipe would never report its end.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string text;
    bool closed = false;
    const auto readAvailable = [&] {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(out[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<size_t>(got));
        // A read of 0 means that all writers are gone; an empty but open pipe gives -1 and leaves
        // closed false.
        closed = got == 0;
    };
    int status = 0;
    bool ended = false;
    while (!ended) {
        if (closed) {
            // poll returns at once on a pipe whose writers are gone, so a sleep takes its place
            // and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else {
            pollfd ready{out[0], POLLIN, 0};
            poll(&ready, 1, 20);
            readAvailable();
        }
        // Judged by the program's end, not the pipe's: something it started may keep it open.
        const pid_t waited = waitpid(pid, &status, WNOHANG);
        if (waited == pid) {
            ended = true;
            // Reads once more, for what was written between the last read and the program's end.
            readAvailable();
        } else if (waited < 0 && errno != EINTR) {
            close(out[0]);
            return std::nullopt;
        } else if (std::chrono::steady_clock::now() > deadline) {
            break;
        } else if (whileWaiting) {
            whileWaiting();
        }
    }
    close(out[0]);
    if (!ended) {
        // The child is not yet reaped here, so its id cannot have passed to another process; the
        // wait after the kill reaps it.
        kill(-pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return std::nullopt;
    }
    if (exitStatusOf(status) != 0) return std::nullopt;
    return text;
}

bool spawnDetached(const std::string& program, const std::vector<std::string>& arguments) {
    // The program's name comes first because it is also the first argument the program receives.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const int pid = spawn(words, {});
    if (pid < 0) return false;
    // Nobody waits for the started program; this thread only reaps its exit.
    std::thread([pid] { waitFor(pid); }).detach();
    return true;
}

} // namespace velmora::posix
