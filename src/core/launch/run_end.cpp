/*
 * Sorts a run record into one of four ends and words that end for people. runEndOf makes the
 * decision from the started flag and the exit status, and the other functions that take a record
 * build on it, so they agree about what counts as a failure.
 */
#include "launch/run_end.h"

#include <cmath>

#include "launch/run_log.h"

namespace velmora {

RunEnd runEndOf(const RunRecord& record) {
    // Tested before the status, because a run that never started can lack one too and would pass
    // for a closed window.
    if (!record.started) return RunEnd::NotStarted;
    // Only a closed window leaves a run that started without a status.
    if (!record.exitStatus) return RunEnd::WindowClosed;
    return *record.exitStatus == 0 ? RunEnd::Finished : RunEnd::Failed;
}

bool runFailed(const RunRecord& record) {
    const RunEnd end = runEndOf(record);
    return end == RunEnd::Failed || end == RunEnd::NotStarted;
}

// Negative, infinite and NaN values count as 0 and give "0:00". 3723.9 is cut to 3723, which is 1
// hour, 62 % 60 = 2 minutes and 3 seconds: "1:02:03".
std::string durationText(double seconds) {
    // Whole seconds gone, as a stopwatch counts them.
    const long long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    const long long hours = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long rest = total % 60;
    auto twoDigits = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (hours > 0) return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
    return std::to_string(minutes) + ":" + twoDigits(rest);
}

std::string runEndText(const RunRecord& record) {
    const std::string after = " after " + durationText(record.seconds);
    switch (runEndOf(record)) {
    case RunEnd::Finished:
        return "ZMP finished" + after;
    case RunEnd::Failed:
        // The status can be dereferenced because runEndOf gives Failed only when there is one.
        return "ZMP ended with exit status " + std::to_string(*record.exitStatus) + after;
    case RunEnd::WindowClosed:
        return "ZMP's window was closed";
    case RunEnd::NotStarted:
        break;
    }
    return {};
}

std::string runResultText(const RunRecord& record) {
    switch (runEndOf(record)) {
    case RunEnd::Finished:
        return "finished";
    case RunEnd::Failed:
        return "exit status " + std::to_string(*record.exitStatus);
    case RunEnd::WindowClosed:
        return "window closed";
    case RunEnd::NotStarted:
        break;
    }
    return "not started";
}

} // namespace velmora
