#pragma once

#include <string>

namespace velmora {

struct RunRecord;

// How a run ended, as a person is told it. A run whose window was closed has
// no exit status; one that never started was told when it failed to.
enum class RunEnd { Finished, Failed, WindowClosed, NotStarted };
RunEnd runEndOf(const RunRecord& record);

// Whether the run went wrong: ZMP never started, or ended with a status other than 0.
bool runFailed(const RunRecord& record);

// How long a run took as a clock shows it: "0:42", "1:03", "1:02:03".
std::string durationText(double seconds);

// What the status bar says when a run has ended: "ZMP finished after 1:03",
// "ZMP ended with exit status 5 after 0:42", "ZMP's window was closed"; nothing
// for a run that never started.
std::string runEndText(const RunRecord& record);

// The result of a logged run in words: "finished", "exit status 5", "window
// closed", "not started".
std::string runResultText(const RunRecord& record);

} // namespace velmora
