#pragma once

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {

// The peak memory of work run alone in a child process, so that each figure is
// its own and not the high-water mark of whatever ran before in this one; -1
// when the child could not be made or did not end well.
inline double peakMegabytesOf(const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace velmora
