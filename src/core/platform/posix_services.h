#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

// The platform services that need no person: the POSIX forms that the Qt
// front-end, the command-line tool and the tests share.
namespace velmora::posix {

std::string currentFolder();
bool setCurrentFolder(const std::string& folder);

// Starts words[0] (looked up on PATH when it has no "/") in folder with this
// process's standard streams; -1 when it could not be started, with the
// system's error number in error.
int spawn(const std::vector<std::string>& words, const std::string& folder, int* error = nullptr);
// Waits for a spawned child; true when it could be waited for.
bool waitFor(int pid);
// Waits for a spawned child and gives its exit status as a shell tells it (128 +
// the signal for a child a signal ended); -1 when it could not be waited for.
int waitForStatus(int pid);

// The exit status of a child as a shell gives it: its code, or 128 + its signal.
int exitStatusOf(int waitStatus);

// Runs a request and waits, calling whileWaiting about every 20 ms: with this
// process's streams, or, when it names a terminal, in that terminal through our
// launcher, whose report comes back on a FIFO of a private temporary folder.
RunResult runAndWait(const RunRequest& request, const std::function<void()>& whileWaiting);

// The standard output of a program run without input, calling whileWaiting about
// every 20 ms; nullopt unless it exits 0 within the timeout (it is killed then).
std::optional<std::string> runForOutput(const std::vector<std::string>& words,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                        const std::function<void()>& whileWaiting = {});

// Starts a program that is not waited for; its exit is reaped in the background.
bool spawnDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace velmora::posix
